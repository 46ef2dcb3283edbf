// The choices that decide how the item is printed: each is checked against the settings, keeps
// the Stock page in step and re-prices the open item. A check that fails stops its handler before
// anything is re-priced.
#include "costing/press_setup.h"
#include "costing/press_type.h"
#include "costing/shared_rules.h"
#include "costing/size_change.h"
#include "costing/tallies.h"
#include "forms/com_controls.h"
#include "forms/dialogs.h"
#include "forms/std_controls.h"
#include "forms/toolkit.h"
#include "jobs/editor_checks.h"
#include "jobs/stock_layout.h"
#include "rtl/numbers.h"
#include "startup/path_file.h"
#include "windows/guided/form48.h"
#include "windows/run/form2.h"

#include <optional>
#include <string>

namespace {

bool confirmed(const std::string& question) {
    return forms::MessageDlg(question, forms::TMsgDlgType::mtConfirmation, forms::mbYesNo) == forms::mrYes;
}

// "The impressions set for this job of 10000p/h are greater than the setting for the <name> press
// of 8000p/h." with the question or note that follows it.
std::string impressionsText(const std::string& limitedBy, const std::string& maximum, const char* tail) {
    return "The impressions set for this job of " + Form2->Edit158->Text() +
           "p/h are greater than the setting for the " + limitedBy + " of " + maximum + "p/h. " + tail;
}

void showImpressions() {
    Form2->PageControl1->setActivePage(Form2->TabSheet7);
    Form2->Edit158->SetFocus();
}

// Over the maximum, the user is asked whether to lower the impressions; Yes only takes them to the
// field, and the handler goes on either way. A text that is no number ends the handler with the
// conversion error.
void askToReduce(const std::string& limitedBy, const std::string& maximum) {
    if (!jobs::impressionsAbove(Form2->Edit158->Text(), maximum)) return;
    if (confirmed(impressionsText(limitedBy, maximum, "Do you want to reduce the impressions per hour?")))
        showImpressions();
}

bool impressionsNumber() {
    if (jobs::isNumber(Form2->Edit158->Text())) return true;
    showImpressions();
    forms::errorBox("Invalid Input for Impressions per Hour");
    return false;
}

void reprice() {
    costing::e_tally_5("l");
    costing::e_tally_6("l");
    costing::e_tally_9("l");
}

// A printer has no use for a mechanical press's inks: on Yes the twelve ink names become "N.A."
// and the four run costs of every ink row "0.00"; coverage, colours and methods stay.
void offerInkReset() {
    if (startup::DigitalEdition()) return;
    if (!confirmed("Do you want to delete the ink costs which may have been setup for a Mechanical Press? This is "
                   "only applicable if your changing from a mechanical press to either a Digital Printer or Wide "
                   "Format Printer."))
        return;
    for (forms::TEdit* name : {Form2->Combobox4, Form2->Combobox16, Form2->Combobox17, Form2->Combobox18,
                               Form2->Combobox36, Form2->Combobox37, Form2->Combobox38, Form2->Combobox39,
                               Form2->Edit76, Form2->Edit77, Form2->Edit78, Form2->Edit79})
        name->setText("N.A.");
    for (int row = 1; row <= costing::InkCells::kRows; ++row)
        for (int column = 1; column <= 4; ++column) Form2->inkCell(row, column)->setText("0.00");
}

// The Run page follows the chosen press's type: the printing modes for a wide-format printer, the
// digital options for a digital printer, the press options (with their "(per original)" marks)
// for a mechanical press, whose standing plate's date is asked only for a standing plate. A type
// the settings do not name changes nothing.
void switchRunPage(const std::string& type) {
    const bool digital = type == "Digital Printing";
    const bool wideFormat = costing::isWideFormat(type);
    const bool mechanical = costing::isMechanicalPress(type);
    if (!digital && !wideFormat && !mechanical) return;
    Form2->ComboBox71->setEnabled(wideFormat);
    Form2->Label206->setEnabled(wideFormat);
    forms::setEnabled(Form2->DigitalOptionSet(), digital);
    forms::setEnabled(Form2->PressOptionSet(), mechanical);
    forms::setEnabled({Form2->Label174, Form2->Label175, Form2->Label176, Form2->Label177}, mechanical);
    const bool standingPlate = mechanical && Form2->ComboBox31->Text() == "Standing Plate";
    Form2->Edit3->setEnabled(standingPlate);
    Form2->Label38->setEnabled(standingPlate);
    Form2->Label38->setCaption(standingPlate ? "Standing Plate Date*:" : "Standing Plate Date:");
    Form2->Label38->setFontColor(standingPlate ? forms::clRed : forms::clWindowText);
    if (mechanical) return;
    for (forms::TComboBox* count : {Form2->ComboBox35, Form2->ComboBox47, Form2->ComboBox44, Form2->ComboBox45})
        count->setText("0");
    offerInkReset();
    if (wideFormat) Form2->widprintmodefill();
}

}  // namespace

// The press maximum is read at the press found colour-blind, the type at the combo's own
// selection; the two agree while the settings' press names are distinct.
void TForm2::ComboBox41Change(forms::TObject*) {
    if (!jobs::hasListSelection(*ComboBox41)) {
        jobs::RemovedSettingNote(ComboBox41->Text());
        return;
    }
    const int selected = ComboBox41->ItemIndex();
    const std::string maximum = jobs::pressMaximum(jobs::PressIndex(ComboBox41->Text(), true));
    if (costing::isMechanicalPress(costing::PressType(selected))) {
        Edit158->setText(costing::impressionsForMechanicalPress(Edit158->Text(), ComboBox41->Text(), ComboBox1->Text(),
                                                                ComboBox2->Text(), ComboBox28->Text()));
        askToReduce(ComboBox41->Text() + " press", maximum);
    }
    ItemChanged = true;
    switchRunPage(costing::PressType(selected));
    branch();
    costing::est_tallytot2();
    jobs::ManualCostingNote(*this);
}

// Against the lower of the two maxima, the stock's when they are equal; at most one note.
void TForm2::Edit158Change(forms::TObject*) {
    ItemChanged = true;
    if (!impressionsNumber()) return;
    const int press = jobs::PressIndex(ComboBox41->Text(), true);
    const std::string pressMaximum = jobs::pressMaximum(press);
    const std::string stockMaximum = jobs::stockMaximum(ComboBox1->Text(), ComboBox2->Text(), ComboBox28->Text());
    if (costing::isMechanicalPress(costing::PressType(press))) {
        const long double byPress = rtl::StrToFloat(pressMaximum);
        const bool pressLimits = byPress < rtl::StrToFloat(stockMaximum);
        const std::string limitedBy = pressLimits ? ComboBox41->Text() + " press" : ComboBox2->Text() + " stock";
        const std::string& maximum = pressLimits ? pressMaximum : stockMaximum;
        if (jobs::impressionsAbove(Edit158->Text(), maximum)) {
            forms::MessageDlg(impressionsText(limitedBy, maximum, "You may want to change this value."),
                              forms::TMsgDlgType::mtInformation, forms::mbOK);
            showImpressions();
        }
    }
    costing::est_tallytot2();
    jobs::ManualCostingNote(*this);
}

void TForm2::Edit158Exit(forms::TObject*) {
    ItemChanged = true;
    if (!impressionsNumber()) return;
    costing::est_tallytot2();
    jobs::ManualCostingNote(*this);
}

// One original needs no "(per original)" marks; nor do 0 and negative counts.
void TForm2::ComboBox64Change(forms::TObject*) {
    ItemChanged = true;
    const std::string originals = ComboBox64->Text();
    if (!jobs::isWholeNumber(originals)) {
        PageControl1->setActivePage(TabSheet7);
        ComboBox64->SetFocus();
        forms::errorBox("Invalid Input for No. of Originals");
        return;
    }
    const bool perOriginal = rtl::StrToInt(originals) >= 2;
    for (forms::TLabel* mark : {Form48->Label177, Form48->Label178, Form48->Label180, Form48->Label181,
                                Form48->Label182, Label174, Label175, Label176, Label177, Label178})
        mark->setVisible(perOriginal);
    costing::est_tallytot2();
    Label250->setCaption("No. of Originals:" + originals);
    Label173->setCaption("No. of Originals:" + originals);
    jobs::ManualCostingNote(*this);
}

// The press here is found by its exact name among the press choices, the first when none is.
void TForm2::ComboBox2Change(forms::TObject*) {
    if (!costing::bleedMarginsValid()) return;
    if (!jobs::isValidChoice(ComboBox2->Text(), *ComboBox2)) {
        jobs::RemovedSettingNote(ComboBox2->Text());
        return;
    }
    const std::string maximum = jobs::stockMaximum(ComboBox1->Text(), ComboBox2->Text(), ComboBox28->Text());
    const int press = costing::pressChoice(ComboBox41->Text());
    if (costing::isMechanicalPress(costing::PressType(press < 0 ? 0 : press)))
        askToReduce(ComboBox2->Text() + " stock", maximum);
    ItemChanged = true;
    nout1(1);
    reprice();
    jobs::ManualCostingNote(*this);
}

// Only this window's size through the printer follows the medium; the guided editor's stays.
void TForm2::ComboBox70Change(forms::TObject*) {
    if (!jobs::isValidChoice(ComboBox70->Text(), *ComboBox70)) {
        jobs::RemovedSettingNote(ComboBox70->Text());
        return;
    }
    if (const std::optional<jobs::MediaRoll> roll = jobs::mediaRoll(jobs::getindex(*ComboBox70)))
        ComboBox22->setText(jobs::MediaSizeText(*roll, costing::metricSettings()));
    ItemChanged = true;
    reprice();
    jobs::ManualCostingNote(*this);
}

void TForm2::ComboBox71Change(forms::TObject*) {
    if (!jobs::hasListSelection(*ComboBox71)) {
        jobs::RemovedSettingNote(ComboBox71->Text());
        return;
    }
    ItemChanged = true;
    reprice();
    jobs::ManualCostingNote(*this);
}
