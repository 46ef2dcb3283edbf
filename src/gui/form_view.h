#pragma once

#include "gui/widget_peer.h"

#include <QPoint>
#include <QPointer>
#include <QSize>

#include <map>
#include <memory>

namespace forms {
class TForm;
class TPopupMenu;
}

class QMenuBar;

namespace gui {

class PeerFactory;
class FormPeer;
class MenuMirror;

// The window that shows one form: a top-level window with an optional menu bar and a client area
// that holds a widget for every control of the form, each at its control's place. Built when the
// form is first shown; while the form is hidden its peers stay detached, so the controls run
// without reaching Qt.
class FormView : public PeerSite {
public:
    // The main form becomes a main window; every other form a dialog above owner.
    FormView(forms::TForm& form, const PeerFactory& peers, bool mainWindow, QWidget* owner);
    ~FormView() override;
    FormView(const FormView&) = delete;
    FormView& operator=(const FormView&) = delete;

    forms::TForm& form() const { return form_; }
    QWidget* window() const { return window_; }
    QWidget* client() const { return client_; }
    QMenuBar* menuBar() const;

    // Puts a dialog's window above another owner before it is shown again; the main window keeps
    // none.
    void setOwner(QWidget* owner);
    // Makes widgets for controls added since the last showing, drops those of controls that are
    // gone, attaches every peer (pushing every property) and shows the window.
    void show();
    // Detaches every peer and hides the window.
    void hide();
    // Detaches every peer; the controls still exist.
    void detachAll();
    // Stops reaching the controls, which are gone.
    void forgetAll();
    // Moves the focus to the widget of the form's active control when code changed it.
    void syncFocus();

    bool isLive(const forms::TControl& control) const override;
    void place(forms::TControl& control) override;
    void visibilityChanged(forms::TControl& control) override;
    void childrenChanged(forms::TWinControl& parent) override;

private:
    void focusChosenWhileInactive();
    void buildChildren(forms::TWinControl& parent);
    void dropGhosts();
    void dropPeer(const forms::TControl* control);
    void stackGraphicsBelow(forms::TWinControl& parent);
    void stackGraphic(forms::TWinControl& parent, size_t index);
    void chainTabOrder(forms::TWinControl& parent);
    void applyWindowState();
    void realign(forms::TWinControl& parent);
    void placeWindow();
    void positionOnFirstShow();
    void userMoved();
    int menuHeight() const;
    void attachMenus();
    void pressCancel();
    QWidget* childParentOf(forms::TWinControl* parent) const;

    forms::TForm& form_;
    const PeerFactory& factory_;
    bool mainWindow_;
    QPointer<QWidget> window_;
    QWidget* client_ = nullptr;
    QMenuBar* dialogMenuBar_ = nullptr;
    MenuMirror* mainMenu_ = nullptr;
    std::map<const forms::TPopupMenu*, MenuMirror*> popups_;
    FormPeer* formPeer_ = nullptr;
    std::map<const forms::TControl*, WidgetPeer*> peers_;
    const forms::TControl* focused_ = nullptr;
    // The form's active control when the window was last left active.
    const forms::TControl* leftFocus_ = nullptr;
    bool positioned_ = false;
    QSize requestedSize_;
    QPoint requestedPos_;
};

}  // namespace gui
