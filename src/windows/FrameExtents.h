#pragma once

#include <optional>

#include <QMargins>

class QWidget;

// The frame a window manager will put around a top-level window, asked for
// before the window maps, so that a dialog can be placed with its frame at
// its first showing rather than moved once the frame is seen.
namespace FrameExtents {

// In the window's own (device independent) pixels; nothing without an X
// connection, under a manager that does not answer the request, or when
// no answer comes in time.
std::optional<QMargins> Requested(QWidget& window);

}  // namespace FrameExtents
