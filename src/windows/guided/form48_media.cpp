// The guided editor's pages and imposition of books and magazines, and the wide-format media with
// its width check against the printer.
#include "windows/guided/form48.h"

#include "costing/shared_rules.h"
#include "forms/dialogs.h"
#include "forms/std_controls.h"
#include "forms/toolkit.h"
#include "jobs/editor_checks.h"
#include "jobs/stock_layout.h"
#include "rtl/errors.h"
#include "rtl/numbers.h"
#include "rtl/text.h"
#include "windows/run/form2.h"
#include "windows/settings/form4.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A signature of k pages: what it adds to the number out (log2 k - 1) and to the cuts (3 / k).
struct Signature {
    std::string_view name;
    int pages;
    long double folds;
    long double cuts;
};
constexpr std::array<Signature, 5> kSignatures = {{
    {"4 Page", 4, 1, 0.75L},
    {"8 Page", 8, 2, 0.375L},
    {"16 Page", 16, 3, 0.1875L},
    {"32 Page", 32, 4, 0.09375L},
    {"64 Page", 64, 5, 0.046875L},
}};

const Signature* signatureOf(std::string_view name) {
    for (const Signature& s : kSignatures)
        if (s.name == name) return &s;
    return nullptr;
}

// A remainder that is no signature size folds and cuts nothing.
const Signature* signatureOf(int pages) {
    for (const Signature& s : kSignatures)
        if (s.pages == pages) return &s;
    return nullptr;
}

// Split at "|"; the fields as stored.
std::vector<std::string> fieldsOf(const std::string& record) {
    std::vector<std::string> fields;
    std::size_t from = 0;
    for (;;) {
        const std::size_t bar = record.find('|', from);
        fields.push_back(record.substr(from, bar == std::string::npos ? std::string::npos : bar - from));
        if (bar == std::string::npos) return fields;
        from = bar + 1;
    }
}

}  // namespace

void TForm48::Edit28Exit(forms::TObject*) {
    // The twin's page count is priced as a number: a hexadecimal count is refused too.
    int pages = 0;
    if (!jobs::isWholeNumber(Edit28->Text()) || !rtl::TryStrToInt(Edit28->Text(), pages) || pages % 4 != 0) {
        forms::errorBox("Invalid Input for No. of Pages, this number should be able to be divided by 4");
        focusIfShown(Edit28);
        return;
    }
    copyToTwin(*Edit28);
    setBoth("ComboBox25", rtl::FloatToStrF_Fixed(static_cast<long double>(pages) / 4, 15, 2));
    Form2->ItemChanged = true;
    reprice({"5", "6", "13b", "7", "8", "9", "13i", "10", "12", "13", "13d", "13e"});
    jobs::ManualCostingNote(*this);
}

// The number out of a book's printed sheet follows its main signature, and the pages left over
// add their share of a smaller one, pro rata. With no signature, no pages or no whole page count
// there is nothing to share out, and the counts stay.
void TForm48::ComboBox57Change(forms::TObject*) {
    const std::string choice = ComboBox57->Text();
    const Signature* main = signatureOf(choice);
    if (main == nullptr && choice != "None") {
        forms::errorBox("Invalid Input for Primary Imposition Size");
        return;
    }
    copyToTwin(*ComboBox57);
    int pages = 0;
    if (main != nullptr && main->pages != 4 && ComboBox51->Text() != "0" && rtl::TryStrToInt(Edit28->Text(), pages) &&
        pages != 0) {
        const int rest = pages % main->pages;
        const long double share = static_cast<long double>(rest) / pages;
        const Signature* extra = signatureOf(rest);
        const long double folds = main->folds * (1 - share) + (extra ? extra->folds : 0) * share;
        const long double cuts = main->cuts * (1 - share) + (extra ? extra->cuts : 0) * share;
        setBoth("ComboBox49", rtl::IntToStr(rtl::Trunc(folds)));
        setBoth("ComboBox51", rtl::FloatToStrF_Fixed(cuts, 15, 4));
    }
    forms::MessageDlg("Please update the Final Product Sheet Size, if this has not been done already",
                      forms::TMsgDlgType::mtInformation, forms::mbOK);
}

void TForm48::ComboBox70Change(forms::TObject*) {
    if (!bleedsValid()) return;
    if (!jobs::isValidChoice(ComboBox70->Text(), *ComboBox70)) {
        forms::errorBox("Invalid Input for Wide Format Media");
        return;
    }
    if (!mediacheck()) return;
    const std::optional<jobs::MediaRoll> roll = jobs::mediaRoll(jobs::getindex(*ComboBox70));
    if (!roll) return;
    std::string size;
    try {
        size = jobs::MediaSizeText(*roll, costing::metricSettings());
    } catch (const rtl::EConvertError&) {
        return;
    }
    setBoth("ComboBox22", size);
    Form2->ItemChanged = true;
}

void TForm48::ComboBox70Exit(forms::TObject*) { copyToTwin(*ComboBox70); }

bool TForm48::mediacheck() {
    const int press = jobs::getindex(*ComboBox41);
    const int media = jobs::getindex(*ComboBox70);
    const forms::TStringList& printers = Form4->ListBox6d->Items();
    const forms::TStringList& widths = Form4->ListBox32b->Items();
    if (press < 0 || press >= printers.Count() || media < 0 || media >= widths.Count()) return true;
    const std::vector<std::string> fields = fieldsOf(printers[press]);
    if (fields.size() < 4) return true;
    const std::string& maximum = fields[3];
    const std::string& width = widths[media];
    long double m = 0;
    long double w = 0;
    if (!rtl::TryStrToFloat(maximum, m) || !rtl::TryStrToFloat(width, w) || w <= m) return true;
    std::string text =
        "Invalid Input for Wide Format Media, the media is too wide for the wide format printer you "
        "have selected.\n\r\n\rThe media is " +
        width;
    if (costing::metricSettings())
        text += "mm wide which is bigger than the maximum allowable width of " + maximum + "mm";
    else
        text += "\" wide which is bigger than the maximum allowable width of " + maximum + "\"";
    forms::errorBox(text);
    return false;
}
