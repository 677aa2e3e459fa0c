// The widgets are marked with a property that one accessibility factory reads, so the classes
// behind them stay private to their files.
#include "vcl/qt/Accessibility.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

namespace {

constexpr const char* RoleProperty = "vcl_accessible_role";

// Qt's own button interface presses a hidden button too; a button the player cannot see must
// not be pressed by a screen reader either, nor be offered as a place for the focus.
class ButtonAccessible : public QAccessibleWidget {
public:
    explicit ButtonAccessible(QWidget* button) : QAccessibleWidget(button, QAccessible::Button) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (!widget()->isVisible()) state.focusable = false;
        return state;
    }

    QStringList actionNames() const override
    {
        if (!Usable()) return {};
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        if (!Usable()) return;
        // Later, from the loop: the press may open a modal box, and the screen reader's call
        // should not wait for the player to answer it.
        if (action == pressAction()) static_cast<QAbstractButton*>(widget())->animateClick();
        else QAccessibleWidget::doAction(action);
    }

private:
    bool Usable() const { return widget()->isVisible() && widget()->isEnabled(); }
};

QAccessibleInterface* InterfaceFor(const QString&, QObject* object)
{
    if (!object || !object->isWidgetType()) return nullptr;
    const QVariant role = object->property(RoleProperty);
    if (!role.isValid()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    switch (static_cast<AccessibleRole>(role.toInt())) {
    case AccessibleRole::Window: return new QAccessibleWidget(widget, QAccessible::Window);
    case AccessibleRole::Pane: return new QAccessibleWidget(widget, QAccessible::Pane);
    case AccessibleRole::Graphic: return new QAccessibleWidget(widget, QAccessible::Graphic);
    case AccessibleRole::Grouping: return new QAccessibleWidget(widget, QAccessible::Grouping);
    case AccessibleRole::StaticText: return new QAccessibleWidget(widget, QAccessible::StaticText);
    case AccessibleRole::PushButton:
        if (qobject_cast<QAbstractButton*>(object)) return new ButtonAccessible(widget);
        break;
    }
    return nullptr;
}

}  // namespace

void SetAccessibleRole(QWidget* widget, AccessibleRole role)
{
    static const bool installed = (QAccessible::installFactory(InterfaceFor), true);
    (void)installed;
    widget->setProperty(RoleProperty, static_cast<int>(role));
}
