/*
 * Builds the text dialog, keeps its editor and toolbar in step, and writes the finished text onto
 * a canvas control. A prepare method fills the fields, FormShow completes them when the window
 * opens, Button1Click checks them, and applyToCanvasText then sets the control's font, lines,
 * position, alignment and size. Two flags run through the handlers: updating_ marks changes made
 * by the code, so that handlers ignore them, and PendingVariable remembers a variable that was
 * picked but not yet added. StyleToggles holds the font styles that the style buttons switch.
 */
#include "windows/graphic/report6_dialog.h"

#include "forms/application.h"
#include "forms/canvas.h"
#include "forms/com_controls.h"
#include "forms/dialogs.h"
#include "forms/ext_controls.h"
#include "forms/handler.h"
#include "forms/layout.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "paperwork/graphic/page_geometry.h"
#include "windows/graphic/report10.h"
#include "paperwork/graphic/shape_properties.h"
#include "windows/text/form13.h"
#include "rtl/numbers.h"
#include "windows/settings/form4.h"

#include <algorithm>
#include <cmath>

namespace paperwork {

namespace {

constexpr int kToolBarHeight = 29;
constexpr int kToolButtonHeight = 22;
constexpr int kWidth = 690;

// Sets a flag for as long as it lives, however the scope ends.
class Updating {
public:
    // The earlier value is kept and put back, so a guard inside another one leaves the flag true
    // until the outer guard ends.
    explicit Updating(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
    ~Updating() { flag_ = was_; }
    Updating(const Updating&) = delete;
    Updating& operator=(const Updating&) = delete;

private:
    bool& flag_;
    bool was_;
};

// True for a list entry made of dashes alone: "---" is a separator, while "A-B" and an empty text
// are not.
bool isSeparator(const std::string& choice) {
    return !choice.empty() && choice.find_first_not_of('-') == std::string::npos;
}

}  // namespace

TextPropertiesDialog::TextPropertiesDialog(forms::TComponent* owner, std::string className, std::string name,
                                           const TextDialogKind& kind)
    : forms::TForm(owner, std::move(className), std::move(name)) {
    setCaption("Text Properties");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    SetBounds(0, 0, kWidth, 420);
    // The toolbar comes first because buildVariables may disable ToolButton3, which is created
    // here. wire comes last, as it dereferences the controls built before it.
    buildToolbar();
    const forms::layout::Builder ui(*this);
    Editor = ui.place<forms::TRichEdit>(this, "Editor", 8, kToolBarHeight + 6, kWidth - 16, 140);
    // Without wrapping, each line typed stays one line, which fits the line count and widest line
    // that applyToCanvasText sizes the control by.
    Editor->setWordWrap(false);
    Editor->setScrollBars(forms::TScrollStyle::ssBoth);
    Editor->setHideSelection(false);
    Editor->setFormatMargins(6, 6);
    buildVariables(kind);
    buildPosition();
    Button1 = ui.button(this, "Button1", "OK", kWidth - 168, 384, forms::layout::Builder::kButtonWidth);
    Button1->setDefault(true);
    Button2 = ui.button(this, "Button2", "Cancel", kWidth - 88, 384, forms::layout::Builder::kButtonWidth);
    Button2->setCancel(true);
    // Only Cancel gets a modal result of its own; OK must pass Button1Click first.
    Button2->setModalResult(forms::mrCancel);
    Label1 = ui.label(this, "Label1", "", 8, 390, 100);
    Label1->setVisible(false);
    Label2 = ui.label(this, "Label2", "", 120, 390, 100);
    Label2->setVisible(false);
    ColorDialog1 = create<forms::TColorDialog>("ColorDialog1");
    wire();
}

// Without pictures the tool buttons show short captions; the hints say what they do.
void TextPropertiesDialog::buildToolbar() {
    const forms::layout::Builder ui(*this);
    StandardToolBar = ui.place<forms::TToolBar>(this, "StandardToolBar", 0, 0, kWidth, kToolBarHeight);
    StandardToolBar->setFlat(true);
    StandardToolBar->setShowHint(true);
    int left = 4;
    // Puts a control at the running left edge and moves the edge past it with a gap of one pixel:
    // from 4, a control 40 wide leaves 45 for the next.
    const auto advance = [&left](forms::TControl* c) {
        c->SetBounds(left, 2, c->Width(), c->Height());
        left += c->Width() + 1;
    };
    // The pointer is taken by reference so that the member itself is filled. The button is made at
    // 0, 0 with its width fitted to the caption, and advance then moves it into place.
    const auto button = [&](forms::TToolButton*& b, const char* name, const char* caption, const char* hint,
                            forms::TToolButtonStyle style) {
        b = ui.place<forms::TToolButton>(StandardToolBar, name, 0, 0,
                                         forms::layout::Builder::captionWidth(caption) + 10, kToolButtonHeight);
        b->setCaption(caption);
        b->setHint(hint);
        b->setShowHint(*hint != 0);
        b->setStyle(style);
        advance(b);
    };
    constexpr auto kPlain = forms::TToolButtonStyle::tbsButton;
    constexpr auto kCheck = forms::TToolButtonStyle::tbsCheck;
    button(CutButton, "CutButton", "Cut", "Cut Selected Item", kPlain);
    button(CopyButton, "CopyButton", "Copy", "Copy Selected Item to Clipboard", kPlain);
    button(UndoButton, "UndoButton", "Undo", "Undo the Last Action", kPlain);
    button(PasteButton, "PasteButton", "Paste", "Paste Contents of Clipboard", kPlain);
    // Four more pixels set the next group of controls apart.
    left += 4;
    FontName = ui.combo(StandardToolBar, "FontName", 0, 0, 130);
    FontName->setStyle(forms::TComboBoxStyle::csDropDown);
    FontName->setDropDownCount(10);
    FontName->setHint("Select Font Name");
    advance(FontName);
    FontSize = ui.edit(StandardToolBar, "FontSize", 0, 0, 28, "10");
    FontSize->setHint("Font Size|Select Font Size");
    advance(FontSize);
    UpDown1 = ui.place<forms::TUpDown>(StandardToolBar, "UpDown1", 0, 0, 16, forms::layout::Builder::kFieldHeight);
    // The arrows start at 10, the same minimum FontSizeChange enforces for typed sizes.
    UpDown1->setMin(10);
    UpDown1->setMax(100);
    UpDown1->setAssociate(FontSize);
    advance(UpDown1);
    left += 4;
    button(BoldButton, "BoldButton", "B", "Bold", kCheck);
    button(ItalicButton, "ItalicButton", "I", "Italic", kCheck);
    button(UnderlineButton, "UnderlineButton", "U", "Underline", kCheck);
    button(ToolButton4, "ToolButton4", "S", "", kCheck);
    button(ToolButton1, "ToolButton1", "Colour", "", kPlain);
    left += 4;
    button(LeftAlign, "LeftAlign", "Left", "Align Left", kCheck);
    button(CenterAlign, "CenterAlign", "Centre", "Align Center", kCheck);
    button(RightAlign, "RightAlign", "Right", "Align Right", kCheck);
    // Grouping makes the three act as one choice: pressing one releases the others, which
    // chosenAlignment relies on.
    for (forms::TToolButton* b : {LeftAlign, CenterAlign, RightAlign}) b->setGrouped(true);
    LeftAlign->setDown(true);
    left += 4;
    button(ToolButton3, "ToolButton3", "Variable", "Insert Variable", kPlain);
    // Cut and Copy wait for a selection, Undo for the first change.
    for (forms::TToolButton* b : {CutButton, CopyButton, UndoButton}) b->setEnabled(false);
}

void TextPropertiesDialog::buildVariables(const TextDialogKind& kind) {
    const forms::layout::Builder ui(*this);
    GroupBox3 = ui.group(this, "GroupBox3", "Add Variable:", 8, 184, kWidth - 16, 116);
    Label3 = ui.label(GroupBox3, "Label3", "Add Variable:", 8, 24);
    ComboBox3 = ui.combo(GroupBox3, "ComboBox3", 84, 20, 260);
    ComboBox3->setText("Please Select...");
    Button4 = ui.button(GroupBox3, "Button4", "Add Variable", 352, 18, 90);
    Button3 = ui.button(GroupBox3, "Button3", "More Info...", 448, 18, 90);
    RadioButton1 = ui.place<forms::TRadioButton>(GroupBox3, "RadioButton1", 8, 50, 520, 17);
    RadioButton1->setCaption("Normal (Variable Value Only)");
    RadioButton1->setChecked(true);
    RadioButton2 = ui.place<forms::TRadioButton>(GroupBox3, "RadioButton2", 8, 70, 520, 17);
    RadioButton2->setCaption(kind.optionTokenCaption);
    RadioButton3 = ui.place<forms::TRadioButton>(GroupBox3, "RadioButton3", 8, 90, 520, 17);
    RadioButton3->setCaption("Include Value only if run quantity is greater than 0");
    // Where variables are not offered, the controls are still created and only disabled, so the
    // handlers and FormShow can use them without null checks.
    if (kind.variablesOffered) return;
    for (forms::TControl* c : std::initializer_list<forms::TControl*>{
             GroupBox3, Label3, ComboBox3, Button4, Button3, RadioButton1, RadioButton2, RadioButton3, ToolButton3})
        c->setEnabled(false);
}

void TextPropertiesDialog::buildPosition() {
    const forms::layout::Builder ui(*this);
    GroupBox2 = ui.group(this, "GroupBox2", "Position:", 8, 308, kWidth - 16, 64);
    Label4 = ui.label(GroupBox2, "Label4", "Left (In Screen Pixels):", 8, 28);
    Edit3 = ui.edit(GroupBox2, "Edit3", 136, 24, 60, "0");
    Label5 = ui.label(GroupBox2, "Label5", "Top (In Screen Pixels):", 240, 28);
    Edit4 = ui.edit(GroupBox2, "Edit4", 368, 24, 60, "0");
}

void TextPropertiesDialog::wire() {
    OnShow = forms::handler(this, &TextPropertiesDialog::FormShow);
    ComboBox3->OnChange = forms::handler(this, &TextPropertiesDialog::ComboBox3Change);
    // The three options share a handler because it does not need to know which one was clicked.
    for (forms::TRadioButton* r : {RadioButton1, RadioButton2, RadioButton3})
        r->OnClick = forms::handler(this, &TextPropertiesDialog::RadioButton1Click);
    Button4->OnClick = forms::handler(this, &TextPropertiesDialog::Button4Click);
    // The toolbar's button and the group's button add a variable in the same way.
    ToolButton3->OnClick = forms::handler(this, &TextPropertiesDialog::Button4Click);
    Button3->OnClick = forms::handler(this, &TextPropertiesDialog::Button3Click);
    Button1->OnClick = forms::handler(this, &TextPropertiesDialog::Button1Click);
    // Both position fields use one handler, since an edit in either has the same effect on
    // PendingVariable.
    Edit3->OnChange = forms::handler(this, &TextPropertiesDialog::Edit3Change);
    Edit4->OnChange = forms::handler(this, &TextPropertiesDialog::Edit3Change);
    CutButton->OnClick = forms::handler(this, &TextPropertiesDialog::CutButtonClick);
    CopyButton->OnClick = forms::handler(this, &TextPropertiesDialog::CopyButtonClick);
    PasteButton->OnClick = forms::handler(this, &TextPropertiesDialog::PasteButtonClick);
    UndoButton->OnClick = forms::handler(this, &TextPropertiesDialog::UndoButtonClick);
    FontName->OnChange = forms::handler(this, &TextPropertiesDialog::FontNameChange);
    FontSize->OnChange = forms::handler(this, &TextPropertiesDialog::FontSizeChange);
    for (forms::TToolButton* b : {BoldButton, ItalicButton, UnderlineButton, ToolButton4})
        b->OnClick = forms::handler(this, &TextPropertiesDialog::BoldButtonClick);
    ToolButton1->OnClick = forms::handler(this, &TextPropertiesDialog::ToolButton1Click);
    for (forms::TToolButton* b : {LeftAlign, CenterAlign, RightAlign})
        b->OnClick = forms::handler(this, &TextPropertiesDialog::LeftAlignClick);
    Editor->OnChange = forms::handler(this, &TextPropertiesDialog::EditorChange);
    Editor->OnKeyPress = forms::handler(this, &TextPropertiesDialog::EditorKeyPress);
    Editor->OnSelectionChange = forms::handler(this, &TextPropertiesDialog::EditorSelectionChange);
}

// ---- Opening -------------------------------------------------------------------------------------

// A choice left by an earlier, cancelled use never asks the unadded-variable question here.
void TextPropertiesDialog::FormShow(forms::TObject*) {
    PendingVariable = false;
    ComboBox3->setText("Please Select...");
    // The typed name is saved before the list is refilled and put back after, so that the refill
    // cannot lose the font a prepare method chose.
    const std::string font = FontName->Text();
    // Form4 must exist by now, as its ComboBox29 has a say in which fonts are offered.
    FontName->Items().Assign(fontChoices(forms::Screen->Fonts(), Form4->ComboBox29->Text()));
    FontName->setText(font);
    {
        // The size comes from the editor's font, so a prepare method has to set that font before
        // the window is shown. The guard makes FontSizeChange ignore this write, even for a size
        // below 10.
        const Updating guard(updating_);
        FontSize->setText(std::to_string(Editor->Font().Size));
    }
    Editor->setFontName(FontName->Text());
    Editor->setFormatMargins(6, 6);
    if (Editor->Text() != kPlaceholder) {
        // Selecting everything gives the end of the text as start plus length: 0 and 12 put the
        // caret at 12. The placeholder keeps the caret where it was.
        Editor->SelectAll();
        Editor->select(Editor->SelStart() + Editor->SelLength(), 0);
    }
    RadioButton1->setChecked(true);
    // Cleared a second time because the steps above may have set off handlers; the window opens
    // with no choice pending.
    PendingVariable = false;
}

void TextPropertiesDialog::prepareInsert(const std::string& fontName, int size) {
    for (forms::TToolButton* b : {BoldButton, ItalicButton, UnderlineButton, LeftAlign, CenterAlign, RightAlign})
        b->setEnabled(true);
    // StyleToggles and the buttons are reset together, as BoldButtonClick works from the former
    // and the user sees the latter.
    StyleToggles = 0;
    for (forms::TToolButton* b : {BoldButton, ItalicButton, UnderlineButton, ToolButton4}) b->setDown(false);
    LeftAlign->setDown(true);
    Editor->setFont({fontName, size, 0, forms::clBlack});
    Editor->SelectAll();
    Editor->Paragraph().setAlignment(forms::TAlignment::taLeftJustify);
    // An empty Label2 marks a canvas text rather than a table cell.
    Label2->setCaption("");
    setCaption(kInsertCaption);
    Editor->setText(kPlaceholder);
    // The position is fixed for a new text, yet the OK check still parses these fields, so they
    // need a number.
    Edit3->setText("0");
    Edit4->setText("0");
    FontSize->setText(std::to_string(size));
    FontName->setText(fontName);
    Editor->setFontName(fontName);
    StandardToolBar->setVisible(true);
    for (forms::TControl* c : std::initializer_list<forms::TControl*>{GroupBox2, Edit3, Edit4, Label4, Label5})
        c->setEnabled(false);
    Editor->select(0, 0);
    // With nothing selected, the attributes belong to the caret and apply to what is typed next.
    Editor->SelAttributes().setName(fontName);
    Editor->SelAttributes().setSize(size);
}

// x and y are in the units of the position fields, which applyToCanvasText converts with
// canvasLeft and canvasTop. For a centred or right-aligned text, x is its middle or its right
// edge.
void TextPropertiesDialog::prepareEdit(const forms::TRichEdit& text, forms::TAlignment alignment, int x, int y) {
    setCaption(kEditCaption);
    Label2->setCaption("");
    for (forms::TControl* c : std::initializer_list<forms::TControl*>{GroupBox2, Edit3, Edit4, Label4, Label5})
        c->setEnabled(true);
    Edit3->setText(std::to_string(x));
    Edit4->setText(std::to_string(y));
    const forms::TFont font = text.Font();
    Editor->setFont(font);
    Editor->setText(text.Text());
    // The size box is not filled here; FormShow takes it from the editor's font set above.
    FontName->setText(font.Name);
    // The attributes act on the selection, so the whole text is selected before they are given.
    Editor->SelectAll();
    Editor->SelAttributes().setStyle(font.Style);
    Editor->SelAttributes().setName(font.Name);
    Editor->SelAttributes().setSize(font.Size);
    Editor->SelAttributes().setColor(font.Color);
    StyleToggles = font.Style;
    // Each button mirrors one bit of the style, so a bold and italic text leaves the first two
    // down and the others up.
    BoldButton->setDown((font.Style & forms::fsBold) != 0);
    ItalicButton->setDown((font.Style & forms::fsItalic) != 0);
    UnderlineButton->setDown((font.Style & forms::fsUnderline) != 0);
    ToolButton4->setDown((font.Style & forms::fsStrikeOut) != 0);
    (alignment == forms::TAlignment::taCenter         ? CenterAlign
     : alignment == forms::TAlignment::taRightJustify ? RightAlign
                                                      : LeftAlign)
        ->setDown(true);
    Editor->Paragraph().setAlignment(alignment);
    // The colour dialog starts from the text's present colour instead of the last one picked.
    ColorDialog1->Color = font.Color;
}

void TextPropertiesDialog::showSize(int size) {
    // The guard lets a size below 10 be shown; unguarded, FontSizeChange would warn and put 10 in
    // its place.
    const Updating guard(updating_);
    FontSize->setText(std::to_string(size));
}

// ---- The variable group --------------------------------------------------------------------------

void TextPropertiesDialog::ComboBox3Change(forms::TObject*) {
    // From here until the variable is added, or another action clears the flag, OK asks before
    // leaving the variable out.
    PendingVariable = true;
    Form13->ComboBox1->setText(ComboBox3->Text());
}

// Choosing an option counts as moving on from the picked variable, so OK no longer asks about it.
void TextPropertiesDialog::RadioButton1Click(forms::TObject*) { PendingVariable = false; }

// The token of a name the builder does not know is empty and nothing is inserted; the list's text
// then tells the user to choose.
void TextPropertiesDialog::Button4Click(forms::TObject*) {
    PendingVariable = false;
    // The placeholder goes before the token is inserted, otherwise the two would stand side by
    // side.
    if (Editor->Text() == kPlaceholder) Editor->setText("");
    // cconv belongs to Form13, so that form's own box must hold the choice before the call.
    Form13->ComboBox1->setText(ComboBox3->Text());
    Form13->cconv();
    const std::string choice = ComboBox3->Text();
    // Three cases need the message: the prompt itself, a text that is not in the list, and a
    // separator, which is in the list but names no variable.
    if (choice == "Please Select..." || ComboBox3->Items().IndexOf(choice) < 0 || isSeparator(choice))
        forms::MessageDlg("Please select a Variable", forms::TMsgDlgType::mtError, forms::mbOK);
    // Cleared again at the end, since changing the editor or the lists above may run other
    // handlers.
    PendingVariable = false;
}

void TextPropertiesDialog::Button3Click(forms::TObject*) { report10->ShowModal(); }

void TextPropertiesDialog::Edit3Change(forms::TObject*) { PendingVariable = false; }

// ---- OK ------------------------------------------------------------------------------------------

void TextPropertiesDialog::Button1Click(forms::TObject*) {
    // An answer other than Yes keeps the dialog open and moves to the button that adds the
    // variable. With nothing pending, the question is skipped.
    if (PendingVariable &&
        forms::MessageDlg("You have selected a variable, but not clicked on the \"Add Variable button\". Do you "
                          "want to save the current text without this variable?",
                          forms::TMsgDlgType::mtConfirmation, forms::mbYesNo) != forms::mrYes) {
        Button4->SetFocus();
        return;
    }
    const auto fail = [](const char* message, forms::TWinControl* focus) {
        forms::MessageDlg(message, forms::TMsgDlgType::mtError, forms::mbOK);
        // The field may be unable to take the focus: in cell mode the position fields are disabled
        // and the toolbar with FontSize is hidden.
        if (focus->CanFocus()) focus->SetFocus();
    };
    // The parsed number is thrown away; only whether the text converts matters here.
    int value = 0;
    // The checks stop at the first failure and leave the modal result unset, so the dialog stays
    // open for a correction.
    if (Editor->Text() == kPlaceholder) return fail("Please enter some text", Editor);
    if (!rtl::TryStrToInt(FontSize->Text(), value)) return fail("Invalid Font Size", FontSize);
    if (!rtl::TryStrToInt(Edit3->Text(), value)) return fail("Invalid Left Position", Edit3);
    if (!rtl::TryStrToInt(Edit4->Text(), value)) return fail("Invalid Top Position", Edit4);
    setModalResult(forms::mrOk);
}

forms::TAlignment TextPropertiesDialog::chosenAlignment() const {
    // With neither the centre nor the right button down, the text is left-aligned.
    return CenterAlign->Down()  ? forms::TAlignment::taCenter
           : RightAlign->Down() ? forms::TAlignment::taRightJustify
                                : forms::TAlignment::taLeftJustify;
}

// Used after OK, when Button1Click has already made sure that the box holds a whole number.
int TextPropertiesDialog::chosenSize() const {
    int size = 10;
    rtl::TryStrToInt(FontSize->Text(), size);
    return size;
}

// The text is placed under the alignment and width it has once its lines are in, and only then
// takes the chosen alignment and its new width, the shift between the two widths following the
// new alignment.
forms::TAlignment TextPropertiesDialog::applyToCanvasText(forms::TRichEdit& text, const forms::TControl& origin,
                                                          forms::TAlignment present,
                                                          const std::function<void(forms::TRichEdit&)>& replaceLines) {
    const int size = chosenSize();
    const std::vector<std::string> lines = Editor->Lines().items();
    // The width is measured from the editor's lines in the plain style, plus five per cent, cut to
    // whole pixels. An empty text counts as 10 wide, which gives 10 here and a control 25 wide
    // below.
    const int m = static_cast<int>(std::trunc(widestLine({FontName->Text(), size, 0, {}}, lines) * 1.05));
    forms::TFont font = Editor->Font();
    font.Name = FontName->Text();
    font.Size = size;
    text.setFont(font);
    // Read after the font is set but before the lines change; the shift for the new alignment is
    // measured from this width.
    const int width0 = text.Width();
    replaceLines(text);

    int x = 0;
    int y = 0;
    rtl::TryStrToInt(Edit3->Text(), x);
    rtl::TryStrToInt(Edit4->Text(), y);
    const int w = text.Width();
    // x marks the left edge, middle or right edge, depending on the present alignment. A centred
    // text 120 wide whose x falls at 300 on the canvas starts at 240.
    int left = paperwork::canvasLeft(x, origin.Left());
    if (present == forms::TAlignment::taCenter) left -= w / 2;
    if (present == forms::TAlignment::taRightJustify) left -= w;
    text.setTop(paperwork::canvasTop(y, origin.Top()));

    const forms::TAlignment chosen = chosenAlignment();
    // The alignment acts on the selection, so the whole text is selected for it and released
    // afterwards.
    text.SelectAll();
    text.Paragraph().setAlignment(chosen);
    text.select(0, 0);
    const int width = m + 15;
    // Half the change in width goes to each side: growing from 100 to 140 moves the left edge 20
    // pixels to the left.
    if (chosen == forms::TAlignment::taCenter) left += (width0 - width) / 2;
    // The right edge stays where the earlier width put it: growing from 100 to 140 moves the left
    // edge 40 pixels to the left.
    if (chosen == forms::TAlignment::taRightJustify) left = width0 + left - width;
    // Allows 1.7 times the font size for a line and 5 pixels over. Three lines at size 12 give
    // 66.2, cut to 66.
    const int height = static_cast<int>(std::trunc(text.Lines().Count() * size * 1.7 + 5));
    text.SetBounds(left, text.Top(), width, height);
    // Emptied last, because the lines and the font were read from the editor above.
    Editor->setText("");
    return chosen;
}

// ---- Toolbar and editor --------------------------------------------------------------------------

template <class Apply>
void TextPropertiesDialog::applyToText(Apply&& apply) {
    // Applies the change to the whole text, then restores the user's selection and applies it
    // there again, so that typing at a bare caret continues in the new format.
    const int start = Editor->SelStart();
    const int length = Editor->SelLength();
    Editor->SelectAll();
    apply(Editor->SelAttributes());
    Editor->select(start, length);
    apply(Editor->SelAttributes());
}

void TextPropertiesDialog::CutButtonClick(forms::TObject*) {
    // Cutting counts as work on the text, so a picked variable is no longer asked about.
    PendingVariable = false;
    Editor->CutToClipboard();
}

void TextPropertiesDialog::CopyButtonClick(forms::TObject*) {
    PendingVariable = false;
    Editor->CopyToClipboard();
}

void TextPropertiesDialog::PasteButtonClick(forms::TObject*) { Editor->PasteFromClipboard(); }
void TextPropertiesDialog::UndoButtonClick(forms::TObject*) { Editor->Undo(); }

// A typed name that is none of the list's entries changes nothing.
void TextPropertiesDialog::FontNameChange(forms::TObject*) {
    const std::string name = FontName->Text();
    // The box accepts free typing, so a half-typed name arrives here too; it is ignored until it
    // matches an entry of the list.
    if (updating_ || FontName->Items().IndexOf(name) < 0) return;
    Editor->setFontName(name);
    // The hidden Label1 follows the editor's font name, as it does the size in FontSizeChange.
    Label1->setFontName(name);
    applyToText([&name](forms::TTextAttributes& a) { a.setName(name); });
}

// While the box holds no whole number nothing changes; the OK check reports it.
void TextPropertiesDialog::FontSizeChange(forms::TObject*) {
    int size = 0;
    if (updating_ || !rtl::TryStrToInt(FontSize->Text(), size)) return;
    // Sizes below 10 are refused with a warning and the box goes back to 10; 10 itself is
    // accepted.
    if (size < 10) {
        forms::MessageDlg("Please note you cannot have a font size smaller than 10pt", forms::TMsgDlgType::mtWarning,
                          forms::mbOK);
        FontSize->setText("10");
        return;
    }
    Editor->setFontSize(size);
    Label1->setFontSize(size);
    applyToText([size](forms::TTextAttributes& a) { a.setSize(size); });
}

void TextPropertiesDialog::BoldButtonClick(forms::TObject* Sender) {
    if (updating_) return;
    auto* button = dynamic_cast<forms::TToolButton*>(Sender);
    // Strike-out is the fallback, so ToolButton4 needs no test of its own.
    const forms::TFontStyles style = button == BoldButton        ? forms::fsBold
                                     : button == ItalicButton    ? forms::fsItalic
                                     : button == UnderlineButton ? forms::fsUnderline
                                                                 : forms::fsStrikeOut;
    // The new state comes from StyleToggles, not from the button, whose look a click may already
    // have changed. With bold set, a click on italic gives both, and a further click on bold
    // leaves italic.
    const bool on = (StyleToggles & style) == 0;
    StyleToggles = on ? (StyleToggles | style) : (StyleToggles & ~style);
    Editor->setFontStyle(on ? (Editor->Font().Style | style) : (Editor->Font().Style & ~style));
    Editor->SelectAll();
    // Adds or removes one style bit and keeps the others that the selection reports.
    Editor->SelAttributes().setStyle(on ? (Editor->SelAttributes().Style() | style)
                                        : (Editor->SelAttributes().Style() & ~style));
    const Updating guard(updating_);
    // Sets the button to the state computed above, under the guard so that this handler does not
    // run again from it.
    button->setDown(on);
}

void TextPropertiesDialog::ToolButton1Click(forms::TObject*) {
    PendingVariable = false;
    // Cancelling the colour dialog leaves the text's colour as it was.
    if (!ColorDialog1->Execute()) return;
    Editor->setFontColor(ColorDialog1->Color);
    const forms::TColor colour = ColorDialog1->Color;
    applyToText([colour](forms::TTextAttributes& a) { a.setColor(colour); });
}

void TextPropertiesDialog::LeftAlignClick(forms::TObject* Sender) {
    PendingVariable = false;
    if (updating_) return;
    const forms::TAlignment alignment = Sender == CenterAlign  ? forms::TAlignment::taCenter
                                        : Sender == RightAlign ? forms::TAlignment::taRightJustify
                                                               : forms::TAlignment::taLeftJustify;
    // The alignment is given to the whole text, not just the caret's paragraph, because the canvas
    // text has a single alignment.
    Editor->SelectAll();
    Editor->Paragraph().setAlignment(alignment);
    // Drops the selection and leaves the caret at its start, the beginning of the text.
    Editor->select(Editor->SelStart(), 0);
    const Updating guard(updating_);
    (Sender == CenterAlign ? CenterAlign : Sender == RightAlign ? RightAlign : LeftAlign)->setDown(true);
}

void TextPropertiesDialog::EditorChange(forms::TObject*) {
    // Any change to the text settles the pending question, including the insertion of a variable's
    // token.
    PendingVariable = false;
    UndoButton->setEnabled(true);
}

void TextPropertiesDialog::EditorKeyPress(forms::TObject*, char&) {
    // Runs on the key press, before the character goes in, so the first key replaces the
    // placeholder instead of adding to it.
    if (Editor->Text() == kPlaceholder) Editor->setText("");
}

void TextPropertiesDialog::EditorSelectionChange(forms::TObject*) {
    // The buttons are about to be set to match the text; the guard keeps the style and alignment
    // handlers from changing the text in turn.
    const Updating guard(updating_);
    // Cut and Copy need a selection, so a bare caret disables both.
    const bool selected = Editor->SelLength() > 0;
    CutButton->setEnabled(selected);
    CopyButton->setEnabled(selected);
    const forms::TFontStyles style = Editor->SelAttributes().Style();
    BoldButton->setDown((style & forms::fsBold) != 0);
    ItalicButton->setDown((style & forms::fsItalic) != 0);
    UnderlineButton->setDown((style & forms::fsUnderline) != 0);
    ToolButton4->setDown((style & forms::fsStrikeOut) != 0);
    UndoButton->setEnabled(true);
    // Pressing the matching button is enough, as the group releases the other two.
    switch (Editor->Paragraph().Alignment()) {
        case forms::TAlignment::taCenter:
            CenterAlign->setDown(true);
            break;
        case forms::TAlignment::taRightJustify:
            RightAlign->setDown(true);
            break;
        case forms::TAlignment::taLeftJustify:
            LeftAlign->setDown(true);
            break;
    }
}

// Measures on a canvas of its own, so neither the editor nor the target control is touched. The
// result is at least 10, which also covers an empty list and blank lines.
int widestLine(const forms::TFont& font, const std::vector<std::string>& lines) {
    forms::TCanvas measure;
    measure.Font = font;
    int widest = 10;
    for (const std::string& line : lines) widest = std::max(widest, measure.TextWidth(line));
    return widest;
}

}  // namespace paperwork
