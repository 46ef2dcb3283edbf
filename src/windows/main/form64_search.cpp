// The search window's behaviour: its reset on show, the date ranges, the header sorts and Open.
#include "windows/main/form64.h"

#include "forms/dialogs.h"
#include "forms/grids.h"
#include "forms/layout.h"
#include "forms/std_controls.h"
#include "jobs/job_list_commands.h"
#include "jobs/job_search.h"
#include "rtl/date_time.h"
#include "rtl/numbers.h"
#include "rtl/text.h"
#include "windows/main/form1.h"
#include "windows/main/grid_sort.h"
#include "windows/main/header_sorts.h"

namespace {

constexpr int kFirstYear = 2008;
constexpr int kPathColumn = 14;
// The order of the ranges in range(): the two date-raised ranges, then the two finish ranges.
enum { kRaisedFrom, kRaisedUntil, kFinishedFrom, kFinishedUntil };

const char* const kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};

}  // namespace

TForm64::DateRange TForm64::range(int r) const {
    switch (r) {
        case kRaisedFrom:
            return {CheckBox4, ComboBox10, ComboBox11, ComboBox12, Edit10, true};
        case kRaisedUntil:
            return {CheckBox1, ComboBox7, ComboBox8, ComboBox9, Edit7, false};
        case kFinishedFrom:
            return {CheckBox3, ComboBox16, ComboBox17, ComboBox18, Edit9, true};
        default:
            return {CheckBox2, ComboBox13, ComboBox14, ComboBox15, Edit8, false};
    }
}

void TForm64::FormShow(forms::TObject*) {
    int year = 0, month = 0, day = 0;
    rtl::DecodeDate(rtl::Date(), year, month, day);
    for (int r = kRaisedFrom; r <= kFinishedUntil; ++r) {
        const DateRange d = range(r);
        d.year->Items().Assign(forms::layout::numberItems(kFirstYear, year));
        for (forms::TComboBox* c : {d.day, d.month, d.year}) {
            c->setText("");
            c->setEnabled(false);
        }
    }
    for (forms::TLabel* count : {Label21, Label22, Label23, Label24, Label25}) count->setCaption("0");
    for (forms::TLabel* total : {Label20, Label12, Label16, Label18, Label15}) total->setCaption("0.00");
    // The folder choice and the companies and names come from the files as they are now, and the
    // main window shows "Current Quotes and Jobs" again.
    Form1->folderread2();
    for (forms::TCheckBox* box : {CheckBox1, CheckBox2, CheckBox3, CheckBox4}) box->setChecked(false);
    for (forms::TEdit* e : {Edit1, Edit2, Edit3, Edit7, Edit8, Edit9, Edit10}) e->setText("");
    for (forms::TComboBox* c : {ComboBox1, ComboBox2, ComboBox3, ComboBox4, ComboBox5, ComboBox6}) c->setText("");
    for (std::size_t c = 0; c < kColumnWidths.size(); ++c)
        StringGrid1->setColWidths(static_cast<int>(c), kColumnWidths[c]);
    layHeaders();
    StringGrid1->setRowCount(2);
    for (int c = 0; c < StringGrid1->ColCount(); ++c) StringGrid1->setCells(c, 1, "");
}

void TForm64::Button4Click(forms::TObject*) { Form1->searchjobs(); }

void TForm64::altdate(forms::TComboBox* dayCombo, int day, int year, int month) {
    const int last = jobs::searchMonthDays(month, year);
    const std::string text = dayCombo->Text();
    dayCombo->Items().Assign(forms::layout::numberItems(1, last));
    dayCombo->setText(day > last ? rtl::IntToStr(last) : text);
}

// A From range proposes the same day a month back, an Until range today; either is brought inside
// its month (31 March a month back is the last day of February).
void TForm64::dateBoxClicked(int r) {
    const DateRange d = range(r);
    const bool on = d.box->Checked();
    for (forms::TComboBox* c : {d.day, d.month, d.year}) {
        c->setEnabled(on);
        if (!on) c->setText("");
    }
    if (!on) {
        d.bound->setText("");
        return;
    }
    int year = 0, month = 0, day = 0;
    rtl::DecodeDate(rtl::Date(), year, month, day);
    if (d.from && --month == 0) {
        month = 12;
        --year;
    }
    d.day->setText(rtl::IntToStr(day));
    d.month->setText(kMonthNames[month - 1]);
    d.year->setText(rtl::IntToStr(year));
    altdate(d.day, day, year, month);
    computeBound(d);
}

// A day or year that is no number raises the conversion error before the bound changes, so the
// bound keeps the value it had.
void TForm64::computeBound(const DateRange& d) {
    const int day = rtl::StrToInt(d.day->Text());
    const int year = rtl::StrToInt(d.year->Text());
    const int month = jobs::searchMonthNumber(d.month->Text());
    d.bound->setText(rtl::IntToStr(jobs::searchDayKey(day, month, year, !d.from)));
}

void TForm64::dateComboChanged(int r, bool dayChanged) {
    const DateRange d = range(r);
    if (!dayChanged)
        altdate(d.day, rtl::StrToInt(d.day->Text()), rtl::StrToInt(d.year->Text()),
                jobs::searchMonthNumber(d.month->Text()));
    computeBound(d);
}

void TForm64::CheckBox1Click(forms::TObject*) { dateBoxClicked(kRaisedUntil); }
void TForm64::CheckBox2Click(forms::TObject*) { dateBoxClicked(kFinishedUntil); }
void TForm64::CheckBox3Click(forms::TObject*) { dateBoxClicked(kFinishedFrom); }
void TForm64::CheckBox4Click(forms::TObject*) { dateBoxClicked(kRaisedFrom); }
void TForm64::ComboBox7Change(forms::TObject*) { dateComboChanged(kRaisedUntil, true); }
void TForm64::ComboBox8Change(forms::TObject*) { dateComboChanged(kRaisedUntil, false); }
void TForm64::ComboBox9Change(forms::TObject*) { dateComboChanged(kRaisedUntil, false); }
void TForm64::ComboBox10Change(forms::TObject*) { dateComboChanged(kRaisedFrom, true); }
void TForm64::ComboBox11Change(forms::TObject*) { dateComboChanged(kRaisedFrom, false); }
void TForm64::ComboBox12Change(forms::TObject*) { dateComboChanged(kRaisedFrom, false); }
void TForm64::ComboBox13Change(forms::TObject*) { dateComboChanged(kFinishedUntil, true); }
void TForm64::ComboBox14Change(forms::TObject*) { dateComboChanged(kFinishedUntil, false); }
void TForm64::ComboBox15Change(forms::TObject*) { dateComboChanged(kFinishedUntil, false); }
void TForm64::ComboBox16Change(forms::TObject*) { dateComboChanged(kFinishedFrom, true); }
void TForm64::ComboBox17Change(forms::TObject*) { dateComboChanged(kFinishedFrom, false); }
void TForm64::ComboBox18Change(forms::TObject*) { dateComboChanged(kFinishedFrom, false); }

// Every header but "Folder" turns the flag of the main window's header it shares; "Date" and
// "Finish" sort by the hidden key columns.
void TForm64::sortBySharedHeader(const char* caption, int column, bool number) {
    const gridsort::Key key = number ? gridsort::Key::Number : gridsort::Key::Text;
    const int flag = headersort::flagOf(headersort::kSearchHeaders, caption);
    gridsort::sortRows(*StringGrid1, column, key, headersort::nextOrder(Form1->HeaderSortFlags, flag));
}

void TForm64::Panel3Click(forms::TObject*) { sortBySharedHeader("Date", 12, true); }
void TForm64::Panel4Click(forms::TObject*) { sortBySharedHeader("Init By", 1, false); }
void TForm64::Panel5Click(forms::TObject*) { sortBySharedHeader("Job No.", 2, true); }
void TForm64::Panel6Click(forms::TObject*) { sortBySharedHeader("Invoice No.", 3, true); }
void TForm64::Panel7Click(forms::TObject*) { sortBySharedHeader("Company", 4, false); }
void TForm64::Panel8Click(forms::TObject*) { sortBySharedHeader("Name", 5, false); }
void TForm64::Panel9Click(forms::TObject*) { sortBySharedHeader("General Desc", 6, false); }
void TForm64::Panel10Click(forms::TObject*) { sortBySharedHeader("Job/Quote", 7, false); }
void TForm64::Panel11Click(forms::TObject*) { sortBySharedHeader("Status", 8, false); }
void TForm64::Panel14Click(forms::TObject*) { sortBySharedHeader("Finish", 13, true); }
void TForm64::Panel12Click(forms::TObject*) { sortBySharedHeader("Job Cost", 11, true); }

void TForm64::Panel15Click(forms::TObject*) {
    const gridsort::Order order = FolderSortAscending ? gridsort::Order::Ascending : gridsort::Order::Descending;
    FolderSortAscending = !FolderSortAscending;
    gridsort::sortRows(*StringGrid1, 10, gridsort::Key::Text, order);
}

// A found job opens as one of the job list does; the search window stays open behind the job
// window. A row without a file (the empty row) still asks about the changed sheet first.
void TForm64::OpenFile2Click(forms::TObject*) {
    const std::string path = StringGrid1->Cells(kPathColumn, StringGrid1->Selection().Top);
    if (!path.empty()) {
        jobs::openFromList(path);
        return;
    }
    if (Form1->JobSheetModified) {
        const int answer = forms::MessageDlg("Do you want to save the existing Job Sheet?",
                                             forms::TMsgDlgType::mtConfirmation, forms::mbYesNoCancel);
        if (answer == forms::mrYes && !Form1->saveroutine()) return;
        if (answer != forms::mrYes && answer != forms::mrNo) return;
    }
    forms::MessageDlg("The file \"\" could not be found", forms::TMsgDlgType::mtError, forms::mbOK);
}

void TForm64::Button18Click(forms::TObject* Sender) { OpenFile2Click(Sender); }
