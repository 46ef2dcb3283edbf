#pragma once

#include "forms/peer.h"
#include "forms/types.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace forms {

class TForm;
class TPopupMenu;
class TWinControl;

// Runs f as the handling of one message from the user: an exception that escapes it goes to
// the application's handler, as for any message.
void atBoundary(const std::function<void()>& f);

class TObject {
public:
    virtual ~TObject() = default;
    // The class name as the class library reports it ("TEdit", "TForm2").
    virtual std::string ClassName() const { return "TObject"; }
};

// A component owns the components created with it as owner and destroys them with itself.
class TComponent : public TObject {
public:
    explicit TComponent(TComponent* owner, std::string name = {});
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    std::string ClassName() const override { return "TComponent"; }
    const std::string& Name() const { return name_; }
    void setName(const std::string& n);
    TComponent* Owner() const { return owner_; }
    int Tag() const { return tag_; }
    void setTag(int t) { tag_ = t; }

    int ComponentCount() const { return static_cast<int>(owned_.size()); }
    TComponent* Components(int i) const;
    // The owned component of that name (exact spelling first, then ignoring case), or nullptr.
    TComponent* FindComponent(const std::string& name) const;

    // True while the owning form is being built: values set then are not changes and fire nothing.
    virtual bool isLoading() const;

    // Runs one of this component's event handlers, of any kind, with this component as the sender,
    // unless the form that owns it is still being built. Every event fires through here.
    template <class Handler, class... Args>
    void fire(const Handler& h, Args&&... args) {
        if (h && !isLoading()) h(this, std::forward<Args>(args)...);
    }

    // Creates a component owned by this one.
    template <class T, class... Args>
    T* create(Args&&... args) {
        auto p = std::make_unique<T>(this, std::forward<Args>(args)...);
        T* raw = p.get();
        owned_.push_back(std::move(p));
        indexComponent(raw);
        return raw;
    }

protected:
    // Destroys the owned components now, newest first.
    void destroyComponents();

private:
    void indexComponent(TComponent* c);

    TComponent* owner_;
    std::string name_;
    int tag_ = 0;
    std::vector<std::unique_ptr<TComponent>> owned_;
    // The owned components by their name in capitals, each list in creation order; built on the
    // first FindComponent and dropped when an owned component is renamed. The cost rows look up
    // controls by name thousands of times per re-pricing, among a thousand controls a window.
    mutable std::unordered_map<std::string, std::vector<TComponent*>> nameIndex_;
    // The first component of each exact name: most look-ups spell the name as it was given.
    mutable std::unordered_map<std::string, TComponent*> exactIndex_;
    mutable bool nameIndexBuilt_ = false;
};

// Every visual element. A control belongs to the form that owns it and sits in a parent.
class TControl : public TComponent {
public:
    TControl(TComponent* owner, std::string name = {});
    ~TControl() override;
    std::string ClassName() const override { return "TControl"; }

    TWinControl* Parent() const { return parent_; }
    void setParent(TWinControl* p);
    // The form that owns this control (the first form up the owner chain), or nullptr.
    TForm* OwnerForm() const;

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void setLeft(int v) { SetBounds(v, top_, width_, height_); }
    void setTop(int v) { SetBounds(left_, v, width_, height_); }
    void setWidth(int v) { SetBounds(left_, top_, v, height_); }
    void setHeight(int v) { SetBounds(left_, top_, width_, v); }
    virtual void SetBounds(int left, int top, int width, int height);
    TRect BoundsRect() const { return {left_, top_, left_ + width_, top_ + height_}; }
    int ClientWidth() const { return width_; }
    int ClientHeight() const { return height_; }
    TAlign Align() const { return align_; }
    void setAlign(TAlign a);

    bool Visible() const { return visible_; }
    virtual void setVisible(bool v);
    void Show() { setVisible(true); }
    void Hide() { setVisible(false); }
    // Visible and every parent up to the form visible too.
    bool Showing() const;

    bool Enabled() const { return enabled_; }
    virtual void setEnabled(bool e);

    const TFont& Font() const { return font_; }
    void setFont(const TFont& f);
    void setFontColor(TColor c);
    void setFontStyle(TFontStyles s);
    void setFontSize(int s);
    void setFontName(const std::string& n);
    TColor Color() const { return color_; }
    void setColor(TColor c);

    // Caption and text are one property, as in the class library.
    const std::string& Caption() const { return text_; }
    void setCaption(const std::string& s) { setText(s); }
    const std::string& Text() const { return text_; }
    virtual void setText(const std::string& s);

    const std::string& Hint() const { return hint_; }
    void setHint(const std::string& h);
    bool ShowHint() const { return showHint_; }
    void setShowHint(bool b) { showHint_ = b; }
    int TabOrder() const { return tabOrder_; }
    void setTabOrder(int t) { tabOrder_ = t; }
    bool TabStop() const { return tabStop_; }
    void setTabStop(bool b) { tabStop_ = b; }
    TCursor Cursor() const { return cursor_; }
    void setCursor(TCursor c);
    TPopupMenu* PopupMenu() const { return popupMenu_; }
    void setPopupMenu(TPopupMenu* m) { popupMenu_ = m; }

    // Handlers every control may carry.
    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;
    TDragOverEvent OnDragOver;
    TDragDropEvent OnDragDrop;
    TDragMode DragMode() const { return dragMode_; }
    void setDragMode(TDragMode m) { dragMode_ = m; }
    // A drag of this control begun from code, ended by a drop or by the program. The host carries
    // it (Host::dragStarted), so a control with no widget yet (a parked slot) can be dragged too.
    void BeginDrag(bool immediate = true);
    void EndDrag(bool drop);
    bool Dragging() const { return dragging_; }

    // A parkable control (a slot of a fixed pool) is parked while its Top is below -2000: it stands
    // nowhere to be seen, and the front end keeps no widget for it. Moving it in or out of the
    // parking tells its parent's peer (Property::Children).
    bool Parkable() const { return parkable_; }
    void setParkable(bool b) { parkable_ = b; }
    bool isParked() const { return parkable_ && top_ < -2000; }

    // Clicks from code run OnClick at once, exceptions going to the caller.
    virtual void Click();

    // Input from the user, as the front end and the tests deliver it. Exceptions from the
    // handlers go to the application's handler, as for any message.
    void userClick();
    void userDblClick();
    void userMouseDown(TMouseButton b, TShiftState s, int x, int y);
    void userMouseUp(TMouseButton b, TShiftState s, int x, int y);
    void userMouseMove(TShiftState s, int x, int y);
    // Something is dragged over or dropped on the control. Without OnDragOver nothing is
    // accepted; with it, Accept starts true.
    bool userDragOver(TObject* source, int x, int y, TDragState state);
    void userDragDrop(TObject* source, int x, int y);

    ControlPeer* peer() const { return peer_; }
    void attachPeer(ControlPeer* p) { peer_ = p; }
    void detachPeer() { peer_ = nullptr; }

protected:
    void changed(Property p) const {
        if (peer_) peer_->update(p);
    }
    // Sets the stored text without events or peer update.
    void storeText(const std::string& s) { text_ = s; }

private:
    friend class TWinControl;
    TWinControl* parent_ = nullptr;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    TAlign align_ = TAlign::alNone;
    bool visible_ = true;
    bool enabled_ = true;
    TFont font_;
    TColor color_ = clBtnFace;
    std::string text_;
    std::string hint_;
    bool showHint_ = false;
    int tabOrder_ = 0;
    bool tabStop_ = false;
    ControlPeer* peer_ = nullptr;
    TPopupMenu* popupMenu_ = nullptr;
    TCursor cursor_ = TCursor::crDefault;
    TDragMode dragMode_ = TDragMode::dmManual;
    bool dragging_ = false;
    bool parkable_ = false;
};

// A control that can hold other controls and take the focus.
class TWinControl : public TControl {
public:
    using TControl::TControl;
    // Destroys the owned components while the list of children still exists, and lets the
    // children of other owners go.
    ~TWinControl() override;
    std::string ClassName() const override { return "TWinControl"; }

    int ControlCount() const { return static_cast<int>(children_.size()); }
    TControl* Controls(int i) const;
    const std::vector<TControl*>& children() const { return children_; }

    bool Focused() const;
    bool CanFocus() const;
    // Moves the focus here: OnExit of the control left, then OnEnter of this one.
    void SetFocus();

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    // True from a change by the user until OnExit has run and taken the value (shown no error box):
    // what the control shows has not been through its exit handler. TForm::CommitPendingExits runs
    // such handlers before a window commits.
    bool ExitPending() const { return exitPending_; }
    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;
    TKeyPressEvent OnKeyPress;

    // The user presses a key while this control has the focus; returns the key after the
    // handlers (0 when a handler swallowed it).
    char userKeyPress(char key);
    std::uint16_t userKeyDown(std::uint16_t key, TShiftState shift);

protected:
    // The user... methods of the value controls call it when the user changes the value.
    void userChanged() { exitPending_ = true; }

private:
    friend class TControl;
    friend class TForm;
    std::vector<TControl*> children_;
    bool exitPending_ = false;
};

}  // namespace forms
