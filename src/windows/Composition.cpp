#include "windows/Composition.h"

#include <QApplication>
#include <QPalette>
#include <QTextCharFormat>

#include "windows/PageTextBox.h"

namespace {

QColor Tint(const QPalette& palette)
{
    // A quarter of the text colour in the page colour differs from both on
    // every page, whatever colours its book gave it.
    const QColor base = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    return QColor((base.red() * 3 + text.red()) / 4, (base.green() * 3 + text.green()) / 4,
                  (base.blue() * 3 + text.blue()) / 4);
}

}  // namespace

namespace Composition {

QList<QInputMethodEvent::Attribute> Marked(const QInputMethodEvent& event, const QPalette& palette)
{
    QTextCharFormat tinted;
    tinted.setBackground(Tint(palette));
    tinted.setFontUnderline(true);
    QList<QInputMethodEvent::Attribute> attributes;
    attributes.append(QInputMethodEvent::Attribute(QInputMethodEvent::TextFormat, 0,
                                                   event.preeditString().size(), tinted));
    attributes.append(event.attributes());
    return attributes;
}

bool Cancels(bool wasComposing, const QInputMethodEvent& event)
{
    return wasComposing && event.preeditString().isEmpty() && event.commitString().isEmpty()
           && event.replacementLength() == 0;
}

void ForgetCancelled()
{
    // Only a page tells whether its composition is still on screen; that of
    // another box is left alone rather than lost.
    if (auto* box = qobject_cast<PageTextBox*>(QApplication::focusWidget())) {
        box->ForgetCancelledComposition();
    }
}

}  // namespace Composition
