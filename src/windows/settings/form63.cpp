#include "windows/settings/form63.h"

#include "forms/grids.h"
#include "forms/std_controls.h"

#include <iterator>
#include <string>
#include <utility>

TForm63* Form63 = nullptr;

namespace {

forms::TLabel* label(TForm63* form, const char* name, const std::string& caption, int top) {
    auto* l = form->create<forms::TLabel>(name);
    l->setCaption(caption);
    l->SetBounds(8, top, 548, 13);
    return l;
}

forms::TButton* button(TForm63* form, const char* name, const char* caption, int left, int modalResult) {
    auto* b = form->create<forms::TButton>(name);
    b->setCaption(caption);
    b->SetBounds(left, 320, 75, 25);
    b->setModalResult(modalResult);
    return b;
}

}  // namespace

TForm63::TForm63(forms::TComponent* owner) : forms::TForm(owner, "TForm63", "Form63") {
    setCaption("Deleting Item");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    SetBounds(0, 0, 564, 355);

    Label1 = label(this, "Label1", "", 8);
    StringGrid1 = create<forms::TStringGrid>("StringGrid1");
    StringGrid1->SetBounds(8, 28, 548, 209);
    StringGrid1->setColCount(6);
    StringGrid1->setRowCount(1);
    StringGrid1->setFixedCols(0);
    StringGrid1->setFixedRows(0);
    StringGrid1->setDefaultRowHeight(18);
    StringGrid1->setOptions(forms::goFixedVertLine | forms::goFixedHorzLine | forms::goRangeSelect);
    Label2 = label(this, "Label2",
                   "While you can delete this item, you will not be able to edit or print details from the jobs "
                   "above unless you",
                   244);
    Label3 = label(this, "Label3", "re-enter the item details.", 260);
    Label4 = label(this, "Label4",
                   "It is only recommended to delete this item if you are unlikely to edit or print any of the "
                   "above jobs.",
                   280);
    Label5 = label(this, "Label5", "Do you want to continue?", 300);
    Button1 = button(this, "Button1", "Yes", 400, forms::mrOk);
    Button2 = button(this, "Button2", "No", 481, forms::mrCancel);
    Button1->OnClick = [this](forms::TObject* sender) { Button1Click(sender); };
    OnShow = [this](forms::TObject* sender) { FormShow(sender); };
}

void TForm63::FormShow(forms::TObject*) {
    const std::pair<const char*, int> columns[] = {{"Date", 100},    {"Init By", 70},        {"Job No", 50},
                                                   {"Company", 110}, {"General Desc.", 120}, {"Job/Quote", 60}};
    for (int c = 0; c < static_cast<int>(std::size(columns)); ++c) {
        StringGrid1->setCells(c, 0, columns[c].first);
        StringGrid1->setColWidths(c, columns[c].second);
    }
}

void TForm63::Button1Click(forms::TObject*) { DeleteConfirmed = true; }

void TForm63::OKroutine() { DeleteConfirmed = true; }
