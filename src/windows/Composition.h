#pragma once

#include <QInputMethodEvent>

class QPalette;

// Text an input method is composing in a page, before it is committed.
namespace Composition {

// The event's attributes with the composed text drawn on a tint of the
// page's own colours: an input method's underline falls below the page's one
// line at the large page fonts, and the text must still stand apart from
// committed text. The input method's own marks (the segment being
// converted) are drawn over the tint.
QList<QInputMethodEvent::Attribute> Marked(const QInputMethodEvent& event,
                                           const QPalette& palette);

// The composition ended and nothing of it went into the text: the user
// cancelled it, or took back its last letter.
bool Cancels(bool wasComposing, const QInputMethodEvent& event);

// Before the program itself moves the focus: an input method that keeps a
// cancelled composition would commit it into the page being left. A
// composition still on screen is the user's text and is left to commit.
void ForgetCancelled();

}  // namespace Composition
