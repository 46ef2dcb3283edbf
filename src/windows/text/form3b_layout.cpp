// The text report editor's controls: the name row, the three band pages with their tool bars and
// context menus, and the buttons.
#include "windows/text/form3b.h"

#include "forms/com_controls.h"
#include "forms/handler.h"
#include "forms/layout.h"
#include "forms/menus.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"

namespace {

// The sizes build on each other: the editor is 760 - 16 = 744 wide and 420 - 29 - 40 = 351 high.
// With its top at 29 + 4 = 33 it ends at 384, which leaves 36 of the page control's 420 for the
// tabs, the borders and a margin. A change to the tool bar or page height therefore resizes the
// editors and moves the bottom buttons with it.
constexpr int kToolBarHeight = 29;
constexpr int kToolButtonHeight = 22;
constexpr int kPagesTop = 68;
constexpr int kPagesWidth = 760;
constexpr int kPagesHeight = 420;
constexpr int kEditorWidth = kPagesWidth - 16;
constexpr int kEditorHeight = kPagesHeight - kToolBarHeight - 40;

// A tool button to build, with a pointer to the member that will hold it. buildBand stores the new
// button through that pointer and wireBand reads it back through the same one, so one table serves
// both passes.
struct ButtonRow {
    forms::TToolButton* TForm3b::*member;
    const char* name;
    const char* caption;
    const char* hint;
};

// The context menu's counterpart of ButtonRow, without a hint.
struct MenuRow {
    forms::TMenuItem* TForm3b::*member;
    const char* name;
    const char* caption;
};

}  // namespace

// One band page: its sheet, editor, tool bar and context menu, by member and name. The tool bar
// runs left to right in the order of the rows.
struct TForm3b::BandParts {
    // buildBand reads this member as the parent of the tool bar and the editor and does not fill
    // it, so the sheet must exist first. The other member pointers of the row are filled by
    // buildBand.
    forms::TTabSheet* TForm3b::*sheet;
    const char* sheetName;
    const char* caption;
    forms::TToolBar* TForm3b::*bar;
    const char* barName;
    forms::TRichEdit* TForm3b::*editor;
    const char* editorName;
    forms::TComboBox* TForm3b::*fontName;
    const char* fontNameName;
    forms::TEdit* TForm3b::*fontSize;
    const char* fontSizeName;
    forms::TUpDown* TForm3b::*upDown;
    const char* upDownName;
    // Cut, Copy, Undo, Paste.
    std::array<ButtonRow, 4> editing;
    // Bold, Italic, Underline, Align Left, Center, Align Right, Bullets, Insert Table Element,
    // Insert Variable.
    std::array<ButtonRow, 9> formatting;
    forms::TPopupMenu* TForm3b::*popup;
    const char* popupName;
    // Clear, Cut, Copy, Paste.
    std::array<MenuRow, 4> menu;
};

namespace {

using F = TForm3b;

// A row's index is its band number: 0 Header, 1 Individual Jobs, 2 Footer. buildNameRow passes
// that index on to buildBand, which records it for the band's controls. Inside a row the positions
// matter too, since buildBand picks style and tag, and wireBand the handler, by position: swapping
// Cut and Copy here would leave each button running the other's command.
const TForm3b::BandParts kBands[] = {
    {&F::TabSheet1,
     "TabSheet1",
     "Header",
     &F::ToolBar1,
     "ToolBar1",
     &F::Editor,
     "Editor",
     &F::FontName,
     "FontName",
     &F::FontSize,
     "FontSize",
     &F::UpDown1,
     "UpDown1",
     {{{&F::CutButton, "CutButton", "Cut", "Cut Selected Item"},
       {&F::CopyButton, "CopyButton", "Copy", "Copy Selected Item to Clipboard"},
       {&F::UndoButton, "UndoButton", "Undo", "Undo the Last Action"},
       {&F::PasteButton, "PasteButton", "Paste", "Paste Contents of Clipboard"}}},
     {{{&F::BoldButton, "BoldButton", "B", "Bold"},
       {&F::ItalicButton, "ItalicButton", "I", "Italic"},
       {&F::UnderlineButton, "UnderlineButton", "U", "Underline"},
       {&F::LeftAlign, "LeftAlign", "Left", "Align Left"},
       {&F::CenterAlign, "CenterAlign", "Center", "Center"},
       {&F::RightAlign, "RightAlign", "Right", "Align Right"},
       {&F::BulletsButton, "BulletsButton", "Bullets", "Bullets"},
       {&F::ToolButton18, "ToolButton18", "Table", "Insert Table Element"},
       {&F::ToolButton3, "ToolButton3", "Variable", "Insert Variable"}}},
     &F::PopupMenu1,
     "PopupMenu1",
     {{{&F::Delete1, "Delete1", "Clear"},
       {&F::CutToClipboard1, "CutToClipboard1", "Cut To Clipboard"},
       {&F::CopyToClipboard1, "CopyToClipboard1", "Copy To Clipboard"},
       {&F::PasteFromClipboard1, "PasteFromClipboard1", "Paste From Clipboard"}}}},
    {&F::TabSheet2,
     "TabSheet2",
     "Individual Jobs",
     &F::ToolBar2,
     "ToolBar2",
     &F::Editor1,
     "Editor1",
     &F::FontName1,
     "FontName1",
     &F::FontSize1,
     "FontSize1",
     &F::UpDown2,
     "UpDown2",
     {{{&F::ToolButton4, "ToolButton4", "Cut", "Cut Selected Item"},
       {&F::ToolButton5, "ToolButton5", "Copy", "Copy Selected Item to Clipboard"},
       {&F::ToolButton6, "ToolButton6", "Undo", "Undo the Last Action"},
       {&F::ToolButton7, "ToolButton7", "Paste", "Paste Contents of Clipboard"}}},
     {{{&F::BoldButton1, "BoldButton1", "B", "Bold"},
       {&F::ItalicButton1, "ItalicButton1", "I", "Italic"},
       {&F::UnderlineButton1, "UnderlineButton1", "U", "Underline"},
       {&F::LeftAlign1, "LeftAlign1", "Left", "Align Left"},
       {&F::CenterAlign1, "CenterAlign1", "Center", "Center"},
       {&F::RightAlign1, "RightAlign1", "Right", "Align Right"},
       {&F::BulletsButton1, "BulletsButton1", "Bullets", "Bullets"},
       {&F::ToolButton19, "ToolButton19", "Table", "Insert Table Element"},
       {&F::ToolButton25, "ToolButton25", "Variable", "Insert Variable"}}},
     &F::PopupMenu2,
     "PopupMenu2",
     {{{&F::Clear1, "Clear1", "Clear"},
       {&F::CuttoClipboard2, "CuttoClipboard2", "Cut To Clipboard"},
       {&F::CopytoClipboard2, "CopytoClipboard2", "Copy To Clipboard"},
       {&F::PastetoClipboard1, "PastetoClipboard1", "Paste To Clipboard"}}}},
    {&F::TabSheet3,
     "TabSheet3",
     "Footer",
     &F::ToolBar3,
     "ToolBar3",
     &F::Editor2,
     "Editor2",
     &F::FontName2,
     "FontName2",
     &F::FontSize2,
     "FontSize2",
     &F::UpDown3,
     "UpDown3",
     {{{&F::ToolButton26, "ToolButton26", "Cut", "Cut Selected Item"},
       {&F::ToolButton27, "ToolButton27", "Copy", "Copy Selected Item to Clipboard"},
       {&F::ToolButton28, "ToolButton28", "Undo", "Undo Last Action"},
       {&F::ToolButton29, "ToolButton29", "Paste", "Paste from Clipboard"}}},
     {{{&F::BoldButton2, "BoldButton2", "B", "Bold"},
       {&F::ItalicButton2, "ItalicButton2", "I", "Italic"},
       {&F::UnderlineButton2, "UnderlineButton2", "U", "Underline"},
       {&F::LeftAlign2, "LeftAlign2", "Left", "Align Left"},
       {&F::CenterAlign2, "CenterAlign2", "Center", "Center"},
       {&F::RightAlign2, "RightAlign2", "Right", "Align Right"},
       {&F::BulletsButton2, "BulletsButton2", "Bullets", "Bullets"},
       {&F::ToolButton21, "ToolButton21", "Table", "Insert Table Element"},
       {&F::ToolButton43, "ToolButton43", "Variable", "Insert Variable"}}},
     &F::PopupMenu3,
     "PopupMenu3",
     {{{&F::Clear2, "Clear2", "Clear"},
       {&F::Cut1, "Cut1", "Cut To Clipboard"},
       {&F::CopytoClipboard3, "CopytoClipboard3", "Copy To Clipboard"},
       {&F::PastetoClipboard2, "PastetoClipboard2", "Paste To Clipboard"}}}},
};

}  // namespace

// Builds from the top down: the name and type fields, then the page control with its sheets, and
// last the bands, whose controls are placed on those sheets.
void TForm3b::buildNameRow() {
    const forms::layout::Builder ui(*this);
    Label1 = ui.label(this, "Label1", "Name of Report*:", 8, 12);
    Edit1 = ui.edit(this, "Edit1", 112, 8, 260);
    Label2 = ui.label(this, "Label2", "Variable Type:", 8, 40);
    // These three texts must stay the same as the constants in form3b_commands.cpp. typeChosen
    // compares the box's text with the prompt, so a prompt spelled differently here would count as
    // a chosen type, and the two entries decide which variable list and which preview notes are
    // used.
    ComboBox1 =
        ui.combo(this, "ComboBox1", 112, 36, 260, {"Use Quote Variables", "Use Job Variables"}, "Please Select...");
    // The prompt is not one of the list's entries, so the box needs a style that can show text
    // from outside its list.
    ComboBox1->setStyle(forms::TComboBoxStyle::csDropDown);
    PageControl1 = ui.place<forms::TPageControl>(this, "PageControl1", 8, kPagesTop, kPagesWidth, kPagesHeight);
    // The sheets are created in band order, so that page and band numbers agree, and before the
    // loop below, because buildBand uses each one as a parent.
    forms::layout::addPages(*this, PageControl1,
                            {{TabSheet1, kBands[0].sheetName, kBands[0].caption},
                             {TabSheet2, kBands[1].sheetName, kBands[1].caption},
                             {TabSheet3, kBands[2].sheetName, kBands[2].caption}});
    for (int band = 0; band < 3; ++band) buildBand(kBands[band], band);
}

// Without pictures the tool buttons show short captions; the hints say what they do.
void TForm3b::buildBand(const BandParts& parts, int band) {
    const forms::layout::Builder ui(*this);
    forms::TTabSheet* sheet = this->*parts.sheet;
    forms::TToolBar* bar = ui.place<forms::TToolBar>(sheet, parts.barName, 0, 0, kPagesWidth - 8, kToolBarHeight);
    this->*parts.bar = bar;
    bar->setAlign(forms::TAlign::alTop);
    bar->setFlat(true);
    bar->setShowHint(true);
    // The x position for the next control on the bar. It grows with each control placed, so the
    // order of the calls below is the order on screen.
    int left = 4;
    // Moves a control to the running position, keeps its size and leaves one pixel after it. The
    // first control sits at 4; were it 40 wide, the next would start at 4 + 40 + 1 = 45.
    auto advance = [&left](forms::TControl* c) {
        c->SetBounds(left, 2, c->Width(), c->Height());
        left += c->Width() + 1;
    };
    // Creates one tool button as wide as its caption plus 10, stores it in its member and places
    // it. It returns the button so that the alignment buttons can be grouped afterwards.
    auto addButton = [&](const ButtonRow& r, forms::TToolButtonStyle style, int tag) {
        auto* b = ui.place<forms::TToolButton>(bar, r.name, 0, 0, forms::layout::Builder::captionWidth(r.caption) + 10,
                                               kToolButtonHeight);
        b->setCaption(r.caption);
        b->setHint(r.hint);
        b->setShowHint(true);
        b->setStyle(style);
        b->setTag(tag);
        this->*r.member = b;
        // wireBand gives the three bands the same handlers, so the control itself does not tell by
        // its handler which band it serves; this entry records it.
        bandOfControl_[b] = band;
        advance(b);
        return b;
    };
    for (const ButtonRow& r : parts.editing) addButton(r, forms::TToolButtonStyle::tbsButton, 0);

    // The list is built without entries; FormShow calls listFonts for the band at each showing.
    auto* fontName = ui.combo(bar, parts.fontNameName, 0, 0, 150);
    fontName->setStyle(forms::TComboBoxStyle::csDropDown);
    fontName->setDropDownCount(10);
    fontName->setHint("Font Name");
    advance(fontName);
    auto* fontSize = ui.edit(bar, parts.fontSizeName, 0, 0, 32, "0");
    fontSize->setHint("Font Size");
    advance(fontSize);
    auto* upDown = ui.place<forms::TUpDown>(bar, parts.upDownName, 0, 0, 16, forms::layout::Builder::kFieldHeight);
    upDown->setMin(0);
    upDown->setMax(100);
    // Ties the arrows to the size field, so that they step the number in it between 0 and 100.
    upDown->setAssociate(fontSize);
    advance(upDown);
    // Widens the gap before the formatting buttons from 1 to 5 pixels.
    left += 4;
    this->*parts.fontName = fontName;
    this->*parts.fontSize = fontSize;
    this->*parts.upDown = upDown;
    // The name and size fields have change handlers of their own and so need a band entry. The
    // up-down has neither handler nor entry, as it acts through the size field.
    bandOfControl_[fontName] = band;
    bandOfControl_[fontSize] = band;

    // Bold, Italic and Underline are check buttons; the alignment buttons one group whose tags
    // are their alignments (0 left, 1 right, 2 centre).
    constexpr auto kCheck = forms::TToolButtonStyle::tbsCheck;
    for (int i = 0; i < 3; ++i) addButton(parts.formatting[static_cast<std::size_t>(i)], kCheck, 0);
    // The rows run Left, Center, Right, while the tags follow the alignment values, so the numbers
    // are not in sequence: row 3 gets 0, row 4 (Center) gets 2 and row 5 (Right) gets 1.
    // Reordering the rows means reordering these as well.
    const int alignTags[] = {0, 2, 1};
    for (int i = 0; i < 3; ++i)
        addButton(parts.formatting[static_cast<std::size_t>(3 + i)], kCheck, alignTags[i])->setGrouped(true);
    // Bullets stays down like the alignment buttons but is left out of their group, so that it can
    // be switched on together with an alignment.
    addButton(parts.formatting[6], kCheck, 0);
    // Insert Table Element and Insert Variable start an action and have no state to show, so they
    // are plain push buttons.
    addButton(parts.formatting[7], forms::TToolButtonStyle::tbsButton, 0);
    addButton(parts.formatting[8], forms::TToolButtonStyle::tbsButton, 0);

    auto* editor =
        ui.place<forms::TRichEdit>(sheet, parts.editorName, 4, kToolBarHeight + 4, kEditorWidth, kEditorHeight);
    // Lines are not broken at the window's edge, so a long line runs on to the right and needs the
    // horizontal scroll bar as well as the vertical one.
    editor->setWordWrap(false);
    editor->setScrollBars(forms::TScrollStyle::ssBoth);
    // Keeps the selected text marked while the focus is in the font name or size field, so the
    // user still sees what a change there applies to.
    editor->setHideSelection(false);
    this->*parts.editor = editor;
    bandOfControl_[editor] = band;

    // The menu is built per band, and its items go in the order of the rows, which wireBand relies
    // on when it attaches the handlers by index.
    auto* popup = create<forms::TPopupMenu>(parts.popupName);
    for (const MenuRow& r : parts.menu) {
        auto* m = create<forms::TMenuItem>(r.name);
        m->setCaption(r.caption);
        popup->Items()->Add(m);
        this->*r.member = m;
        // Cut, Copy and Paste run the same handlers from the menu as from the tool bar, so the
        // menu items need a band entry just as the buttons do.
        bandOfControl_[m] = band;
    }
    this->*parts.popup = popup;
    editor->setPopupMenu(popup);
}

// Lays the buttons out from the right edge of the pages, 8 + 760 = 768, with 8 pixels between
// them: Cancel ends at that edge, OK lies one button further left and Preview two. Their top is 68
// + 420 + 8 = 496, so they follow the page control when its size changes.
void TForm3b::buildButtons() {
    const forms::layout::Builder ui(*this);
    const int top = kPagesTop + kPagesHeight + 8;
    const int right = 8 + kPagesWidth;
    Label3 = ui.label(this, "Label3", "* Mandatory Fields", 8, top + 4);
    Button4 = ui.button(this, "Button4", "Preview...", right - 3 * forms::layout::Builder::kButtonWidth - 16, top);
    Button1 = ui.button(this, "Button1", "OK", right - 2 * forms::layout::Builder::kButtonWidth - 8, top);
    // Enter presses OK. The button is given no modal result here, because Button1Click sets the
    // window's result itself, after the checks and the save; a fixed one would not wait for them.
    Button1->setDefault(true);
    Button2 = ui.button(this, "Button2", "Cancel", right - forms::layout::Builder::kButtonWidth, top);
    // Cancel needs no click handler: its modal result closes the window without going through
    // OKroutine. Escape presses it too.
    Button2->setModalResult(forms::mrCancel);
    Button2->setCancel(true);
}

// Attaches the shared handlers to one band's controls. It follows the member pointers that
// buildBand filled, so the band must have been built before; a member still null would be
// dereferenced here.
void TForm3b::wireBand(const BandParts& parts) {
    // Turns a row's member pointer into the button it holds and sets its click handler.
    const auto click = [this](forms::TToolButton* TForm3b::*member, void (TForm3b::*h)(forms::TObject*)) {
        (this->*member)->OnClick = forms::handler(this, h);
    };
    click(parts.editing[0].member, &TForm3b::CutClick);
    click(parts.editing[1].member, &TForm3b::CopyClick);
    click(parts.editing[2].member, &TForm3b::UndoClick);
    click(parts.editing[3].member, &TForm3b::PasteClick);
    // One handler serves Bold, Italic and Underline, and the next line's handler the three
    // alignment buttons, which differ by their tags.
    for (int i = 0; i < 3; ++i) click(parts.formatting[static_cast<std::size_t>(i)].member, &TForm3b::StyleButtonClick);
    for (int i = 3; i < 6; ++i) click(parts.formatting[static_cast<std::size_t>(i)].member, &TForm3b::AlignButtonClick);
    click(parts.formatting[6].member, &TForm3b::BulletsButtonClick);
    // Row 8, Insert Variable, is skipped on purpose: its handler differs from band to band, so
    // wire attaches it by name.
    click(parts.formatting[7].member, &TForm3b::TableElementClick);
    (this->*parts.fontName)->OnChange = forms::handler(this, &TForm3b::FontNameChange);
    (this->*parts.fontSize)->OnChange = forms::handler(this, &TForm3b::FontSizeChange);
    (this->*parts.editor)->OnSelectionChange = forms::handler(this, &TForm3b::EditorSelectionChange);
    (this->*parts.editor)->OnChange = forms::handler(this, &TForm3b::EditorChange);
    (this->*parts.menu[0].member)->OnClick = forms::handler(this, &TForm3b::ClearClick);
    (this->*parts.menu[1].member)->OnClick = forms::handler(this, &TForm3b::CutClick);
    (this->*parts.menu[2].member)->OnClick = forms::handler(this, &TForm3b::CopyClick);
    (this->*parts.menu[3].member)->OnClick = forms::handler(this, &TForm3b::PasteClick);
}

// Runs after the controls have been built, since it dereferences their members.
void TForm3b::wire() {
    OnShow = forms::handler(this, &TForm3b::FormShow);
    OnPaint = forms::handler(this, &TForm3b::FormPaint);
    Edit1->OnChange = forms::handler(this, &TForm3b::Edit1Change);
    PageControl1->OnChange = forms::handler(this, &TForm3b::PageControl1Change);
    Button1->OnClick = forms::handler(this, &TForm3b::Button1Click);
    Button4->OnClick = forms::handler(this, &TForm3b::Button4Click);
    for (const BandParts& parts : kBands) wireBand(parts);
    // The three Insert Variable handlers set different insert targets before Form13 opens. The
    // Header's and the Footer's share variableset1, while the Individual Jobs' picks its list by
    // the chosen variable type.
    ToolButton3->OnClick = forms::handler(this, &TForm3b::ToolButton3Click);
    ToolButton25->OnClick = forms::handler(this, &TForm3b::ToolButton25Click);
    ToolButton43->OnClick = forms::handler(this, &TForm3b::ToolButton43Click);
}
