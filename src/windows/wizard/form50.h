#pragma once

#include "forms/form.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace forms {
class TButton;
class TCheckBox;
class TComboBox;
class TEdit;
class TFontDialog;
class TGroupBox;
class TImage;
class TLabel;
class TPanel;
class TRadioButton;
class TRichEdit;
class TShape;
class TToolBar;
class TToolButton;
class TUpDown;
class TPopupMenu;
class TMenuItem;
class TTextAttributes;
}  // namespace forms

namespace paperwork {
class RichToolbar;
}

// "Report Wizard": builds a new text report page by page from the answers to its questions; shown
// modally by the main window's "Create Using Wizard..." (which runs cancelroutine after Cancel).
// One page is shown at a time, the step indicator at the top lists the steps of the run, and most
// pages carry a small sample drawing of the report with the part the page edits highlighted.
class TForm50 : public forms::TForm {
public:
    explicit TForm50(forms::TComponent* owner);
    ~TForm50() override;

    // The pages, all at (16, 16); one is shown at a time. Panel8 is an unused page.
    forms::TPanel *Panel1 = nullptr, *Panel8 = nullptr, *Panel9 = nullptr, *Panel10 = nullptr, *Panel11 = nullptr,
                  *Panel12 = nullptr, *Panel13 = nullptr, *Panel14 = nullptr, *Panel15 = nullptr, *Panel16 = nullptr;
    forms::TPanel *Panel18 = nullptr, *Panel19 = nullptr, *Panel20 = nullptr, *Panel21 = nullptr, *Panel22 = nullptr,
                  *Panel23 = nullptr, *Panel25 = nullptr, *Panel26 = nullptr, *Panel27 = nullptr, *Panel28 = nullptr;
    forms::TPanel *Panel29 = nullptr, *Panel30 = nullptr, *Panel32 = nullptr;

    // "Next >" (later "Finish"), "< Previous", "Cancel", "Preview Report..." (Finish page).
    forms::TButton *Button1 = nullptr, *Button2 = nullptr, *Button17 = nullptr, *Button10 = nullptr;
    forms::TLabel* LabelMandatory = nullptr;
    // The step indicator.
    forms::TRichEdit* RichEdit7 = nullptr;

    // Report Type: the six tiles with their pictures and captions, the report title.
    forms::TPanel *Panel2 = nullptr, *Panel3 = nullptr, *Panel4 = nullptr, *Panel5 = nullptr, *Panel6 = nullptr,
                  *Panel7 = nullptr;
    forms::TImage *Image1 = nullptr, *Image2 = nullptr, *Image3 = nullptr, *Image4 = nullptr, *Image5 = nullptr,
                  *Image6 = nullptr;
    forms::TEdit* Edit1 = nullptr;

    // Variable Type: the variable kind and RunColumnCount (a combo named as an edit).
    forms::TRadioButton *RadioButton7 = nullptr, *RadioButton8 = nullptr;
    forms::TComboBox* Edit24 = nullptr;

    // Structure: the three sections, the greeting's second line and the sample title.
    forms::TCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr, *CheckBox3 = nullptr;
    forms::TLabel *Label19 = nullptr, *Label11 = nullptr;

    // H1: the header title, its justification, its font ("Font..." is Button4, run by Button3Click).
    forms::TEdit *Edit4 = nullptr, *Edit5 = nullptr;
    forms::TRadioButton *RadioButton4 = nullptr, *RadioButton5 = nullptr, *RadioButton6 = nullptr;
    forms::TButton* Button4 = nullptr;

    // H2, H3: the prefixes of the left- and right-hand header lines (their variables are combos).
    std::array<forms::TEdit*, 9> leftPrefixes{};   // Edit6..Edit14
    std::array<forms::TEdit*, 9> rightPrefixes{};  // Edit15..Edit23

    // H4: the header text; H5: header items justification and font.
    forms::TRichEdit* RichEdit1 = nullptr;
    forms::TButton *Button5 = nullptr, *Button6 = nullptr;
    forms::TRadioButton *RadioButton9 = nullptr, *RadioButton10 = nullptr, *RadioButton11 = nullptr;
    forms::TEdit* Edit25 = nullptr;

    // I1: the Individual Details table style.
    forms::TRadioButton *RadioButton12 = nullptr, *RadioButton13 = nullptr, *RadioButton14 = nullptr,
                        *RadioButton15 = nullptr;
    // I2: column headers Edit26..Edit29, widths Edit40..Edit43, the labels of columns 2 to 4.
    std::array<forms::TEdit*, 4> columnHeaders{};
    std::array<forms::TEdit*, 4> columnWidths{};
    std::array<forms::TLabel*, 3> columnLabels{};
    // I3: the detail-line prefixes Edit30..Edit39 and line labels.
    std::array<forms::TEdit*, 10> detailPrefixes{};
    std::array<forms::TLabel*, 10> detailLabels{};
    // I4: the "Run 1".."Run 3" headings.
    std::array<forms::TLabel*, 3> runHeadings{};
    // I5: table justification and the individual items font.
    forms::TRadioButton *RadioButton16 = nullptr, *RadioButton17 = nullptr, *RadioButton18 = nullptr;
    forms::TButton* Button7 = nullptr;
    forms::TEdit* Edit51 = nullptr;

    // F1: the footer table switch and its style.
    forms::TCheckBox* CheckBox4 = nullptr;
    forms::TGroupBox* GroupBox7 = nullptr;
    forms::TRadioButton *RadioButton19 = nullptr, *RadioButton20 = nullptr, *RadioButton21 = nullptr,
                        *RadioButton22 = nullptr;
    // F2: the footer header boxes Edit44..Edit47 (off the page) and widths Edit48, Edit49, Edit50, Edit53.
    std::array<forms::TEdit*, 4> footerHeaders{};
    std::array<forms::TEdit*, 4> footerWidths{};
    std::array<forms::TLabel*, 3> footerColumnLabels{};
    // F3: the footer-table prefixes Edit54..Edit62 and the "Run" headings.
    std::array<forms::TEdit*, 9> footerPrefixes{};
    std::array<forms::TLabel*, 3> footerRunHeadings{};
    // F4: footer table justification and font.
    forms::TRadioButton *RadioButton23 = nullptr, *RadioButton24 = nullptr, *RadioButton25 = nullptr;
    forms::TButton* Button8 = nullptr;
    forms::TEdit* Edit63 = nullptr;
    // F5: the footer text, its justification and font.
    forms::TRichEdit* RichEdit4 = nullptr;
    forms::TButton *Button9 = nullptr, *Button14 = nullptr;
    forms::TRadioButton *RadioButton26 = nullptr, *RadioButton27 = nullptr, *RadioButton28 = nullptr;
    forms::TEdit* Edit64 = nullptr;

    // Hidden: the quote letter's opening, an empty text, and the join's work editors.
    forms::TRichEdit *RichEdit2 = nullptr, *RichEdit3 = nullptr, *RichEdit6 = nullptr, *RichEdit6a = nullptr,
                     *RichEdit8 = nullptr;
    // The fonts of header title, header items, individual items, footer table, footer text.
    forms::TFontDialog *FontDialog1 = nullptr, *FontDialog2 = nullptr, *FontDialog3 = nullptr, *FontDialog4 = nullptr,
                       *FontDialog5 = nullptr;

    // The variable combos of the header and footer lines (1 to 19), the run columns (21 to 34, 36
    // to 43) and the detail lines (44 to 52, 54 to 71).
    forms::TComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr, *ComboBox3 = nullptr, *ComboBox4 = nullptr,
                     *ComboBox5 = nullptr, *ComboBox6 = nullptr;
    forms::TComboBox *ComboBox7 = nullptr, *ComboBox8 = nullptr, *ComboBox9 = nullptr, *ComboBox10 = nullptr,
                     *ComboBox11 = nullptr, *ComboBox12 = nullptr;
    forms::TComboBox *ComboBox13 = nullptr, *ComboBox14 = nullptr, *ComboBox15 = nullptr, *ComboBox16 = nullptr,
                     *ComboBox17 = nullptr, *ComboBox18 = nullptr;
    forms::TComboBox *ComboBox19 = nullptr, *ComboBox21 = nullptr, *ComboBox22 = nullptr, *ComboBox23 = nullptr,
                     *ComboBox24 = nullptr, *ComboBox25 = nullptr;
    forms::TComboBox *ComboBox26 = nullptr, *ComboBox27 = nullptr, *ComboBox28 = nullptr, *ComboBox29 = nullptr,
                     *ComboBox30 = nullptr, *ComboBox31 = nullptr;
    forms::TComboBox *ComboBox32 = nullptr, *ComboBox33 = nullptr, *ComboBox34 = nullptr, *ComboBox36 = nullptr,
                     *ComboBox37 = nullptr, *ComboBox38 = nullptr;
    forms::TComboBox *ComboBox39 = nullptr, *ComboBox40 = nullptr, *ComboBox41 = nullptr, *ComboBox42 = nullptr,
                     *ComboBox43 = nullptr, *ComboBox44 = nullptr;
    forms::TComboBox *ComboBox45 = nullptr, *ComboBox46 = nullptr, *ComboBox47 = nullptr, *ComboBox48 = nullptr,
                     *ComboBox49 = nullptr, *ComboBox50 = nullptr;
    forms::TComboBox *ComboBox51 = nullptr, *ComboBox52 = nullptr, *ComboBox54 = nullptr, *ComboBox55 = nullptr,
                     *ComboBox56 = nullptr, *ComboBox57 = nullptr;
    forms::TComboBox *ComboBox58 = nullptr, *ComboBox59 = nullptr, *ComboBox60 = nullptr, *ComboBox61 = nullptr,
                     *ComboBox62 = nullptr, *ComboBox63 = nullptr;
    forms::TComboBox *ComboBox64 = nullptr, *ComboBox65 = nullptr, *ComboBox66 = nullptr, *ComboBox67 = nullptr,
                     *ComboBox68 = nullptr, *ComboBox69 = nullptr;
    forms::TComboBox *ComboBox70 = nullptr, *ComboBox71 = nullptr;

    // The summaries of the pages "Header Text Summary", "Individual Details Text Summary" and
    // "Footer Text Summary", with their tool bars, font boxes and context menus.
    forms::TRichEdit* Editor4 = nullptr;
    forms::TRichEdit* editor5 = nullptr;
    forms::TRichEdit* editor6 = nullptr;
    forms::TToolBar *StandardToolBar = nullptr, *ToolBar1 = nullptr, *ToolBar3 = nullptr;
    forms::TComboBox *FontName = nullptr, *ComboBox35 = nullptr, *ComboBox73 = nullptr;
    forms::TEdit *FontSize = nullptr, *Edit52 = nullptr, *Edit65 = nullptr;
    forms::TUpDown *UpDown1 = nullptr, *UpDown2 = nullptr, *UpDown4 = nullptr;
    forms::TToolButton *CutButton = nullptr, *CopyButton = nullptr, *UndoButton = nullptr, *PasteButton = nullptr,
                       *BoldButton = nullptr, *ItalicButton = nullptr, *UnderlineButton = nullptr, *LeftAlign = nullptr,
                       *CenterAlign = nullptr, *RightAlign = nullptr, *BulletsButton = nullptr, *ToolButton3 = nullptr;
    forms::TToolButton *ToolButton4 = nullptr, *ToolButton5 = nullptr, *ToolButton6 = nullptr, *ToolButton7 = nullptr,
                       *ToolButton13 = nullptr, *ToolButton14 = nullptr, *ToolButton17 = nullptr,
                       *ToolButton19 = nullptr, *ToolButton21 = nullptr, *ToolButton22 = nullptr,
                       *ToolButton24 = nullptr, *ToolButton26 = nullptr;
    forms::TToolButton *ToolButton47 = nullptr, *ToolButton48 = nullptr, *ToolButton49 = nullptr,
                       *ToolButton50 = nullptr, *ToolButton54 = nullptr, *ToolButton55 = nullptr,
                       *ToolButton56 = nullptr, *ToolButton58 = nullptr, *ToolButton59 = nullptr,
                       *ToolButton60 = nullptr, *ToolButton62 = nullptr, *ToolButton64 = nullptr;
    forms::TPopupMenu *PopupMenu1 = nullptr, *PopupMenu2 = nullptr, *PopupMenu3 = nullptr;
    forms::TMenuItem *Delete1 = nullptr, *CutToClipboard1 = nullptr, *CopyToClipboard1 = nullptr,
                     *PasteFromClipboard1 = nullptr;
    forms::TMenuItem *MenuItem1 = nullptr, *MenuItem2 = nullptr, *MenuItem3 = nullptr, *MenuItem4 = nullptr,
                     *MenuItem5 = nullptr, *MenuItem6 = nullptr, *MenuItem7 = nullptr, *MenuItem8 = nullptr;

    // ---- Run state ---------------------------------------------------------------------------
    // The chosen report type 1 to 6 (kept between runs; the tiles' bevels tell whether one was
    // chosen in this run).
    int WizardReportType = 0;
    // The chosen variable type, which the writers take; each choice also writes it into the text
    // report editor's type field, which the pick lists and the slot's registration read.
    std::string WizardVariableType = "Use Job Variables";
    bool WizardPreviewAsked = false;
    // The work string of the table-line builders.
    std::string TableLineWork;

    // The variable combo ComboBox<number>; an unknown number raises the class library's "List
    // index out of bounds".
    forms::TComboBox& variableCombo(int number);
    // RunColumnCount: the text of Edit24.
    std::string RunColumnCount() const;
    // The page of a step code ("Report Type", "H1", ...), nullptr for an unknown code.
    forms::TPanel* page(const std::string& step) const;
    // The step code of the page on show, empty when none is.
    std::string currentStep() const;

    // ---- The sample report drawn on a page ---------------------------------------------------
    struct SampleReport {
        forms::TPanel* page = nullptr;
        std::string step;
        forms::TShape *shadow = nullptr, *sheet = nullptr;
        // Section bars and captions: header, individual details, footer (nullptr where absent).
        std::array<forms::TShape*, 3> bars{};
        std::array<forms::TLabel*, 3> captions{};
        // Title variants: left, centred, right (absent on the Structure page, which has Label11).
        forms::TLabel *titleLeft = nullptr, *titleCentre = nullptr, *titleRight = nullptr;
        // The header area: the highlight strip and its captions.
        forms::TShape* headerStrip = nullptr;
        std::vector<forms::TLabel*> headerTexts;
        // The Individual Details block: its header row and two item rows, the detail column
        // (header cell, two item cells) and two run-column stacks of three cells.
        std::array<forms::TShape*, 3> rows{};
        std::array<forms::TShape*, 3> detailCells{};
        std::array<std::array<forms::TShape*, 3>, 2> stacks{};
        // The table-style drawings of the block: lines and bands per style (horizontal, double,
        // none); empty on pages that do not show them.
        std::array<std::vector<forms::TShape*>, 3> blockLines, blockBands;
        // Footer: "Footer Text Details" on header and individual pages; on footer pages the table
        // (detail tall and short cells, three run columns of tall and short cells) and "Footer Text".
        forms::TLabel* footerCaption = nullptr;
        std::array<forms::TShape*, 2> footerDetail{};
        std::array<std::array<forms::TShape*, 2>, 3> footerRuns{};
        std::array<std::vector<forms::TShape*>, 3> footerLines, footerBands;
        forms::TShape* footerStrip = nullptr;
    };
    const std::vector<SampleReport>& sampleReports() const { return samples_; }
    const SampleReport* sampleReport(const std::string& step) const;

    // ---- Handlers ----------------------------------------------------------------------------
    void FormCreate(forms::TObject* Sender);
    void FormShow(forms::TObject* Sender);
    void FormPaint(forms::TObject* Sender);
    void SetEditRect();
    void Button1Click(forms::TObject* Sender);
    void Button2Click(forms::TObject* Sender);
    void Button17Click(forms::TObject* Sender);
    void Button10Click(forms::TObject* Sender);
    void CheckBox1Click(forms::TObject* Sender);
    void CheckBox2Click(forms::TObject* Sender);
    void CheckBox3Click(forms::TObject* Sender);
    void CheckBox4Click(forms::TObject* Sender);
    void Edit1Exit(forms::TObject* Sender);
    void Edit24Exit(forms::TObject* Sender);
    void Edit4Change(forms::TObject* Sender);
    void RadioButton4Click(forms::TObject* Sender);
    void RadioButton5Click(forms::TObject* Sender);
    void RadioButton6Click(forms::TObject* Sender);
    void RadioButton7Click(forms::TObject* Sender);
    void RadioButton8Click(forms::TObject* Sender);
    void RadioButton12Click(forms::TObject* Sender);
    void RadioButton13Click(forms::TObject* Sender);
    void RadioButton14Click(forms::TObject* Sender);
    void RadioButton15Click(forms::TObject* Sender);
    void RadioButton19Click(forms::TObject* Sender);
    void RadioButton20Click(forms::TObject* Sender);
    void RadioButton21Click(forms::TObject* Sender);
    void RadioButton22Click(forms::TObject* Sender);
    void Panel2Click(forms::TObject* Sender);
    void Panel3Click(forms::TObject* Sender);
    void Panel4Click(forms::TObject* Sender);
    void Panel5Click(forms::TObject* Sender);
    void Panel6Click(forms::TObject* Sender);
    void Panel7Click(forms::TObject* Sender);
    // "Insert Variable..." of the header and footer text pages; "Font..." of H5, I5, F4, F5.
    void Button5Click(forms::TObject* Sender);
    void Button9Click(forms::TObject* Sender);
    void Button6Click(forms::TObject* Sender);
    void Button7Click(forms::TObject* Sender);
    void Button8Click(forms::TObject* Sender);
    void Button14Click(forms::TObject* Sender);
    // "Font..." of the header title page (Button4).
    void Button3Click(forms::TObject* Sender);

    // The summary editors' tool bars and context menus: header (Editor4), individual (editor5),
    // footer (editor6).
    void CutButtonClick(forms::TObject* Sender);
    void CutToClipboard1Click(forms::TObject* Sender);
    void CopyButtonClick(forms::TObject* Sender);
    void CopyToClipboard1Click(forms::TObject* Sender);
    void PasteButtonClick(forms::TObject* Sender);
    void PasteFromClipboard1Click(forms::TObject* Sender);
    void UndoButtonClick(forms::TObject* Sender);
    void Delete1Click(forms::TObject* Sender);
    void FontNameChange(forms::TObject* Sender);
    void FontSizeChange(forms::TObject* Sender);
    void BoldButtonClick(forms::TObject* Sender);
    void ItalicButtonClick(forms::TObject* Sender);
    void UnderlineButtonClick(forms::TObject* Sender);
    void LeftAlignClick(forms::TObject* Sender);
    void CenterAlignClick(forms::TObject* Sender);
    void RightAlignClick(forms::TObject* Sender);
    void BulletsButtonClick(forms::TObject* Sender);
    void ToolButton3Click(forms::TObject* Sender);
    void Editor4SelectionChange(forms::TObject* Sender);
    forms::TTextAttributes& CurrText_4();

    void ToolButton4Click(forms::TObject* Sender);
    void MenuItem6Click(forms::TObject* Sender);
    void ToolButton5Click(forms::TObject* Sender);
    void MenuItem7Click(forms::TObject* Sender);
    void ToolButton7Click(forms::TObject* Sender);
    void MenuItem8Click(forms::TObject* Sender);
    void ToolButton6Click(forms::TObject* Sender);
    void MenuItem5Click(forms::TObject* Sender);
    void ComboBox35Change(forms::TObject* Sender);
    void Edit52Change(forms::TObject* Sender);
    void ToolButton13Click(forms::TObject* Sender);
    void ToolButton14Click(forms::TObject* Sender);
    void ToolButton17Click(forms::TObject* Sender);
    void ToolButton19Click(forms::TObject* Sender);
    void ToolButton21Click(forms::TObject* Sender);
    void ToolButton22Click(forms::TObject* Sender);
    void ToolButton24Click(forms::TObject* Sender);
    void ToolButton26Click(forms::TObject* Sender);
    void editor5SelectionChange(forms::TObject* Sender);
    forms::TTextAttributes& CurrText_5();

    void ToolButton47Click(forms::TObject* Sender);
    void MenuItem2Click(forms::TObject* Sender);
    void ToolButton48Click(forms::TObject* Sender);
    void MenuItem3Click(forms::TObject* Sender);
    void ToolButton50Click(forms::TObject* Sender);
    void MenuItem4Click(forms::TObject* Sender);
    void ToolButton49Click(forms::TObject* Sender);
    void MenuItem1Click(forms::TObject* Sender);
    void ComboBox73Change(forms::TObject* Sender);
    void Edit65Change(forms::TObject* Sender);
    void ToolButton54Click(forms::TObject* Sender);
    void ToolButton55Click(forms::TObject* Sender);
    void ToolButton56Click(forms::TObject* Sender);
    void ToolButton58Click(forms::TObject* Sender);
    void ToolButton59Click(forms::TObject* Sender);
    void ToolButton60Click(forms::TObject* Sender);
    void ToolButton62Click(forms::TObject* Sender);
    void ToolButton64Click(forms::TObject* Sender);
    void editor6SelectionChange(forms::TObject* Sender);
    forms::TTextAttributes& CurrText_6();

    // ToolbarUpdating of a summary editor (0 header, 1 individual, 2 footer): true only while its
    // tool bar is being set from the selection.
    bool ToolbarUpdating(int summary) const;

    // ---- Routines ----------------------------------------------------------------------------
    // Rebuilds the step indicator and marks the step.
    void sell(const std::string& step);
    // Hides every page and puts each back at (16, 16).
    void panelhide();
    // The run-column layouts of the sample drawings.
    void panel10p();
    void panel11p();
    void panel12p();
    void panel13p();
    void panel15p();
    void panel18p();
    void panel19p();
    void panel20p();
    // The footer texts of the quote letters and of the tax invoice, into RichEdit4.
    void quotefooter();
    void jobfooter();
    // Run when the wizard closes without Finish.
    void cancelroutine();

    // The writers and the Finish step: the header document written and loaded into Editor4
    // (entering H6), Editor4 kept as it is (leaving H6), the individual documents into editor5
    // (entering I6), the footer document into editor6 (entering F6), and the Finish step, which
    // gives false when it saved nothing.
    void writeHeaderSummary();
    void saveHeaderSummary();
    void writeIndividualSummary();
    void writeFooterSummary();
    bool finishStep();

private:
    void wire();
    void buildButtons();
    void buildStepIndicator();
    void buildReportTypePage();
    void buildVariableTypePage();
    void buildStructurePage();
    void buildHeaderPages();
    void buildIndividualPages();
    void buildFooterPages();
    void buildSummaryPages();
    void wireSummaries();
    void buildFinishPage();
    void buildSamples();
    void placeVariableCombos();

    // The steps of showing the window (FormShow).
    void clearAnswers();
    void takeReportFonts();
    void proposeHeaderAndFooter();
    void showFirstPage();

    // The flow: the step of each page with "Next >" and "< Previous".
    struct FlowRow;
    static const FlowRow* flowRow(const std::string& page);
    bool nextFromPage(const std::string& step);
    bool finishPress();
    bool reportTitleValid();
    void writeJobSheetFooterText();
    template <std::size_t N>
    bool combosValid(const std::array<int, N>& combos);
    template <std::size_t N, std::size_t M>
    bool runCombosValid(const std::array<std::array<int, M>, N>& runs, int runsTested);
    void moveTo(const std::string& step);
    void previous();
    bool widthsValid(const std::array<forms::TEdit*, 4>& widths);
    bool variablesValid(const std::vector<int>& combos, const std::string& runSuffix = {});
    bool runVariablesValid(const std::vector<std::vector<int>>& runs, int runsTested);
    void footerTableProposal();
    void columnProposal();
    void detailLineProposal();
    void showColumnBoxes();
    void layoutRunColumns();

    // The sample drawings.
    void layoutBlock(SampleReport& s);
    void layoutFooterTable(SampleReport& s);
    void layoutBlocks(const std::vector<std::string>& steps);
    void paintHighlights();
    void restoreSamples();
    void showTitleVariant(int variant);
    void centreTitles();
    void setTitleFont(const forms::TFont& font);
    void showBlockStyle(int style);
    void showFooterStyle(int style);
    void hideFooterTable();
    void showFooterDrawing(int style);
    void highlightI3Body(bool whole);
    // A centred title label put back with its centre at x = 443.
    void centreLabel(forms::TLabel& label);
    // The next page's centred title takes the horizontal place of the H1 page's.
    void followTitlePlace();
    void tileClicked(int type);

    // The summary editors' commands: 0 header, 1 individual, 2 footer.
    paperwork::RichToolbar& summaryToolbar(int summary) { return *toolbars_[static_cast<std::size_t>(summary)]; }
    forms::TTextAttributes& currentAttributes(int summary);
    void summaryFontName(int summary);
    void summaryFontSize(int summary);
    void summaryStyle(int summary, const forms::TToolButton& button);
    void summaryInsertVariable(int summary);

    std::array<std::unique_ptr<paperwork::RichToolbar>, 3> toolbars_;
    std::vector<SampleReport> samples_;
    int blockStyle_ = -1;   // -1 "Table", else 0 horizontal, 1 double, 2 none
    int footerStyle_ = -1;  // the same for the footer table
};

extern TForm50* Form50;
