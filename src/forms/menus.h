#pragma once

#include "forms/component.h"
#include "forms/peer.h"

#include <memory>
#include <string>
#include <vector>

namespace forms {

class TMenu;
class TMenuItem;
class TImageList;

// The front end's mirror of one whole menu: a form's main menu or a popup menu. Menu items are
// components, not controls, so they have no peer of their own; every item reports its changes
// through the peer of the menu it hangs in (items outside any menu report nothing).
class MenuPeer {
public:
    virtual ~MenuPeer() = default;
    // Re-read one property of one item: Text (caption), Visible, Enabled, Checked, Items (its
    // children were added, removed or moved), Other (short cut, hint, image, radio item, group,
    // default).
    virtual void update(TMenuItem& item, Property p) = 0;
    // A popup menu asks to be shown at this screen point.
    virtual void popup(int x, int y) = 0;
};

// One command of a menu, and the list of its sub-items. Items created with AddNew belong to their
// parent item; items created elsewhere (usually by a form) are only linked in and out.
class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TComponent* owner, std::string name = {});
    ~TMenuItem() override;
    std::string ClassName() const override { return "TMenuItem"; }

    // The caption as given: "&&" stands for one "&" and a single "&" marks the accelerator.
    const std::string& Caption() const { return caption_; }
    void setCaption(const std::string& s);
    // The caption as shown, without the accelerator mark.
    std::string displayCaption() const { return StripHotkey(caption_); }
    // The accelerator character (as written), or 0.
    char Accelerator() const;
    static std::string StripHotkey(const std::string& caption);
    // A separator line.
    bool IsLine() const { return caption_ == "-"; }

    bool Visible() const { return visible_; }
    void setVisible(bool b);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool b);
    bool Checked() const { return checked_; }
    // Checking a radio item unchecks the radio items of the same group among its siblings.
    void setChecked(bool b);
    bool RadioItem() const { return radioItem_; }
    void setRadioItem(bool b);
    int GroupIndex() const { return groupIndex_; }
    void setGroupIndex(int g);
    bool AutoCheck() const { return autoCheck_; }
    void setAutoCheck(bool b) { autoCheck_ = b; }
    bool Default() const { return default_; }
    void setDefault(bool b);
    // As shown beside the caption, e.g. "Ctrl+S".
    const std::string& ShortCut() const { return shortCut_; }
    void setShortCut(const std::string& s);
    int ImageIndex() const { return imageIndex_; }
    void setImageIndex(int i);
    const std::string& Hint() const { return hint_; }
    void setHint(const std::string& h);

    int Count() const { return static_cast<int>(items_.size()); }
    // Raise "List index out of bounds (%d)" for a bad index.
    TMenuItem* Items(int i) const;
    TMenuItem* operator[](int i) const { return Items(i); }
    TMenuItem* Parent() const { return parent_; }
    int MenuIndex() const { return parent_ ? parent_->IndexOf(this) : -1; }
    // The menu this item hangs in, or nullptr.
    TMenu* GetParentMenu() const;

    // An item can hang in one place only: "Menu inserted twice" otherwise.
    void Add(TMenuItem* item);
    void Insert(int index, TMenuItem* item);
    // A new item with this caption, owned by this one and added last.
    TMenuItem* AddNew(const std::string& caption, std::string name = {});
    // Unlinks the item; it is not destroyed.
    void Delete(int index);
    void Remove(TMenuItem* item);
    int IndexOf(const TMenuItem* item) const;
    // Unlinks every sub-item and destroys those created with AddNew.
    void Clear();
    // The sub-item whose caption equals this one without accelerator marks, ignoring case.
    TMenuItem* Find(const std::string& caption) const;

    // Runs the command from code: toggles an AutoCheck item, then OnClick; nothing when disabled.
    // Exceptions go to the caller.
    virtual void Click();
    // The user chooses the item: as Click, at the message boundary.
    void userClick();

    TNotifyEvent OnClick;

private:
    friend class TMenu;
    void changed(Property p);
    void unlink(int index);

    std::string caption_;
    bool visible_ = true, enabled_ = true, checked_ = false, radioItem_ = false, autoCheck_ = false;
    bool default_ = false;
    int groupIndex_ = 0, imageIndex_ = -1;
    std::string shortCut_, hint_;
    TMenuItem* parent_ = nullptr;
    TMenu* menu_ = nullptr;  // set on a menu's root item only
    std::vector<TMenuItem*> items_;
    std::vector<std::unique_ptr<TMenuItem>> created_;
};

// A main menu or a popup menu: a root item whose sub-items are the menu's entries.
class TMenu : public TComponent {
public:
    explicit TMenu(TComponent* owner, std::string name = {});
    ~TMenu() override;
    std::string ClassName() const override { return "TMenu"; }

    TMenuItem* Items() const { return root_.get(); }
    TImageList* Images() const { return images_; }
    void setImages(TImageList* l) { images_ = l; }

    MenuPeer* peer() const { return peer_; }
    void attachPeer(MenuPeer* p) { peer_ = p; }
    void detachPeer() { peer_ = nullptr; }

private:
    std::unique_ptr<TMenuItem> root_;
    TImageList* images_ = nullptr;
    MenuPeer* peer_ = nullptr;
};

// A form's menu bar. Created on a form that has none yet, it becomes that form's Menu.
class TMainMenu : public TMenu {
public:
    explicit TMainMenu(TComponent* owner, std::string name = {});
    std::string ClassName() const override { return "TMainMenu"; }
};

class TPopupMenu : public TMenu {
public:
    explicit TPopupMenu(TComponent* owner, std::string name = {});
    std::string ClassName() const override { return "TPopupMenu"; }

    bool AutoPopup() const { return autoPopup_; }
    void setAutoPopup(bool b) { autoPopup_ = b; }
    // The control the menu was last popped up over (nullptr when popped up from code).
    TControl* PopupComponent() const { return popupComponent_; }
    void setPopupComponent(TControl* c) { popupComponent_ = c; }
    TPoint PopupPoint() const { return popupPoint_; }

    // Records the point, runs OnPopup and asks the peer to show the menu there; the user's choice
    // comes back through the items' userClick. Exceptions go to the caller.
    void Popup(int x, int y);
    // The user asks for the menu over a control (right click): at the message boundary.
    void userPopup(TControl* component, int x, int y);

    TNotifyEvent OnPopup;

private:
    bool autoPopup_ = true;
    TControl* popupComponent_ = nullptr;
    TPoint popupPoint_;
};

}  // namespace forms
