// The way through the wizard's pages: "Next >" with each page's checks and the proposals it
// writes for the pages ahead, "< Previous", the step indicator, Cancel and the Finish page.
#include "windows/wizard/form50.h"

#include "forms/dialogs.h"
#include "forms/menus.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "windows/text/form3b.h"
#include "paperwork/text/variable_lists.h"
#include "windows/wizard/form50_pages.h"
#include "paperwork/wizard/wizard_finish.h"
#include "rtl/numbers.h"
#include "startup/main_window_view.h"
#include "startup/settings_view.h"
#include "windows/job/form1b.h"

#include <optional>
#include <string>

namespace {

void error(const std::string& text) { forms::MessageDlg(text, forms::TMsgDlgType::mtError, forms::mbOK); }

// Closing the box without pressing Yes counts as a refusal, because the result is compared with
// mrYes alone.
bool confirmed(const std::string& text) {
    return forms::MessageDlg(text, forms::TMsgDlgType::mtConfirmation, forms::mbYesNo) == forms::mrYes;
}

// An empty optional means the text is no whole number. Zero and negative numbers come through as
// values, so range tests are left to the caller, as widthsValid does with its minimum of 15.
std::optional<int> wholeNumber(const std::string& text) {
    int value = 0;
    if (!rtl::TryStrToInt(text, value)) return std::nullopt;
    return value;
}

// The text must match an entry exactly, so typing over a proposal or changing one letter of it
// makes the check fail. An empty box passes only if the list itself has an empty entry.
bool holdsListEntry(const forms::TComboBox& c) { return c.Items().IndexOfExact(c.Text()) >= 0; }

bool taxNotApplicable() { return startup::settings().taxSetting() == startup::TaxSetting::NotApplicable; }

}  // namespace

// ---- The step indicator and the pages ---------------------------------------------------------

void TForm50::panelhide() {
    // The pages are put on one shared spot as they are hidden, each keeping its own size, so
    // whichever is shown next appears in the same place.
    for (const wizard::StepPage& p : wizard::kStepPages) {
        forms::TPanel* panel = this->*p.page;
        panel->setVisible(false);
        panel->SetBounds(wizard::kPageLeft, wizard::kPageTop, panel->Width(), panel->Height());
    }
    Panel8->setVisible(false);
}

// Builds the path from the present answers and marks one step in it. The conditions here must
// agree with the next functions in flowRow, or the indicator would name pages the wizard skips.
// With just CheckBox2 ticked and a run count of "0" it reads "Report Type > Structure > I1 > I2 >
// I3 > I5 > I6 > Finish".
void TForm50::sell(const std::string& step) {
    RichEdit7->SelectAll();
    RichEdit7->SelAttributes().setColor(forms::clNavy);
    std::string text = "Report Type";
    if (WizardReportType == 6) text += " > Variable Type";
    text += " > Structure";
    if (CheckBox1->Checked()) text += " > H1 > H2 > H3 > H4 > H5 > H6";
    if (CheckBox2->Checked())
        text += RunColumnCount() == "0" ? " > I1 > I2 > I3 > I5 > I6" : " > I1 > I2 > I3 > I4 > I5 > I6";
    // F2 to F4 appear only with CheckBox4, the same test that sends F1 to F2 or straight to F5.
    if (CheckBox3->Checked()) text += CheckBox4->Checked() ? " > F1 > F2 > F3 > F4 > F5 > F6" : " > F1 > F5 > F6";
    text += " > Finish";
    RichEdit7->setText(text);
    // The new text is painted navy as a whole before one step turns red, so no more than one step
    // stands out.
    RichEdit7->SelectAll();
    RichEdit7->SelAttributes().setColor(forms::clNavy);
    const std::size_t at = text.find(step);
    // A step that is not on the path leaves the whole line navy. The search takes the first match,
    // which is enough because no step's name occurs inside an earlier entry.
    if (at != std::string::npos) {
        RichEdit7->select(static_cast<int>(at), static_cast<int>(step.size()));
        RichEdit7->SelAttributes().setColor(forms::clRed);
    }
    // The empty selection at the start takes the selection mark off the coloured step.
    RichEdit7->select(0, 0);
}

// Hiding comes before showing, so one page is left visible. Button1Click depends on that, since it
// finds the current page by its visibility. The step must be a name that page() knows.
void TForm50::moveTo(const std::string& step) {
    panelhide();
    sell(step);
    page(step)->setVisible(true);
}

// ---- "Next >" ----------------------------------------------------------------------------------

// The page steps run in the questionnaire's order; the first whose page is on show handles the
// press. A step returns true when it moved on (the press is handled), false when its check failed
// or, for F6, when the Finish page's step is to run in the same press.
void TForm50::Button1Click(forms::TObject*) {
    for (const wizard::StepPage& p : wizard::kStepPages) {
        if (!(this->*p.page)->Visible()) continue;
        if (nextFromPage(p.step)) return;
        // F6 returns false after it has already shown Finish. The loop then runs on, meets the
        // Finish page as visible and handles it in the same press, which needs Finish to stand
        // after F6 in kStepPages. For other pages false means a failed check, and the press ends.
        if (std::string(p.step) != "F6") return;
    }
}

// Copies the fixed-size array into a vector, so that one variablesValid serves pages with
// different numbers of lines.
template <std::size_t N>
bool TForm50::combosValid(const std::array<int, N>& combos) {
    return variablesValid(std::vector<int>(combos.begin(), combos.end()));
}

template <std::size_t N, std::size_t M>
bool TForm50::runCombosValid(const std::array<std::array<int, M>, N>& runs, int runsTested) {
    std::vector<std::vector<int>> lists;
    for (const auto& run : runs) lists.emplace_back(run.begin(), run.end());
    return runVariablesValid(lists, runsTested);
}

// One row per page but Finish: what its "Next >" checks (false leaves the wizard on the page, the
// message told), what it writes for the pages ahead before the next page shows, the page after it
// for the wizard's answers, and what it writes once that page is on show. runs is RunColumnCount
// as the press found it. A row whose next page is Finish saves the report first (finishStep); a
// save that fails leaves the wizard where it was.
struct TForm50::FlowRow {
    const char* page;
    // Null when the page has nothing to check, and the press then goes straight on.
    bool (*check)(TForm50& w, const std::string& runs);
    // Runs after the check and before next is asked. It may be null.
    void (*prepare)(TForm50& w, const std::string& runs);
    // Must be set in every row, because nextFromPage calls it without a null test.
    const char* (*next)(const TForm50& w, const std::string& runs);
    // Runs after moveTo, for work that needs the new page on the screen, such as the message shown
    // over H6. It may be null.
    void (*arrive)(TForm50& w);
    // The Finish page's step runs in the same press (F6 only), with "Next >" captioned "Finish".
    bool finishAtOnce = false;
};

// Looks a page up by name and returns a pointer into a static table, so the pointer stays valid
// and the caller must not free it. "Finish" has no row; nextFromPage deals with it before it comes
// here.
const TForm50::FlowRow* TForm50::flowRow(const std::string& page) {
    using Runs = const std::string&;
    // The section pages that follow the ones chosen on the Structure page, then Finish.
    static constexpr auto afterHeader = [](const TForm50& w, Runs) -> const char* {
        return w.CheckBox2->Checked() ? "I1" : w.CheckBox3->Checked() ? "F1" : "Finish";
    };
    static constexpr auto afterJobs = [](const TForm50& w, Runs) -> const char* {
        return w.CheckBox3->Checked() ? "F1" : "Finish";
    };
    // Built once, on the first call. The lambdas capture nothing, which lets them become plain
    // function pointers, so they reach the form only through w. Rows are found by name, so their
    // order does not steer the flow.
    static const std::array<FlowRow, 21> rows{{
        {"Report Type", [](TForm50& w, Runs) { return w.reportTitleValid(); },
         [](TForm50& w, Runs) {
             // panel10p has to run just before the Structure page. For type 6 the Variable Type
             // page comes in between, so that page's row calls it instead and only the label is
             // prepared here.
             const std::string title = w.Edit1->Text();
             w.setCaption("Report Wizard - " + title);
             w.centreLabel(*w.Label11);
             Form3b->Edit1->setText(title);
             if (w.WizardReportType == 6)
                 w.Label19->setCaption("your " + title);
             else
                 w.panel10p();
         },
         [](const TForm50& w, Runs) { return w.WizardReportType == 6 ? "Variable Type" : "Structure"; }, nullptr},
        {"Variable Type", nullptr,
         [](TForm50& w, Runs) {
             // The choice is stored twice: the proposals read WizardVariableType, while the I2 row
             // reads Form3b's ComboBox1 to pick its variable set. Both must hold the same text,
             // letter for letter, since it is compared as a string.
             w.WizardVariableType = w.RadioButton7->Checked() ? "Use Quote Variables" : "Use Job Variables";
             Form3b->ComboBox1->setText(w.WizardVariableType);
             paperwork::variableset1a();
             w.panel10p();
         },
         [](const TForm50&, Runs) { return "Structure"; }, nullptr},
        {"Structure", nullptr,
         [](TForm50& w, Runs) {
             // Runs on each "Next >" from Structure, so going back there and forward again writes
             // the footer proposal over changes made on the footer pages.
             w.footerTableProposal();
             w.layoutRunColumns();
         },
         [](const TForm50& w, Runs) {
             // The first ticked section wins, in the order header, individual items, footer. With
             // none ticked the report is saved and Finish follows directly.
             return w.CheckBox1->Checked()   ? "H1"
                    : w.CheckBox2->Checked() ? "I1"
                    : w.CheckBox3->Checked() ? "F1"
                                             : "Finish";
         },
         nullptr},
        {"H1", nullptr,
         [](TForm50& w, Runs) {
             w.followTitlePlace();
             w.panel11p();
         },
         [](const TForm50&, Runs) { return "H2"; }, nullptr},
        {"H2", [](TForm50& w, Runs) { return w.combosValid(wizard::kLeftHeaderCombos); },
         [](TForm50& w, Runs) { w.panel12p(); }, [](const TForm50&, Runs) { return "H3"; }, nullptr},
        {"H3", [](TForm50& w, Runs) { return w.combosValid(wizard::kRightHeaderCombos); },
         [](TForm50& w, Runs) { w.panel13p(); }, [](const TForm50&, Runs) { return "H4"; }, nullptr},
        {"H4", nullptr, [](TForm50& w, Runs) { w.panel15p(); }, [](const TForm50&, Runs) { return "H5"; }, nullptr},
        {"H5", nullptr, nullptr, [](const TForm50&, Runs) { return "H6"; },
         [](TForm50& w) {
             forms::MessageDlg("Please note on the following dialog box the columns on the right hand side will not "
                               "line up due to the differing variable widths. This is perfectly normal.",
                               forms::TMsgDlgType::mtInformation, forms::mbOK);
             // The editor is emptied first, so a second visit after "< Previous" starts from a
             // blank text. The selection is then put at the start.
             w.Editor4->Clear();
             w.writeHeaderSummary();
             w.Editor4->select(0, 0);
         }},
        {"H6", nullptr,
         [](TForm50& w, Runs) {
             // The summary is saved before the next page is chosen, since this is the last header
             // page. panel18p is called only when I1 follows, by the same CheckBox2 test that
             // afterHeader makes.
             w.saveHeaderSummary();
             if (w.CheckBox2->Checked()) w.panel18p();
         },
         afterHeader, nullptr},
        {"I1", nullptr,
         [](TForm50& w, Runs) {
             // Going back to I1 and pressing "Next >" again writes the headings, widths and run
             // variables anew, over what was changed on the later pages.
             w.showColumnBoxes();
             w.columnProposal();
             w.panel19p();
         },
         [](const TForm50&, Runs) { return "I2"; }, nullptr},
        {"I2", [](TForm50& w, Runs) { return w.widthsValid(w.columnWidths); },
         [](TForm50& w, Runs runs) {
             // I3 works with the quote or the job set, depending on the choice passed to Form3b.
             // The I3 row calls variableset1a again when that page is left.
             if (Form3b->ComboBox1->Text() == "Use Quote Variables")
                 paperwork::variableset2a();
             else
                 paperwork::variableset2b();
             w.highlightI3Body(runs == "0");
             w.detailLineProposal();
             w.panel20p();
         },
         [](const TForm50&, Runs) { return "I3"; }, nullptr},
        {"I3", [](TForm50& w, Runs) { return w.combosValid(wizard::kDetailCombos); },
         [](TForm50& w, Runs) {
             // By now I3's own check has passed, so the check ran with the set chosen on leaving
             // I2. Calling this any earlier would change what the check compares with.
             paperwork::variableset1a();
             w.layoutRunColumns();
             w.panel18p();
         },
         [](const TForm50&, Runs runs) { return runs != "0" ? "I4" : "I5"; }, nullptr},
        {"I4", [](TForm50& w, Runs) { return w.runCombosValid(wizard::kRunCombos, 3); }, nullptr,
         [](const TForm50&, Runs) { return "I5"; }, nullptr},
        {"I5", nullptr, nullptr, [](const TForm50&, Runs) { return "I6"; },
         [](TForm50& w) { w.writeIndividualSummary(); }},
        {"I6", nullptr, nullptr, afterJobs, nullptr},
        {"F1", nullptr, nullptr, [](const TForm50& w, Runs) { return w.CheckBox4->Checked() ? "F2" : "F5"; }, nullptr},
        {"F2", [](TForm50& w, Runs) { return w.widthsValid(w.footerWidths); },
         [](TForm50&, Runs) { paperwork::variableset1a(); }, [](const TForm50&, Runs) { return "F3"; }, nullptr},
        // Runs 2 and 3 are in line order 63.. and 54..: the footer's lists are Run 1, Run 2, Run 3.
        {"F3",
         [](TForm50& w, Runs runs) {
             // Run 1 is tested even when the count is "0" or no number. A count of "2" tests two
             // runs, and "3" or more tests three, the number of runs the table has.
             const std::optional<int> count = wholeNumber(runs);
             return w.runCombosValid(wizard::kFooterCombos, !count ? 1 : *count > 2 ? 3 : *count >= 2 ? 2 : 1);
         },
         nullptr, [](const TForm50&, Runs) { return "F4"; }, nullptr},
        {"F4", nullptr, [](TForm50& w, Runs) { w.writeJobSheetFooterText(); },
         [](const TForm50&, Runs) { return "F5"; }, nullptr},
        {"F5", nullptr, nullptr, [](const TForm50&, Runs) { return "F6"; },
         [](TForm50& w) { w.writeFooterSummary(); }},
        {"F6", nullptr, nullptr, [](const TForm50&, Runs) { return "Finish"; }, nullptr, true},
    }};
    for (const FlowRow& row : rows)
        if (page == row.page) return &row;
    return nullptr;
}

// Takes one page through its row in a fixed order: check, prepare, next, save if Finish is next,
// show, arrive. The return value tells Button1Click whether the press is finished, not whether the
// page changed.
bool TForm50::nextFromPage(const std::string& step) {
    if (step == "Finish") return finishPress();
    const FlowRow* row = flowRow(step);
    if (!row) return false;
    // Read once, before prepare runs, so check, prepare and next work from the same count within
    // one press.
    const std::string runs = RunColumnCount();
    if (row->check && !row->check(*this, runs)) return false;
    if (row->prepare) row->prepare(*this, runs);
    const std::string to = row->next(*this, runs);
    if (to == "Finish") {
        // True ends the press although no page was changed. For F6 this also keeps the Finish step
        // from running after a failed save. What prepare wrote stays written.
        if (!finishStep()) return true;
        if (row->finishAtOnce) Button1->setCaption("Finish");
    }
    moveTo(to);
    // previous() disables this button on Report Type. After a step forward there is a page to go
    // back to again.
    Button2->setEnabled(true);
    if (row->arrive) row->arrive(*this);
    // False for F6 alone, which makes Button1Click carry on to the Finish page.
    return !row->finishAtOnce;
}

// Passes when the title is filled in, no report in the menu bears it, and a type tile is pressed.
// The first failure is reported and ends the check.
bool TForm50::reportTitleValid() {
    const std::string title = Edit1->Text();
    if (title.empty()) {
        Edit1->SetFocus();
        error("Invalid Input Report Title");
        return false;
    }
    // The title is compared through the full menu caption: "Flyer" collides with an item reading
    // "Print/Edit Flyer...". The match is exact, so upper and lower case count as different.
    for (forms::TMenuItem* item : startup::mainMenus().pep)
        if (item->Caption() == "Print/Edit " + title + "...") {
            Edit1->SetFocus();
            error("There is currently a Report Title with the same name");
            return false;
        }
    // The chosen type shows as the tile with the lowered edge, so the test looks at the tiles
    // themselves and not at WizardReportType.
    for (forms::TPanel* tile : {Panel2, Panel3, Panel4, Panel5, Panel6, Panel7})
        if (tile->BevelOuter() == forms::TBevelCut::bvLowered) return true;
    error("Please select a Type of Report");
    return false;
}

// A job sheet's footer starts with the lines of its delivery and instructions.
void TForm50::writeJobSheetFooterText() {
    // Other report types keep the footer text as it is.
    if (WizardReportType != 5) return;
    const std::array<const char*, 9> lines{"Delivery: <<Delivery>>",
                                           "",
                                           "Keep Samples: <<Keep_Samples>>      Time to Print: <<Time_To_Print>>",
                                           "",
                                           "Notes: <<Notes>>",
                                           "",
                                           "Extra Instructions:",
                                           "",
                                           "<<Extra_Instructions>>"};
    forms::TStringList& text = RichEdit4->Lines();
    // Replaces existing lines and adds none: a box with five lines gets the first five texts, and
    // lines after the ninth are untouched.
    for (int i = 0; i < 9 && i < text.Count(); ++i) text.setStrings(i, lines[static_cast<std::size_t>(i)]);
}

// Answering yes opens the preview and leaves the wizard open; the next press skips the question
// and closes with mrOk. Answering no closes it at once.
bool TForm50::finishPress() {
    if (!WizardPreviewAsked && confirmed("Would you like to preview your report first?")) {
        WizardPreviewAsked = true;
        Button10Click(Button10);
        return true;
    }
    setModalResult(forms::mrOk);
    return true;
}

bool TForm50::variablesValid(const std::vector<int>& combos, const std::string& runSuffix) {
    for (std::size_t line = 0; line < combos.size(); ++line)
        if (!holdsListEntry(variableCombo(combos[line]))) {
            error("Invalid Input for Variable, Line " + std::to_string(line + 1) + runSuffix);
            return false;
        }
    return true;
}

// runsTested must not be larger than the number of lists, because the index is not checked. Runs
// are tested in order, and the first bad line ends the test.
bool TForm50::runVariablesValid(const std::vector<std::vector<int>>& runs, int runsTested) {
    for (int run = 0; run < runsTested; ++run)
        if (!variablesValid(runs[static_cast<std::size_t>(run)], ", Run " + std::to_string(run + 1))) return false;
    return true;
}

// Columns 1 to 4 in order, hidden ones included; the first failing column ends the press.
bool TForm50::widthsValid(const std::array<forms::TEdit*, 4>& widths) {
    for (int k = 1; k <= 4; ++k) {
        forms::TEdit* box = widths[static_cast<std::size_t>(k - 1)];
        const std::string column = "Column " + std::to_string(k);
        const std::optional<int> width = wholeNumber(box->Text());
        if (!width) {
            box->SetFocus();
            error("Invalid Input for " + column + " Width");
            return false;
        }
        // The limit is 15 for each column, but column 1 is offered 30: a 12 there brings up the
        // question, while 20 passes without one. Exactly 15 passes too.
        if (*width < 15) {
            box->SetFocus();
            const std::string proposed = k == 1 ? "30" : "15";
            const std::string ending = k >= 3 ? "characters??" : "characters?";
            if (confirmed("It is recommended to have a minimum width of " + proposed + " characters for " + column +
                          ", as some variables may not fit in the column. Do you want to increase the width to " +
                          proposed + " " + ending))
                box->setText(proposed);
            // The press ends whatever the answer was. After yes the new width is in the box, and
            // "Next >" must be pressed again to go on; after no the old text stays.
            return false;
        }
    }
    return true;
}

// ---- The proposals "Next >" writes for the pages ahead ------------------------------------------

void TForm50::footerTableProposal() {
    const bool noTax = taxNotApplicable();
    const std::string s = startup::settings().taxShortName();
    const std::string l = startup::settings().taxLongName();
    // Entries not named here start empty and are written out as empty boxes. With a short name of
    // "VAT" the fifth line reads "Total Price excluding VAT:"; without tax the sixth and seventh
    // lines stay blank.
    std::array<std::string, 9> prefixes{"Printing Total:", "Adjustments:", "Applied Discount:", "Shipping Price:"};
    if (noTax) {
        prefixes[4] = "Total Price:";
    } else {
        prefixes[4] = "Total Price excluding " + s + ":";
        prefixes[5] = l + " (" + s + "):";
        prefixes[6] = "Total Price including (Inc " + s + "):";
    }
    // Type 6 starts from a blank footer, so the loop below clears prefixes left by a type chosen
    // earlier.
    if (WizardReportType == 6) prefixes = {};
    for (std::size_t i = 0; i < 9; ++i) footerPrefixes[i]->setText(prefixes[i]);

    if (WizardReportType == 6) {
        for (const auto& run : wizard::kFooterCombos)
            for (int number : run) variableCombo(number).setText("");
        return;
    }
    // Gives the variable names for one run, with the total's name as their beginning. They must
    // equal list entries letter by letter, since F3 accepts exact matches only. Without tax,
    // "Total Quote 2" gives "Total Quote 2 Price", but "Total Job" gives the differently ordered
    // "Job Total Price".
    const auto fill = [&](const std::string& total) {
        std::array<std::string, 9> names{total + " Printing Price", total + " Adjustment Price",
                                         total + " Discount Percent Actual Amount", total + " Shipping Price"};
        if (noTax) {
            names[4] = total == "Total Job" ? "Job Total Price" : total + " Price";
        } else {
            names[4] = total + " Price (excluding " + s + ")";
            names[5] = total + " Price " + s + " Component";
            names[6] = total + " Price (including " + s + ")";
        }
        return names;
    };
    if (WizardVariableType != "Use Quote Variables") {
        const std::array<std::string, 9> names = fill("Total Job");
        // Five lines end at the total price; tax adds its own line and the total including it.
        // Later lines and the boxes of runs 2 and 3 keep what they hold.
        const std::size_t lines = noTax ? 5 : 7;
        for (std::size_t i = 0; i < lines; ++i) variableCombo(wizard::kFooterCombos[0][i]).setText(names[i]);
        return;
    }
    // Here the nine lines of the three runs are written in full, blanks included, whatever the run
    // count.
    for (int run = 0; run < 3; ++run) {
        const auto& combos = wizard::kFooterCombos[static_cast<std::size_t>(run)];
        const std::array<std::string, 9> names = fill("Total Quote " + std::to_string(run + 1));
        for (std::size_t i = 0; i < 9; ++i) variableCombo(combos[i]).setText(names[i]);
    }
}

// Column boxes of I2 and F2 for RunColumnCount, then the column proposal of the report type.
void TForm50::showColumnBoxes() {
    const std::string n = RunColumnCount();
    // The run count is compared as text, so anything but "1", "2" or "3" hides the three run
    // columns. "2" gives true, true, false.
    const std::array<bool, 3> shown{n == "1" || n == "2" || n == "3", n == "2" || n == "3", n == "3"};
    for (std::size_t k = 0; k < 3; ++k) {
        // The header and width arrays begin with the details column, which is never hidden here,
        // hence k + 1. The label arrays hold the run columns alone and use k.
        columnHeaders[k + 1]->setVisible(shown[k]);
        columnWidths[k + 1]->setVisible(shown[k]);
        columnLabels[k]->setVisible(shown[k]);
        footerWidths[k + 1]->setVisible(shown[k]);
        footerColumnLabels[k]->setVisible(shown[k]);
    }
}

void TForm50::columnProposal() {
    const std::string n = RunColumnCount();
    const bool invoice = WizardReportType == 4;
    const std::array<std::string, 4> headers = invoice
                                                   ? std::array<std::string, 4>{"Details", "Total Cost", "", ""}
                                                   : std::array<std::string, 4>{"Details", "Run 1", "Run 2", "Run 3"};
    for (std::size_t k = 0; k < 4; ++k) {
        columnHeaders[k]->setText(headers[k]);
        footerHeaders[k]->setText(headers[k]);
        columnWidths[k]->setText(k == 0 ? "38" : "15");
        footerWidths[k]->setText(k == 0 ? "38" : "15");
    }
    // With at most one run column there is room for wider details. This must follow the loop,
    // which writes 38; the footer's first column stays at 38.
    if ((WizardReportType == 5 || WizardReportType == 6) && (n == "0" || n == "1")) columnWidths[0]->setText("50");

    // Detail lines 1 and 3 of each run column: the quantity and the price.
    std::string quantity[3], price[3];
    // Types 1 to 3 propose a quantity and a price for three quotes. The other branches fill run 1
    // and leave the strings of runs 2 and 3 empty.
    if (WizardReportType >= 1 && WizardReportType <= 3) {
        for (int r = 0; r < 3; ++r) {
            quantity[r] = "(QTY " + std::to_string(r + 1) + " Copies)";
            price[r] = "Individual Quote " + std::to_string(r + 1) + " Price";
        }
    } else if (invoice || WizardVariableType == "Use Job Variables") {
        quantity[0] = "(QTY Copies)";
        price[0] = "Individual Job Price";
    } else {
        quantity[0] = "(QTY 1 Copies)";
        price[0] = "Individual Quote 1 Price";
    }
    for (std::size_t r = 0; r < 3; ++r) {
        const auto& combos = wizard::kRunCombos[r];
        variableCombo(combos[0]).setText(quantity[r]);
        variableCombo(combos[1]).setText("");
        variableCombo(combos[2]).setText(price[r]);
        variableCombo(combos[3]).setText("");
    }
}

void TForm50::detailLineProposal() {
    // These start empty, so type 6, which no branch below handles, gets ten blank lines with the
    // plain labels.
    std::array<std::string, 10> prefixes{}, variables{};
    std::array<std::string, 10> labels{};
    for (int i = 0; i < 10; ++i) labels[static_cast<std::size_t>(i)] = "Line " + std::to_string(i + 1) + ":";
    if (WizardReportType >= 1 && WizardReportType <= 4) {
        prefixes[4] = "No. of Sides: ";
        variables = {"Description", "Final Product Sheet Size", "Stock/Envelope Stock (No Size*)",
                     "Total no. of Colors (both sides)/Digital Printer Color Option", "No. of Sides"};
    } else if (WizardReportType == 5) {
        // Only the prefix follows the regional spelling. The variable keeps the name "Digital
        // Printer Color Option", since it has to match a list entry.
        const bool us = Form1b->Label7->Caption() == "us";
        prefixes = {"Job Description: ",
                    "Digital Printer: ",
                    "Stock:",
                    "No. of Sides: ",
                    us ? "Color Option:  " : "Colour Option: ",
                    "QTY: ",
                    "Run Through Press Each: ",
                    "Run Through Press Total: ",
                    "Leaves Per Pad/Item: ",
                    "Packaging: "};
        variables = {"Description",
                     "Press/Digital Printer",
                     "Stock/Envelope Stock",
                     "No. of Sides",
                     "Digital Printer Color Option",
                     "QTY",
                     "Run Through Press/Printer Each",
                     "Run Through Press/Printer Total",
                     "Leaves Per Pad",
                     "Packaging"};
        for (int i = 0; i < 10; ++i)
            labels[static_cast<std::size_t>(i)] =
                i % 2 == 1 ? std::string("Continued") : "Line " + std::to_string(i / 2 + 1) + ":";
    }
    for (std::size_t i = 0; i < 10; ++i) {
        detailPrefixes[i]->setText(prefixes[i]);
        variableCombo(wizard::kDetailCombos[i]).setText(variables[i]);
        detailLabels[i]->setCaption(labels[i]);
    }
}

// The run columns of I4 and F3: a column is shown for as many runs as RunColumnCount says, and the
// shown columns share the width.
void TForm50::layoutRunColumns() {
    const std::string n = RunColumnCount();
    const std::array<bool, 3> shown{n == "1" || n == "2" || n == "3", n == "2" || n == "3", n == "3"};
    int count = 0;
    for (bool s : shown) count += s ? 1 : 0;
    const auto lay = [&](int left, int total, const auto& combosOf, const std::array<forms::TLabel*, 3>& headings) {
        // With no run shown the full width is used, which avoids dividing by zero. Otherwise
        // whole-number division may leave a few pixels over at the right.
        const int width = count > 0 ? total / count : total;
        int column = 0;
        for (std::size_t r = 0; r < 3; ++r) {
            headings[r]->setVisible(shown[r]);
            const int x = left + column * width;
            headings[r]->setLeft(x);
            for (int number : combosOf(r)) {
                forms::TComboBox& c = variableCombo(number);
                c.setVisible(shown[r]);
                // Two pixels are taken off as a gap to the next column. The heading and its boxes
                // share the same left edge.
                c.SetBounds(x, c.Top(), width - 2, c.Height());
            }
            // Hidden runs take up no room, so the shown ones stand side by side from the left.
            if (shown[r]) ++column;
        }
    };
    // For two runs each column is 168 / 2 = 84 wide: run 1 starts at 56, run 2 at 140, and the
    // boxes are 82 wide.
    lay(
        56, 168,
        [](std::size_t r) { return std::vector<int>(wizard::kRunCombos[r].begin(), wizard::kRunCombos[r].end()); },
        runHeadings);
    // For three runs each column is 336 / 3 = 112 wide, starting at 248, 360 and 472.
    lay(
        248, 336,
        [](std::size_t r) {
            return std::vector<int>(wizard::kFooterCombos[r].begin(), wizard::kFooterCombos[r].end());
        },
        footerRunHeadings);
}

// ---- "< Previous", Cancel, the Finish page ------------------------------------------------------

void TForm50::Button2Click(forms::TObject*) { previous(); }

// Works the page out from the present answers, not from a record of pages visited, so its
// conditions must mirror the next functions in flowRow. Nothing is checked or saved on the way
// back.
void TForm50::previous() {
    const std::string from = currentStep();
    const std::string n = RunColumnCount();
    // The page before the first section after the header: the last header page if there is a
    // header, otherwise Structure.
    const auto headerOrStructure = [this] { return CheckBox1->Checked() ? "H6" : "Structure"; };
    std::string to;
    if (from == "Finish") {
        to = CheckBox3->Checked() ? "F6" : CheckBox2->Checked() ? "I6" : headerOrStructure();
        // Takes back the "Finish" caption that F6 sets.
        Button1->setCaption("Next >");
    } else if (from == "F6") {
        to = "F5";
    } else if (from == "F5") {
        to = CheckBox4->Checked() ? "F4" : "F1";
    } else if (from == "F4" || from == "F3" || from == "F2") {
        // Lowers the digit by one, so "F4" leads to "F3" and "F2" to "F1".
        to = std::string("F") + static_cast<char>(from[1] - 1);
    } else if (from == "F1") {
        to = CheckBox2->Checked() ? "I6" : headerOrStructure();
    } else if (from == "I6") {
        to = "I5";
    } else if (from == "I5") {
        // The same test as on the way forward, so I4 is skipped when there are no run columns.
        to = n != "0" ? "I4" : "I3";
    } else if (from == "I4" || from == "I3" || from == "I2") {
        to = std::string("I") + static_cast<char>(from[1] - 1);
    } else if (from == "I1") {
        to = headerOrStructure();
    } else if (from.size() == 2 && from[0] == 'H') {
        to = from == "H1" ? "Structure" : std::string("H") + static_cast<char>(from[1] - 1);
    } else if (from == "Structure") {
        to = WizardReportType == 6 ? "Variable Type" : "Report Type";
    } else if (from == "Variable Type") {
        to = "Report Type";
    } else {
        // Report Type has no page before it; there, or on an unknown step, nothing changes.
        return;
    }
    moveTo(to);
    if (to == "Report Type") Button2->setEnabled(false);
}

void TForm50::Button17Click(forms::TObject*) {
    if (confirmed("Are you sure you want to cancel?")) setModalResult(forms::mrCancel);
}

void TForm50::Button10Click(forms::TObject*) { paperwork::wizardPreview(Edit1->Text()); }

// Ticking a section changes the path, so the indicator is rebuilt at once with Structure still
// marked.
void TForm50::CheckBox1Click(forms::TObject*) { sell("Structure"); }
void TForm50::CheckBox2Click(forms::TObject*) { sell("Structure"); }
void TForm50::CheckBox3Click(forms::TObject*) { sell("Structure"); }

void TForm50::Edit1Exit(forms::TObject*) {
    Label19->setCaption("your " + Edit1->Text());
    // For type 6 the title is also carried into Edit4 and Label11 as soon as the box is left,
    // before "Next >" checks it.
    if (WizardReportType == 6) {
        Edit4->setText(Edit1->Text());
        Label11->setCaption(Edit1->Text());
    }
}

void TForm50::Edit24Exit(forms::TObject*) {
    if (RunColumnCount() == "0")
        RadioButton15->setChecked(true);
    else
        RadioButton12->setChecked(true);
}
