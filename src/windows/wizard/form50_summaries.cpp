// The three summary editors' commands: the tool bars follow the selection through
// paperwork::RichToolbar; font name, size and the styles act on the current attributes (the
// selection's when it is longer than nothing, else the editor's defaults); Insert Variable goes
// through the text paperwork's dialog.
#include "windows/wizard/form50.h"

#include "forms/com_controls.h"
#include "forms/handler.h"
#include "forms/menus.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "windows/text/form13.h"
#include "windows/text/form3b.h"
#include "paperwork/text/rich_toolbar.h"
#include "paperwork/text/variable_lists.h"
#include "rtl/numbers.h"
#include "startup/run_state.h"

namespace {

// Three rich-text editors share one set of command routines, told apart by an index: 0 for the
// header, 1 for the individual details, 2 for the footer. Wiring builds a toolbar object per
// editor and ties the controls' events to one-line handlers. Each handler passes its index either
// to that toolbar object or to a shared routine here. Selection changes travel the other way, from
// editor to tool bar, so the font and style routines ignore events that arrive while a bar is
// refreshing. The wiring has to come before any of these handlers run.
constexpr int kHeader = 0, kIndividual = 1, kFooter = 2;

}  // namespace

// Makes the three toolbar objects first, then attaches the events, so a handler that fires finds
// its toolbar in place. FormCreate calls two of the selection handlers directly and therefore
// relies on this having run.
void TForm50::wireSummaries() {
    using forms::handler;
    // The controls are matched by position: editor, font name, size, bold, italic, underline,
    // left, centre, right, bullets, cut, copy, undo. Two buttons swapped here would still compile
    // but act as each other. The paste and variable buttons are not handed over; they are only
    // wired below.
    toolbars_[kHeader] = std::make_unique<paperwork::RichToolbar>(paperwork::RichToolbarControls{
        Editor4, FontName, FontSize, BoldButton, ItalicButton, UnderlineButton, LeftAlign, CenterAlign, RightAlign,
        BulletsButton, CutButton, CopyButton, UndoButton});
    // Same positions as for the header, so ToolButton13, 14 and 17 are bold, italic and underline,
    // and ToolButton4, 5 and 6 are cut, copy and undo.
    toolbars_[kIndividual] = std::make_unique<paperwork::RichToolbar>(paperwork::RichToolbarControls{
        editor5, ComboBox35, Edit52, ToolButton13, ToolButton14, ToolButton17, ToolButton19, ToolButton21, ToolButton22,
        ToolButton24, ToolButton4, ToolButton5, ToolButton6});
    // Same positions again: ToolButton54, 55 and 56 are the styles, ToolButton58, 59 and 60 the
    // alignments, and ToolButton47, 48 and 49 cut, copy and undo.
    toolbars_[kFooter] = std::make_unique<paperwork::RichToolbar>(paperwork::RichToolbarControls{
        editor6, ComboBox73, Edit65, ToolButton54, ToolButton55, ToolButton56, ToolButton58, ToolButton59, ToolButton60,
        ToolButton62, ToolButton47, ToolButton48, ToolButton49});

    // Cut, copy and paste each have a button and a menu item with separate handlers that make the
    // same call, so a change to one belongs in its twin too.
    CutButton->OnClick = handler(this, &TForm50::CutButtonClick);
    CutToClipboard1->OnClick = handler(this, &TForm50::CutToClipboard1Click);
    CopyButton->OnClick = handler(this, &TForm50::CopyButtonClick);
    CopyToClipboard1->OnClick = handler(this, &TForm50::CopyToClipboard1Click);
    PasteButton->OnClick = handler(this, &TForm50::PasteButtonClick);
    PasteFromClipboard1->OnClick = handler(this, &TForm50::PasteFromClipboard1Click);
    UndoButton->OnClick = handler(this, &TForm50::UndoButtonClick);
    Delete1->OnClick = handler(this, &TForm50::Delete1Click);
    FontName->OnChange = handler(this, &TForm50::FontNameChange);
    FontSize->OnChange = handler(this, &TForm50::FontSizeChange);
    BoldButton->OnClick = handler(this, &TForm50::BoldButtonClick);
    ItalicButton->OnClick = handler(this, &TForm50::ItalicButtonClick);
    UnderlineButton->OnClick = handler(this, &TForm50::UnderlineButtonClick);
    LeftAlign->OnClick = handler(this, &TForm50::LeftAlignClick);
    CenterAlign->OnClick = handler(this, &TForm50::CenterAlignClick);
    RightAlign->OnClick = handler(this, &TForm50::RightAlignClick);
    BulletsButton->OnClick = handler(this, &TForm50::BulletsButtonClick);
    ToolButton3->OnClick = handler(this, &TForm50::ToolButton3Click);
    Editor4->OnSelectionChange = handler(this, &TForm50::Editor4SelectionChange);

    // The individual details' events, in the same pattern; ToolButton7 pastes and ToolButton26
    // inserts a variable.
    ToolButton4->OnClick = handler(this, &TForm50::ToolButton4Click);
    MenuItem6->OnClick = handler(this, &TForm50::MenuItem6Click);
    ToolButton5->OnClick = handler(this, &TForm50::ToolButton5Click);
    MenuItem7->OnClick = handler(this, &TForm50::MenuItem7Click);
    ToolButton7->OnClick = handler(this, &TForm50::ToolButton7Click);
    MenuItem8->OnClick = handler(this, &TForm50::MenuItem8Click);
    ToolButton6->OnClick = handler(this, &TForm50::ToolButton6Click);
    MenuItem5->OnClick = handler(this, &TForm50::MenuItem5Click);
    ComboBox35->OnChange = handler(this, &TForm50::ComboBox35Change);
    Edit52->OnChange = handler(this, &TForm50::Edit52Change);
    ToolButton13->OnClick = handler(this, &TForm50::ToolButton13Click);
    ToolButton14->OnClick = handler(this, &TForm50::ToolButton14Click);
    ToolButton17->OnClick = handler(this, &TForm50::ToolButton17Click);
    ToolButton19->OnClick = handler(this, &TForm50::ToolButton19Click);
    ToolButton21->OnClick = handler(this, &TForm50::ToolButton21Click);
    ToolButton22->OnClick = handler(this, &TForm50::ToolButton22Click);
    ToolButton24->OnClick = handler(this, &TForm50::ToolButton24Click);
    ToolButton26->OnClick = handler(this, &TForm50::ToolButton26Click);
    editor5->OnSelectionChange = handler(this, &TForm50::editor5SelectionChange);

    // The footer's events; ToolButton50 pastes and ToolButton64 inserts a variable.
    ToolButton47->OnClick = handler(this, &TForm50::ToolButton47Click);
    MenuItem2->OnClick = handler(this, &TForm50::MenuItem2Click);
    ToolButton48->OnClick = handler(this, &TForm50::ToolButton48Click);
    MenuItem3->OnClick = handler(this, &TForm50::MenuItem3Click);
    ToolButton50->OnClick = handler(this, &TForm50::ToolButton50Click);
    MenuItem4->OnClick = handler(this, &TForm50::MenuItem4Click);
    ToolButton49->OnClick = handler(this, &TForm50::ToolButton49Click);
    MenuItem1->OnClick = handler(this, &TForm50::MenuItem1Click);
    ComboBox73->OnChange = handler(this, &TForm50::ComboBox73Change);
    Edit65->OnChange = handler(this, &TForm50::Edit65Change);
    ToolButton54->OnClick = handler(this, &TForm50::ToolButton54Click);
    ToolButton55->OnClick = handler(this, &TForm50::ToolButton55Click);
    ToolButton56->OnClick = handler(this, &TForm50::ToolButton56Click);
    ToolButton58->OnClick = handler(this, &TForm50::ToolButton58Click);
    ToolButton59->OnClick = handler(this, &TForm50::ToolButton59Click);
    ToolButton60->OnClick = handler(this, &TForm50::ToolButton60Click);
    ToolButton62->OnClick = handler(this, &TForm50::ToolButton62Click);
    ToolButton64->OnClick = handler(this, &TForm50::ToolButton64Click);
    editor6->OnSelectionChange = handler(this, &TForm50::editor6SelectionChange);
}

// Dereferences the toolbar entry directly, so it needs an index from 0 to 2 and a finished
// wireSummaries.
bool TForm50::ToolbarUpdating(int summary) const { return toolbars_[static_cast<std::size_t>(summary)]->refreshing(); }

// The choice is made afresh at each call: with five characters selected the result is the
// selection's attributes, with a bare caret (length 0) the editor's defaults, the same ones
// takeReportFonts fills at each opening. Fetch the reference when it is needed rather than keeping
// it across a selection change.
forms::TTextAttributes& TForm50::currentAttributes(int summary) {
    forms::TRichEdit& editor = *summaryToolbar(summary).controls().editor;
    return editor.SelLength() > 0 ? editor.SelAttributes() : editor.DefAttributes();
}

forms::TTextAttributes& TForm50::CurrText_4() { return currentAttributes(kHeader); }
forms::TTextAttributes& TForm50::CurrText_5() { return currentAttributes(kIndividual); }
forms::TTextAttributes& TForm50::CurrText_6() { return currentAttributes(kFooter); }

// A name that selects no entry of the list, as a person types it, changes nothing.
void TForm50::summaryFontName(int summary) {
    // A change that arrives during a refresh comes from the bar following the text, not from a
    // choice by the user, and must not be written back into the text.
    if (ToolbarUpdating(summary)) return;
    const forms::TComboBox& box = *summaryToolbar(summary).controls().fontName;
    // Typing "Cour" on the way to "Courier New" gives a negative index unless a font of that very
    // name is listed. The list is filled from the screen's fonts in FormCreate.
    const int entry = box.Items().IndexOfExact(box.Text());
    if (entry < 0) return;
    currentAttributes(summary).setName(box.Items().Strings(entry));
}

// A size that is no whole number (an empty box while typing) changes nothing.
void TForm50::summaryFontSize(int summary) {
    if (ToolbarUpdating(summary)) return;
    int size = 0;
    // The parsed number lands in size only on success: "12" sets 12, while "" or "1x" leaves the
    // text's attributes untouched.
    if (!rtl::TryStrToInt(summaryToolbar(summary).controls().fontSize->Text(), size)) return;
    currentAttributes(summary).setSize(size);
}

// The button has toggled already: its style is added while it is down, taken away while up.
void TForm50::summaryStyle(int summary, const forms::TToolButton& button) {
    if (ToolbarUpdating(summary)) return;
    const paperwork::RichToolbarControls& c = summaryToolbar(summary).controls();
    // The button is recognised by its address, not its caption. Whatever is neither this summary's
    // bold nor its italic button counts as underline, so callers must pass a style button of the
    // same summary.
    const forms::TFontStyles style = &button == c.bold     ? forms::fsBold
                                     : &button == c.italic ? forms::fsItalic
                                                           : forms::fsUnderline;
    forms::TTextAttributes& attributes = currentAttributes(summary);
    // Only the one style bit changes. With bold and italic set, releasing italic leaves bold;
    // pressing underline on bold text gives bold and underline.
    attributes.setStyle(button.Down() ? (attributes.Style() | style) : (attributes.Style() & ~style));
}

// The header and footer offer the job-level variables, the individual details the run-level ones
// of the report's variable type.
void TForm50::summaryInsertVariable(int summary) {
    // Indexed by the summary number, so the order must stay header, individual, footer.
    static constexpr const char* kTargets[] = {"Tabsheet4", "Tabsheet5", "Tabsheet6"};
    // Kept in the shared run state and set before the dialog opens. It stays set after a cancel,
    // so each insertion has to name its own target first.
    startup::run().InsertVariableTarget = kTargets[summary];
    // The type is read from Form3b's box, which RadioButton7Click and RadioButton8Click fill. The
    // text must match theirs exactly: "Use Quote Variables" picks the first list, and anything
    // else, such as "Use Job Variables", the second.
    if (summary != kIndividual)
        paperwork::variableset1a();
    else if (Form3b->ComboBox1->Text() == "Use Quote Variables")
        paperwork::variableset2a();
    else
        paperwork::variableset2b();
    // The dialog is modal, so the insertion runs only after it closes, and only when it was
    // confirmed.
    if (Form13->ShowModal() == forms::mrOk) Form13->OKroutine();
}

void TForm50::CutButtonClick(forms::TObject*) { summaryToolbar(kHeader).cut(); }
void TForm50::CutToClipboard1Click(forms::TObject*) { summaryToolbar(kHeader).cut(); }
void TForm50::CopyButtonClick(forms::TObject*) { summaryToolbar(kHeader).copy(); }
void TForm50::CopyToClipboard1Click(forms::TObject*) { summaryToolbar(kHeader).copy(); }
void TForm50::PasteButtonClick(forms::TObject*) { summaryToolbar(kHeader).paste(); }
void TForm50::PasteFromClipboard1Click(forms::TObject*) { summaryToolbar(kHeader).paste(); }
void TForm50::UndoButtonClick(forms::TObject*) { summaryToolbar(kHeader).undo(); }
// Empties the whole editor whatever is selected, unlike cut, and goes to the editor directly
// instead of through the toolbar object.
void TForm50::Delete1Click(forms::TObject*) { Editor4->Clear(); }
void TForm50::FontNameChange(forms::TObject*) { summaryFontName(kHeader); }
void TForm50::FontSizeChange(forms::TObject*) { summaryFontSize(kHeader); }
// Passes the header's own button, which summaryStyle compares with the header toolbar's controls.
void TForm50::BoldButtonClick(forms::TObject*) { summaryStyle(kHeader, *BoldButton); }
void TForm50::ItalicButtonClick(forms::TObject*) { summaryStyle(kHeader, *ItalicButton); }
void TForm50::UnderlineButtonClick(forms::TObject*) { summaryStyle(kHeader, *UnderlineButton); }
// The three alignments share one toolbar call, which learns from the button passed which of them
// was clicked.
void TForm50::LeftAlignClick(forms::TObject*) { summaryToolbar(kHeader).alignClicked(*LeftAlign); }
void TForm50::CenterAlignClick(forms::TObject*) { summaryToolbar(kHeader).alignClicked(*CenterAlign); }
void TForm50::RightAlignClick(forms::TObject*) { summaryToolbar(kHeader).alignClicked(*RightAlign); }
void TForm50::BulletsButtonClick(forms::TObject*) { summaryToolbar(kHeader).bulletsClicked(); }
void TForm50::ToolButton3Click(forms::TObject*) { summaryInsertVariable(kHeader); }
// Ignores its sender, so FormCreate can call it directly to bring the bar into line before any
// selection event.
void TForm50::Editor4SelectionChange(forms::TObject*) { summaryToolbar(kHeader).refresh(); }

void TForm50::ToolButton4Click(forms::TObject*) { summaryToolbar(kIndividual).cut(); }
void TForm50::MenuItem6Click(forms::TObject*) { summaryToolbar(kIndividual).cut(); }
void TForm50::ToolButton5Click(forms::TObject*) { summaryToolbar(kIndividual).copy(); }
void TForm50::MenuItem7Click(forms::TObject*) { summaryToolbar(kIndividual).copy(); }
void TForm50::ToolButton7Click(forms::TObject*) { summaryToolbar(kIndividual).paste(); }
void TForm50::MenuItem8Click(forms::TObject*) { summaryToolbar(kIndividual).paste(); }
void TForm50::ToolButton6Click(forms::TObject*) { summaryToolbar(kIndividual).undo(); }
// Clears all of the individual details, not just the selection.
void TForm50::MenuItem5Click(forms::TObject*) { editor5->Clear(); }
void TForm50::ComboBox35Change(forms::TObject*) { summaryFontName(kIndividual); }
void TForm50::Edit52Change(forms::TObject*) { summaryFontSize(kIndividual); }
void TForm50::ToolButton13Click(forms::TObject*) { summaryStyle(kIndividual, *ToolButton13); }
void TForm50::ToolButton14Click(forms::TObject*) { summaryStyle(kIndividual, *ToolButton14); }
void TForm50::ToolButton17Click(forms::TObject*) { summaryStyle(kIndividual, *ToolButton17); }
void TForm50::ToolButton19Click(forms::TObject*) { summaryToolbar(kIndividual).alignClicked(*ToolButton19); }
void TForm50::ToolButton21Click(forms::TObject*) { summaryToolbar(kIndividual).alignClicked(*ToolButton21); }
void TForm50::ToolButton22Click(forms::TObject*) { summaryToolbar(kIndividual).alignClicked(*ToolButton22); }
void TForm50::ToolButton24Click(forms::TObject*) { summaryToolbar(kIndividual).bulletsClicked(); }
void TForm50::ToolButton26Click(forms::TObject*) { summaryInsertVariable(kIndividual); }
void TForm50::editor5SelectionChange(forms::TObject*) { summaryToolbar(kIndividual).refresh(); }

void TForm50::ToolButton47Click(forms::TObject*) { summaryToolbar(kFooter).cut(); }
void TForm50::MenuItem2Click(forms::TObject*) { summaryToolbar(kFooter).cut(); }
void TForm50::ToolButton48Click(forms::TObject*) { summaryToolbar(kFooter).copy(); }
void TForm50::MenuItem3Click(forms::TObject*) { summaryToolbar(kFooter).copy(); }
void TForm50::ToolButton50Click(forms::TObject*) { summaryToolbar(kFooter).paste(); }
void TForm50::MenuItem4Click(forms::TObject*) { summaryToolbar(kFooter).paste(); }
void TForm50::ToolButton49Click(forms::TObject*) { summaryToolbar(kFooter).undo(); }
// Clears the whole footer summary in the same way.
void TForm50::MenuItem1Click(forms::TObject*) { editor6->Clear(); }
void TForm50::ComboBox73Change(forms::TObject*) { summaryFontName(kFooter); }
void TForm50::Edit65Change(forms::TObject*) { summaryFontSize(kFooter); }
void TForm50::ToolButton54Click(forms::TObject*) { summaryStyle(kFooter, *ToolButton54); }
void TForm50::ToolButton55Click(forms::TObject*) { summaryStyle(kFooter, *ToolButton55); }
void TForm50::ToolButton56Click(forms::TObject*) { summaryStyle(kFooter, *ToolButton56); }
void TForm50::ToolButton58Click(forms::TObject*) { summaryToolbar(kFooter).alignClicked(*ToolButton58); }
void TForm50::ToolButton59Click(forms::TObject*) { summaryToolbar(kFooter).alignClicked(*ToolButton59); }
void TForm50::ToolButton60Click(forms::TObject*) { summaryToolbar(kFooter).alignClicked(*ToolButton60); }
void TForm50::ToolButton62Click(forms::TObject*) { summaryToolbar(kFooter).bulletsClicked(); }
void TForm50::ToolButton64Click(forms::TObject*) { summaryInsertVariable(kFooter); }
void TForm50::editor6SelectionChange(forms::TObject*) { summaryToolbar(kFooter).refresh(); }
