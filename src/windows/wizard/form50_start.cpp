// The wizard's start: the font lists at creation, every answer put back at each opening, the
// header summary's side margins at each paint, and the variable-type choices.
#include "windows/wizard/form50.h"

#include "forms/application.h"
#include "forms/com_controls.h"
#include "forms/dialogs.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "windows/text/form3b.h"
#include "paperwork/text/variable_lists.h"
#include "windows/wizard/form50_pages.h"
#include "rtl/numbers.h"
#include "startup/settings_view.h"
#include "windows/job/form1b.h"
#include "windows/settings/form4.h"

#include <string>

namespace {

// The right-hand header proposal of a country: lines 1 to 4 as prefixes (the sample sender
// block, which the shop overwrites with its own), and the lines of the date and the reference.
struct SenderBlock {
    const char* codes[2];
    std::array<const char*, 4> lines;
    int dateLine, referenceLine;
};

constexpr const char* kSampleCompany = "Sample Print Company";

// clang-format off
const SenderBlock kSenderBlocks[] = {
    {{"au", nullptr}, {kSampleCompany, "12 Sample Street", "Sampleton", "NSW 2000"}, 6, 8},
    {{"ca", nullptr}, {kSampleCompany, "12 Sample Street", "Sampleton, ON", "A1A 1A1"}, 6, 8},
    {{"nz", nullptr}, {kSampleCompany, "PO Box 1234", "Sampleton", ""}, 5, 7},
    {{"sa", nullptr}, {kSampleCompany, "12 Sample Street", "Sampleton", "2000"}, 6, 8},
    {{"uk", "uks"}, {kSampleCompany, "12 Sample Street", "Sampleton", "SA1 1AA"}, 6, 8},
    {{"us", "uss"}, {kSampleCompany, "12 Sample Street", "Sampleton", "CA 90000"}, 6, 8},
};
// clang-format on

const SenderBlock* senderBlock(const std::string& code) {
    for (const SenderBlock& b : kSenderBlocks)
        for (const char* c : b.codes)
            if (c && code == c) return &b;
    return nullptr;
}

}  // namespace

void TForm50::FormCreate(forms::TObject*) {
    for (forms::TComboBox* box : {FontName, ComboBox35, ComboBox73}) box->Items().Assign(forms::Screen->Fonts());
    Editor4SelectionChange(Editor4);
    editor5SelectionChange(editor5);
}

void TForm50::FormPaint(forms::TObject*) { SetEditRect(); }

void TForm50::SetEditRect() { Editor4->setFormatMargins(6, 6); }

// Every run starts afresh on the Report Type page: the last run's answers cleared, the fonts from
// the report settings, the header and footer proposed for the country, the first page shown.
void TForm50::FormShow(forms::TObject*) {
    clearAnswers();
    takeReportFonts();
    proposeHeaderAndFooter();
    showFirstPage();
}

// The title, the footer's variables and the summaries emptied, the editors' tab stops set, the job
// variables chosen, the pages' choices back to their first.
void TForm50::clearAnswers() {
    Edit1->setText("");
    Form3b->Edit1->setText("");
    WizardPreviewAsked = false;
    for (const auto& run : wizard::kFooterCombos)
        for (int number : run) variableCombo(number).setText("");
    Button2->setEnabled(false);
    RichEdit4->Clear();
    RichEdit7->SetBounds(wizard::kStepsLeft, wizard::kStepsTop, RichEdit7->Width(), RichEdit7->Height());
    CheckBox4->setChecked(true);
    for (forms::TRichEdit* editor : {Editor4, editor5, editor6}) {
        editor->SelectAll();
        editor->Paragraph().setTabCount(7);
        for (int i = 0; i < 7; ++i) editor->Paragraph().setTab(i, 100 * (i + 1));
        editor->select(0, 0);
    }
    UndoButton->setEnabled(false);
    WizardVariableType = "Use Job Variables";
    Form3b->ComboBox1->setText(WizardVariableType);
    GroupBox7->setEnabled(true);
    for (forms::TRadioButton* b : {RadioButton19, RadioButton20, RadioButton21, RadioButton22}) b->setEnabled(true);
    paintHighlights();
    if (!RadioButton8->Checked()) RadioButton8->setChecked(true);
    Edit4->setText("Sample Report");
}

// The five fonts from the report settings.
void TForm50::takeReportFonts() {
    const std::string name = Form4->ComboBox29->Text();
    const int size = rtl::StrToInt(Form4->Edit6->Text());
    FontDialog1->Font.Name = name;
    FontDialog1->Font.Size = size + 2;
    for (forms::TFontDialog* d : {FontDialog2, FontDialog3, FontDialog4, FontDialog5}) {
        d->Font.Name = "Courier New";
        d->Font.Size = size;
    }
    Edit5->setText(name);
    for (forms::TEdit* e : {Edit25, Edit51, Edit63, Edit64}) e->setText("Courier New");
    for (forms::TComboBox* box : {FontName, ComboBox35, ComboBox73}) box->setText("Courier New");
    for (forms::TEdit* box : {FontSize, Edit52, Edit65}) box->setText(std::to_string(size));
    const std::array<std::pair<forms::TRichEdit*, forms::TFontDialog*>, 3> editorFonts{
        {{Editor4, FontDialog2}, {editor5, FontDialog3}, {editor6, FontDialog5}}};
    for (const auto& [editor, dialog] : editorFonts) {
        forms::TFont f = editor->Font();
        f.Name = dialog->Font.Name;
        f.Size = dialog->Font.Size;
        editor->setFont(f);
        editor->DefAttributes().setName(f.Name);
        editor->DefAttributes().setSize(f.Size);
    }
    FontDialog1->Font.Style = forms::fsBold;
    setTitleFont(FontDialog1->Font);
    showTitleVariant(1);
}

// Every section chosen; the left-hand header the customer's name and address and phone, the
// right-hand header a sample sender block for the country, the footer's tax lines named for it.
void TForm50::proposeHeaderAndFooter() {
    for (forms::TCheckBox* c : {CheckBox1, CheckBox2, CheckBox3}) c->setChecked(true);

    // The left-hand header: the customer's name and address, the phone.
    const std::array<const char*, 9> customer{"First Name & Surname",
                                              "Company Name",
                                              "Address Line 1",
                                              "Address Line 2",
                                              "Address Line 3",
                                              "Address Line 4",
                                              "Phone",
                                              "",
                                              ""};
    for (std::size_t i = 0; i < 9; ++i) {
        leftPrefixes[i]->setText(i == 6 ? "Tel: " : "");
        variableCombo(wizard::kLeftHeaderCombos[i]).setText(customer[i]);
    }
    RichEdit1->Lines().Assign(RichEdit2->Lines());

    // The right-hand header: a sample sender block for the country; none for another code.
    const std::string country = Form1b->Label7->Caption();
    if (const SenderBlock* block = senderBlock(country)) {
        for (std::size_t i = 0; i < 9; ++i) {
            rightPrefixes[i]->setText("");
            variableCombo(wizard::kRightHeaderCombos[i]).setText("");
        }
        for (std::size_t i = 0; i < 4; ++i) rightPrefixes[i]->setText(block->lines[i]);
        const auto line = [this](int number, const char* prefix, const char* variable) {
            rightPrefixes[static_cast<std::size_t>(number - 1)]->setText(prefix);
            variableCombo(wizard::kRightHeaderCombos[static_cast<std::size_t>(number - 1)]).setText(variable);
        };
        line(block->dateLine, "Date: ", "Date");
        line(block->referenceLine, "Ref: ", "Job No.");
    }
    if (country == "us" || country == "uss") {
        const std::string& l = startup::settings().taxLongName();
        footerPrefixes[4]->setText("Total Price excluding " + l);
        footerPrefixes[5]->setText(l);
        footerPrefixes[6]->setText("Total Price including (Inc " + l + ")");
    }
    paperwork::variableset1a();
}

void TForm50::showFirstPage() {
    panelhide();
    Panel1->setVisible(true);
    SetBounds(Left(), Top(), 630, 462);
    for (const wizard::StepPage& p : wizard::kStepPages)
        (this->*p.page)->SetBounds(wizard::kPageLeft, wizard::kPageTop, wizard::kPageWidth, wizard::kPageHeight);
    Button1->setCaption("Next >");
    Button2->setEnabled(false);
    restoreSamples();
    RadioButton12->setChecked(true);
    showBlockStyle(-1);
    // The header title's justification starts at "Center", as the sample titles do.
    RadioButton5->setChecked(true);

    Edit1->setText("");
    for (forms::TPanel* tile : {Panel2, Panel3, Panel4, Panel5, Panel6, Panel7})
        tile->setBevelOuter(forms::TBevelCut::bvRaised);
    panelhide();
    Panel1->setVisible(true);
    Button2->setEnabled(false);
    sell("Report Type");
    setCaption("Report Wizard");
}

// ---- Variable type ---------------------------------------------------------------------------------

void TForm50::RadioButton7Click(forms::TObject*) {
    WizardVariableType = "Use Quote Variables";
    Form3b->ComboBox1->setText(WizardVariableType);
    Edit24->Items().Assign(std::vector<std::string>{"0", "1", "2", "3"});
    Edit24->setText("3");
}

void TForm50::RadioButton8Click(forms::TObject*) {
    WizardVariableType = "Use Job Variables";
    Form3b->ComboBox1->setText(WizardVariableType);
    Edit24->Items().Assign(std::vector<std::string>{"0", "1"});
    Edit24->setText("1");
}
