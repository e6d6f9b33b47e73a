#pragma once

class QWidget;

// openbox offers minimise on every dialog and maximise on every resizable
// one, whatever the Motif hints that Qt sets ask; only the window type takes
// those boxes away. Under openbox a dialog therefore names itself a toolbar
// first and a dialog second: openbox takes the first type it knows and
// frames a toolbar like a dialog, without the two boxes. Other window
// managers heed the Motif hints and treat a toolbar otherwise (mutter gives
// it no frame at all), so there dialogs keep Qt's types.
namespace DialogTypeHint {

// For a top-level window whose native window exists and is not mapped yet.
void Apply(QWidget& dialog);

}  // namespace DialogTypeHint
