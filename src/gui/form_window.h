#pragma once

#include <QCloseEvent>
#include <QDialog>
#include <QMainWindow>

#include <functional>

namespace gui {

// The top-level window of a form. The close button asks the form (which hides the window itself
// when it agrees); activation makes the form the active one; leaving it is reported too.
template <class Base>
class FormWindowBase : public Base {
public:
    using Base::Base;
    std::function<void()> onClose;
    std::function<void()> onActivate;
    std::function<void()> onDeactivate;

protected:
    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        if (onClose) onClose();
    }
    void changeEvent(QEvent* event) override {
        Base::changeEvent(event);
        if (event->type() != QEvent::ActivationChange) return;
        if (this->isActiveWindow()) {
            if (onActivate) onActivate();
        } else if (onDeactivate) {
            onDeactivate();
        }
    }
};

// The main window of the program, with the main menu as its menu bar.
class FormMainWindow : public FormWindowBase<QMainWindow> {
public:
    using FormWindowBase::FormWindowBase;
};

// Every other window: a dialog, so that Enter presses the default button. Escape presses the
// form's Cancel button when it has one and otherwise does nothing; the dialog never closes itself.
class FormDialog : public FormWindowBase<QDialog> {
public:
    using FormWindowBase::FormWindowBase;
    std::function<void()> onEscape;

    void reject() override {
        if (onEscape) onEscape();
    }
};

}  // namespace gui
