/*
 * Gives the rest of the program the job window's controls by purpose, turning accessor names and
 * small indexes into members of TForm1b. Single controls are returned directly; repeated ones
 * (totals columns, item slots, outwork lines) go through constant tables of member pointers, which
 * are applied to the current Form1b on each call. The window itself holds every value, so it must
 * exist before an accessor runs, and the references and pointers handed out are good only while
 * its controls live. Indexed lookups check their range before touching a table. The last two
 * functions reach Form29 and Form6, which must exist in the same way.
 */
#include "jobs/sheet_view.h"

#include "forms/com_controls.h"
#include "forms/std_controls.h"
#include "windows/job/form1b.h"
#include "windows/main/form29.h"
#include "windows/main/form6.h"

#include <stdexcept>
#include <string>

namespace jobs {
namespace {

using EditMember = forms::TEdit* TForm1b::*;

// One row of the totals table, as pointers to members: they name a field of the form without
// needing a window, so the table can be constant and built before Form1b exists.
struct ColumnMembers {
    EditMember printingTotal, adjustments, discount, shipping, excludingTax, tax, total, price, toClient, shippingCopy;
    std::array<EditMember, 6> items;
    std::array<EditMember, kSheetOutworkLines> outwork;
};

// Rows follow the column number: 0 to 2 are the quote runs, 3 the job run. Entries are matched to
// ColumnMembers by position alone, and as nearly all share one type, two swapped entries would
// still compile and send a value to the wrong field. The control numbers follow no usable pattern
// (excludingTax is Edit49, Edit51, Edit52, Edit48), so they have to be listed rather than
// computed.
const std::array<ColumnMembers, kSheetColumns> kColumnMembers = {{
    {&TForm1b::Edit24,
     &TForm1b::Edit30,
     &TForm1b::Edit33,
     &TForm1b::Edit27,
     &TForm1b::Edit49,
     &TForm1b::Edit36,
     &TForm1b::Edit39,
     &TForm1b::Edit17,
     &TForm1b::Edit110,
     &TForm1b::Edit27a,
     {&TForm1b::Edit106, &TForm1b::Edit102, &TForm1b::Edit98, &TForm1b::Edit94, &TForm1b::Edit90, &TForm1b::Edit86},
     {&TForm1b::Edit61, &TForm1b::Edit62, &TForm1b::Edit63, &TForm1b::Edit64, &TForm1b::Edit73, &TForm1b::Edit74,
      &TForm1b::Edit75, &TForm1b::Edit76}},
    {&TForm1b::Edit25,
     &TForm1b::Edit31,
     &TForm1b::Edit34,
     &TForm1b::Edit28,
     &TForm1b::Edit51,
     &TForm1b::Edit37,
     &TForm1b::Edit40,
     &TForm1b::Edit18,
     &TForm1b::Edit111,
     &TForm1b::Edit28a,
     {&TForm1b::Edit107, &TForm1b::Edit103, &TForm1b::Edit99, &TForm1b::Edit95, &TForm1b::Edit91, &TForm1b::Edit87},
     {&TForm1b::Edit65, &TForm1b::Edit66, &TForm1b::Edit67, &TForm1b::Edit68, &TForm1b::Edit77, &TForm1b::Edit78,
      &TForm1b::Edit79, &TForm1b::Edit80}},
    {&TForm1b::Edit26,
     &TForm1b::Edit32,
     &TForm1b::Edit35,
     &TForm1b::Edit29,
     &TForm1b::Edit52,
     &TForm1b::Edit38,
     &TForm1b::Edit41,
     &TForm1b::Edit19,
     &TForm1b::Edit112,
     &TForm1b::Edit29a,
     {&TForm1b::Edit108, &TForm1b::Edit104, &TForm1b::Edit100, &TForm1b::Edit96, &TForm1b::Edit92, &TForm1b::Edit88},
     {&TForm1b::Edit69, &TForm1b::Edit70, &TForm1b::Edit71, &TForm1b::Edit72, &TForm1b::Edit81, &TForm1b::Edit82,
      &TForm1b::Edit83, &TForm1b::Edit84}},
    {&TForm1b::Edit42,
     &TForm1b::Edit44,
     &TForm1b::Edit45,
     &TForm1b::Edit43,
     &TForm1b::Edit48,
     &TForm1b::Edit46,
     &TForm1b::Edit47,
     &TForm1b::Edit16,
     &TForm1b::Edit113,
     &TForm1b::Edit43a,
     {&TForm1b::Edit109, &TForm1b::Edit105, &TForm1b::Edit101, &TForm1b::Edit97, &TForm1b::Edit93, &TForm1b::Edit89},
     {&TForm1b::Edit7, &TForm1b::Edit53, &TForm1b::Edit54, &TForm1b::Edit55, &TForm1b::Edit56, &TForm1b::Edit57,
      &TForm1b::Edit58, &TForm1b::Edit59}},
}};

const std::array<forms::TComboBox* TForm1b::*, kSheetOutworkLines> kLineCompanies = {
    &TForm1b::ComboBox1,  &TForm1b::ComboBox53, &TForm1b::ComboBox54, &TForm1b::ComboBox12,
    &TForm1b::ComboBox16, &TForm1b::ComboBox15, &TForm1b::ComboBox14, &TForm1b::ComboBox13};

// The totals named here are the same edits as the items entries of kColumnMembers, seen by slot
// instead of by column: slot 2 has Edit102, Edit103 and Edit104, which are items[1] of columns 0
// to 2. A change to one table must be made in the other too.
struct ItemMembers {
    forms::TCheckBox* TForm1b::*includeBox;
    forms::TButton* TForm1b::*showButton;
    forms::TLabel* TForm1b::*totalLabel;
    // A job slot lists one edit only; the two entries left out become null member pointers, which
    // item() skips.
    EditMember totals[3];
};

// By slot number: Quote 1 to 6, then Job 1 to 6.
const ItemMembers kItems[] = {
    {&TForm1b::CheckBox6,
     &TForm1b::Button17,
     &TForm1b::Label150,
     {&TForm1b::Edit106, &TForm1b::Edit107, &TForm1b::Edit108}},
    {&TForm1b::CheckBox7,
     &TForm1b::Button20,
     &TForm1b::Label96,
     {&TForm1b::Edit102, &TForm1b::Edit103, &TForm1b::Edit104}},
    {&TForm1b::CheckBox8,
     &TForm1b::Button18,
     &TForm1b::Label97,
     {&TForm1b::Edit98, &TForm1b::Edit99, &TForm1b::Edit100}},
    {&TForm1b::CheckBox9,
     &TForm1b::Button21,
     &TForm1b::Label98,
     {&TForm1b::Edit94, &TForm1b::Edit95, &TForm1b::Edit96}},
    {&TForm1b::CheckBox10,
     &TForm1b::Button19,
     &TForm1b::Label99,
     {&TForm1b::Edit90, &TForm1b::Edit91, &TForm1b::Edit92}},
    {&TForm1b::CheckBox11,
     &TForm1b::Button6,
     &TForm1b::Label100,
     {&TForm1b::Edit86, &TForm1b::Edit87, &TForm1b::Edit88}},
    {&TForm1b::CheckBox1, &TForm1b::Button1, &TForm1b::Label84, {&TForm1b::Edit109}},
    {&TForm1b::CheckBox2, &TForm1b::Button4, &TForm1b::Label101, {&TForm1b::Edit105}},
    {&TForm1b::CheckBox3, &TForm1b::Button2, &TForm1b::Label102, {&TForm1b::Edit101}},
    {&TForm1b::CheckBox4, &TForm1b::Button5, &TForm1b::Label103, {&TForm1b::Edit97}},
    {&TForm1b::CheckBox5, &TForm1b::Button3, &TForm1b::Label104, {&TForm1b::Edit93}},
    {&TForm1b::CheckBox12, &TForm1b::Button7, &TForm1b::Label105, {&TForm1b::Edit89}},
};
// Taken from the table, so the range check in item() follows its length; the "1 to 12" in that
// check's message is fixed text and does not.
constexpr int kItemCount = static_cast<int>(std::size(kItems));

// These captions are the stored state itself, both written and compared, so they must match
// whatever else reads or sets the label.
const char* const kNewSheet = "new";
const char* const kExistingSheet = "existing";

// Dereferences the global without a test, so calling any accessor before the job window is created
// is undefined behaviour.
TForm1b& w() { return *Form1b; }

}  // namespace

forms::TForm& SheetView::window() { return w(); }

forms::TPageControl& SheetView::pages() { return *w().PageControl1; }
forms::TTabSheet& SheetView::generalPage() { return *w().TabSheet1; }
forms::TTabSheet& SheetView::moreDetailsPage() { return *w().TabSheet2; }
forms::TTabSheet& SheetView::costingPage() { return *w().TabSheet3; }
forms::TTabSheet& SheetView::shippingPage() { return *w().TabSheet4; }
void SheetView::showPage(forms::TTabSheet& page) { w().PageControl1->setActivePage(&page); }

forms::TControl& SheetView::control(const std::string& name) {
    // The cast gives null both for a name that is not found and for a component that is not a
    // control, so both end in the exception below.
    auto* c = dynamic_cast<forms::TControl*>(w().FindComponent(name));
    if (!c) throw std::logic_error("the job window has no control " + name);
    return *c;
}

// Only the exact text "new" counts; any other caption, an empty one included, reads as an existing
// sheet.
bool SheetView::isNewSheet() { return w().Label27->Caption() == kNewSheet; }
void SheetView::setNewSheet(bool isNew) { w().Label27->setCaption(isNew ? kNewSheet : kExistingSheet); }
forms::TLabel& SheetView::countryCode() { return *w().Label7; }

forms::TEdit& SheetView::description() { return *w().Edit11; }
forms::TEdit& SheetView::jobNumber() { return *w().Edit14; }
forms::TComboBox& SheetView::status() { return *w().ComboBox4; }
forms::TLabel& SheetView::invoiceLabel() { return *w().Label16; }
forms::TEdit& SheetView::invoiceNumber() { return *w().Edit12; }
forms::TEdit& SheetView::date() { return *w().Edit13; }

forms::TComboBox& SheetView::title() { return *w().ComboBox10; }
forms::TEdit& SheetView::firstName() { return *w().Edit23; }
forms::TEdit& SheetView::surname() { return *w().Edit1; }
forms::TEdit& SheetView::company() { return *w().Edit2; }
forms::TEdit& SheetView::phone() { return *w().Edit4; }
forms::TEdit& SheetView::email() { return *w().Edit6; }
forms::TLabel& SheetView::vatNumberLabel() { return *w().Label85; }
forms::TEdit& SheetView::vatNumber() { return *w().Edit85; }
forms::TCheckBox& SheetView::saveToAddressBook() { return *w().CheckBox13; }

// In this accessor and the three button accessors below, true picks the quote side and false the
// job side.
forms::TListBox& SheetView::itemList(bool quote) { return *(quote ? w().ListBox1 : w().ListBox2); }
forms::TButton& SheetView::addButton(bool quote) { return *(quote ? w().Button15 : w().Button24); }
forms::TButton& SheetView::editButton(bool quote) { return *(quote ? w().Button16 : w().Button25); }
forms::TButton& SheetView::deleteButton(bool quote) { return *(quote ? w().Button23 : w().Button26); }
forms::TButton& SheetView::copyButton() { return *w().Button14; }

// Slots count from 1 and the table from 0: slot 7, the first job slot, reads kItems[6] and gets
// CheckBox1, Button1, Label84 and the single total Edit109.
SheetItem SheetView::item(int slotNumber) {
    if (slotNumber < 1 || slotNumber > kItemCount) throw std::out_of_range("slot number outside 1 to 12");
    const ItemMembers& m = kItems[slotNumber - 1];
    SheetItem item{w().*m.includeBox, w().*m.showButton, w().*m.totalLabel, {}};
    // Leaves out the null entries, so totals has three elements for a quote slot and one for a job
    // slot; callers should go by its size.
    for (EditMember total : m.totals)
        if (total) item.totals.push_back(w().*total);
    return item;
}

forms::TComboBox& SheetView::delivery() { return *w().ComboBox2; }
forms::TLabel& SheetView::deliveryOtherLabel() { return *w().Label10; }
forms::TEdit& SheetView::deliveryOther() { return *w().Edit8; }
forms::TLabel& SheetView::deliveryCostLabel() { return *w().Label74; }
forms::TEdit& SheetView::deliveryCost() { return *w().Edit60; }
forms::TLabel& SheetView::destinationLabel() { return *w().Label52; }
forms::TComboBox& SheetView::destination() { return *w().ComboBox11; }

forms::TGroupBox& SheetView::moreDetailsGroup() { return *w().GroupBox9; }
forms::TComboBox& SheetView::newOrReprint() { return *w().ComboBox7; }
forms::TEdit& SheetView::taxRate() { return *w().Edit22; }
forms::TComboBox& SheetView::initiatedBy() { return *w().ComboBox9; }
forms::TLabel& SheetView::quotePlatesLabel() { return *w().Label35; }
forms::TComboBox& SheetView::quotePlates() { return *w().ComboBox8; }
forms::TLabel& SheetView::jobPlatesLabel() { return *w().Label25; }
forms::TComboBox& SheetView::jobPlates() { return *w().ComboBox6; }
forms::TComboBox& SheetView::keepSamples() { return *w().ComboBox3; }
forms::TComboBox& SheetView::payment() { return *w().ComboBox5; }
forms::TComboBox& SheetView::finishTime() { return *w().ComboBox18; }
// A combo box, although the form's member is called Edit10.
forms::TComboBox& SheetView::finishDate() { return *w().Edit10; }
forms::TEdit& SheetView::timeToPrint() { return *w().Edit9; }
forms::TMemo& SheetView::instructions() { return *w().Memo2; }
forms::TLabel& SheetView::taxNoteName() { return *w().Label55; }
forms::TLabel& SheetView::taxNoteRate() { return *w().Label56; }

// Columns count from 0, unlike slots and lines, which count from 1.
SheetColumn SheetView::column(int column) {
    // Negative values must be refused before the cast below, which would turn -1 into a huge index
    // that operator[] does not check.
    if (column < 0 || column >= kSheetColumns) throw std::out_of_range("job column " + std::to_string(column));
    const ColumnMembers& m = kColumnMembers[static_cast<std::size_t>(column)];
    TForm1b& f = w();
    SheetColumn c;
    c.printingTotal = f.*m.printingTotal;
    c.adjustments = f.*m.adjustments;
    c.discount = f.*m.discount;
    c.shipping = f.*m.shipping;
    c.excludingTax = f.*m.excludingTax;
    c.tax = f.*m.tax;
    c.total = f.*m.total;
    c.price = f.*m.price;
    c.toClient = f.*m.toClient;
    c.shippingCopy = f.*m.shippingCopy;
    // Index k is item k + 1, in the order of the table row: for column 0, items[0] is Edit106 and
    // items[5] is Edit86.
    for (std::size_t k = 0; k < c.items.size(); ++k) c.items[k] = f.*m.items[k];
    for (std::size_t k = 0; k < c.outwork.size(); ++k) c.outwork[k] = f.*m.outwork[k];
    return c;
}

SheetTaxCaptions SheetView::taxCaptions(bool job) {
    TForm1b& f = w();
    // Filled by position in the order excludingTax, tax, total, so the labels must stay in that
    // order.
    return job ? SheetTaxCaptions{f.Label115, f.Label116, f.Label117}
               : SheetTaxCaptions{f.Label54, f.Label47, f.Label48};
}

forms::TLabel& SheetView::taxNote() { return *w().Label57; }
forms::TLabel& SheetView::printingTaxNote() { return *w().Label63; }
forms::TLabel& SheetView::shippingTaxNote() { return *w().Label64; }

SheetOutworkLine SheetView::outworkLine(int line) {
    if (line < 1 || line > kSheetOutworkLines) throw std::out_of_range("outwork line " + std::to_string(line));
    const auto k = static_cast<std::size_t>(line - 1);
    SheetOutworkLine l;
    l.company = w().*kLineCompanies[k];
    for (std::size_t column = 0; column < kColumnMembers.size(); ++column)
        l.costs[column] = w().*kColumnMembers[column].outwork[k];
    return l;
}

forms::TEdit& SheetView::addressLine(int line) {
    const std::array<EditMember, 4> lines = {&TForm1b::Edit3, &TForm1b::Edit15, &TForm1b::Edit20, &TForm1b::Edit21};
    if (line < 1 || line > static_cast<int>(lines.size()))
        throw std::out_of_range("address line " + std::to_string(line));
    return *(w().*lines[static_cast<std::size_t>(line - 1)]);
}
forms::TEdit& SheetView::fax() { return *w().Edit5; }
forms::TEdit& SheetView::notes() { return *w().Edit50; }

forms::TEdit& nextNumberField() { return *Form29->Edit1; }

// Only switches the button on; nothing here disables it again.
void enableWipOk() { Form6->Button4->setEnabled(true); }

}  // namespace jobs
