/*
 * Sets up the three-band report editor and routes its commands to the right band. One set of
 * handlers serves the header, individual jobs and footer: bandOf() turns the sending control into
 * a band number, which picks that band's tool bar or editor. The number is also the index into
 * toolbars_, editorOf() and the target words for the table element window, so the order of the
 * bands must be the same in all of them.
 */
#include "windows/text/form3b.h"

#include "forms/com_controls.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "windows/text/form30.h"
#include "paperwork/text/rich_toolbar.h"

TForm3b* Form3b = nullptr;

TForm3b::TForm3b(forms::TComponent* owner) : forms::TForm(owner, "TForm3b", "Form3b") {
    setCaption("Form3b");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    SetBounds(0, 0, 784, 560);
    buildNameRow();
    buildButtons();
    // The pointers are copied here, so the controls must have been created by now; the members
    // start as null and a later assignment would not reach the tool bars.
    const paperwork::RichToolbarControls bands[] = {
        {.editor = Editor,
         .fontName = FontName,
         .fontSize = FontSize,
         .bold = BoldButton,
         .italic = ItalicButton,
         .underline = UnderlineButton,
         .alignLeft = LeftAlign,
         .alignCentre = CenterAlign,
         .alignRight = RightAlign,
         .bullets = BulletsButton,
         .cut = CutButton,
         .copy = CopyButton,
         .undo = UndoButton},
        {.editor = Editor1,
         .fontName = FontName1,
         .fontSize = FontSize1,
         .bold = BoldButton1,
         .italic = ItalicButton1,
         .underline = UnderlineButton1,
         .alignLeft = LeftAlign1,
         .alignCentre = CenterAlign1,
         .alignRight = RightAlign1,
         .bullets = BulletsButton1,
         .cut = ToolButton4,
         .copy = ToolButton5,
         .undo = ToolButton6},
        {.editor = Editor2,
         .fontName = FontName2,
         .fontSize = FontSize2,
         .bold = BoldButton2,
         .italic = ItalicButton2,
         .underline = UnderlineButton2,
         .alignLeft = LeftAlign2,
         .alignCentre = CenterAlign2,
         .alignRight = RightAlign2,
         .bullets = BulletsButton2,
         .cut = ToolButton26,
         .copy = ToolButton27,
         .undo = ToolButton28},
    };
    for (std::size_t band = 0; band < 3; ++band) {
        toolbars_[band] = std::make_unique<paperwork::RichToolbar>(bands[band]);
        toolbars_[band]->listFonts(bands[band].editor->Font().Name);
        toolbars_[band]->showStates();
    }
    Editor->setFormatMargins(6, 6);
    // Comes after the loop because the handlers reach the tool bars through toolbar(), whose
    // pointers are empty until then.
    wire();
}

// Defined here rather than in the header, where RichToolbar is only declared: destroying the
// unique_ptr members needs the full type.
TForm3b::~TForm3b() = default;

forms::TRichEdit* TForm3b::editorOf(int band) const {
    const std::array<forms::TRichEdit*, 3> editors = {Editor, Editor1, Editor2};
    // The checked at() throws for a band outside 0 to 2, negative ones included, since the cast
    // makes them very large.
    return editors.at(static_cast<std::size_t>(band));
}

int TForm3b::bandOf(forms::TObject* sender) const {
    const auto it = bandOfControl_.find(sender);
    // A control that was not registered counts as band 0, so a new control of another band must be
    // entered in the map or its commands will act on the Header.
    return it == bandOfControl_.end() ? 0 : it->second;
}

// The Header band's text keeps 6 pixels from each side of its editor.
void TForm3b::FormPaint(forms::TObject*) { Editor->setFormatMargins(6, 6); }

void TForm3b::Edit1Change(forms::TObject*) { setCaption(Edit1->Text()); }

void TForm3b::PageControl1Change(forms::TObject*) {
    const forms::TTabSheet* page = PageControl1->ActivePage();
    // Moves the caret into the page just shown: TabSheet3 gives band 2 and so Editor2, while a
    // page that is neither TabSheet2 nor TabSheet3 gives the Header's editor.
    editorOf(page == TabSheet2 ? 1 : page == TabSheet3 ? 2 : 0)->SetFocus();
}

void TForm3b::CutClick(forms::TObject* Sender) { toolbar(bandOf(Sender)).cut(); }
void TForm3b::CopyClick(forms::TObject* Sender) { toolbar(bandOf(Sender)).copy(); }
void TForm3b::PasteClick(forms::TObject* Sender) { toolbar(bandOf(Sender)).paste(); }
void TForm3b::UndoClick(forms::TObject* Sender) { toolbar(bandOf(Sender)).undo(); }
void TForm3b::ClearClick(forms::TObject* Sender) { editorOf(bandOf(Sender))->Clear(); }

void TForm3b::TableElementClick(forms::TObject* Sender) {
    static const char* const kTargets[] = {"header", "indiv", "footer"};
    // Indexed by band, with words that TForm30::targetEditor() turns back into the same band's
    // editor.
    Form30->openForTarget(kTargets[bandOf(Sender)]);
}

void TForm3b::FontNameChange(forms::TObject* Sender) { toolbar(bandOf(Sender)).fontNameChanged(); }
void TForm3b::FontSizeChange(forms::TObject* Sender) { toolbar(bandOf(Sender)).fontSizeChanged(); }

void TForm3b::StyleButtonClick(forms::TObject* Sender) {
    // The cast is unchecked, so this handler and AlignButtonClick() may be wired to tool buttons
    // alone.
    toolbar(bandOf(Sender)).styleClicked(*static_cast<forms::TToolButton*>(Sender));
}

void TForm3b::AlignButtonClick(forms::TObject* Sender) {
    toolbar(bandOf(Sender)).alignClicked(*static_cast<forms::TToolButton*>(Sender));
}

void TForm3b::BulletsButtonClick(forms::TObject* Sender) { toolbar(bandOf(Sender)).bulletsClicked(); }
// Here and in EditorChange() the band is looked up from the sender, so the editors need entries in
// the map as well as the buttons.
void TForm3b::EditorSelectionChange(forms::TObject* Sender) { toolbar(bandOf(Sender)).refresh(); }
void TForm3b::EditorChange(forms::TObject* Sender) { toolbar(bandOf(Sender)).editorChanged(); }
