#pragma once

#include "forms/component.h"

#include <string>

namespace forms {

class TMainMenu;

// A window. Each window class of the program derives from TForm, owns its controls as members
// and is created once by the application.
class TForm : public TWinControl {
public:
    // className is the window's class ("TForm2"), name its one instance ("Form2").
    TForm(TComponent* owner, std::string className, std::string name);
    std::string ClassName() const override { return className_; }

    bool isLoading() const override { return loading_; }
    // Ends the building of the window; from here on value changes fire their handlers.
    void endLoading() { loading_ = false; }

    void setVisible(bool v) override;
    // Shows the window modeless: OnShow runs at every showing.
    void Show();
    void Hide();
    // Asks OnCloseQuery, then OnClose, then hides; closing the main window ends the program.
    // A modal window only gets its modal result set to mrCancel.
    void Close();
    // Shows the window modally and returns its modal result.
    int ShowModal();
    bool CloseQuery();
    void BringToFront();

    int ModalResult() const { return modalResult_; }
    void setModalResult(int r) { modalResult_ = r; }
    bool isModal() const { return modal_; }

    TWinControl* ActiveControl() const { return activeControl_; }
    void setActiveControl(TWinControl* c);

    // Before a window commits or moves on (OK, Next, Finish, Save, its close), every field whose
    // exit handler has not taken what it shows (TWinControl::ExitPending) has it run, with its own
    // check and message: the focused field by the focus moving to the committer, as a click on it
    // moves it, or by its exit handler alone where there is no committer or it cannot take the
    // focus; then every other such field, which the user changed without leaving it (a pick made
    // while the focus was elsewhere), by its exit handler alone. The class library runs an exit
    // handler only when the focus leaves; a window that calls this says so where it does. False
    // when a handler refused (showed an error box, or kept the focus from the committer): the
    // commit must stop there.
    bool CommitPendingExits(TWinControl* committer = nullptr);
    // The close button of the window runs CommitPendingExits first, and a refusal keeps the window
    // open.
    void setExitsBeforeClose(bool b) { exitsBeforeClose_ = b; }
    TMainMenu* Menu() const { return menu_; }
    void setMenu(TMainMenu* m) { menu_ = m; }

    TBorderStyle BorderStyle() const { return borderStyle_; }
    void setBorderStyle(TBorderStyle b) { borderStyle_ = b; }
    TPosition Position() const { return position_; }
    void setPosition(TPosition p) { position_ = p; }
    TWindowState WindowState() const { return windowState_; }
    void setWindowState(TWindowState w);
    TFormStyle FormStyle() const { return formStyle_; }
    void setFormStyle(TFormStyle s);
    TBorderIcons BorderIcons() const { return borderIcons_; }
    void setBorderIcons(TBorderIcons icons);
    bool KeyPreview() const { return keyPreview_; }
    void setKeyPreview(bool b) { keyPreview_ = b; }

    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TNotifyEvent OnResize;
    TNotifyEvent OnPaint;
    TCloseQueryEvent OnCloseQuery;
    TCloseEvent OnClose;

    // Runs OnCreate; the application calls it once the window is built.
    void DoCreate();
    // Makes this the active form: OnDeactivate of the one left, then OnActivate here.
    void Activate();

    // The user closes the window with its close button.
    void userClose();

private:
    void doShow();
    // Runs the control's OnExit; false when it showed an error box, which leaves its exit pending.
    bool runExit(TWinControl& c);
    std::string className_;
    bool loading_ = true;
    bool modal_ = false;
    int modalResult_ = mrNone;
    TWinControl* activeControl_ = nullptr;
    // While an exit handler runs: the control the focus is moving to, and the one being left.
    TWinControl* movingTo_ = nullptr;
    TWinControl* leaving_ = nullptr;
    TMainMenu* menu_ = nullptr;
    TBorderStyle borderStyle_ = TBorderStyle::bsSizeable;
    TPosition position_ = TPosition::poDesigned;
    TWindowState windowState_ = TWindowState::wsNormal;
    TFormStyle formStyle_ = TFormStyle::fsNormal;
    TBorderIcons borderIcons_ = kAllBorderIcons;
    bool keyPreview_ = false;
    bool exitsBeforeClose_ = false;
};

}  // namespace forms
