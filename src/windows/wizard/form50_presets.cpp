// The report-type tiles of the first page: choosing one lowers its bevel and presets the answers
// of the later pages for that kind of report.
#include "windows/wizard/form50.h"

#include "forms/dialogs.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "windows/text/form3b.h"
#include "paperwork/text/variable_lists.h"
#include "windows/wizard/form50_pages.h"
#include "startup/settings_view.h"

#include <string>

namespace {

// One tile's answers, read by tileClicked at index type - 1, so the rows must stay in the order of
// the tiles. The texts are handed on as strings and must not be null; a row without a text uses an
// empty one.
struct TypePreset {
    const char* title;
    const char* headerTitle;
    const char* variableType;  // empty: left as it is
    // Kept as text because it goes unchanged into the field Edit24.
    const char* runColumns;
    bool quoteOpening;
};

// Types 1 to 6.
const TypePreset kPresets[] = {
    {"Quote Letter for 3 Different Runs", "Printing Quote", "Use Quote Variables", "3", true},
    {"Quote Letter for 2 Different Runs", "Printing Quote", "Use Quote Variables", "2", true},
    {"Quote Letter for 1 Different Runs", "Printing Quote", "Use Quote Variables", "1", true},
    {"Tax Invoice", "Tax Invoice", "Use Job Variables", "1", false},
    {"Job Sheet", "Job Sheet - Digital", "Use Job Variables", "0", false},
    {"", "", "", "1", false},
};

// The tax note of the footers: the short name in brackets when it differs from the long one.
std::string taxNote() {
    const std::string& l = startup::settings().taxLongName();
    const std::string& s = startup::settings().taxShortName();
    // With the long name Sales Tax and the short name ST the note speaks of "Sales Tax (ST)"; when
    // both are equal the brackets are left out. The placeholder for the rate goes into the text as
    // it stands.
    const std::string name = l == s ? l : l + " (" + s + ")";
    return "Please note " + name + " is currently at <<Tax_Rate_For_Job>>%";
}

bool taxNotApplicable() { return startup::settings().taxSetting() == startup::TaxSetting::NotApplicable; }

}  // namespace

void TForm50::Panel2Click(forms::TObject*) { tileClicked(1); }
void TForm50::Panel3Click(forms::TObject*) { tileClicked(2); }
void TForm50::Panel4Click(forms::TObject*) { tileClicked(3); }
void TForm50::Panel5Click(forms::TObject*) { tileClicked(4); }
void TForm50::Panel6Click(forms::TObject*) { tileClicked(5); }
void TForm50::Panel7Click(forms::TObject*) { tileClicked(6); }

// type must be 1 to 6, as it indexes the table directly. Types 1 to 4 leave after the common part
// and their footer; type 6 then empties the header answers, and type 5 fills them for a job sheet.
void TForm50::tileClicked(int type) {
    const TypePreset& preset = kPresets[type - 1];
    WizardReportType = type;
    // The job sheet's detail lines come side by side: the whole body of the I3 drawing is theirs.
    if (type == 5) highlightI3Body(true);
    if (type == 6) Edit24->setText("1");
    RichEdit1->Lines().Assign((preset.quoteOpening ? RichEdit2 : RichEdit3)->Lines());
    Edit1->setText(preset.title);
    if (type >= 4) Label19->setCaption(std::string("your ") + preset.title);
    Edit4->setText(preset.headerTitle);
    // The caption has to be set before centreLabel, which measures it.
    Label11->setCaption(preset.headerTitle);
    centreLabel(*Label11);
    // The last tile has no variable type of its own, so the one in force stays.
    if (type <= 5) WizardVariableType = preset.variableType;
    const std::array<forms::TPanel*, 6> tiles{Panel2, Panel3, Panel4, Panel5, Panel6, Panel7};
    for (int i = 0; i < 6; ++i)
        tiles[static_cast<std::size_t>(i)]->setBevelOuter(i == type - 1 ? forms::TBevelCut::bvLowered
                                                                        : forms::TBevelCut::bvRaised);
    Edit24->setText(preset.runColumns);
    Form3b->ComboBox1->setText(WizardVariableType);
    if (type <= 5) paperwork::variableset1a();

    if (type <= 3) quotefooter();
    if (type == 4) jobfooter();
    if (type <= 4) {
        RadioButton19Click(RadioButton19);
        return;
    }
    CheckBox4->setChecked(false);
    for (forms::TEdit* e : {footerPrefixes[4], footerPrefixes[5], footerPrefixes[6]}) e->setText("");
    if (type == 6) {
        for (std::size_t i = 0; i < 9; ++i) {
            leftPrefixes[i]->setText("");
            rightPrefixes[i]->setText("");
            variableCombo(wizard::kLeftHeaderCombos[i]).setText("");
            variableCombo(wizard::kRightHeaderCombos[i]).setText("");
        }
        RichEdit4->Clear();
        return;
    }
    columnWidths[0]->setText("50");
    const std::array<std::array<const char*, 2>, 3> left{
        {{"Job:", "Job"}, {"Company Name:", "Company Name"}, {"Init By:", "Initiated By"}}};
    const std::array<std::array<const char*, 2>, 3> right{
        {{"Job No:", "Job No."}, {"Date:", "Date"}, {"Payment:", "Payment"}}};
    // Three lines are filled and the other six emptied, so nothing of an earlier choice stays in
    // them. The test i < 3 guards the index, since left and right have three rows. At i = 1 the
    // left side gets "Company Name:" with combo 2, the right side "Date:" with combo 12.
    for (std::size_t i = 0; i < 9; ++i) {
        leftPrefixes[i]->setText(i < 3 ? left[i][0] : "");
        variableCombo(wizard::kLeftHeaderCombos[i]).setText(i < 3 ? left[i][1] : "");
        rightPrefixes[i]->setText(i < 3 ? right[i][0] : "");
        variableCombo(wizard::kRightHeaderCombos[i]).setText(i < 3 ? right[i][1] : "");
    }
    RadioButton15->setChecked(true);
    forms::MessageDlg(
        "Please note this wizard will only make a basic job sheet. For a comprehensive job sheet it is best to use "
        "the example supplied with this software, then adjusted to suit.",
        forms::TMsgDlgType::mtInformation, forms::mbOK);
}

void TForm50::quotefooter() {
    std::vector<std::string> lines{""};
    // Where tax does not apply the note is left out, and the footer has 12 lines instead of 13.
    if (!taxNotApplicable()) lines.push_back(taxNote());
    for (const char* line : {"", "Please do not hesitate to contact us regarding this quote.", "",
                             "We look forward from hearing from you.", "", "", "Yours Sincerely", "", "", ""})
        lines.emplace_back(line);
    lines.emplace_back("Alex Sample");
    RichEdit4->Clear();
    RichEdit4->Lines().Assign(lines);
}

void TForm50::jobfooter() {
    RichEdit4->Clear();
    RichEdit4->Lines().Assign(std::vector<std::string>{"", taxNote()});
}

void TForm50::Button3Click(forms::TObject*) {
    // A cancelled dialog leaves the font field and the samples as they are.
    if (!FontDialog1->Execute()) return;
    Edit5->setText(FontDialog1->Font.Name);
    setTitleFont(FontDialog1->Font);
}
