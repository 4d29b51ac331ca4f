/*
 * Attaches a lock reason to a menu action as a dynamic property, shows it as the action's tool
 * tip, and offers it to screen readers through an accessibility factory installed on the first
 * call. setLockReason stores the reason and discards any interface already made for the action, so
 * the next query goes through the factory again. It also turns the menu's tool tips on only while
 * some item has a reason. The factory answers only for QAction objects that carry a non-empty
 * reason. LockedMenuItem holds its action through a QPointer and finds the menu again on each
 * call.
 */
#include "lockedmenuitem.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QVariant>

namespace {

const char* const reasonProperty = "lumetraLockReason";

// Returns the first QMenu the action has been added to, or null when it is in none, which makes
// the interface invalid.
QMenu* menuOf(const QAction* action)
{
    for (QObject* object : action->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(object))
            return menu;
    return nullptr;
}

// A menu item as Qt's own, with the reason as its description.
class LockedMenuItem : public QAccessibleInterface
{
public:
    explicit LockedMenuItem(QAction* action)
        : action_(action)
    {
    }

    // Turns false once the action is destroyed, because the QPointer then reads null, or once the
    // action is in no menu.
    bool isValid() const override { return action_ && menuOf(action_); }
    QObject* object() const override { return action_; }
    QWindow* window() const override
    {
        const QMenu* menu = action_ ? menuOf(action_) : nullptr;
        return menu ? menu->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override
    {
        return action_ ? QAccessible::queryAccessibleInterface(menuOf(action_)) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override { }
    QString text(QAccessible::Text t) const override
    {
        if (!action_)
            return {};
        // Strips mnemonics: "&&" is parked as \x01, lone ampersands are removed, then \x01 becomes
        // a literal "&". "Save && &Quit" becomes "Save \x01 &Quit", then "Save \x01 Quit", then
        // "Save & Quit".
        if (t == QAccessible::Name)
            return QString(action_->text())
                .replace(QStringLiteral("&&"), QStringLiteral("\x01"))
                .remove(u'&')
                .replace(u'\x01', u'&');
        if (t == QAccessible::Description)
            return action_->property(reasonProperty).toString();
        return {};
    }
    QRect rect() const override
    {
        const QMenu* menu = action_ ? menuOf(action_) : nullptr;
        if (!menu)
            return {};
        // actionGeometry is relative to the menu, so the corner is mapped to global coordinates
        // and the size is kept.
        const QRect inMenu = menu->actionGeometry(action_);
        return QRect(menu->mapToGlobal(inMenu.topLeft()), inMenu.size());
    }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!action_)
            return state;
        state.disabled = !action_->isEnabled();
        state.invisible = !action_->isVisible();
        state.checkable = action_->isCheckable();
        state.checked = action_->isChecked();
        state.focusable = true;
        return state;
    }

private:
    QPointer<QAction> action_;
};

QAccessibleInterface* accessibleLockedItem(const QString& className, QObject* object)
{
    auto* action = qobject_cast<QAction*>(object);
    // Returning null for anything else leaves the object to other factories or to Qt's own
    // interfaces.
    if (className != QStringLiteral("QAction") || !action || action->property(reasonProperty).toString().isEmpty())
        return nullptr;
    return new LockedMenuItem(action);
}

} // namespace

void setLockReason(QAction* action, const QString& reason)
{
    // The comma expression runs installFactory once, during the static's first initialisation.
    static const bool factoryInstalled = (QAccessible::installFactory(accessibleLockedItem), true);
    Q_UNUSED(factoryInstalled);
    // An unchanged reason returns early, so the cached interface is not thrown away for nothing.
    if (action->property(reasonProperty).toString() == reason)
        return;
    // The item's interface, Qt's or this one, is made afresh for the change.
    if (QAccessibleInterface* before = QAccessible::queryAccessibleInterface(action))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(before));
    // An empty reason stores an invalid QVariant, so the property reads as empty and the factory
    // stops claiming the action.
    action->setProperty(reasonProperty, reason.isEmpty() ? QVariant() : QVariant(reason));
    action->setToolTip(reason);
    // The menu shows tool tips only while one of its items has a reason.
    if (QMenu* menu = menuOf(action)) {
        bool anyReason = false;
        for (const QAction* item : menu->actions())
            anyReason = anyReason || !item->property(reasonProperty).toString().isEmpty();
        menu->setToolTipsVisible(anyReason);
    }
}
