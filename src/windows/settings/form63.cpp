/*
 * Lays out the warning shown before a settings item is deleted: a grid of jobs, the text
 * explaining the effect and a Yes/No choice. The buttons close the window through their modal
 * results, while the answer itself is kept in DeleteConfirmed. Nothing here sets that flag back to
 * false, so it must be cleared before each showing or an earlier "Yes" would still count.
 */
#include "windows/settings/form63.h"

#include "forms/grids.h"
#include "forms/handler.h"
#include "forms/layout.h"
#include "forms/std_controls.h"

#include <iterator>
#include <string>
#include <utility>

TForm63* Form63 = nullptr;

namespace {

constexpr int kLabelLeft = 8;
// Wide enough for the longest line in the default font.
constexpr int kLabelWidth = 624;
constexpr int kButtonTop = 320;

}  // namespace

TForm63::TForm63(forms::TComponent* owner) : forms::TForm(owner, "TForm63", "Form63") {
    setCaption("Deleting Item");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    SetBounds(0, 0, 640, 355);

    const forms::layout::Builder ui(*this);
    Label1 = ui.label(this, "Label1", "", kLabelLeft, 8, kLabelWidth);
    StringGrid1 = ui.place<forms::TStringGrid>(this, "StringGrid1", 8, 28, kLabelWidth, 209);
    StringGrid1->setColCount(6);
    // Row 0 is an ordinary row that FormShow fills with the column titles. Job rows have to start
    // at row 1, since text put in row 0 is overwritten at the next showing.
    StringGrid1->setRowCount(1);
    StringGrid1->setFixedCols(0);
    StringGrid1->setFixedRows(0);
    StringGrid1->setDefaultRowHeight(18);
    // Editing is not among the options, so the user can select cells but not change them.
    StringGrid1->setOptions(forms::goFixedVertLine | forms::goFixedHorzLine | forms::goRangeSelect);
    // This sentence runs on into Label3, so a change of wording has to fit both labels.
    Label2 = ui.label(this, "Label2",
                      "While you can delete this item, you will not be able to edit or print details from the jobs "
                      "above unless you",
                      kLabelLeft, 244, kLabelWidth);
    Label3 = ui.label(this, "Label3", "re-enter the item details.", kLabelLeft, 260, kLabelWidth);
    Label4 = ui.label(this, "Label4",
                      "It is only recommended to delete this item if you are unlikely to edit or print any of the "
                      "above jobs.",
                      kLabelLeft, 280, kLabelWidth);
    Label5 = ui.label(this, "Label5", "Do you want to continue?", kLabelLeft, 300, kLabelWidth);
    Button1 = ui.button(this, "Button1", "Yes", 476, kButtonTop);
    // The modal result closes the window without code in a click handler, which is why "No" has no
    // handler.
    Button1->setModalResult(forms::mrOk);
    Button2 = ui.button(this, "Button2", "No", 557, kButtonTop);
    Button2->setModalResult(forms::mrCancel);
    wire();
}

void TForm63::wire() {
    OnShow = forms::handler(this, &TForm63::FormShow);
    Button1->OnClick = forms::handler(this, &TForm63::Button1Click);
}

void TForm63::FormShow(forms::TObject*) {
    // Six titles for the six columns set in the constructor; a new column needs both places
    // changed. The widths add up to 510, within the grid's 624.
    const std::pair<const char*, int> columns[] = {{"Date", 100},    {"Init By", 70},        {"Job No", 50},
                                                   {"Company", 110}, {"General Desc.", 120}, {"Job/Quote", 60}};
    for (int c = 0; c < static_cast<int>(std::size(columns)); ++c) {
        StringGrid1->setCells(c, 0, columns[c].first);
        StringGrid1->setColWidths(c, columns[c].second);
    }
}

void TForm63::Button1Click(forms::TObject*) { DeleteConfirmed = true; }

// Sets the same flag as the "Yes" click, so running both after one answer changes nothing further.
void TForm63::OKroutine() { DeleteConfirmed = true; }
