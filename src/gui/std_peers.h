#pragma once

#include "gui/widget_peer.h"
#include "forms/std_controls.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

// Peers of the standard controls. Each pushes what its control holds and hands the user's input
// to the control's user-input method; after input the control may have refused or changed the
// value, so the peer pushes the control's value back.
namespace gui {

class LabelPeer : public WidgetPeer {
public:
    LabelPeer(forms::TLabel& c, QWidget* parent, PeerSite& site);

private:
    void push(forms::Property p) override;
    // An auto-sized label grows to its caption when the desktop's font needs more room than the
    // control's width: the caption shows whole, as an auto-sized label does, and the control keeps
    // its geometry.
    void fitCaption();
    QLabel* label() const;
    forms::TLabel& c_;
};

class EditPeer : public WidgetPeer {
public:
    EditPeer(forms::TEdit& c, QWidget* parent, PeerSite& site);

private:
    void push(forms::Property p) override;
    forms::TColor defaultColor() const override { return forms::clWindow; }
    QPalette::ColorRole colorRole() const override { return QPalette::Base; }
    QLineEdit* edit() const;
    forms::TEdit& c_;
    // While the user's typing reaches the control; what the control writes back then keeps the cursor.
    bool typing_ = false;
};

class MemoPeer : public WidgetPeer {
public:
    MemoPeer(forms::TMemo& c, QWidget* parent, PeerSite& site);

private:
    void push(forms::Property p) override;
    forms::TColor defaultColor() const override { return forms::clWindow; }
    QPalette::ColorRole colorRole() const override { return QPalette::Base; }
    QPlainTextEdit* memo() const;
    forms::TMemo& c_;
};

class ComboBoxPeer : public WidgetPeer {
public:
    ComboBoxPeer(forms::TComboBox& c, QWidget* parent, PeerSite& site);

private:
    void push(forms::Property p) override;
    forms::TColor defaultColor() const override { return forms::clWindow; }
    QPalette::ColorRole colorRole() const override { return QPalette::Base; }
    void pushStyle();
    void pushSelection();
    QComboBox* combo() const;
    forms::TComboBox& c_;
    // While the user's typing reaches the control; what the control writes back then keeps the cursor.
    bool typing_ = false;
};

class ListBoxPeer : public WidgetPeer {
public:
    ListBoxPeer(forms::TListBox& c, QWidget* parent, PeerSite& site);

protected:
    QListWidget* list() const;

private:
    void push(forms::Property p) override;
    forms::TColor defaultColor() const override { return forms::clWindow; }
    QPalette::ColorRole colorRole() const override { return QPalette::Base; }
    void pushSelection();
    void userSelectionChanged();
    forms::TListBox& c_;
};

class CheckBoxPeer : public WidgetPeer {
public:
    CheckBoxPeer(forms::TCheckBox& c, QWidget* parent, PeerSite& site);

private:
    void push(forms::Property p) override;
    QCheckBox* box() const;
    forms::TCheckBox& c_;
};

class RadioButtonPeer : public WidgetPeer {
public:
    RadioButtonPeer(forms::TRadioButton& c, QWidget* parent, PeerSite& site);

private:
    void push(forms::Property p) override;
    QRadioButton* radio() const;
    forms::TRadioButton& c_;
};

// Buttons and bitmap buttons; a bitmap button of a standard kind without a caption shows the
// kind's caption and icon.
class ButtonPeer : public WidgetPeer {
public:
    ButtonPeer(forms::TButton& c, QWidget* parent, PeerSite& site);

private:
    void push(forms::Property p) override;
    QPushButton* button() const;
    forms::TButton& c_;
};

class SpeedButtonPeer : public WidgetPeer {
public:
    SpeedButtonPeer(forms::TSpeedButton& c, QWidget* parent, PeerSite& site);

private:
    void push(forms::Property p) override;
    QToolButton* button() const;
    forms::TSpeedButton& c_;
};

class GroupBoxPeer : public WidgetPeer {
public:
    GroupBoxPeer(forms::TGroupBox& c, QWidget* parent, PeerSite& site);
    QRect clientRect() const override;

private:
    void push(forms::Property p) override;
    QGroupBox* box() const;
    forms::TGroupBox& c_;
};

class PanelPeer : public WidgetPeer {
public:
    PanelPeer(forms::TPanel& c, QWidget* parent, PeerSite& site);

private:
    void push(forms::Property p) override;
    forms::TPanel& c_;
};

class RadioGroupPeer : public WidgetPeer {
public:
    RadioGroupPeer(forms::TRadioGroup& c, QWidget* parent, PeerSite& site);

private:
    void push(forms::Property p) override;
    void rebuild();
    QGroupBox* box() const;
    forms::TRadioGroup& c_;
    QButtonGroup* group_;
};

// Any other control: a plain area that holds its children and takes clicks.
class ContainerPeer : public WidgetPeer {
public:
    ContainerPeer(forms::TControl& c, QWidget* parent, PeerSite& site);
};

}  // namespace gui
