// The template writers' steps of the page flow and the Finish step: the answers read from the
// pages into the writers' plain values, the writers' documents into the summary editors.
#include "windows/wizard/form50.h"

#include "forms/dialogs.h"
#include "forms/rich_edit.h"
#include "forms/rtf_writer.h"
#include "forms/std_controls.h"
#include "paperwork/wizard/wizard_finish.h"
#include "paperwork/wizard/wizard_writers.h"
#include "startup/settings_view.h"

#include <array>
#include <optional>

namespace {

// Numbers of the variable boxes left and right on the nine header lines, paired by index. The
// series have gaps: the first line uses boxes 1 and 7, the fifth 6 and 15.
constexpr std::array<int, 9> kLeftVariables{1, 2, 3, 4, 6, 8, 9, 10, 11};
constexpr std::array<int, 9> kRightVariables{7, 12, 13, 14, 15, 16, 17, 18, 19};
constexpr int kFirstDetailVariable = 21;                        // to 30
// A box number is the run's first number plus the line's index: the third line of Run 2 is 36 + 2
// = 38.
constexpr std::array<int, 3> kFirstRunVariable{31, 36, 40};     // lines 1 to 4 of Run 1, 2, 3
// The second and third runs are not in rising order: Run 2 starts at 63 and Run 3 at 54, so the
// third footer line of Run 2 is box 65.
constexpr std::array<int, 3> kFirstFooterVariable{44, 63, 54};  // lines 1 to 9 of Run 1, 2, 3

// Left is the answer when neither button is checked, so the left button itself need not be passed.
forms::TAlignment alignmentOf(const forms::TRadioButton* centre, const forms::TRadioButton* right) {
    if (centre->Checked()) return forms::TAlignment::taCenter;
    if (right->Checked()) return forms::TAlignment::taRightJustify;
    return forms::TAlignment::taLeftJustify;
}

std::vector<std::string> plainLines(forms::TRichEdit& edit) {
    std::vector<std::string> lines;
    forms::TStringList& text = edit.Lines();
    for (int i = 0; i < text.Count(); ++i) lines.push_back(text[i]);
    return lines;
}

// Reads the pages' controls afresh on each call and keeps nothing between calls, so a summary
// written after the user went back and changed an answer uses the new one.
paperwork::WizardAnswers answersOf(TForm50& f) {
    paperwork::WizardAnswers a;
    a.reportType = f.WizardReportType;
    a.title = f.Edit1->Text();
    a.variableType = f.WizardVariableType;
    a.runColumnCount = f.RunColumnCount();
    a.shortTaxName = startup::settings().taxShortName();
    a.header = f.CheckBox1->Checked();
    a.individual = f.CheckBox2->Checked();
    a.footer = f.CheckBox3->Checked();

    a.headerTitle = f.Edit4->Text();
    a.titleAlignment = alignmentOf(f.RadioButton5, f.RadioButton6);
    a.titleFont = f.FontDialog1->Font;
    a.lineFont = f.FontDialog2->Font;
    a.lineAlignment = alignmentOf(f.RadioButton10, f.RadioButton11);
    for (std::size_t i = 0; i < a.headerLines.size(); ++i)
        a.headerLines[i] = {f.leftPrefixes[i]->Text(), f.variableCombo(kLeftVariables[i]).Text(),
                            f.rightPrefixes[i]->Text(), f.variableCombo(kRightVariables[i]).Text()};
    a.headerText = plainLines(*f.RichEdit1);

    // The last two buttons are passed as 15, then 14, and for the footer table as 22, then 21. The
    // order is that of the function's parameters, not of the button numbers.
    a.tableStyle = paperwork::wizardTableStyle(f.RadioButton12->Checked(), f.RadioButton13->Checked(),
                                               f.RadioButton15->Checked(), f.RadioButton14->Checked());
    a.tableAlignment = alignmentOf(f.RadioButton17, f.RadioButton18);
    a.tableFont = f.FontDialog3->Font;
    for (std::size_t k = 0; k < 4; ++k) {
        a.columnTitles[k] = f.columnHeaders[k]->Text();
        a.columnWidths[k] = f.columnWidths[k]->Text();
        a.footerWidths[k] = f.footerWidths[k]->Text();
    }
    for (std::size_t i = 0; i < a.detailLines.size(); ++i)
        a.detailLines[i] = {f.detailPrefixes[i]->Text(),
                            f.variableCombo(kFirstDetailVariable + static_cast<int>(i)).Text()};
    for (std::size_t run = 0; run < 3; ++run)
        for (std::size_t line = 0; line < 4; ++line)
            a.runVariables[run][line] = f.variableCombo(kFirstRunVariable[run] + static_cast<int>(line)).Text();

    a.footerTable = f.CheckBox4->Checked();
    a.footerStyle = paperwork::wizardTableStyle(f.RadioButton19->Checked(), f.RadioButton20->Checked(),
                                                f.RadioButton22->Checked(), f.RadioButton21->Checked());
    a.footerAlignment = alignmentOf(f.RadioButton24, f.RadioButton25);
    a.footerTableFont = f.FontDialog4->Font;
    for (std::size_t i = 0; i < a.footerLines.size(); ++i) {
        a.footerLines[i].prefix = f.footerPrefixes[i]->Text();
        for (std::size_t run = 0; run < 3; ++run)
            a.footerLines[i].runs[run] = f.variableCombo(kFirstFooterVariable[run] + static_cast<int>(i)).Text();
    }
    a.footerText = plainLines(*f.RichEdit4);
    a.footerTextAlignment = alignmentOf(f.RadioButton27, f.RadioButton28);
    a.footerTextFont = f.FontDialog5->Font;
    return a;
}

// Takes the editor's present document, so changes the user made on the summary page are in the
// result.
std::string written(forms::TRichEdit& editor) { return forms::writeRtf(editor.document(), editor.writeOptions()); }

}  // namespace

void TForm50::writeHeaderSummary() { Editor4->loadRtf(paperwork::wizardHeaderDocument(answersOf(*this))); }

// Editor4 keeps the header as the user leaves it; Finish takes it from there as the editors write it.
void TForm50::saveHeaderSummary() {}

void TForm50::writeIndividualSummary() {
    // Read once, so the editor's font and the document loaded below come from the same answers.
    const paperwork::WizardAnswers answers = answersOf(*this);
    ComboBox35->setText(answers.tableFont.Name);
    editor5->Clear();
    // Works on a copy of the editor's font, so just the name and size change and its other
    // attributes stay. The font is set before the document is loaded.
    forms::TFont font = editor5->Font();
    font.Name = answers.tableFont.Name;
    font.Size = answers.tableFont.Size;
    editor5->setFont(font);
    editor5->loadRtf(paperwork::wizardItemDocument(answers));
}

void TForm50::writeFooterSummary() {
    editor6->Clear();
    editor6->loadRtf(paperwork::wizardFooterDocument(answersOf(*this)));
}

// Finish comes only after the summary page of every ticked section was passed in this run, so the
// editors hold this run's sections; a section not ticked is written fresh.
bool TForm50::finishStep() {
    const paperwork::WizardAnswers answers = answersOf(*this);
    paperwork::WizardSections sections;
    // A section that is not ticked keeps its default value in sections, so text left in its editor
    // is not passed on.
    if (answers.header) sections.header = written(*Editor4);
    if (answers.individual) {
        // The table heading is built from the answers, as the individual page's editor does not
        // show it.
        sections.heading = paperwork::wizardTableHeading(answers);
        sections.items = written(*editor5);
    }
    if (answers.footer) sections.footer = written(*editor6);
    // Any result but 0 counts as success.
    return paperwork::wizardFinish(answers, sections) != 0;
}
