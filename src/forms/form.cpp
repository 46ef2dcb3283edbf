#include "forms/form.h"

#include "forms/application.h"
#include "rtl/errors.h"

namespace forms {

TForm::TForm(TComponent* owner, std::string className, std::string name)
    : TWinControl(owner, std::move(name)), className_(std::move(className)) {
    TControl::setVisible(false);
    SetBounds(0, 0, 640, 480);
}

void TForm::setVisible(bool v) {
    if (v == Visible()) return;
    TControl::setVisible(v);
    if (isLoading()) return;
    if (v) {
        doShow();
    } else {
        fire(OnHide);
        if (Application) Application->host().formHidden(*this);
        if (Screen && Screen->ActiveForm() == this) Screen->setActiveForm(nullptr);
    }
}

void TForm::doShow() {
    // OnShow runs before the window appears; a close requested from inside it is honoured.
    fire(OnShow);
    if (!Visible()) return;
    if (Application) Application->host().formShown(*this);
    Activate();
}

void TForm::Show() {
    setVisible(true);
    BringToFront();
}

void TForm::Hide() { setVisible(false); }

void TForm::BringToFront() {
    if (Visible()) Activate();
}

void TForm::setWindowState(TWindowState w) {
    windowState_ = w;
    changed(Property::Geometry);
}

void TForm::Activate() {
    if (!Screen || Screen->ActiveForm() == this) return;
    TForm* old = Screen->ActiveForm();
    Screen->setActiveForm(this);
    if (old) old->fire(old->OnDeactivate);
    fire(OnActivate);
}

bool TForm::CloseQuery() {
    bool canClose = true;
    fire(OnCloseQuery, canClose);
    return canClose;
}

void TForm::Close() {
    if (modal_) {
        modalResult_ = mrCancel;
        return;
    }
    if (!CloseQuery()) return;
    TCloseAction action = TCloseAction::caHide;
    fire(OnClose, action);
    if (action == TCloseAction::caNone) return;
    if (Application && Application->MainForm() == this) Application->Terminate();
    Hide();
}

int TForm::ShowModal() {
    if (Visible() || !Enabled()) throw rtl::Exception("Cannot make a visible window modal");
    TForm* previous = Screen ? Screen->ActiveForm() : nullptr;
    modal_ = true;
    modalResult_ = mrNone;
    struct Reset {
        TForm* f;
        TForm* previous;
        ~Reset() {
            f->modal_ = false;
            if (f->Visible()) f->Hide();
            if (previous && previous->Visible() && Screen) Screen->setActiveForm(previous);
        }
    } reset{this, previous};
    Show();
    while (true) {
        if (!Application) break;
        // A window whose show handler already gave a result closes without waiting for the user.
        if (modalResult_ == mrNone) Application->host().runModal(*this);
        if (Application->Terminated() && modalResult_ == mrNone) modalResult_ = mrCancel;
        if (modalResult_ == mrNone) continue;
        if (!CloseQuery()) {
            modalResult_ = mrNone;
            continue;
        }
        TCloseAction action = TCloseAction::caHide;
        fire(OnClose, action);
        if (action == TCloseAction::caNone) {
            modalResult_ = mrNone;
            continue;
        }
        break;
    }
    return modalResult_;
}

void TForm::setActiveControl(TWinControl* c) {
    if (c == activeControl_) return;
    TWinControl* old = activeControl_;
    activeControl_ = c;
    if (isLoading()) return;
    // A focus change made by an exit handler ends the move under way: the control the focus was
    // moving to never had it, so it gets no OnExit now and no OnEnter later, and a field that takes
    // the focus back into itself is not entered again. Two neighbours that both refocus on a bad
    // value would otherwise hand the focus and their boxes back and forth without end.
    if (old && old != movingTo_) {
        struct Restore {
            TForm& form;
            TWinControl* movingTo;
            TWinControl* leaving;
            ~Restore() {
                form.movingTo_ = movingTo;
                form.leaving_ = leaving;
            }
        } restore{*this, movingTo_, leaving_};
        movingTo_ = c;
        leaving_ = old;
        runExit(*old);
    }
    if (c && activeControl_ == c && c != leaving_) c->fire(c->OnEnter);
}

namespace {

int errorBoxes() { return Application ? Application->errorBoxesShown() : 0; }

}  // namespace

bool TForm::runExit(TWinControl& c) {
    const int before = errorBoxes();
    // A handler that throws leaves the value not taken.
    c.exitPending_ = true;
    c.fire(c.OnExit);
    c.exitPending_ = errorBoxes() > before;
    return !c.exitPending_;
}

bool TForm::CommitPendingExits(TWinControl* committer) {
    TWinControl* focused = activeControl_;
    if (focused && focused != committer && focused->exitPending_) {
        if (committer && committer->CanFocus()) {
            const int before = errorBoxes();
            committer->SetFocus();
            if (errorBoxes() > before || activeControl_ != committer) return false;
        } else if (!runExit(*focused)) {
            return false;
        }
    }
    for (int i = 0; i < ComponentCount(); ++i) {
        auto* field = dynamic_cast<TWinControl*>(Components(i));
        if (!field || !field->exitPending_ || field == activeControl_) continue;
        if (!field->OnExit) {
            field->exitPending_ = false;
            continue;
        }
        if (!runExit(*field)) return false;
    }
    return true;
}

void TForm::setFormStyle(TFormStyle s) {
    if (s == formStyle_) return;
    formStyle_ = s;
    changed(Property::Other);
}

void TForm::setBorderIcons(TBorderIcons icons) {
    if (icons == borderIcons_) return;
    borderIcons_ = icons;
    changed(Property::Other);
}

void TForm::DoCreate() { fire(OnCreate); }

void TForm::userClose() {
    atBoundary([this] {
        if (exitsBeforeClose_ && !CommitPendingExits()) return;
        Close();
    });
}

}  // namespace forms
