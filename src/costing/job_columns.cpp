#include "costing/job_columns.h"

#include "forms/dialogs.h"
#include "forms/std_controls.h"
#include "forms/strings.h"
#include "jobs/item_slot.h"
#include "rtl/numbers.h"
#include "startup/settings_view.h"
#include "windows/job/form1b.h"

#include <stdexcept>
#include <string>

namespace costing {

namespace {

using EditMember = forms::TEdit* TForm1b::*;

struct ColumnMembers {
    EditMember printingTotal, adjustments, discount, shipping, excludingTax, tax, total, price, toClient,
        shippingCopy;
    std::array<EditMember, 6> items;
    std::array<EditMember, kOutworkLines> outwork;
};

const std::array<ColumnMembers, kColumns> kColumnMembers = {{
    {&TForm1b::Edit24, &TForm1b::Edit30, &TForm1b::Edit33, &TForm1b::Edit27, &TForm1b::Edit49, &TForm1b::Edit36,
     &TForm1b::Edit39, &TForm1b::Edit17, &TForm1b::Edit110, &TForm1b::Edit27a,
     {&TForm1b::Edit106, &TForm1b::Edit102, &TForm1b::Edit98, &TForm1b::Edit94, &TForm1b::Edit90, &TForm1b::Edit86},
     {&TForm1b::Edit61, &TForm1b::Edit62, &TForm1b::Edit63, &TForm1b::Edit64, &TForm1b::Edit73, &TForm1b::Edit74,
      &TForm1b::Edit75, &TForm1b::Edit76}},
    {&TForm1b::Edit25, &TForm1b::Edit31, &TForm1b::Edit34, &TForm1b::Edit28, &TForm1b::Edit51, &TForm1b::Edit37,
     &TForm1b::Edit40, &TForm1b::Edit18, &TForm1b::Edit111, &TForm1b::Edit28a,
     {&TForm1b::Edit107, &TForm1b::Edit103, &TForm1b::Edit99, &TForm1b::Edit95, &TForm1b::Edit91, &TForm1b::Edit87},
     {&TForm1b::Edit65, &TForm1b::Edit66, &TForm1b::Edit67, &TForm1b::Edit68, &TForm1b::Edit77, &TForm1b::Edit78,
      &TForm1b::Edit79, &TForm1b::Edit80}},
    {&TForm1b::Edit26, &TForm1b::Edit32, &TForm1b::Edit35, &TForm1b::Edit29, &TForm1b::Edit52, &TForm1b::Edit38,
     &TForm1b::Edit41, &TForm1b::Edit19, &TForm1b::Edit112, &TForm1b::Edit29a,
     {&TForm1b::Edit108, &TForm1b::Edit104, &TForm1b::Edit100, &TForm1b::Edit96, &TForm1b::Edit92, &TForm1b::Edit88},
     {&TForm1b::Edit69, &TForm1b::Edit70, &TForm1b::Edit71, &TForm1b::Edit72, &TForm1b::Edit81, &TForm1b::Edit82,
      &TForm1b::Edit83, &TForm1b::Edit84}},
    {&TForm1b::Edit42, &TForm1b::Edit44, &TForm1b::Edit45, &TForm1b::Edit43, &TForm1b::Edit48, &TForm1b::Edit46,
     &TForm1b::Edit47, &TForm1b::Edit16, &TForm1b::Edit113, &TForm1b::Edit43a,
     {&TForm1b::Edit109, &TForm1b::Edit105, &TForm1b::Edit101, &TForm1b::Edit97, &TForm1b::Edit93, &TForm1b::Edit89},
     {&TForm1b::Edit7, &TForm1b::Edit53, &TForm1b::Edit54, &TForm1b::Edit55, &TForm1b::Edit56, &TForm1b::Edit57,
      &TForm1b::Edit58, &TForm1b::Edit59}},
}};

const std::array<ColumnFields, kColumns> kColumnFields = {{
    {"ComboBox40", "Edit9", "Edit26", 'e'},
    {"ComboBox42", "Edit10", "Edit26b", 'f'},
    {"ComboBox43", "Edit11", "Edit26c", 'g'},
    {"ComboBox21", "Edit8", "Edit26d", 'c'},
}};

const std::array<forms::TComboBox* TForm1b::*, kOutworkLines> kLineCompanies = {
    &TForm1b::ComboBox1,  &TForm1b::ComboBox53, &TForm1b::ComboBox54, &TForm1b::ComboBox12,
    &TForm1b::ComboBox16, &TForm1b::ComboBox15, &TForm1b::ComboBox14, &TForm1b::ComboBox13};

const std::array<forms::TCheckBox* TForm1b::*, jobs::kSlotCount> kIncludeBoxes = {
    &TForm1b::CheckBox6, &TForm1b::CheckBox7, &TForm1b::CheckBox8, &TForm1b::CheckBox9,
    &TForm1b::CheckBox10, &TForm1b::CheckBox11, &TForm1b::CheckBox1, &TForm1b::CheckBox2,
    &TForm1b::CheckBox3, &TForm1b::CheckBox4, &TForm1b::CheckBox5, &TForm1b::CheckBox12};

void requireColumn(int column) {
    if (column < 0 || column >= kColumns) throw std::out_of_range("job column " + std::to_string(column));
}

}  // namespace

JobColumn jobColumn(int column) {
    requireColumn(column);
    const ColumnMembers& m = kColumnMembers[static_cast<std::size_t>(column)];
    TForm1b& w = *Form1b;
    JobColumn c;
    c.printingTotal = w.*m.printingTotal;
    c.adjustments = w.*m.adjustments;
    c.discount = w.*m.discount;
    c.shipping = w.*m.shipping;
    c.excludingTax = w.*m.excludingTax;
    c.tax = w.*m.tax;
    c.total = w.*m.total;
    c.price = w.*m.price;
    c.toClient = w.*m.toClient;
    c.shippingCopy = w.*m.shippingCopy;
    for (std::size_t k = 0; k < c.items.size(); ++k) c.items[k] = w.*m.items[k];
    for (std::size_t k = 0; k < c.outwork.size(); ++k) c.outwork[k] = w.*m.outwork[k];
    return c;
}

const ColumnFields& columnFields(int column) {
    requireColumn(column);
    return kColumnFields[static_cast<std::size_t>(column)];
}

OutworkLine outworkLine(int line) {
    if (line < 1 || line > kOutworkLines) throw std::out_of_range("outwork line " + std::to_string(line));
    const auto k = static_cast<std::size_t>(line - 1);
    OutworkLine l;
    l.company = Form1b->*kLineCompanies[k];
    for (int column = 0; column < kColumns; ++column)
        l.costs[static_cast<std::size_t>(column)] = Form1b->*kColumnMembers[static_cast<std::size_t>(column)].outwork[k];
    return l;
}

forms::TCheckBox* includeBox(int slotNumber) {
    if (slotNumber < 1 || slotNumber > jobs::kSlotCount)
        throw std::out_of_range("slot number " + std::to_string(slotNumber));
    return Form1b->*kIncludeBoxes[static_cast<std::size_t>(slotNumber - 1)];
}

bool isIncluded(int slotNumber) { return includeBox(slotNumber)->Checked(); }

int firstSlotOf(int column) { return isQuoteColumn(column) ? 1 : jobs::kItemsPerKind + 1; }

TaxMode taxMode() {
    switch (startup::settings().taxSetting()) {
        case startup::TaxSetting::Including:
            return TaxMode::Including;
        case startup::TaxSetting::Excluding:
            return TaxMode::Excluding;
        case startup::TaxSetting::NotApplicable:
            return TaxMode::NotApplicable;
        case startup::TaxSetting::Unset:
            break;
    }
    return TaxMode::Unset;
}

long double jobTaxFactor() { return 1 + rtl::StrToFloat(Form1b->Edit22->Text()) / 100; }

long double withoutTax(long double gross, long double factor) { return factor == 0 ? 0 : gross / factor; }

bool warnZeroTaxFactor(long double factor) {
    if (factor != 0) return false;
    forms::MessageDlg("Warning: a Tax Rate for Job of -100% leaves no price before tax, so the amounts before "
                      "tax are taken as 0.00",
                      forms::TMsgDlgType::mtWarning, forms::mbOK);
    return true;
}

std::string itemAt(const forms::TStringList& list, int index) {
    return index >= 0 && index < list.Count() ? list[index] : std::string();
}

}  // namespace costing
