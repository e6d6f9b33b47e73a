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

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (widget()->isEnabled()) {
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
        if (!widget()->isEnabled()) {
            return;
        }
        // The widget as context: a control gone by then is pressed no more.
        PressableControl* control = &control_;
        QTimer::singleShot(0, widget(), [control] { control->AccessiblePress(); });
    }

private:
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
