/*
 * Lets the user edit the four page margins as text and stores them in the Settings Details
 * window's edits. openPageMargins() runs the whole round: it fills the boxes from the stored
 * texts, shows the window and, after OK, calls OKroutine() to save. Button1Click() stands between,
 * closing the window with OK once the four texts pass as numbers. The edits of Form4 are the
 * store, so Form4 must exist before this window is opened.
 */
#include "windows/text/form36.h"

#include "forms/dialogs.h"
#include "forms/handler.h"
#include "forms/layout.h"
#include "forms/std_controls.h"
#include "rtl/numbers.h"
#include "startup/settings_change.h"
#include "windows/settings/form4.h"

#include <array>

TForm36* Form36 = nullptr;

TForm36::TForm36(forms::TComponent* owner) : forms::TForm(owner, "TForm36", "Form36") {
    setCaption("Page Margins");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    setFontName("Tahoma");
    setFontSize(8);
    SetBounds(0, 0, 260, 230);

    const forms::layout::Builder ui(*this);
    constexpr int kLabelLeft = 24;
    constexpr int kFieldLeft = 90;
    // Pointers to members let one loop create each label and edit pair and assign it to its named
    // fields.
    const struct {
        forms::TLabel* TForm36::*label;
        const char* labelName;
        const char* caption;
        forms::TEdit* TForm36::*edit;
        const char* editName;
    } rows[] = {{&TForm36::Label1, "Label1", "Left *:", &TForm36::Edit1, "Edit1"},
                {&TForm36::Label2, "Label2", "Right *:", &TForm36::Edit2, "Edit2"},
                {&TForm36::Label3, "Label3", "Top *:", &TForm36::Edit3, "Edit3"},
                {&TForm36::Label4, "Label4", "Bottom *:", &TForm36::Edit4, "Edit4"}};
    int top = 40;
    int tab = 0;
    for (const auto& r : rows) {
        this->*r.edit = ui.edit(this, r.editName, kFieldLeft, top, 80);
        this->*r.label = ui.label(this, r.labelName, r.caption, kLabelLeft, top + 3);
        (this->*r.edit)->setTabOrder(tab++);
        top += 28;
    }
    Label5 = ui.label(this, "Label5", "Page Margins are in Millimeters", kLabelLeft, 14, 210);
    Label6 = ui.label(this, "Label6", "* Mandatory Fields", kLabelLeft, top + 2, 120);
    Label6->setFontColor(forms::clRed);

    // OK is given no modal result of its own, unlike Cancel, so that Button1Click() decides
    // whether the window closes.
    Button1 = ui.button(this, "Button1", "OK", 84, top + 24);
    Button1->setDefault(true);
    Button1->setTabOrder(tab++);
    Button2 = ui.button(this, "Button2", "Cancel", 168, top + 24);
    Button2->setCancel(true);
    Button2->setModalResult(forms::mrCancel);
    Button2->setTabOrder(tab);
    wire();
}

void TForm36::wire() { Button1->OnClick = forms::handler(this, &TForm36::Button1Click); }

void TForm36::Button1Click(forms::TObject* /*Sender*/) {
    const std::array<std::pair<forms::TEdit*, const char*>, 4> fields = {
        {{Edit1, "Left"}, {Edit2, "Right"}, {Edit3, "Top"}, {Edit4, "Bottom"}}};
    // The order of the list decides which side is named when several are wrong: with bad Right and
    // Bottom texts, the message names Right.
    for (const auto& [edit, side] : fields) {
        if (!rtl::IsStrictNumber(edit->Text())) {
            forms::MessageDlg(std::string("Invalid Input for ") + side + " Page Margin", forms::TMsgDlgType::mtError,
                              forms::mbOK);
            return;
        }
    }
    setModalResult(forms::mrOk);
}

bool TForm36::OKroutine() {
    // The stored edits are changed inside the step, not before it, so the new margins belong to
    // the change being saved. Returning true lets the save go ahead.
    return startup::saveSettingsChange([this] {
        Form4->Edit137->setText(Edit1->Text());
        Form4->Edit138->setText(Edit2->Text());
        Form4->Edit139->setText(Edit3->Text());
        Form4->Edit140->setText(Edit4->Text());
        return true;
    });
}

bool TForm36::openPageMargins() {
    // Refilled at each opening, so texts left from a cancelled round are not shown again.
    Edit1->setText(Form4->Edit137->Text());
    Edit2->setText(Form4->Edit138->Text());
    Edit3->setText(Form4->Edit139->Text());
    Edit4->setText(Form4->Edit140->Text());
    // Any text other than exactly "Metric" gives inches. Only the caption changes and no number is
    // converted: a stored "10" is shown as "10" under either unit.
    Label5->setCaption(Form4->ComboBox32->Text() == "Metric" ? "Page Margins are in Millimeters"
                                                             : "Page Margins are in Inches");
    if (ShowModal() != forms::mrOk) return false;
    return OKroutine();
}
