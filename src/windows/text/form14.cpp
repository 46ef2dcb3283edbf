/*
 * Builds the report window in a fixed order: document view, tool bar, lower buttons with pop-up
 * and dialogs, status line, then the RichToolbar helper, and the event handlers last. The order
 * matters because later steps use pointers set by earlier ones: the pop-up is attached to
 * RichEdit1, the helper receives the finished buttons, and wire dereferences the controls.
 * Commands reach the document through the form's handlers, many of which only pass the click on to
 * toolbar_.
 */
#include "windows/text/form14.h"

#include "forms/com_controls.h"
#include "forms/dialogs.h"
#include "forms/handler.h"
#include "forms/layout.h"
#include "forms/menus.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "paperwork/text/rich_toolbar.h"

// Null until the creator of the window assigns it; the constructor does not set it.
TForm14* Form14 = nullptr;

namespace {

constexpr int kToolBarHeight = 29;
constexpr int kToolButtonHeight = 22;
// The document starts 4 pixels below the tool bar, at 29 + 4 = 33. The lower button row is
// computed from this value too, so a taller bar moves both down.
constexpr int kDocumentTop = kToolBarHeight + 4;
constexpr int kDocumentWidth = 831;
constexpr int kDocumentHeight = 600;

}  // namespace

TForm14::TForm14(forms::TComponent* owner) : forms::TForm(owner, "TForm14", "Form14") {
    setCaption("View/Edit Report");
    SetBounds(0, 0, 855, 740);
    const forms::layout::Builder ui(*this);
    // Must exist before buildButtons runs, which hangs the pop-up menu on it.
    RichEdit1 = ui.place<forms::TRichEdit>(this, "RichEdit1", 8, kDocumentTop, kDocumentWidth, kDocumentHeight);
    // Long lines run on past the right edge, hence the horizontal scroll bar as well as the
    // vertical one.
    RichEdit1->setWordWrap(false);
    RichEdit1->setScrollBars(forms::TScrollStyle::ssBoth);
    // Keeps the selection visible while the focus is in the font name or size box, so the user
    // still sees what a font change applies to.
    RichEdit1->setHideSelection(false);
    buildToolBar();
    buildButtons();
    StatusBar1 = ui.place<forms::TStatusBar>(this, "StatusBar1", 0, 692, 855, 20);
    StatusBar1->setAlign(forms::TAlign::alBottom);

    // The helper is given the pointers as they are now, so buildToolBar must have filled them. The
    // paste button, ToolButton23, is not among them; FormShow enables it itself.
    toolbar_ = std::make_unique<paperwork::RichToolbar>(paperwork::RichToolbarControls{
        .editor = RichEdit1,
        .fontName = Fontname,
        .fontSize = FontSize,
        .bold = BoldButton,
        .italic = ItalicButton,
        .underline = UnderlineButton,
        .alignLeft = LeftAlign,
        .alignCentre = CenterAlign,
        .alignRight = RightAlign,
        .bullets = BulletsButton,
        .cut = ToolButton18,
        .copy = ToolButton19,
        .undo = ToolButton21,
    });
    toolbar_->listFonts(RichEdit1->Font().Name);
    toolbar_->showStates();
    // FormPaint sets the same margins again at each paint; change both places together.
    RichEdit1->setFormatMargins(6, 6);
    // Handlers are attached last, so nothing the set-up above changes in the font boxes or the
    // document can call back into the form or clear DocumentUnchanged.
    wire();
}

// Defined here rather than in the header because unique_ptr needs the complete RichToolbar type to
// delete it, and the header only declares that class.
TForm14::~TForm14() = default;

// The tool bar left to right, in the order the user knows it: file commands, editing, the font
// boxes, table elements, then the styles and the alignment group. Without pictures the buttons
// show their short captions; the hints say what they do.
void TForm14::buildToolBar() {
    const forms::layout::Builder ui(*this);
    ToolBar3 = ui.place<forms::TToolBar>(this, "ToolBar3", 0, 0, Width(), kToolBarHeight);
    ToolBar3->setAlign(forms::TAlign::alTop);
    ToolBar3->setFlat(true);
    ToolBar3->setShowHint(true);
    // The x position of the next control, shared by both button groups and the font boxes between
    // them.
    int left = 4;
    // Puts a control at the running position and moves on by its width plus 1 pixel: the 160 wide
    // font box pushes the next control 161 to the right. Call it once for each control, in the
    // order they stand on the bar.
    auto advance = [&left](forms::TControl* c) {
        c->SetBounds(left, 2, c->Width(), c->Height());
        left += c->Width() + 1;
    };
    struct ButtonRow {
        // A pointer to member, so that one loop can fill a different field of the form for each
        // row.
        forms::TToolButton* TForm14::*member;
        const char* name;
        const char* caption;
        const char* hint;
        forms::TToolButtonStyle style;
        int tag;
    };
    auto addButtons = [&](std::initializer_list<ButtonRow> rows) {
        for (const ButtonRow& r : rows) {
            // The width follows the caption, plus 10 pixels of room, so a longer caption shifts
            // everything to its right.
            auto* b = ui.place<forms::TToolButton>(
                ToolBar3, r.name, 0, 0, forms::layout::Builder::captionWidth(r.caption) + 10, kToolButtonHeight);
            b->setCaption(r.caption);
            b->setHint(r.hint);
            b->setShowHint(true);
            b->setStyle(r.style);
            b->setTag(r.tag);
            this->*r.member = b;
            advance(b);
        }
    };
    constexpr auto kButton = forms::TToolButtonStyle::tbsButton;
    constexpr auto kCheck = forms::TToolButtonStyle::tbsCheck;
    // Row order is screen order. The name strings matter as well: FormShow finds ToolButton18, 19,
    // 21, 23 and 53 by name, so a renamed button would silently be skipped there.
    addButtons({
        {&TForm14::ToolButton54, "ToolButton54", "Open", "Open File", kButton, 0},
        {&TForm14::ToolButton53, "ToolButton53", "Save", "Save File", kButton, 0},
        {&TForm14::ToolButton52, "ToolButton52", "Print", "Print", kButton, 0},
        {&TForm14::ToolButton1, "ToolButton1", "Margins", "Page Margins", kButton, 0},
        {&TForm14::ToolButton18, "ToolButton18", "Cut", "Cut Selected Item", kButton, 0},
        {&TForm14::ToolButton19, "ToolButton19", "Copy", "Copy Selected Item to Clipboard", kButton, 0},
        {&TForm14::ToolButton23, "ToolButton23", "Paste", "Paste Contents from Clipboard", kButton, 0},
        {&TForm14::ToolButton21, "ToolButton21", "Undo", "Undo the Last Action", kButton, 0},
    });

    Fontname = ui.combo(ToolBar3, "Fontname", 0, 0, 160);
    // This style lets a font name be typed as well as picked from the list.
    Fontname->setStyle(forms::TComboBoxStyle::csDropDown);
    Fontname->setDropDownCount(10);
    Fontname->setHint("Select Font Name");
    Fontname->setShowHint(true);
    advance(Fontname);
    FontSize = ui.edit(ToolBar3, "FontSize", 0, 0, 32, "0");
    FontSize->setHint("Font Size|Select Font Size");
    FontSize->setShowHint(true);
    advance(FontSize);
    UpDown1 = ui.place<forms::TUpDown>(ToolBar3, "UpDown1", 0, 0, 16, forms::layout::Builder::kFieldHeight);
    UpDown1->setMin(0);
    UpDown1->setMax(100);
    // Ties the arrows to the size box: a click steps the number in FontSize within 0 to 100.
    UpDown1->setAssociate(FontSize);
    advance(UpDown1);
    // A wider gap before the next group: its first button starts 16 + 1 + 4 = 21 pixels right of
    // the arrows' left edge.
    left += 4;

    // The alignment tags do not run in screen order: left is 0, centre 2 and right 1, as in
    // Delphi's TAlignment. Keep them with their buttons when rows are moved.
    addButtons({
        {&TForm14::ToolButton2, "ToolButton2", "Table", "Insert Table Element", kButton, 0},
        {&TForm14::BoldButton, "BoldButton", "B", "Bold", kCheck, 0},
        {&TForm14::ItalicButton, "ItalicButton", "I", "Italic", kCheck, 0},
        {&TForm14::UnderlineButton, "UnderlineButton", "U", "Underline", kCheck, 0},
        {&TForm14::LeftAlign, "LeftAlign", "Left", "Align Left", kCheck, 0},
        {&TForm14::CenterAlign, "CenterAlign", "Center", "Align Center", kCheck, 2},
        {&TForm14::RightAlign, "RightAlign", "Right", "Align Right", kCheck, 1},
        {&TForm14::BulletsButton, "BulletsButton", "Bullets", "Bullets", kCheck, 0},
    });
    // Grouped check buttons release each other, so one alignment is down at a time. They must stay
    // next to each other on the bar; Bullets is left out and toggles by itself.
    for (forms::TToolButton* b : {LeftAlign, CenterAlign, RightAlign}) b->setGrouped(true);
}

void TForm14::buildButtons() {
    const forms::layout::Builder ui(*this);
    // 33 + 600 + 12 = 645, which is 12 pixels below the document's lower edge.
    const int top = kDocumentTop + kDocumentHeight + 12;
    Button1 = ui.button(this, "Button1", "Print...", 8, top, 90);
    Button2 = ui.button(this, "Button2", "Page Margins...", 106, top, 110);
    // Lines up the button's right edge with the document's, at 8 + 831 = 839.
    Button3 = ui.button(this, "Button3", "Close", 8 + kDocumentWidth - forms::layout::Builder::kButtonWidth, top);
    // The modal result alone closes the window. The question about unsaved edits comes afterwards,
    // when the opener calls OKroutine or Cancelroutine.
    Button3->setModalResult(forms::mrOk);
    // Placed from Button3's left edge, 8 pixels away, so Button3 has to be created first.
    Button4 = ui.button(this, "Button4", "Close", Button3->Left() - forms::layout::Builder::kButtonWidth - 8, top);
    Button4->setModalResult(forms::mrCancel);
    Button4->setCancel(true);
    Button4->setVisible(false);

    PopupMenu1 = create<forms::TPopupMenu>("PopupMenu1");
    // Creates a menu item owned by the form and appends it, so the order of the calls below is the
    // order in the menu.
    auto item = [this](const char* name, const char* caption) {
        auto* m = create<forms::TMenuItem>(name);
        m->setCaption(caption);
        PopupMenu1->Items()->Add(m);
        return m;
    };
    Clear1 = item("Clear1", "Clear");
    CutToClipboard1 = item("CutToClipboard1", "Cut To Clipboard");
    CopyToClipboard1 = item("CopyToClipboard1", "Copy To Clipboard");
    PasteFromClipboard1 = item("PasteFromClipboard1", "Paste From Clipboard");
    RichEdit1->setPopupMenu(PopupMenu1);

    OpenDialog1 = create<forms::TOpenDialog>("OpenDialog1");
    OpenDialog1->Title = "Open Report";
    // Pairs of label and pattern separated by bars; the first pair is the one offered at opening.
    OpenDialog1->Filter = "Rich Text File (*.rtf)|*.rtf|All Files (*.*)|*.*";
    SaveDialog1 = create<forms::TSaveDialog>("SaveDialog1");
    SaveDialog1->Title = "Save Report";
    SaveDialog1->Filter = "Rich Text Files (*.rtf)|*.rtf|All Files (*.*)|*.*";
    // Asks before replacing a file, and gives a name typed without extension ".rtf", so that the
    // saved paperwork is listed where saved paperwork is reopened.
    SaveDialog1->OverwritePrompt = true;
    SaveDialog1->DefaultExt = "rtf";
    PrintDialog1 = create<forms::TPrintDialog>("PrintDialog1");
    PrinterSetupDialog1 = create<forms::TPrinterSetupDialog>("PrinterSetupDialog1");
}

// Needs every control to exist. A command offered in several places shares one handler, so tool
// button, lower button and pop-up item cannot drift apart. Button3 and Button4 get no handler,
// since their modal results do the work.
void TForm14::wire() {
    OnPaint = forms::handler(this, &TForm14::FormPaint);
    ToolButton54->OnClick = forms::handler(this, &TForm14::ToolButton54Click);
    ToolButton53->OnClick = forms::handler(this, &TForm14::ToolButton53Click);
    ToolButton52->OnClick = forms::handler(this, &TForm14::ToolButton52Click);
    Button1->OnClick = forms::handler(this, &TForm14::ToolButton52Click);
    ToolButton1->OnClick = forms::handler(this, &TForm14::Button2Click);
    Button2->OnClick = forms::handler(this, &TForm14::Button2Click);
    ToolButton2->OnClick = forms::handler(this, &TForm14::ToolButton2Click);
    ToolButton18->OnClick = forms::handler(this, &TForm14::ToolButton18Click);
    ToolButton19->OnClick = forms::handler(this, &TForm14::ToolButton19Click);
    ToolButton23->OnClick = forms::handler(this, &TForm14::ToolButton23Click);
    ToolButton21->OnClick = forms::handler(this, &TForm14::ToolButton21Click);
    Clear1->OnClick = forms::handler(this, &TForm14::Clear1Click);
    CutToClipboard1->OnClick = forms::handler(this, &TForm14::ToolButton18Click);
    CopyToClipboard1->OnClick = forms::handler(this, &TForm14::ToolButton19Click);
    PasteFromClipboard1->OnClick = forms::handler(this, &TForm14::ToolButton23Click);
    Fontname->OnChange = forms::handler(this, &TForm14::FontnameChange);
    FontSize->OnChange = forms::handler(this, &TForm14::FontSizeChange);
    BoldButton->OnClick = forms::handler(this, &TForm14::BoldButtonClick);
    ItalicButton->OnClick = forms::handler(this, &TForm14::ItalicButtonClick);
    UnderlineButton->OnClick = forms::handler(this, &TForm14::UnderlineButtonClick);
    // AlignButtonClick casts its Sender to TToolButton without a check, so attach it to tool
    // buttons only.
    LeftAlign->OnClick = forms::handler(this, &TForm14::AlignButtonClick);
    CenterAlign->OnClick = forms::handler(this, &TForm14::AlignButtonClick);
    RightAlign->OnClick = forms::handler(this, &TForm14::AlignButtonClick);
    BulletsButton->OnClick = forms::handler(this, &TForm14::BulletsButtonClick);
    // This handler clears DocumentUnchanged, so even moving the caret counts as a touch. Code that
    // loads or positions the document must set the flag to true afterwards.
    RichEdit1->OnSelectionChange = forms::handler(this, &TForm14::RichEdit1SelectionChange);
    // Only passes the change to the toolbar helper; DocumentUnchanged is cleared by the selection,
    // key and mouse handlers instead.
    RichEdit1->OnChange = forms::handler(this, &TForm14::RichEdit1Change);
    RichEdit1->OnKeyPress = forms::handler(this, &TForm14::RichEdit1KeyPress);
    RichEdit1->OnMouseDown = forms::handler(this, &TForm14::RichEdit1MouseDown);
    // Runs at every showing, not just the first, so the report is merged afresh each time a slot
    // is set.
    OnShow = forms::handler(this, &TForm14::FormShow);
}
