/*
 * Builds and runs the dialog that picks which of three runs of each quote item goes across to the
 * job sheets. Each showing refills the lists, the totals from the job window's edits and the runs
 * from the quote slots. OK goes through refused, which decides whether the window closes with
 * mrOk. OKroutine then reads the choices straight from the controls and passes them on without
 * checking again, so it has to follow an accepted OK and come before the next showing.
 */
#include "windows/job/form10.h"

#include "forms/dialogs.h"
#include "forms/handler.h"
#include "forms/std_controls.h"
#include "jobs/editor_checks.h"
#include "jobs/item_slot.h"
#include "jobs/job_sheet.h"
#include "jobs/quote_copy.h"
#include "windows/job/form1b.h"

#include <string>

TForm10* Form10 = nullptr;

namespace {

constexpr const char* kPleaseSelect = "Please Select...";

// The run entries of a quote slot, runs 1 to 3 in list order.
std::string runEntry(const jobs::ItemSlot& slot, int run) {
    // Both tables are indexed by run - 1, so run must be 1 to 3. Run 2 reads ComboBox42 and
    // Edit10; with 500 and 40 in them the entry is "Run = 500 Cost = 40".
    static const char* const quantities[3] = {"ComboBox40", "ComboBox42", "ComboBox43"};
    static const char* const prices[3] = {"Edit9", "Edit10", "Edit11"};
    return "Run = " + slot.text(quantities[run - 1]) + " Cost = " + slot.text(prices[run - 1]);
}

// A totals choice: nothing to choose when the three runs carry the same text, else the three texts
// under "Please Select...".
void fillTotalsChoice(forms::TComboBox* choice, forms::TLabel* label, forms::TEdit* run1, forms::TEdit* run2,
                      forms::TEdit* run3) {
    const std::string& a = run1->Text();
    // Texts are compared, not values: "5", "5", "5" leaves a disabled box showing "5", while "5",
    // "5", "5.0" counts as different and lists "5" twice.
    const bool same = a == run2->Text() && run2->Text() == run3->Text();
    choice->Clear();
    choice->setEnabled(!same);
    label->setEnabled(!same);
    if (same) {
        choice->setText(a);
        return;
    }
    choice->setText(kPleaseSelect);
    // The prompt is a real entry here, at index 0, so it can be picked again; that is why refused
    // tests the text of a totals choice and not its index.
    for (const std::string& item : {std::string(kPleaseSelect), a, run2->Text(), run3->Text()})
        choice->Items().Add(item);
}

void refuse(forms::TComboBox* choice, const std::string& message) {
    // A disabled totals choice can be refused too, so the focus moves only where it can go and the
    // message follows either way.
    if (choice->CanFocus()) choice->SetFocus();
    forms::MessageDlg(message, forms::TMsgDlgType::mtError, forms::mbOK);
}

}  // namespace

// Pointers to members let one loop create, wire or look up the numbered controls. Position i
// belongs to quote item i + 1, and runChoice and runLabel rely on that order.
const std::array<TForm10::Row, 6> TForm10::kRows = {{
    {&TForm10::Label1, &TForm10::ComboBox1},
    {&TForm10::Label2, &TForm10::ComboBox2},
    {&TForm10::Label3, &TForm10::ComboBox3},
    {&TForm10::Label4, &TForm10::ComboBox4},
    {&TForm10::Label5, &TForm10::ComboBox5},
    {&TForm10::Label6, &TForm10::ComboBox6},
}};

TForm10::TForm10(forms::TComponent* owner) : forms::TForm(owner, "TForm10", "Form10") {
    setCaption("Copy Quote Details Across to Job Sheets");
    SetBounds(0, 0, 420, 346);
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);

    buildRows();
    buildTotals();
    // OK gets no fixed modal result, because Button1Click sets one only after the checks; Cancel
    // closes without them.
    Button1 = ui_.button(this, "Button1", "OK", 232, 282);
    Button2 = ui_.button(this, "Button2", "Cancel", 320, 282);
    Button2->setModalResult(forms::mrCancel);
    wire();
}

void TForm10::buildRows() {
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        // Rows are 30 apart, from 16 for the first to 16 + 5 * 30 = 166 for the sixth; the totals
        // group follows one step on, at 196.
        const int top = 16 + static_cast<int>(i) * 30;
        const std::string n = std::to_string(i + 1);
        this->*kRows[i].label = ui_.label(this, "Label" + n, "Quote " + n + ":", 16, top + 4);
        this->*kRows[i].choice = ui_.combo(this, "ComboBox" + n, 96, top, 300, {}, kPleaseSelect);
    }
}

void TForm10::buildTotals() {
    GroupBox1 = ui_.group(this, "GroupBox1", "Totals:", 16, 196, 380, 76);
    Label45 = ui_.label(GroupBox1, "Label45", "Adjustments:", 12, 22);
    ComboBox7 = ui_.combo(GroupBox1, "ComboBox7", 100, 18, 140);
    Label46 = ui_.label(GroupBox1, "Label46", "Discount (%):", 12, 48);
    ComboBox8 = ui_.combo(GroupBox1, "ComboBox8", 100, 44, 140);
}

void TForm10::wire() {
    OnShow = forms::handler(this, &TForm10::FormShow);
    for (const Row& row : kRows) (this->*row.choice)->OnChange = forms::handler(this, &TForm10::ComboBox1Change);
    Button1->OnClick = forms::handler(this, &TForm10::Button1Click);
}

// Items count from 1. Item 7 makes at() throw std::out_of_range, and so does item 0, whose index
// -1 becomes a huge unsigned number.
forms::TComboBox* TForm10::runChoice(int item) const {
    return this->*kRows.at(static_cast<std::size_t>(item - 1)).choice;
}

forms::TLabel* TForm10::runLabel(int item) const { return this->*kRows.at(static_cast<std::size_t>(item - 1)).label; }

void TForm10::FormShow(forms::TObject*) {
    TForm1b& w = *Form1b;
    w.Show();
    fillTotalsChoice(ComboBox7, Label45, w.Edit30, w.Edit31, w.Edit32);
    fillTotalsChoice(ComboBox8, Label46, w.Edit33, w.Edit34, w.Edit35);
    for (int k = 1; k <= jobs::kItemsPerKind; ++k) {
        // Only quote items present in the open sheet must be answered; refused skips the disabled
        // run choices, so this state decides what OK demands.
        const bool asks = jobs::slotPresent(jobs::SlotNumber(true, k));
        runLabel(k)->setEnabled(asks);
        runChoice(k)->setEnabled(asks);
    }
    for (int k = 1; k <= jobs::kItemsPerKind; ++k) {
        forms::TComboBox* choice = runChoice(k);
        const jobs::ItemSlot& quote = jobs::slotStore().slot(jobs::SlotNumber(true, k));
        // The controls outlive a showing, so the old entries go first. The prompt is set as text
        // only and is not an entry, which keeps list index 0 for run 1.
        choice->Clear();
        for (int run = 1; run <= 3; ++run) choice->Items().Add(runEntry(quote, run));
        choice->setText(kPleaseSelect);
    }
}

void TForm10::ComboBox1Change(forms::TObject* Sender) {
    // Only the choice that raised the event is tested. The typed text stays in place after the
    // message, and refused stops it again at OK.
    for (int k = 1; k <= jobs::kItemsPerKind; ++k)
        if (runChoice(k) == Sender && runChoice(k)->ItemIndex() < 0)
            forms::MessageDlg("Invalid Input for Quote " + std::to_string(k), forms::TMsgDlgType::mtError, forms::mbOK);
}

bool TForm10::refused() {
    const struct {
        forms::TComboBox* choice;
        const char* name;
    } totals[] = {{ComboBox7, "Adjustments"}, {ComboBox8, "Discount"}};
    for (const auto& t : totals) {
        if (t.choice->Enabled() && t.choice->Text() == kPleaseSelect) {
            refuse(t.choice, std::string("Please select a run option for ") + t.name);
            return true;
        }
        // This runs for a disabled choice as well: its text is the one the three runs share, and
        // it must be a number too.
        if (!jobs::isNumber(t.choice->Text())) {
            refuse(t.choice, std::string("Invalid Input for ") + t.name);
            return true;
        }
    }
    const auto quoteMessage = [](int k) {
        return "Please select a run option for Quote " + std::to_string(k) + " from the Drop Down List";
    };
    // Unanswered items are looked for across all quotes before typed texts are: with free text in
    // quote 2 and the prompt still in quote 5, quote 5 is named first.
    for (int k = 1; k <= jobs::kItemsPerKind; ++k)
        if (runChoice(k)->Enabled() && runChoice(k)->Text() == kPleaseSelect) {
            refuse(runChoice(k), quoteMessage(k));
            return true;
        }
    for (int k = 1; k <= jobs::kItemsPerKind; ++k)
        if (runChoice(k)->Enabled() && runChoice(k)->ItemIndex() < 0) {
            refuse(runChoice(k), quoteMessage(k));
            return true;
        }
    return false;
}

void TForm10::Button1Click(forms::TObject*) { setModalResult(refused() ? forms::mrNone : forms::mrOk); }

void TForm10::OKroutine() {
    jobs::QuoteCopyChoices choices;
    // The index counts from 0, so run 2 is passed as 1. An item that was not asked has no entry
    // selected and passes a negative index.
    for (int k = 1; k <= 6; ++k) choices.runs[static_cast<std::size_t>(k - 1)] = runChoice(k)->ItemIndex();
    choices.adjustments = ComboBox7->Text();
    choices.discount = ComboBox8->Text();
    jobs::copyQuotesToJobs(choices);
}
