// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Accessible.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QMenu>
#include <QPointer>

namespace vcl {

namespace {

    // A shortcut as GTK writes an accelerator ("<Control>g", "<Shift>Insert"),
    // the form Orca reads from a menu item's key binding.
    QString gtkAccelerator(const QKeySequence& shortcut)
    {
        // Only the first chord counts: Ctrl+K, Ctrl+C gives "<Control>k".
        const QKeyCombination key = shortcut[0];
        QString text;
        if (key.keyboardModifiers() & Qt::ControlModifier)
            text += QStringLiteral("<Control>");
        if (key.keyboardModifiers() & Qt::ShiftModifier)
            text += QStringLiteral("<Shift>");
        if (key.keyboardModifiers() & Qt::AltModifier)
            text += QStringLiteral("<Alt>");
        // The key without its modifiers, which are already written. Portable text does not follow
        // the interface's language, so the comparison with "Ins" holds everywhere. Ctrl+G gives
        // "G", lowered to "<Control>g"; longer names such as "F5" keep their capitals.
        QString name = QKeySequence(key.key()).toString(QKeySequence::PortableText);
        if (name == u"Ins")
            name = QStringLiteral("Insert");
        else if (name.size() == 1)
            name = name.toLower();
        return text + name;
    }

    // A menu item that has a shortcut, as Qt's own menu item describes it,
    // but with its key binding as "mnemonic;path;accelerator": Qt gives the
    // shortcut alone, which Orca takes for the path and does not say.
    class MenuItemWithShortcut : public QAccessibleInterface, public QAccessibleActionInterface {
    public:
        MenuItemWithShortcut(QAction* action, QMenu* menu)
            : action(action)
            , menu(menu)
        {
        }

        // Both pointers turn null when Qt deletes their object. Methods such as text, rect and
        // state use them unchecked, so they may be called only while this holds.
        bool isValid() const override { return action && menu; }
        QObject* object() const override { return action; }
        QWindow* window() const override { return menu ? menu->windowHandle() : nullptr; }
        QAccessibleInterface* childAt(int, int) const override { return nullptr; }
        QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(menu); }
        QAccessibleInterface* child(int) const override { return nullptr; }
        int childCount() const override { return 0; }
        int indexOfChild(const QAccessibleInterface*) const override { return -1; }

        QString text(QAccessible::Text t) const override
        {
            if (t == QAccessible::Name)
                return QString(action->text()).remove(u'&');
            if (t == QAccessible::Accelerator)
                return action->shortcut().toString(QKeySequence::NativeText);
            return {};
        }
        void setText(QAccessible::Text, const QString&) override { }

        QRect rect() const override
        {
            // actionGeometry answers in the menu's coordinates, but accessibility clients expect
            // the screen's; the corner is mapped and the size kept.
            const QRect box = menu->actionGeometry(action);
            return QRect(menu->mapToGlobal(box.topLeft()), box.size());
        }

        QAccessible::Role role() const override { return QAccessible::MenuItem; }

        QAccessible::State state() const override
        {
            QAccessible::State state;
            state.focusable = true;
            state.invisible = !menu->isVisible() || !action->isVisible();
            state.disabled = !action->isEnabled();
            // An action is no widget and never has the keyboard focus itself: the menu's
            // highlighted item stands for the focused one.
            state.focused = state.selected = menu->activeAction() == action.data();
            return state;
        }

        void* interface_cast(QAccessible::InterfaceType type) override
        {
            // The cast matters: the action interface is the second base and lies at another
            // address than `this`, which a bare void* would lose.
            return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
        }

        QStringList actionNames() const override { return { pressAction() }; }
        void doAction(const QString& name) override
        {
            // Other action names are ignored; trigger itself does nothing while the action is
            // disabled.
            if (name == pressAction())
                action->trigger();
        }
        QStringList keyBindingsForAction(const QString&) const override
        {
            // The first two places, mnemonic and path, stay empty so that the accelerator comes
            // third: ";;<Control>g" once joined.
            return { QString(), QString(), gtkAccelerator(action->shortcut()) };
        }

    private:
        QPointer<QAction> action;
        QPointer<QMenu> menu;
    };

    // Qt calls this with the object's class name, then with those of its base classes, until a
    // factory answers; null leaves the object to Qt's own interfaces. The names carry the
    // namespace because the meta-object's do. Qt takes over the interface returned.
    QAccessibleInterface* accessibleFor(const QString& className, QObject* object)
    {
        if (className == u"vcl::TStatusStrip")
            return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::StatusBar);
        if (className == u"vcl::TAnnouncer")
            return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
        if (auto* action = qobject_cast<QAction*>(object); action && !action->shortcut().isEmpty()) {
            // An action may sit in several widgets; the first menu among them becomes the item's
            // parent and gives its position. An action in no menu falls through to null.
            for (QObject* owner : action->associatedObjects()) {
                if (auto* menu = qobject_cast<QMenu*>(owner))
                    return new MenuItemWithShortcut(action, menu);
            }
        }
        return nullptr;
    }

} // namespace

void InstallAccessibility()
{
    QAccessible::installFactory(accessibleFor);
}

TAnnouncer::TAnnouncer(QWidget* parent)
    : QWidget(parent)
{
    // Without a size it takes no room, yet it can still be shown and hidden, which Announce relies
    // on.
    setFixedSize(0, 0);
}

// Screen readers say a notification when it appears: it appears anew with
// each text, the same text too.
void TAnnouncer::Announce(const QString& text)
{
    // Showing a visible widget does nothing, so it is hidden first; the name is set in between, so
    // that the new text is in place when the widget appears.
    hide();
    setAccessibleName(text);
    show();
}

} // namespace vcl
