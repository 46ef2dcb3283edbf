/*
 * Keeps a formatting tool bar and a rich edit in step, in both directions. refresh and showStates
 * copy the attributes at the selection into the controls, while the click and change handlers
 * write the controls' values back to the editor. The shared refreshing_ flag is set during a
 * refresh so that handlers set off by it do not write back; otherwise merely showing a selection
 * could reformat it.
 */
#include "paperwork/text/rich_toolbar.h"

#include "forms/application.h"
#include "forms/com_controls.h"
#include "forms/dialogs.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "rtl/numbers.h"

#include <algorithm>
#include <set>

namespace paperwork {

namespace {

// Clears the refresh mark however the refresh ends.
class RefreshMark {
public:
    // Marks do not nest, because the destructor sets false and not the earlier value. refresh
    // therefore calls showDownStates directly: the mark in showStates would clear the flag before
    // the font boxes are filled.
    explicit RefreshMark(bool& mark) : mark_(mark) { mark_ = true; }
    ~RefreshMark() { mark_ = false; }
    RefreshMark(const RefreshMark&) = delete;
    RefreshMark& operator=(const RefreshMark&) = delete;

private:
    bool& mark_;
};

// A button that is none of the three gives 0, with which styleClicked leaves the style as it was.
forms::TFontStyles styleOf(const RichToolbarControls& c, const forms::TToolButton& button) {
    if (&button == c.bold) return forms::fsBold;
    if (&button == c.italic) return forms::fsItalic;
    if (&button == c.underline) return forms::fsUnderline;
    return 0;
}

}  // namespace

void RichToolbar::listFonts(const std::string& defaultFont) {
    // The set sorts the names and drops duplicates from the three sources.
    std::set<std::string> names;
    if (forms::Screen) {
        for (const std::string& f : forms::Screen->Fonts()) names.insert(f);
    }
    if (!defaultFont.empty()) names.insert(defaultFont);
    // Fonts used in the document are listed even if the screen lacks them, since fontNameChanged
    // refuses a name that is not in the list.
    const forms::RichDocument& doc = c_.editor->document();
    for (int p = 0; p < doc.paragraphCount(); ++p) {
        for (const std::uint32_t f : doc.paragraph(p).formats) names.insert(doc.format(f).font);
    }
    // The text is kept and put back, so that replacing the items does not change the font name
    // shown.
    const std::string text = c_.fontName->Text();
    c_.fontName->Items().Assign(std::vector<std::string>(names.begin(), names.end()));
    c_.fontName->setText(text);
}

void RichToolbar::showDownStates() {
    const forms::TFontStyles style = c_.editor->SelAttributes().Style();
    c_.bold->setDown((style & forms::fsBold) != 0);
    c_.italic->setDown((style & forms::fsItalic) != 0);
    c_.underline->setDown((style & forms::fsUnderline) != 0);
    c_.bullets->setDown(c_.editor->Paragraph().Numbering() == forms::TNumberingStyle::nsBullet);
    switch (c_.editor->Paragraph().alignment()) {
        case forms::RichAlignment::Left:
            c_.alignLeft->setDown(true);
            break;
        case forms::RichAlignment::Right:
            c_.alignRight->setDown(true);
            break;
        case forms::RichAlignment::Centre:
            c_.alignCentre->setDown(true);
            break;
        // Justified text presses none of the three buttons; they keep the state they had.
        case forms::RichAlignment::Justify:
            break;
    }
}

// For when only the buttons need updating: font name, size and the enabled states stay untouched.
void RichToolbar::showStates() {
    const RefreshMark mark(refreshing_);
    showDownStates();
}

void RichToolbar::refresh() {
    const RefreshMark mark(refreshing_);
    showDownStates();
    c_.fontSize->setText(std::to_string(c_.editor->SelAttributes().Size()));
    c_.fontName->setText(c_.editor->SelAttributes().Name());
    const bool selected = c_.editor->SelLength() > 0;
    c_.cut->setEnabled(selected);
    c_.copy->setEnabled(selected);
    c_.undo->setEnabled(true);
}

void RichToolbar::fontNameChanged() {
    const std::string name = c_.fontName->Text();
    // This check stands before the refreshing_ test, so it also applies to a name set during a
    // refresh.
    if (c_.fontName->Items().IndexOf(name) < 0) {
        forms::MessageDlg(kInvalidFontName, forms::TMsgDlgType::mtError, forms::mbOK);
        return;
    }
    if (refreshing_) return;
    c_.editor->SelAttributes().setName(name);
}

void RichToolbar::fontSizeChanged() {
    if (refreshing_) return;
    // Text that is not a whole number makes StrToInt raise its error before setSize is reached, so
    // the selection keeps its size.
    c_.editor->SelAttributes().setSize(rtl::StrToInt(c_.fontSize->Text()));
}

void RichToolbar::styleClicked(const forms::TToolButton& button) {
    if (refreshing_) return;
    const forms::TFontStyles style = styleOf(c_, button);
    forms::TTextAttributes& attributes = c_.editor->SelAttributes();
    // Only the clicked button's bit changes: pressing italic on bold text gives bold and italic,
    // and releasing bold then leaves italic.
    attributes.setStyle(button.Down() ? (attributes.Style() | style) : (attributes.Style() & ~style));
}

void RichToolbar::alignClicked(const forms::TToolButton& button) {
    if (refreshing_) return;
    // The Tag is cast without a range check, so each alignment button must carry a valid
    // TAlignment value as its Tag.
    c_.editor->Paragraph().setAlignment(static_cast<forms::TAlignment>(button.Tag()));
}

void RichToolbar::bulletsClicked() {
    if (refreshing_) return;
    // The button's state decides, not the paragraph's present numbering: down sets bullets, up
    // removes any numbering.
    c_.editor->Paragraph().setNumbering(c_.bullets->Down() ? forms::TNumberingStyle::nsBullet
                                                           : forms::TNumberingStyle::nsNone);
}

void RichToolbar::editorChanged() { c_.undo->setEnabled(true); }

void RichToolbar::cut() { c_.editor->CutToClipboard(); }
void RichToolbar::copy() { c_.editor->CopyToClipboard(); }
void RichToolbar::paste() { c_.editor->PasteFromClipboard(); }
void RichToolbar::undo() { c_.editor->Undo(); }

}  // namespace paperwork
