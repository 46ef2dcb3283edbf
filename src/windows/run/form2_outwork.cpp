#include "windows/run/form2.h"

#include "costing/tallies.h"
#include "forms/com_controls.h"
#include "forms/dialogs.h"
#include "forms/handler.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "jobs/editor_checks.h"
#include "jobs/outwork_lines.h"
#include "rtl/numbers.h"

#include <array>

namespace {

// One outwork line of the Finishing page: its company, its operation and its costs of runs 1 to 3
// and the job, with the name the company handler's refusal gives it.
struct OutworkRow {
    forms::TComboBox* TForm2::*company;
    forms::TEdit* TForm2::*operation;
    std::array<forms::TEdit * TForm2::*, 4> costs;
    const char* refusal;
};

constexpr int kRun1 = 0, kRun2 = 1, kRun3 = 2, kJob = 3;

const std::array<OutworkRow, 3> kOutworkRows = {{
    {&TForm2::ComboBox10,
     &TForm2::Edit23,
     {&TForm2::Edit20, &TForm2::Edit29, &TForm2::Edit32, &TForm2::Edit35},
     "Invalid Input for Company name 1"},
    {&TForm2::ComboBox53,
     &TForm2::Edit24,
     {&TForm2::Edit21, &TForm2::Edit30, &TForm2::Edit31, &TForm2::Edit33},
     "Invalid Input for Company name 2"},
    {&TForm2::ComboBox54,
     &TForm2::Edit25,
     {&TForm2::Edit22, &TForm2::Edit34, &TForm2::Edit36, &TForm2::Edit37},
     "Invalid Input for Company name 3"},
}};

struct CostPlace {
    const OutworkRow* row = nullptr;
    forms::TEdit* cost = nullptr;
};

CostPlace costPlace(const TForm2& editor, const forms::TObject* control) {
    for (const OutworkRow& row : kOutworkRows)
        for (forms::TEdit* TForm2::*cost : row.costs)
            if (editor.*cost == control) return {&row, editor.*cost};
    return {};
}

// A refused company leaves the line, the job window and row 13j as they were. The handler marks
// nothing itself: emptying an operation that held text marks the item through its own handler.
void companyChange(TForm2& editor, const OutworkRow& row) {
    forms::TComboBox& company = *(editor.*row.company);
    if (!jobs::isValidChoice(company.Text(), company)) {
        forms::MessageDlg(row.refusal, forms::TMsgDlgType::mtError, forms::mbOK);
        return;
    }
    forms::TEdit& operation = *(editor.*row.operation);
    if (company.Text() == "N.A.") {
        for (int k : {kRun1, kRun2, kRun3, kJob}) {
            forms::TEdit& cost = *(editor.*row.costs[k]);
            cost.setText("0.00");
            cost.setEnabled(false);
        }
        operation.setText("");
        operation.setEnabled(false);
    } else {
        (editor.*row.costs[kJob])->setEnabled(true);
        operation.setEnabled(true);
        for (int k : {kRun2, kRun3, kRun1}) (editor.*row.costs[k])->setEnabled(true);
        editor.outship(company.Text());
    }
    costing::e_tally_13j("l");
    jobs::ManualCostingNote(editor);
}

}  // namespace

void TForm2::wireOutwork() {
    ComboBox10->OnChange = forms::handler(this, &TForm2::ComboBox10Change);
    ComboBox53->OnChange = forms::handler(this, &TForm2::ComboBox53Change);
    ComboBox54->OnChange = forms::handler(this, &TForm2::ComboBox54Change);
    for (const OutworkRow& row : kOutworkRows) {
        (this->*row.operation)->OnChange = forms::handler(this, &TForm2::Edit23Change);
        for (forms::TEdit* TForm2::*cost : row.costs) (this->*cost)->OnExit = forms::handler(this, &TForm2::Edit20Exit);
    }

    for (forms::TButton* file : {Button26, Button16, Button28, Button29, Button30})
        file->OnClick = forms::handler(this, &TForm2::Button26Click);
    for (forms::TButton* clear : {Button17, Button18, Button19, Button20, Button23})
        clear->OnClick = forms::handler(this, &TForm2::Button17Click);
    for (forms::TLabel* path : {Label184, Label185, Label186, Label187, Label188})
        path->OnClick = forms::handler(this, &TForm2::Label184Click);
    for (forms::TRichEdit* note : {memo1, memo2, memo3, memo4, memo5, memo6, memo7})
        note->OnChange = forms::handler(this, &TForm2::memo1Change);
}

void TForm2::outship(const std::string& company) { jobs::outship(company); }

void TForm2::ComboBox10Change(forms::TObject*) { companyChange(*this, kOutworkRows[0]); }

void TForm2::ComboBox53Change(forms::TObject*) { companyChange(*this, kOutworkRows[1]); }

void TForm2::ComboBox54Change(forms::TObject*) { companyChange(*this, kOutworkRows[2]); }

// A cost alone leaves the item unmarked. A refused cost keeps its text and takes the focus back on
// the Finishing page; while it holds no number, every pricing of row 13j stops at it.
void TForm2::Edit20Exit(forms::TObject* Sender) {
    const auto [row, cost] = costPlace(*this, Sender);
    if (row == nullptr) return;
    if (!jobs::isNumber(cost->Text())) {
        forms::MessageDlg("Invalid Input for " + (this->*row->company)->Text() + " Cost", forms::TMsgDlgType::mtError,
                          forms::mbOK);
        PageControl1->setActivePage(TabSheet4);
        setActiveControl(cost);
        return;
    }
    cost->setText(rtl::MoneyText(cost->Text()));
    costing::e_tally_13j("l");
    jobs::ManualCostingNote(*this);
}

void TForm2::Edit23Change(forms::TObject*) { ItemChanged = true; }
