/*
 * Edits one text of the report design: its content, font, alignment and position. prepareForCell
 * can first set the dialog up for a named cell; FormShow then resets the variable prompt, the
 * editing handlers format Editor live, Button1Click checks the input, and OKroutine writes the
 * result to report1's CurrentElement. PendingVariable marks a variable chosen but not added,
 * updating_ keeps handlers quiet while code sets the controls, and Label2's hidden caption sends
 * OKroutine down the cell path. OKroutine empties Editor on each of its paths, so the text must be
 * loaded again before the next showing.
 */
#include "paperwork/graphic/report6.h"

#include "forms/application.h"
#include "forms/canvas.h"
#include "forms/com_controls.h"
#include "forms/dialogs.h"
#include "forms/ext_controls.h"
#include "forms/handler.h"
#include "forms/layout.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "paperwork/graphic/report1.h"
#include "paperwork/graphic/report10.h"
#include "paperwork/graphic/shape_properties.h"
#include "paperwork/text/form13.h"
#include "rtl/numbers.h"
#include "windows/settings/form4.h"

#include <algorithm>
#include <cmath>

Treport6* report6 = nullptr;

namespace {

constexpr int kToolBarHeight = 29;
constexpr int kToolButtonHeight = 22;
constexpr int kWidth = 690;

// Sets a flag for as long as it lives, however the scope ends.
class Updating {
public:
    // The earlier value is restored, not plain false, so a guard inside another guard's scope does
    // not end the outer one: if EditorSelectionChange runs while BoldButtonClick holds its guard,
    // the flag stays true afterwards.
    explicit Updating(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
    ~Updating() { flag_ = was_; }
    Updating(const Updating&) = delete;
    Updating& operator=(const Updating&) = delete;

private:
    bool& flag_;
    bool was_;
};

// True for a text of dashes alone: "---" is one, "a-b" and the empty text are not.
bool isSeparator(const std::string& choice) {
    return !choice.empty() && choice.find_first_not_of('-') == std::string::npos;
}

}  // namespace

Treport6::Treport6(forms::TComponent* owner) : forms::TForm(owner, "Treport6", "report6") {
    setCaption("Text Properties");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    SetBounds(0, 0, kWidth, 420);
    // The toolbar comes first and wire() last: the starting texts and checks are set while no
    // handler is attached, so building the form cannot set off the editing code.
    buildToolbar();
    const forms::layout::Builder ui(*this);
    Editor = ui.place<forms::TRichEdit>(this, "Editor", 8, kToolBarHeight + 6, kWidth - 16, 140);
    Editor->setWordWrap(false);
    Editor->setScrollBars(forms::TScrollStyle::ssBoth);
    Editor->setHideSelection(false);
    Editor->setFormatMargins(6, 6);
    buildVariables();
    buildPosition();
    Button1 = ui.button(this, "Button1", "OK", kWidth - 168, 384, forms::layout::Builder::kButtonWidth);
    Button1->setDefault(true);
    Button2 = ui.button(this, "Button2", "Cancel", kWidth - 88, 384, forms::layout::Builder::kButtonWidth);
    Button2->setCancel(true);
    Button2->setModalResult(forms::mrCancel);
    // Label2 is invisible storage: prepareForCell puts the cell's name there, and an empty caption
    // means an ordinary text.
    Label1 = ui.label(this, "Label1", "", 8, 390, 100);
    Label1->setVisible(false);
    Label2 = ui.label(this, "Label2", "", 120, 390, 100);
    Label2->setVisible(false);
    ColorDialog1 = create<forms::TColorDialog>("ColorDialog1");
    wire();
}

// Without pictures the tool buttons show short captions; the hints say what they do.
void Treport6::buildToolbar() {
    const forms::layout::Builder ui(*this);
    StandardToolBar = ui.place<forms::TToolBar>(this, "StandardToolBar", 0, 0, kWidth, kToolBarHeight);
    StandardToolBar->setFlat(true);
    StandardToolBar->setShowHint(true);
    int left = 4;
    // Keeps the control's own size and moves left past it plus one pixel: a control 30 wide placed
    // at 4 puts the next one at 35.
    const auto advance = [&left](forms::TControl* c) {
        c->SetBounds(left, 2, c->Width(), c->Height());
        left += c->Width() + 1;
    };
    // The new button is stored in the member passed by reference, since the handlers compare
    // Sender with those members and set button states through them.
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
    // Grouping makes the three check buttons exclude one another, which OKroutine relies on: it
    // tests CenterAlign, then RightAlign, and takes left otherwise.
    for (forms::TToolButton* b : {LeftAlign, CenterAlign, RightAlign}) b->setGrouped(true);
    LeftAlign->setDown(true);
    left += 4;
    button(ToolButton3, "ToolButton3", "Variable", "Insert Variable", kPlain);
    // Cut and Copy wait for a selection, Undo for the first change.
    for (forms::TToolButton* b : {CutButton, CopyButton, UndoButton}) b->setEnabled(false);
}

void Treport6::buildVariables() {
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
    RadioButton2->setCaption(
        "Include Option and Value only if not \"No\", \"N.A.\", \"0\", \"0.0\",\"0.00\" or \"None\"");
    RadioButton3 = ui.place<forms::TRadioButton>(GroupBox3, "RadioButton3", 8, 90, 520, 17);
    RadioButton3->setCaption("Include Value only if run quantity is greater than 0");
}

void Treport6::buildPosition() {
    const forms::layout::Builder ui(*this);
    GroupBox2 = ui.group(this, "GroupBox2", "Position:", 8, 308, kWidth - 16, 64);
    Label4 = ui.label(GroupBox2, "Label4", "Left (In Screen Pixels):", 8, 28);
    Edit3 = ui.edit(GroupBox2, "Edit3", 136, 24, 60, "0");
    Label5 = ui.label(GroupBox2, "Label5", "Top (In Screen Pixels):", 240, 28);
    Edit4 = ui.edit(GroupBox2, "Edit4", 368, 24, 60, "0");
}

// Some handlers are shared: Sender tells BoldButtonClick and LeftAlignClick which button was
// pressed, while Button4 and ToolButton3 insert a variable the same way.
void Treport6::wire() {
    OnShow = forms::handler(this, &Treport6::FormShow);
    ComboBox3->OnChange = forms::handler(this, &Treport6::ComboBox3Change);
    for (forms::TRadioButton* r : {RadioButton1, RadioButton2, RadioButton3})
        r->OnClick = forms::handler(this, &Treport6::RadioButton1Click);
    Button4->OnClick = forms::handler(this, &Treport6::Button4Click);
    ToolButton3->OnClick = forms::handler(this, &Treport6::Button4Click);
    Button3->OnClick = forms::handler(this, &Treport6::Button3Click);
    Button1->OnClick = forms::handler(this, &Treport6::Button1Click);
    Edit3->OnChange = forms::handler(this, &Treport6::Edit3Change);
    Edit4->OnChange = forms::handler(this, &Treport6::Edit3Change);
    CutButton->OnClick = forms::handler(this, &Treport6::CutButtonClick);
    CopyButton->OnClick = forms::handler(this, &Treport6::CopyButtonClick);
    PasteButton->OnClick = forms::handler(this, &Treport6::PasteButtonClick);
    UndoButton->OnClick = forms::handler(this, &Treport6::UndoButtonClick);
    FontName->OnChange = forms::handler(this, &Treport6::FontNameChange);
    FontSize->OnChange = forms::handler(this, &Treport6::FontSizeChange);
    for (forms::TToolButton* b : {BoldButton, ItalicButton, UnderlineButton, ToolButton4})
        b->OnClick = forms::handler(this, &Treport6::BoldButtonClick);
    ToolButton1->OnClick = forms::handler(this, &Treport6::ToolButton1Click);
    for (forms::TToolButton* b : {LeftAlign, CenterAlign, RightAlign})
        b->OnClick = forms::handler(this, &Treport6::LeftAlignClick);
    Editor->OnChange = forms::handler(this, &Treport6::EditorChange);
    Editor->OnKeyPress = forms::handler(this, &Treport6::EditorKeyPress);
    Editor->OnSelectionChange = forms::handler(this, &Treport6::EditorSelectionChange);
}

// ---- Opening -------------------------------------------------------------------------------------

// A choice left by an earlier, cancelled use never asks the unadded-variable question here.
void Treport6::FormShow(forms::TObject*) {
    PendingVariable = false;
    ComboBox3->setText("Please Select...");
    const std::string font = FontName->Text();
    FontName->Items().Assign(paperwork::fontChoices(forms::Screen->Fonts(), Form4->ComboBox29->Text()));
    FontName->setText(font);
    {
        // Without the guard a size below 10, such as a cell's 8, could make FontSizeChange warn
        // and change it to 10 while the dialog opens.
        const Updating guard(updating_);
        FontSize->setText(std::to_string(Editor->Font().Size));
    }
    Editor->setFontName(FontName->Text());
    Editor->setFormatMargins(6, 6);
    // Existing text opens with the caret at its end: a selection from 0 with length 12 becomes
    // position 12 with nothing selected. The placeholder is left alone for the first key or
    // variable to replace.
    if (Editor->Text() != kPlaceholder) {
        Editor->SelectAll();
        Editor->select(Editor->SelStart() + Editor->SelLength(), 0);
    }
    RadioButton1->setChecked(true);
    // Cleared once more at the end, since setting the controls above may have run handlers that
    // raise it.
    PendingVariable = false;
}

// Loads a cell's text with its position and formatting closed to the user: the toolbar is hidden
// and the position group disabled. The name must not be empty, or OKroutine would treat the cell
// as a free text and also move and resize it.
void Treport6::prepareForCell(const std::string& cellName, const forms::TRichEdit& cell, const forms::TFont& font,
                              bool leftAligned) {
    Label2->setCaption(cellName);
    StandardToolBar->setVisible(false);
    for (forms::TControl* c : std::initializer_list<forms::TControl*>{GroupBox2, Label4, Label5, Edit3, Edit4})
        c->setEnabled(false);
    // "0" keeps the fields valid for Button1Click, which checks them even when they are disabled.
    Edit3->setText("0");
    Edit4->setText("0");
    Editor->setFont(font);
    Editor->setText(cell.Text());
    // The attributes act on the selection, so the whole text is selected first and the selection
    // dropped after the alignment is set.
    Editor->SelectAll();
    Editor->SelAttributes().setName(font.Name);
    Editor->SelAttributes().setSize(font.Size);
    Editor->SelAttributes().setStyle(font.Style);
    Editor->SelAttributes().setColor(font.Color);
    // BoldButtonClick toggles against this set, so it has to start from the cell's style.
    StyleToggles = font.Style;
    (leftAligned ? LeftAlign : RightAlign)->setDown(true);
    Editor->Paragraph().setAlignment(leftAligned ? forms::TAlignment::taLeftJustify
                                                 : forms::TAlignment::taRightJustify);
    Editor->select(0, 0);
    FontName->setText(font.Name);
    // Held to the end of the method, so that a small cell font, say 8, is shown as it is and not
    // raised to 10.
    const Updating guard(updating_);
    FontSize->setText(std::to_string(font.Size));
}

// ---- The variable group --------------------------------------------------------------------------

void Treport6::ComboBox3Change(forms::TObject*) {
    PendingVariable = true;
    Form13->ComboBox1->setText(ComboBox3->Text());
}

void Treport6::RadioButton1Click(forms::TObject*) { PendingVariable = false; }

// The token of a name the builder does not know is empty and nothing is inserted; the list's text
// then tells the user to choose.
void Treport6::Button4Click(forms::TObject*) {
    PendingVariable = false;
    // The placeholder goes first, or the variable would be added to it as if it were the user's
    // text.
    if (Editor->Text() == kPlaceholder) Editor->setText("");
    Form13->ComboBox1->setText(ComboBox3->Text());
    Form13->cconv();
    const std::string choice = ComboBox3->Text();
    // A typed name outside the list fails the IndexOf test. A divider such as "-----" may itself
    // be an entry of the list, so it needs a test of its own.
    if (choice == "Please Select..." || ComboBox3->Items().IndexOf(choice) < 0 || isSeparator(choice))
        forms::MessageDlg("Please select a Variable", forms::TMsgDlgType::mtError, forms::mbOK);
    PendingVariable = false;
}

void Treport6::Button3Click(forms::TObject*) { report10->ShowModal(); }

void Treport6::Edit3Change(forms::TObject*) { PendingVariable = false; }

// ---- OK ------------------------------------------------------------------------------------------

void Treport6::Button1Click(forms::TObject*) {
    // The question comes before the checks; any answer but Yes keeps the dialog open and puts the
    // focus on the button that adds the variable.
    if (PendingVariable &&
        forms::MessageDlg("You have selected a variable, but not clicked on the \"Add Variable button\". Do you "
                          "want to save the current text without this variable?",
                          forms::TMsgDlgType::mtConfirmation, forms::mbYesNo) != forms::mrYes) {
        Button4->SetFocus();
        return;
    }
    // A disabled or hidden control cannot take the focus, which is the state of the size box and
    // position fields after prepareForCell, so CanFocus is asked first.
    const auto fail = [](const char* message, forms::TWinControl* focus) {
        forms::MessageDlg(message, forms::TMsgDlgType::mtError, forms::mbOK);
        if (focus->CanFocus()) focus->SetFocus();
    };
    // Filled by the conversions and not read: just their success matters here.
    int value = 0;
    if (Editor->Text() == kPlaceholder) return fail("Please enter some text", Editor);
    if (!rtl::TryStrToInt(FontSize->Text(), value)) return fail("Invalid Font Size", FontSize);
    if (!rtl::TryStrToInt(Edit3->Text(), value)) return fail("Invalid Left Position", Edit3);
    if (!rtl::TryStrToInt(Edit4->Text(), value)) return fail("Invalid Top Position", Edit4);
    setModalResult(forms::mrOk);
}

// Applies the dialog to the current text in one of two ways. A named cell takes just the text and
// an alignment by its column; a free text also takes the font, a new size and a position in the
// active section. It expects Button1Click's checks to have passed.
void Treport6::OKroutine() {
    auto* text = dynamic_cast<forms::TRichEdit*>(report1 ? report1->CurrentElement : nullptr);
    if (!text) {
        Editor->setText("");
        return;
    }
    if (!Label2->Caption().empty()) {
        text->setText(Editor->Text());
        text->SelectAll();
        // The cell's name decides here, not the leftAligned given to prepareForCell: "richedit5"
        // goes left, "richedit6" right.
        text->Paragraph().setAlignment(paperwork::isFirstColumnCell(Label2->Caption())
                                           ? forms::TAlignment::taLeftJustify
                                           : forms::TAlignment::taRightJustify);
        text->select(0, 0);
        Editor->setText("");
        return;
    }
    int size = 10;
    rtl::TryStrToInt(FontSize->Text(), size);
    const std::vector<std::string> lines = Editor->Lines().items();
    // Five percent is added to the widest line and the fraction dropped: 205 pixels give 215.25,
    // so m is 215 and the box later becomes 230 wide.
    const int m = static_cast<int>(std::trunc(paperwork::widestLine({FontName->Text(), size, 0, {}}, lines) * 1.05));
    forms::TFont font = Editor->Font();
    font.Name = FontName->Text();
    font.Size = size;
    text->setFont(font);
    // Read before the text changes, as the calls below may resize the control; the shifts further
    // down need the old width.
    const int width0 = text->Width();
    if (text->Text() == Editor->Text())
        report1->fitText(*text);
    else
        text->setText(Editor->Text());

    // A reference into the designer's own record: the tests on it see the old alignment until the
    // new one is stored through it below.
    std::string& alignment = report1->alignmentOf(*text);
    const forms::TControl& origin =
        *report1->Sections[static_cast<std::size_t>(report1->activeSectionIndex())].Shapeend;
    int x = 0;
    int y = 0;
    rtl::TryStrToInt(Edit3->Text(), x);
    rtl::TryStrToInt(Edit4->Text(), y);
    const int w = text->Width();
    // The entered Left is the anchor of the old alignment: left edge, middle or right edge. With
    // "right", x 300, origin.Left() 280 and w 100, the left edge is 300 - 100 = 200.
    int left = x + origin.Left() - 280;
    if (alignment == "centre") left -= w / 2;
    if (alignment == "right") left -= w;
    text->setTop(y + origin.Top() - 1180);

    const forms::TAlignment chosen = CenterAlign->Down()  ? forms::TAlignment::taCenter
                                     : RightAlign->Down() ? forms::TAlignment::taRightJustify
                                                          : forms::TAlignment::taLeftJustify;
    text->SelectAll();
    text->Paragraph().setAlignment(chosen);
    text->select(0, 0);
    alignment = chosen == forms::TAlignment::taCenter         ? "centre"
                : chosen == forms::TAlignment::taRightJustify ? "right"
                                                              : "left";
    const int width = m + 15;
    // The change in width is taken up according to the new alignment. For "right", width0 100,
    // left 200 and width 130 give 170, so the right edge stays at 300; "centre" would give 185.
    if (alignment == "centre") left += (width0 - width) / 2;
    if (alignment == "right") left = width0 + left - width;
    // The height grows with the line count: 3 lines at size 11 give 33 * 1.7 + 5 = 61.1, cut to
    // 61.
    const int height = static_cast<int>(std::trunc(text->Lines().Count() * size * 1.7 + 5));
    text->SetBounds(left, text->Top(), width, height);
    Editor->setText("");
    // A text opened under this caption is picked up for dragging at once; under another caption it
    // stays where SetBounds put it.
    if (Caption() == "Insert Text/Variable") text->BeginDrag(true);
}

// ---- Toolbar and editor --------------------------------------------------------------------------

template <class Apply>
void Treport6::applyToText(Apply&& apply) {
    // Selecting the whole text loses the user's selection, so it is noted and put back. The second
    // apply sets the attributes there too, which with nothing selected is the caret, where new
    // typing takes them. apply thus runs twice and must give the same result when repeated.
    const int start = Editor->SelStart();
    const int length = Editor->SelLength();
    Editor->SelectAll();
    apply(Editor->SelAttributes());
    Editor->select(start, length);
    apply(Editor->SelAttributes());
}

void Treport6::CutButtonClick(forms::TObject*) {
    PendingVariable = false;
    Editor->CutToClipboard();
}

void Treport6::CopyButtonClick(forms::TObject*) {
    PendingVariable = false;
    Editor->CopyToClipboard();
}

void Treport6::PasteButtonClick(forms::TObject*) { Editor->PasteFromClipboard(); }
void Treport6::UndoButtonClick(forms::TObject*) { Editor->Undo(); }

// A typed name that is none of the list's entries changes nothing.
void Treport6::FontNameChange(forms::TObject*) {
    const std::string name = FontName->Text();
    if (updating_ || FontName->Items().IndexOf(name) < 0) return;
    Editor->setFontName(name);
    Label1->setFontName(name);
    applyToText([&name](forms::TTextAttributes& a) { a.setName(name); });
}

// While the box holds no whole number nothing changes; the OK check reports it.
void Treport6::FontSizeChange(forms::TObject*) {
    int size = 0;
    if (updating_ || !rtl::TryStrToInt(FontSize->Text(), size)) return;
    // A size of 8 is told and replaced by 10; the return keeps the 8 itself from reaching the
    // text.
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

void Treport6::BoldButtonClick(forms::TObject* Sender) {
    if (updating_) return;
    auto* button = dynamic_cast<forms::TToolButton*>(Sender);
    const forms::TFontStyles style = button == BoldButton        ? forms::fsBold
                                     : button == ItalicButton    ? forms::fsItalic
                                     : button == UnderlineButton ? forms::fsUnderline
                                                                 : forms::fsStrikeOut;
    // StyleToggles decides here, not the button's pressed state, which EditorSelectionChange also
    // moves with the caret. With bold and italic set, a click on Bold clears bold and leaves
    // italic.
    const bool on = (StyleToggles & style) == 0;
    StyleToggles = on ? (StyleToggles | style) : (StyleToggles & ~style);
    Editor->setFontStyle(on ? (Editor->Font().Style | style) : (Editor->Font().Style & ~style));
    // The style goes to the whole text, and unlike in applyToText the selection is left covering
    // it.
    Editor->SelectAll();
    Editor->SelAttributes().setStyle(on ? (Editor->SelAttributes().Style() | style)
                                        : (Editor->SelAttributes().Style() & ~style));
    // The button is set last, as selecting the text can run EditorSelectionChange, which sets it
    // by the selection.
    const Updating guard(updating_);
    button->setDown(on);
}

void Treport6::ToolButton1Click(forms::TObject*) {
    PendingVariable = false;
    if (!ColorDialog1->Execute()) return;
    Editor->setFontColor(ColorDialog1->Color);
    const forms::TColor colour = ColorDialog1->Color;
    applyToText([colour](forms::TTextAttributes& a) { a.setColor(colour); });
}

void Treport6::LeftAlignClick(forms::TObject* Sender) {
    PendingVariable = false;
    if (updating_) return;
    const forms::TAlignment alignment = Sender == CenterAlign  ? forms::TAlignment::taCenter
                                        : Sender == RightAlign ? forms::TAlignment::taRightJustify
                                                               : forms::TAlignment::taLeftJustify;
    // Alignment belongs to paragraphs, so the whole text is selected to reach them; afterwards the
    // caret stands at the start.
    Editor->SelectAll();
    Editor->Paragraph().setAlignment(alignment);
    Editor->select(Editor->SelStart(), 0);
    const Updating guard(updating_);
    (Sender == CenterAlign ? CenterAlign : Sender == RightAlign ? RightAlign : LeftAlign)->setDown(true);
}

// After an edit OK no longer asks about a variable chosen earlier, and Undo has something to take
// back.
void Treport6::EditorChange(forms::TObject*) {
    PendingVariable = false;
    UndoButton->setEnabled(true);
}

void Treport6::EditorKeyPress(forms::TObject*, char&) {
    // The key press arrives before its character is inserted, so the first character typed
    // replaces the placeholder.
    if (Editor->Text() == kPlaceholder) Editor->setText("");
}

void Treport6::EditorSelectionChange(forms::TObject*) {
    // Setting the buttons from code must not count as clicks: without the guard their handlers
    // could restyle or realign the whole text as the caret moves.
    const Updating guard(updating_);
    const bool selected = Editor->SelLength() > 0;
    CutButton->setEnabled(selected);
    CopyButton->setEnabled(selected);
    const forms::TFontStyles style = Editor->SelAttributes().Style();
    BoldButton->setDown((style & forms::fsBold) != 0);
    ItalicButton->setDown((style & forms::fsItalic) != 0);
    UnderlineButton->setDown((style & forms::fsUnderline) != 0);
    ToolButton4->setDown((style & forms::fsStrikeOut) != 0);
    UndoButton->setEnabled(true);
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

namespace paperwork {

// The result is at least 10, also for an empty list; OKroutine then gets m = 10 and a box 25 wide.
int widestLine(const forms::TFont& font, const std::vector<std::string>& lines) {
    forms::TCanvas measure;
    measure.Font = font;
    int widest = 10;
    for (const std::string& line : lines) widest = std::max(widest, measure.TextWidth(line));
    return widest;
}

// Names compare whole and without regard to case: "RichEdit29" is found, "RichEdit2" is not.
bool isFirstColumnCell(const std::string& cellName) {
    static const char* const kFirstColumn[] = {"richedit1",  "richedit29", "richedit9",  "richedit13",
                                               "richedit17", "richedit21", "richedit25", "richedit5"};
    std::string name = cellName;
    // Taken as unsigned char because tolower is undefined for most negative values, which a plain
    // char can hold for non-ASCII bytes.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return std::find(std::begin(kFirstColumn), std::end(kFirstColumn), name) != std::end(kFirstColumn);
}

}  // namespace paperwork
