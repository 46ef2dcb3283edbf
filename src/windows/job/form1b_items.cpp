// The item lists of the "General" page: Add through the guided editor, Edit through the Run Details
// window, Delete with the later items moving down, the copy of the quote items to the job items,
// and the buttons and job include boxes that follow the lists.
#include "windows/job/form1b.h"

#include "costing/job_totals.h"
#include "forms/dialogs.h"
#include "forms/handler.h"
#include "forms/menus.h"
#include "forms/std_controls.h"
#include "jobs/item_lists.h"
#include "jobs/item_slot.h"
#include "jobs/job_sheet.h"
#include "windows/guided/form48.h"
#include "windows/job/form10.h"
#include "windows/main/form1.h"
#include "windows/run/form2.h"
#include "windows/settings/form4.h"

#include <array>

namespace {

using Loader = void (TForm1::*)();
constexpr std::array<Loader, 6> kQuoteLoaders = {&TForm1::qq1, &TForm1::qq2, &TForm1::qq3,
                                                 &TForm1::qq4, &TForm1::qq5, &TForm1::qq6};
constexpr std::array<Loader, 6> kJobLoaders = {&TForm1::jj1, &TForm1::jj2, &TForm1::jj3,
                                               &TForm1::jj4, &TForm1::jj5, &TForm1::jj6};

void load(bool quote, int position) {
    (Form1->*(quote ? kQuoteLoaders : kJobLoaders)[static_cast<std::size_t>(position - 1)])();
}

void retally() {
    if (Form1->RetallyEnabled) costing::est_tally();
}

// Every item added by one Add starts from the settings' mark-up in the guided editor; neither the
// loader nor the editor's showing writes these cells.
void seedMarkup(bool quote) {
    const std::string markup = Form4->Edit170->Text();
    if (quote) {
        for (forms::TEdit* cell : {Form48->Edit_e14m, Form48->Edit_f14m, Form48->Edit_g14m}) cell->setText(markup);
    } else {
        Form48->Edit_c14m->setText(markup);
    }
}

// Opens the free position in the guided editor; true when the item was stored with OK.
bool addAt(bool quote, int position) {
    load(quote, position);
    Form1->presets48();
    if (Form48->ShowModal() != forms::mrOk) {
        Form48->Cancelroutine();
        return false;
    }
    Form48->okroutine();
    return true;
}

// Fills the first free position, and the next ones while the user asks for another item. Only the
// slot buttons' free captions decide which positions are free.
void addItems(TForm1b& w, bool quote) {
    w.Hide();
    seedMarkup(quote);
    for (int k = 1; k < jobs::kItemsPerKind; ++k) {
        if (!jobs::positionFree(jobs::SlotNumber(quote, k))) continue;
        if (!addAt(quote, k)) return;
        // Only No ends: a question closed without an answer goes on as Yes does.
        if (forms::MessageDlg("Do you want to add another item to be printed?", forms::TMsgDlgType::mtConfirmation,
                              forms::mbYesNo) == forms::mrNo)
            return;
    }
    if (jobs::positionFree(jobs::SlotNumber(quote, jobs::kItemsPerKind))) {
        addAt(quote, jobs::kItemsPerKind);
        return;
    }
    w.Show();
    forms::MessageDlg("Please note you cannot have more than 6 items to be printed", forms::TMsgDlgType::mtWarning,
                      forms::mbOK);
    retally();
}

void editItem(TForm1b& w, bool quote) {
    const int index = (quote ? w.ListBox1 : w.ListBox2)->ItemIndex();
    if (index < 0) {
        forms::MessageDlg(quote ? "Please select a quote to be edited" : "Please select a job to be edited",
                          forms::TMsgDlgType::mtWarning, forms::mbOK);
        return;
    }
    w.Hide();
    load(quote, index + 1);
    if (Form2->ShowModal() == forms::mrOk)
        Form2->OKroutine();
    else
        Form2->Cancelroutine();
    retally();
}

}  // namespace

void TForm1b::wireItems() {
    Button15->OnClick = forms::handler(this, &TForm1b::Button15Click);
    Button16->OnClick = forms::handler(this, &TForm1b::Button16Click);
    Button23->OnClick = forms::handler(this, &TForm1b::Button23Click);
    Button24->OnClick = forms::handler(this, &TForm1b::Button24Click);
    Button25->OnClick = forms::handler(this, &TForm1b::Button25Click);
    Button26->OnClick = forms::handler(this, &TForm1b::Button26Click);
    Button14->OnClick = forms::handler(this, &TForm1b::Button14Click);
}

void TForm1b::butenab() {
    const int quotes = ListBox1->Items().Count();
    const int jobItems = ListBox2->Items().Count();
    Button15->setEnabled(quotes != jobs::kItemsPerKind);
    Button16->setEnabled(quotes >= 1);
    Button23->setEnabled(quotes >= 1);
    Button24->setEnabled(jobItems != jobs::kItemsPerKind);
    Button25->setEnabled(jobItems >= 1);
    Button26->setEnabled(jobItems >= 1);
    Button14->setEnabled(quotes >= 1);
    Button8->setEnabled(true);
    BitBtn1->setEnabled(true);
}

void TForm1b::checkb() {
    const int n = ListBox2->Items().Count();
    for (int k = 1; k <= jobs::kItemsPerKind; ++k)
        jobs::itemControls(jobs::SlotNumber(false, k)).includeBox->setChecked(n >= k);
    for (int k = 1; k <= jobs::kItemsPerKind; ++k)
        jobs::itemControls(jobs::SlotNumber(false, k)).editMenuItem->setVisible(n >= k);
}

void TForm1b::Button15Click(forms::TObject*) { addItems(*this, true); }

void TForm1b::Button24Click(forms::TObject*) { addItems(*this, false); }

void TForm1b::Button16Click(forms::TObject*) { editItem(*this, true); }

void TForm1b::Button25Click(forms::TObject*) { editItem(*this, false); }

void TForm1b::Button23Click(forms::TObject*) { jobs::deleteItem(true); }

void TForm1b::Button26Click(forms::TObject*) { jobs::deleteItem(false); }

// The copy window shows the job window again as it opens; the sheet counts as changed even when the
// copy is cancelled.
void TForm1b::Button14Click(forms::TObject*) {
    Hide();
    Form1->JobSheetModified = true;
    if (Form10->ShowModal() == forms::mrOk) Form10->OKroutine();
}

void TForm1b::p2to1p() { jobs::shiftSlot(2, 1); }
void TForm1b::p3to2p() { jobs::shiftSlot(3, 2); }
void TForm1b::p4to3p() { jobs::shiftSlot(4, 3); }
void TForm1b::p5to4p() { jobs::shiftSlot(5, 4); }
void TForm1b::p6to5p() { jobs::shiftSlot(6, 5); }
void TForm1b::p8to7p() { jobs::shiftSlot(8, 7); }
void TForm1b::p9to8p() { jobs::shiftSlot(9, 8); }
void TForm1b::p10to9p() { jobs::shiftSlot(10, 9); }
void TForm1b::p11to10p() { jobs::shiftSlot(11, 10); }
void TForm1b::p12to11p() { jobs::shiftSlot(12, 11); }
