#pragma once

#include "forms/menus.h"

#include <QObject>
#include <QPointer>

#include <map>

class QAction;
class QWidget;

namespace gui {

// The Qt side of one menu: the menu bar of a form's main menu, or the QMenu of a popup menu.
// Every item becomes an action (a sub-menu's action for an item with sub-items); any change of the
// items' structure rebuilds the whole menu, which is small. Choosing an action goes to the item's
// userClick, and the item's state is then pushed back.
class MenuMirror : public QObject, public forms::MenuPeer {
public:
    // menuWidget is a QMenuBar or a QMenu; it outlives the mirror's attachment.
    MenuMirror(forms::TMenu& menu, QWidget* menuWidget);

    void attach();
    void detach();
    // Stops reaching the menu, which is gone.
    void forget() {
        attached_ = false;
        actions_.clear();
    }
    forms::TMenu& menu() const { return menu_; }
    QWidget* menuWidget() const { return menuWidget_; }
    // The action of an item, for tests and tool buttons.
    QAction* actionOf(const forms::TMenuItem* item) const;

    void update(forms::TMenuItem& item, forms::Property p) override;
    void popup(int x, int y) override;

private:
    void rebuild();
    void clear();
    void fill(QWidget* into, forms::TMenuItem& parent);
    void pushItem(forms::TMenuItem& item, QAction* action);
    void chosen(forms::TMenuItem* item, QAction* action);

    forms::TMenu& menu_;
    QPointer<QWidget> menuWidget_;
    std::map<const forms::TMenuItem*, QAction*> actions_;
    bool attached_ = false;
};

}  // namespace gui
