#include "windows/PressableAccessible.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QLabel>
#include <QTimer>
#include <QWidget>

namespace {

// The text the control shows, with a "&&" of a caption shown as the one
// "&" it stands for.
QString ShownText(const QWidget& widget)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        return button->text().replace(QStringLiteral("&&"), QStringLiteral("&"));
    }
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        return label->text();
    }
    return {};
}

// Whether a sibling standing above the control covers it whole, as the
// cover does the page of the closed book: out of sight and out of reach.
bool Covered(const QWidget& widget)
{
    const QWidget* parent = widget.parentWidget();
    if (parent == nullptr || widget.isWindow()) {
        return false;
    }
    const QObjectList& siblings = parent->children();
    for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(&widget)) + 1; i < siblings.size(); ++i) {
        const auto* above = qobject_cast<const QWidget*>(siblings.at(i));
        if (above != nullptr && !above->isWindow() && above->isVisible()
            && above->geometry().contains(widget.geometry())) {
            return true;
        }
    }
    return false;
}

class PressableInterface : public QAccessibleWidget {
public:
    PressableInterface(QWidget* widget, PressableControl& control)
        : QAccessibleWidget(widget, control.PressableRole()), control_(control)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return ShownText(*widget());
        }
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (Covered(*widget())) {
            state.invisible = true;
        }
        return state;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (Pressable()) {
            names.prepend(pressAction());
        }
        return names;
    }

    void doAction(const QString& name) override
    {
        if (name != pressAction()) {
            QAccessibleWidget::doAction(name);
            return;
        }
        if (!Pressable()) {
            return;
        }
        // The widget as context: a control gone by then is pressed no more.
        PressableControl* control = &control_;
        QTimer::singleShot(0, widget(), [control] { control->AccessiblePress(); });
    }

private:
    bool Pressable() const { return widget()->isEnabled() && !Covered(*widget()); }

    PressableControl& control_;
};

QAccessibleInterface* MakeInterface(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    auto* control = dynamic_cast<PressableControl*>(object);
    if (widget == nullptr || control == nullptr) {
        return nullptr;
    }
    return new PressableInterface(widget, *control);
}

}  // namespace

namespace PressableAccessible {

void Install()
{
    // Qt keeps a factory once however often it is installed.
    QAccessible::installFactory(MakeInterface);
}

}  // namespace PressableAccessible
