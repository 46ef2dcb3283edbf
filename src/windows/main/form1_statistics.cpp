// The main window's sales charts: the Statistics menu and tool panel, the sums of each chart and
// the showing of the preview that draws it.
#include "windows/main/form1.h"

#include "forms/application.h"
#include "forms/com_controls.h"
#include "forms/dialogs.h"
#include "forms/ext_controls.h"
#include "forms/handler.h"
#include "forms/menus.h"
#include "forms/std_controls.h"
#include "jobs/sales_statistics.h"
#include "windows/graphic/report1.h"
#include "windows/graphic/report12.h"
#include "windows/graphic/report1_p.h"
#include "rtl/numbers.h"
#include "windows/job/form1b.h"
#include "windows/main/form64.h"
#include "windows/main/form67.h"
#include "windows/settings/form4.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace {


int currentYear() {
    int year = 0, month = 0, day = 0;
    rtl::DecodeDate(rtl::Date(), year, month, day);
    return year;
}

// Each of the three chart titles ends in this text, so the charts say alike whether their sums
// include tax. Both settings are read afresh for each chart.
std::string taxSuffix() { return jobs::chartTaxSuffix(Form4->RadioButton3->Checked(), Form4->Edit8->Text()); }

// The warnings go to the user; the progress to the loading window, painted at once.
jobs::SalesScanEvents scanEvents() {
    // Neither function captures anything: they reach the dialogs and report12 directly, so a scan
    // can keep them as long as it likes. statsyear shows report12 before a chart starts its scan,
    // which is why the progress bar has a visible window to move in.
    return {.unreadable =
                [](const std::string& path) {
                    forms::MessageDlg(jobs::unreadableSaleText(path), forms::TMsgDlgType::mtWarning, forms::mbOK);
                },
            .progress =
                [](int percent) {
                    report12->ProgressBar1->setPosition(percent);
                    forms::Application->ProcessPaintEvents();
                }};
}

const std::array<const char*, 12> kMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// One text per sum in the same order, so text k still belongs to the name at index k when both
// lists go to drawbargraph.
std::vector<std::string> moneyTexts(const std::vector<long double>& sums) {
    std::vector<std::string> texts;
    texts.reserve(sums.size());
    for (long double s : sums) texts.push_back(rtl::TotalMoneyText(s));
    return texts;
}

void noSales(const std::string& text) { forms::MessageDlg(text, forms::TMsgDlgType::mtInformation, forms::mbOK); }

// The index of a submenu item among its ten year items, counted from 1.
int yearItemNumber(forms::TObject* sender, const std::array<forms::TMenuItem*, 10>& items) {
    // The place in the list is all that tells the items apart, so the callers must pass them from
    // the current year backwards, as nameYearMenus captions them.
    const auto it = std::find(items.begin(), items.end(), sender);
    // The item at index 2 gives 3, which the callers turn into the current year less 2. A sender
    // that is not in the list counts as the first item, the current year.
    return it == items.end() ? 1 : static_cast<int>(it - items.begin()) + 1;
}

}  // namespace

// The path shared by every chart: prepare the report windows, show the loading window, let the
// chart function for the kind scan and draw, then show the preview. The year is not used for
// kTopTenAllTime.
void TForm1::statsyear(std::uint16_t year, int kind) {
    Form1b->checkb();
    report12->setFormStyle(forms::TFormStyle::fsStayOnTop);
    report1->loadarrays();
    report1_p->parkElements();
    report12->ProgressBar1->setPosition(0);
    report12->Show();
    // The preview window is used again for each chart, so it is scrolled back to its top left
    // corner, wherever the last chart was left.
    report1_p->Frame31->VertScrollBar().setPosition(0);
    report1_p->Frame31->HorzScrollBar().setPosition(0);

    // Declared outside the block so that the result outlives the loading window, which closes at
    // the block's end.
    bool drawn = false;
    {
        // The loading window goes away on every way out, an error in a chart included.
        const struct CloseLoading {
            // It runs before the page breaks and the modal preview. The loading window stays on
            // top, so one left open would lie over the preview.
            ~CloseLoading() { report12->Close(); }
        } closeLoading;
        // A kind that is none of the four leaves drawn false and shows nothing. The all-time chart
        // is top10comp with year 0.
        drawn = kind == kSalesPerMonth   ? monthgraph(year)
                : kind == kSalesPerYear  ? yeargraph(year)
                : kind == kTopTenAllTime ? top10comp(0)
                                         : kind == kTopTenOfYear && top10comp(year);
    }
    // The chart function has already told the user that there are no sales, so no second message
    // is needed and no empty preview opens.
    if (!drawn) return;

    report1_p->pagebreaks();
    if (report1_p->ShowModal() == forms::mrOk) report1_p->OKroutine();
}

bool TForm1::monthgraph(std::uint16_t year) {
    const std::string title = "Total Monthly Sales for " + std::to_string(year) + taxSuffix();
    std::vector<jobs::SalesPeriod> months;
    for (int m = 1; m <= 12; ++m) months.push_back(jobs::monthPeriod(year, m));
    const std::vector<long double> sums = jobs::salesPerPeriod(JobListIndex, months, scanEvents());
    // One month above zero is enough to draw the chart, even when refunds elsewhere pull the
    // year's total below zero: 100 in May and -150 in June still make a chart. yeargraph tests the
    // total instead.
    if (std::none_of(sums.begin(), sums.end(), [](long double s) { return s > 0; })) {
        noSales("There are no sales for " + std::to_string(year));
        return false;
    }
    report1_p->drawbargraph(title, moneyTexts(sums), {kMonthNames.begin(), kMonthNames.end()}, 12, 0);
    return true;
}

bool TForm1::yeargraph(std::uint16_t year) {
    const std::string title = "Total Sales per Year" + taxSuffix();
    // The number of years sets the periods, the names and the bars alike, so the three always
    // agree.
    const int n = jobs::yearsShown(year);
    std::vector<jobs::SalesPeriod> years;
    std::vector<std::string> names;
    for (int i = 0; i < n; ++i) {
        // The newest year comes first: from 2024 with three years shown, the bars are 2024, 2023
        // and 2022.
        years.push_back(jobs::yearPeriod(year - i));
        names.push_back(std::to_string(year - i));
    }
    const std::vector<long double> sums = jobs::salesPerPeriod(JobListIndex, years, scanEvents());
    long double total = 0;
    for (long double s : sums) total += s;
    // The years are judged by their sum, so sales of 100 in one year and -100 in another count as
    // no sales. Written as a negation, the test also turns away a total that is not a number.
    if (!(total > 0)) {
        noSales("There are no sales for this period");
        return false;
    }
    report1_p->drawbargraph(title, moneyTexts(sums), names, n, 0);
    return true;
}

// Year 0 stands for all time and changes the period, the title and the message for an empty
// result; any other value is a calendar year.
bool TForm1::top10comp(std::uint16_t year) {
    const jobs::SalesPeriod period = year == 0 ? jobs::allTimePeriod() : jobs::yearPeriod(year);
    // The companies compared are those in the search window's list at this moment, copied into a
    // vector for the scan.
    const forms::TStringList& list = Form64->ComboBox3->Items();
    std::vector<std::string> companies;
    companies.reserve(static_cast<std::size_t>(list.Count()));
    for (int i = 0; i < list.Count(); ++i) companies.push_back(list[i]);

    const std::vector<jobs::CompanySales> top =
        jobs::topTenCompanies(jobs::salesPerCompany(JobListIndex, companies, period, scanEvents()));
    const std::string title = (year == 0 ? std::string("Top 10 Companies by Sales (All Time)")
                                         : "Top 10 Companies by Sales for " + std::to_string(year)) +
                              taxSuffix();
    if (top.empty()) {
        noSales(year == 0 ? std::string("There are no sales for this period")
                          : "There are no sales for " + std::to_string(year));
        return false;
    }
    std::vector<std::string> names, values;
    // Names and values are filled in one pass and keep the order of topTenCompanies, so each bar
    // has its own company's sum.
    for (const jobs::CompanySales& c : top) {
        names.push_back(c.company);
        values.push_back(rtl::TotalMoneyText(c.sum));
    }
    report1_p->drawbargraph(title, values, names, 10, 1);
    return true;
}

void TForm1::Panel19_bClick(forms::TObject*) {
    allpanels();
    if (Form67->ShowModal() == forms::mrOk) Form67->OKroutine();
}

// One handler serves all ten items of the monthly submenu, and Sender tells which was clicked. In
// 2024 the third item gives k = 3 and so the chart of 2022.
void TForm1::Year11Click(forms::TObject* Sender) {
    allpanels();
    const int k =
        yearItemNumber(Sender, {Year11, Year21, Year31, Year41, Year51, Year61, Year71, Year81, Year91, Year101});
    statsyear(static_cast<std::uint16_t>(currentYear() - (k - 1)), kSalesPerMonth);
}

void TForm1::Year12Click(forms::TObject* Sender) {
    allpanels();
    // These are the items of the top ten submenu; with the other submenu's list every click would
    // fall back to the current year.
    const int k =
        yearItemNumber(Sender, {Year12, Year22, Year32, Year42, Year52, Year62, Year72, Year82, Year92, Year102});
    statsyear(static_cast<std::uint16_t>(currentYear() - (k - 1)), kTopTenOfYear);
}

void TForm1::SalesperYear1Click(forms::TObject*) {
    allpanels();
    // The current year is only the starting point, from which yeargraph counts back.
    statsyear(static_cast<std::uint16_t>(currentYear()), kSalesPerYear);
}

void TForm1::AllTime1Click(forms::TObject*) {
    allpanels();
    statsyear(0, kTopTenAllTime);
}

void TForm1::wireStatistics() {
    // Each item wired here must also be in the list inside its handler, or a click on it would
    // show the current year. The order matters only there.
    for (forms::TMenuItem* item : {Year11, Year21, Year31, Year41, Year51, Year61, Year71, Year81, Year91, Year101})
        item->OnClick = forms::handler(this, &TForm1::Year11Click);
    for (forms::TMenuItem* item : {Year12, Year22, Year32, Year42, Year52, Year62, Year72, Year82, Year92, Year102})
        item->OnClick = forms::handler(this, &TForm1::Year12Click);
    SalesperYear1->OnClick = forms::handler(this, &TForm1::SalesperYear1Click);
    AllTime1->OnClick = forms::handler(this, &TForm1::AllTime1Click);
}
