/*
 * Takes one custom size from opening to delivery. openFor stores the code in Label4 and shows the
 * dialog, FormShow empties the fields, and Button1Click lets it close with OK. Okroutine then
 * reads the code and the typed text back from the controls, so both must stay untouched between
 * closing and delivery.
 */
#include "costing/shared_rules.h"
#include "forms/dialogs.h"
#include "forms/std_controls.h"
#include "rtl/numbers.h"
#include "startup/path_file.h"
#include "startup/run_state.h"
#include "windows/guided/form48.h"
#include "windows/run/form2.h"
#include "windows/run/form51.h"
#include "windows/settings/form4.h"

namespace {

// A typed side passes when it is a number above 0: a side of 0 or less would reach the settings'
// size lists unchecked, and every later layout and number out would divide by it.
bool isSide(const std::string& text) { return rtl::IsStrictNumber(text) && rtl::StrToFloat(text) > 0; }

}  // namespace

void TForm51::openFor(const std::string& code) {
    Label4->setCaption(code);
    if (code == "3") {
        setCaption("Add Size of Printed and Finished Sheet Detail");
        Label1->setCaption("Size of Sheet:");
    } else if (code == "4") {
        setCaption(startup::DigitalEdition() ? "Add Stock Size" : "Add Stock/Film/Plate Size");
    } else {
        setCaption("Custom Size");
        Label1->setCaption("Custom Size Description:");
    }
    if (ShowModal() == forms::mrOk) Okroutine();
}

void TForm51::FormShow(forms::TObject*) {
    Edit1->setText("");
    Edit2->setText("");
    Edit3->setText("");
    // The unit follows the settings on each showing, so a choice made for an earlier size does not
    // carry over.
    if (costing::metricSettings())
        RadioButton1->setChecked(true);
    else
        RadioButton2->setChecked(true);
}

void TForm51::Button1Click(forms::TObject*) {
    const struct {
        forms::TEdit* edit;
        const char* message;
    } sides[] = {{Edit2, "Invalid Input for Length"}, {Edit3, "Invalid Input for Width"}};
    // Length is tested before width and the first failing side ends the press: it gets the focus
    // and one message. No modal result is set on that path, so the dialog stays open with the
    // typed text.
    for (const auto& side : sides) {
        if (isSide(side.edit->Text())) continue;
        side.edit->SetFocus();
        forms::MessageDlg(side.message, forms::TMsgDlgType::mtError, forms::mbOK);
        return;
    }
    setModalResult(forms::mrOk);
}

std::string TForm51::sizeText() const {
    const std::string unit = RadioButton1->Checked() ? "mm" : "\"";
    // The sides go in as typed, without reformatting: 210.0 and 297 in millimeters give
    // 210.0x297mm, and the description "Flyer" makes that Flyer(210.0x297mm).
    const std::string size = Edit2->Text() + "x" + Edit3->Text() + unit;
    const std::string& description = Edit1->Text();
    return description.empty() ? size : description + "(" + size + ")";
}

void TForm51::Okroutine() {
    const std::string size = sizeText();
    const std::string& code = Label4->Caption();
    if (code == "1" || code == "5") {
        Form2->ComboBox22->setText(size);
        Form48->ComboBox22->setText(size);
    } else if (code == "2" || code == "6") {
        Form2->ComboBox48->setText(size);
        Form48->ComboBox48->setText(size);
    } else if (code == "3") {
        Form4->ListBox14->Items().Add(size);
        Form4->ComboBox13->Items().Add(size);
        Form4->ComboBox28->Items().Add(size);
        startup::run().SettingsChanged = true;
    } else if (code == "4") {
        Form4->ListBox13->Items().Add(size);
        Form4->ComboBox14->Items().Add(size);
        startup::run().SettingsChanged = true;
    }
    // Both editors already hold the new text at this point, and the change handler runs in one of
    // them only. Calling it before the assignments above would let it work with the old size.
    if (code == "1")
        Form48->ComboBox22Change(Form48->ComboBox22);
    else if (code == "2")
        Form48->ComboBox48Change(Form48->ComboBox48);
    else if (code == "5")
        Form2->ComboBox22Change(Form2->ComboBox22);
    else if (code == "6")
        Form2->ComboBox48Change(Form2->ComboBox48);
}
