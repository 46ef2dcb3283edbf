#include "windows/settings/form37.h"

#include "forms/handler.h"
#include "forms/layout.h"
#include "forms/std_controls.h"
#include "rtl/numbers.h"
#include "startup/item_text.h"
#include "startup/run_state.h"
#include "windows/run/form38.h"
#include "windows/settings/cost_dialog_fields.h"
#include "windows/settings/form4.h"
#include "windows/settings/form9.h"
#include "windows/settings/item_dialog.h"

TForm37* Form37 = nullptr;

namespace {

constexpr int kLabelLeft = 16;
constexpr int kFieldLeft = 170;

}  // namespace

TForm37::TForm37(forms::TComponent* owner) : forms::TForm(owner, "TForm37", "Form37") {
    setCaption("Form37");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    SetBounds(0, 0, 400, 420);

    const forms::layout::Builder ui(*this);
    auto red = [](forms::TLabel* label) {
        label->setFontColor(forms::clRed);
        return label;
    };
    Label1 = red(ui.label(this, "Label1", "Packaging Item *:", kLabelLeft, 19));
    Edit1 = ui.edit(this, "Edit1", kFieldLeft, 16, 200);
    Label2 = red(ui.label(this, "Label2", "Cost for Packaging", kLabelLeft, 46));
    Label3 = red(ui.label(this, "Label3", "Item/Sheet", kLabelLeft, 60));
    Label4 = red(ui.label(this, "Label4", "including labor *:", kLabelLeft, 74));
    Edit2 = ui.edit(this, "Edit2", kFieldLeft, 56, 100);

    GroupBox1 = ui.group(this, "GroupBox1", "This Item can Package/Wrap:", 8, 102, 376, 230);
    ui.label(GroupBox1, "Label5", "Job", 16, 20);
    ui.label(GroupBox1, "Label6", "QTY it can", 250, 14);
    ui.label(GroupBox1, "Label8", "Package/Wrap", 250, 28);
    forms::TComboBox** combos[] = {&ComboBox1, &ComboBox2, &ComboBox3, &ComboBox4, &ComboBox5};
    forms::TEdit** edits[] = {&Edit3, &Edit4, &Edit5, &Edit6, &Edit7};
    for (int k = 0; k < 5; ++k) {
        const int top = 46 + 28 * k;
        *combos[k] = ui.combo(GroupBox1, "ComboBox" + std::to_string(k + 1), 16, top, 220);
        *edits[k] = ui.edit(GroupBox1, "Edit" + std::to_string(k + 3), 250, top, 100);
    }
    Label9 = red(ui.label(GroupBox1, "Label9", "All Other Jobs not Listed Above *:", 16, 195));
    Edit8 = ui.edit(GroupBox1, "Edit8", 250, 192, 100);

    ui.label(this, "Label11", "* Mandatory Fields", kLabelLeft, 340)->setFontColor(forms::clRed);
    Label7 = ui.label(this, "Label7", "", 150, 340);
    Label10 = ui.label(this, "Label10", "", 200, 340);
    Label7->setVisible(false);
    Label10->setVisible(false);

    Button3 = ui.button(this, "Button3", "Labor Cost Calculator...", kLabelLeft, 360, 140);
    Button1 = ui.button(this, "Button1", "Ok", 220, 360);
    Button1->setDefault(true);
    Button2 = ui.button(this, "Button2", "Cancel", 305, 360);
    Button2->setCancel(true);
    Edit1->setTabOrder(0);
    wire();
}

void TForm37::wire() {
    Button1->OnClick = forms::handler(this, &TForm37::Button1Click);
    Button2->OnClick = forms::handler(this, &TForm37::Button2Click);
    Button3->OnClick = forms::handler(this, &TForm37::Button3Click);
    Edit2->OnExit = forms::handler(this, &TForm37::Edit2Exit);
    ComboBox1->OnChange = forms::handler(this, &TForm37::ComboBox1Change);
    ComboBox2->OnChange = forms::handler(this, &TForm37::ComboBox2Change);
    ComboBox3->OnChange = forms::handler(this, &TForm37::ComboBox3Change);
    ComboBox4->OnChange = forms::handler(this, &TForm37::ComboBox4Change);
    ComboBox5->OnChange = forms::handler(this, &TForm37::ComboBox5Change);
}

void TForm37::Button1Click(forms::TObject*) {
    using cost_dialogs::refuse;
    // An empty name, "#" or a line break would end the list or shift every later line of the
    // settings file.
    const bool named = startup::storable(Edit1->Text());
    if (!named) refuse("Invalid Input for Packaging Name");
    const bool costed = !Edit2->Text().empty();
    if (!costed) refuse("Invalid Input for Cost for Packaging Item/Sheet");
    for (int k = 0; k < 5; ++k)
        if (!cost_dialogs::validChoice(*jobs()[k])) return refuse("Invalid Input for Job " + std::to_string(k + 1));
    if (!named || !costed) return;

    if (!rtl::isNumberText(Edit2->Text())) return refuse("Invalid Input for Packaging Item/Sheet Cost");
    static const char* const kRows[] = {"1st", "2nd", "3rd", "4th", "5th"};
    for (int k = 0; k < 5; ++k)
        if (!rtl::isNumberText(quantities()[k]->Text()))
            return refuse(std::string("Invalid Input for QTY (") + kRows[k] + " row)");
    if (!rtl::isNumberText(Edit8->Text())) return refuse("Invalid Input for QTY for Others");
    if (Edit2->Text() == "0.00" &&
        !cost_dialogs::confirmed("You currently have a Cost per Packing Item of 0.00. Is this correct?"))
        return;
    setModalResult(forms::mrOk);
}

void TForm37::Button2Click(forms::TObject*) { setModalResult(forms::mrCancel); }

void TForm37::Button3Click(forms::TObject*) { Form38->openWithTag("form37"); }

void TForm37::Edit2Exit(forms::TObject*) {
    // Cancel throws the fields away anyway; a check there would hold the user in a dialog they are
    // trying to leave.
    if (ModalResult() != forms::mrNone || ActiveControl() == Button2) return;
    const std::string text = Edit2->Text();
    if (rtl::isNumberText(text)) {
        Edit2->setText(rtl::MoneyText(text));
        return;
    }
    cost_dialogs::refuse("Invalid Input for Packaging Item/Sheet");
    Edit2->SetFocus();
}

void TForm37::jobRowChange(int row) {
    forms::TComboBox* job = jobs()[row];
    if (job->Items().IndexOfExact(job->Text()) < 0) {
        cost_dialogs::refuse("Invalid Input for Job " + std::to_string(row + 1));
        return;
    }
    quantities()[row]->setEnabled(job->Text() != "N.A.");
}

void TForm37::ComboBox1Change(forms::TObject*) { jobRowChange(0); }
void TForm37::ComboBox2Change(forms::TObject*) { jobRowChange(1); }
void TForm37::ComboBox3Change(forms::TObject*) { jobRowChange(2); }
void TForm37::ComboBox4Change(forms::TObject*) { jobRowChange(3); }
void TForm37::ComboBox5Change(forms::TObject*) { jobRowChange(4); }

void TForm37::OKroutine() {
    TForm4& settings = *Form4;
    TForm9& costs = *Form9;
    const std::string name = Edit1->Text();
    const std::string cost = rtl::MoneyText(Edit2->Text());
    // Quantities are kept as typed: the packaging row reads them as numbers when it prices.
    const std::vector<std::string> values = {cost,          ComboBox1->Text(), Edit3->Text(), ComboBox2->Text(),
                                             Edit4->Text(), ComboBox3->Text(), Edit5->Text(), ComboBox4->Text(),
                                             Edit6->Text(), ComboBox5->Text(), Edit7->Text(), Edit8->Text()};
    const item_dialog::ItemLists lists{settings.ListBox4,
                                       {settings.ListBox4a, settings.ListBox4b, settings.ListBox4c, settings.ListBox4d,
                                        settings.ListBox4e, settings.ListBox4f, settings.ListBox4g, settings.ListBox4h,
                                        settings.ListBox4i, settings.ListBox4j, settings.ListBox4k, settings.ListBox4l},
                                       {settings.ComboBox2, costs.ComboBox8}};
    if (Caption() == "Add Packaging Detail") {
        item_dialog::appendItem(lists, name, values);
        item_dialog::appendGridRow(*costs.StringGrid7, {name, cost});
    } else if (Caption() == "Edit Packaging Detail") {
        const int i = item_dialog::editedIndex(OpenerLabel()->Caption(), *settings.ListBox4, *costs.StringGrid7);
        if (i >= 0) {
            item_dialog::setGridRow(*costs.StringGrid7, i + 1, {name, cost});
            item_dialog::replaceItem(lists, i, name, values);
            if (!DefaultMarker()->Caption().empty()) {
                settings.ComboBox2->setText(name);
                costs.ComboBox8->setText(name);
            }
        }
    }
    startup::run().SettingsChanged = true;
}
