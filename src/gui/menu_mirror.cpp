/*
 * Builds Qt actions for a tree of menu items and keeps them current. attach() registers with the
 * menu and builds them; from then on update() either refreshes one action through pushItem() or
 * rebuilds the lot. The actions_ map ties the two sides together: it is emptied before old actions
 * go, so a lookup there tells whether an action still stands for its item.
 */
#include "gui/menu_mirror.h"

#include "gui/convert.h"
#include "forms/application.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

namespace gui {

using forms::Property;
using forms::TMenuItem;

MenuMirror::MenuMirror(forms::TMenu& menu, QWidget* menuWidget)
    : QObject(menuWidget), menu_(menu), menuWidget_(menuWidget) {}

void MenuMirror::attach() {
    menu_.attachPeer(this);
    attached_ = true;
    rebuild();
}

// The actions stay in the widget, but with attached_ false and the map empty, chosen() ignores
// them.
void MenuMirror::detach() {
    if (menu_.peer() == this) menu_.detachPeer();
    attached_ = false;
    actions_.clear();
}

QAction* MenuMirror::actionOf(const TMenuItem* item) const {
    auto it = actions_.find(item);
    return it == actions_.end() ? nullptr : it->second;
}

void MenuMirror::clear() {
    actions_.clear();
    if (!menuWidget_) return;
    // An action may be the one whose signal is running: let it go when control returns to the loop.
    for (QAction* a : menuWidget_->actions()) {
        menuWidget_->removeAction(a);
        if (QMenu* sub = a->menu()) sub->deleteLater();
        // A sub-menu's action belongs to its QMenu and goes with it, so only the widget's own
        // actions are deleted here.
        if (a->parent() == menuWidget_) a->deleteLater();
    }
}

void MenuMirror::rebuild() {
    clear();
    if (menuWidget_) fill(menuWidget_, *menu_.Items());
}

void MenuMirror::fill(QWidget* into, TMenuItem& parent) {
    for (int i = 0; i < parent.Count(); ++i) {
        TMenuItem* item = parent.Items(i);
        QAction* action = nullptr;
        if (item->IsLine()) {
            action = new QAction(into);
            action->setSeparator(true);
        } else if (item->Count() > 0) {
            auto* sub = new QMenu(into);
            fill(sub, *item);
            action = sub->menuAction();
        } else {
            action = new QAction(into);
            connect(action, &QAction::triggered, this, [this, item, action] { chosen(item, action); });
        }
        into->addAction(action);
        actions_[item] = action;
        pushItem(*item, action);
    }
}

void MenuMirror::pushItem(TMenuItem& item, QAction* action) {
    // Keeps setChecked from emitting toggled; the widgets showing the action still learn of
    // changes through action events.
    const QSignalBlocker block(action);
    if (!item.IsLine()) action->setText(qs(item.Caption()));
    action->setVisible(item.Visible());
    action->setEnabled(item.Enabled());
    // A checked item must be checkable even without AutoCheck or RadioItem, or Qt shows no mark.
    action->setCheckable(item.Checked() || item.AutoCheck() || item.RadioItem());
    action->setChecked(item.Checked());
    action->setShortcut(QKeySequence::fromString(qs(item.ShortCut())));
    // "Open|Opens a file" gives the status tip "Opens a file"; a hint without a bar is used whole.
    const auto bar = item.Hint().find('|');
    action->setStatusTip(qs(bar == std::string::npos ? item.Hint() : item.Hint().substr(bar + 1)));
    QFont font = action->font();
    font.setBold(item.Default());
    action->setFont(font);
}

void MenuMirror::chosen(TMenuItem* item, QAction* action) {
    // A rebuild since the menu opened may have let this item go.
    if (!attached_ || actionOf(item) != action) return;
    item->userClick();
    // The click may have rebuilt the menu, so the item is looked up again before it is touched. Qt
    // has already toggled a checkable action by now; this puts the item's own state back.
    if (actionOf(item) == action) pushItem(*item, action);
}

void MenuMirror::update(TMenuItem& item, Property p) {
    if (!attached_) return;
    if (p == Property::Items) {
        rebuild();
        return;
    }
    // A change between command and line changes the kind of action: build again.
    QAction* action = actionOf(&item);
    if (!action || action->isSeparator() != item.IsLine()) {
        // The root item never has an action, so a change to it alone needs no rebuild.
        if (&item != menu_.Items()) rebuild();
        return;
    }
    pushItem(item, action);
}

void MenuMirror::popup(int x, int y) {
    if (auto* m = qobject_cast<QMenu*>(menuWidget_.data())) m->exec(QPoint(x, y));
}

}  // namespace gui
