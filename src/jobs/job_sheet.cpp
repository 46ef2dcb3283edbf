#include "jobs/job_sheet.h"

#include "forms/com_controls.h"
#include "forms/dialogs.h"
#include "forms/menus.h"
#include "forms/std_controls.h"
#include "jobs/header_inputs.h"
#include "jobs/item_fields.h"
#include "rtl/file_system.h"
#include "rtl/numbers.h"
#include "startup/main_window_view.h"
#include "startup/path_file.h"
#include "startup/run_flags_view.h"
#include "startup/run_state.h"
#include "windows/job/form1b.h"
#include "windows/main/form1.h"

#include <stdexcept>

namespace jobs {

namespace {

struct ItemMembers {
    forms::TCheckBox* TForm1b::*includeBox;
    forms::TButton* TForm1b::*showButton;
    forms::TLabel* TForm1b::*totalLabel;
    forms::TMenuItem* TForm1::*editMenuItem;
    forms::TEdit* TForm1b::*totals[3];
};

// By slot number: Quote 1 to 6, then Job 1 to 6.
const ItemMembers kItems[kSlotCount] = {
    {&TForm1b::CheckBox6,
     &TForm1b::Button17,
     &TForm1b::Label150,
     &TForm1::Quote11,
     {&TForm1b::Edit106, &TForm1b::Edit107, &TForm1b::Edit108}},
    {&TForm1b::CheckBox7,
     &TForm1b::Button20,
     &TForm1b::Label96,
     &TForm1::Quote21,
     {&TForm1b::Edit102, &TForm1b::Edit103, &TForm1b::Edit104}},
    {&TForm1b::CheckBox8,
     &TForm1b::Button18,
     &TForm1b::Label97,
     &TForm1::Quote31,
     {&TForm1b::Edit98, &TForm1b::Edit99, &TForm1b::Edit100}},
    {&TForm1b::CheckBox9,
     &TForm1b::Button21,
     &TForm1b::Label98,
     &TForm1::Quote41,
     {&TForm1b::Edit94, &TForm1b::Edit95, &TForm1b::Edit96}},
    {&TForm1b::CheckBox10,
     &TForm1b::Button19,
     &TForm1b::Label99,
     &TForm1::Quote51,
     {&TForm1b::Edit90, &TForm1b::Edit91, &TForm1b::Edit92}},
    {&TForm1b::CheckBox11,
     &TForm1b::Button6,
     &TForm1b::Label100,
     &TForm1::Quote61,
     {&TForm1b::Edit86, &TForm1b::Edit87, &TForm1b::Edit88}},
    {&TForm1b::CheckBox1, &TForm1b::Button1, &TForm1b::Label84, &TForm1::Job11, {&TForm1b::Edit109}},
    {&TForm1b::CheckBox2, &TForm1b::Button4, &TForm1b::Label101, &TForm1::Job21, {&TForm1b::Edit105}},
    {&TForm1b::CheckBox3, &TForm1b::Button2, &TForm1b::Label102, &TForm1::Job31, {&TForm1b::Edit101}},
    {&TForm1b::CheckBox4, &TForm1b::Button5, &TForm1b::Label103, &TForm1::Job41, {&TForm1b::Edit97}},
    {&TForm1b::CheckBox5, &TForm1b::Button3, &TForm1b::Label104, &TForm1::Job51, {&TForm1b::Edit93}},
    {&TForm1b::CheckBox12, &TForm1b::Button7, &TForm1b::Label105, &TForm1::Job61, {&TForm1b::Edit89}},
};

// What an item total box shows when no stored item fills it, as on a new sheet.
const char* const kEmptyTotal = "0.00";

forms::TControl* headerControl(const std::string& name) {
    auto* c = dynamic_cast<forms::TControl*>(Form1b->FindComponent(name));
    if (!c) throw std::logic_error("the job window has no control " + name);
    return c;
}

std::string slotValue(const JobFileSheet& sheet, int slotNumber, const char* field) {
    return sheet.slots[static_cast<std::size_t>(slotNumber - 1)].text(field);
}

// The include boxes are cleared in the order Job 1 to 5, Quote 1 to 6, Job 6; each box that
// changes runs its click handler, which does not re-total while the file goes in: a bad text left
// in a totals input would otherwise stop the open at its first box.
void prepareWindow(TForm1b& w) {
    w.ListBox1->Clear();
    w.ListBox2->Clear();
    startup::runFlags().RetallyEnabled = false;
    for (int s : {7, 8, 9, 10, 11, 1, 2, 3, 4, 5, 6, 12}) itemControls(s).includeBox->setChecked(false);
    w.PageControl1->setVisible(true);
    slotStore().SlotFreshDefaults.fill(false);
    w.PageControl1->setActivePage(w.TabSheet1);
    startup::runFlags().UnsavedNewSheet = false;
}

void putHeader(TForm1b& w, const JobFileSheet& sheet) {
    const std::vector<HeaderLine>& layout = headerLayout();
    for (std::size_t i = 0; i < layout.size(); ++i) {
        const HeaderLine& line = layout[i];
        const std::string& value = sheet.header[i];
        switch (line.kind) {
            case HeaderLineKind::Text:
            case HeaderLineKind::Money:
                headerControl(line.control)->setText(value);
                break;
            case HeaderLineKind::Notes:
                if (line.index == 1) w.Memo2->Lines().Clear();
                if (!value.empty()) w.Memo2->Lines().Add(value);
                break;
            case HeaderLineKind::Presence:
                itemControls(line.index).includeBox->setChecked(value == "TRUE");
                break;
            case HeaderLineKind::Hash:
            case HeaderLineKind::Reserved:
            case HeaderLineKind::MemoEnd:
                break;
        }
    }
    w.Edit17->setText(sheet.headerValue("Edit39"));
    w.Edit18->setText(sheet.headerValue("Edit40"));
    w.Edit19->setText(sheet.headerValue("Edit41"));
}

void captionItem(TForm1b& w, int slotNumber, const std::string& description) {
    const ItemControls c = itemControls(slotNumber);
    const bool quote = isQuoteSlot(slotNumber);
    const std::string item = std::to_string(itemNumber(slotNumber));
    if (c.includeBox->Checked()) {
        c.showButton->setCaption(description + "...");
        c.includeBox->setCaption(description);
        c.totalLabel->setCaption(item + ". " + description);
        (quote ? w.ListBox1 : w.ListBox2)->Items().Add(description);
        (quote ? w.Button16 : w.Button25)->setEnabled(true);
        (quote ? w.Button23 : w.Button26)->setEnabled(true);
    } else {
        const std::string kind = quote ? "Quote " : "Job ";
        c.showButton->setCaption("Show " + kind + item + "...");
        c.includeBox->setCaption(kind + item);
        c.totalLabel->setCaption(item + ".");
    }
}

void putSlots(TForm1b& w, const JobFileSheet& sheet) {
    slotStore().Slots = sheet.slots;
    for (int s = 1; s <= kSlotCount; ++s) captionItem(w, s, slotValue(sheet, s, "ComboBox1"));
}

// Quote items take the prices of their three quantities, job items their run's total cost. Boxes
// of items that are not ticked show "0.00", as on a new sheet, not what the sheet open before showed.
void putItemTotals(const JobFileSheet& sheet) {
    const char* const quotePrices[3] = {"Edit9", "Edit10", "Edit11"};
    for (int column = 0; column < 3; ++column)
        for (int s = 1; s <= kItemsPerKind; ++s)
            itemControls(s).totals[static_cast<std::size_t>(column)]->setText(
                slotPresent(s) ? slotValue(sheet, s, quotePrices[column]) : kEmptyTotal);
    for (int s = kItemsPerKind + 1; s <= kSlotCount; ++s)
        itemControls(s).totals[0]->setText(slotPresent(s) ? slotValue(sheet, s, "Edit_c14") : kEmptyTotal);
}

void putMenuItems(const JobFileSheet& sheet) {
    for (int s = 1; s <= kSlotCount; ++s) {
        forms::TMenuItem* item = itemControls(s).editMenuItem;
        item->setVisible(slotPresent(s));
        item->setCaption("Edit " + slotValue(sheet, s, "ComboBox1") + "...");
    }
}

void putNewOrReprint(TForm1b& w, const JobFileSheet& sheet) {
    bool anyNew = false, anyExisting = false;
    for (int s = 1; s <= kSlotCount; ++s) {
        if (!slotPresent(s)) continue;
        const std::string plate = slotValue(sheet, s, "ComboBox31");
        (isNewWork(plate) ? anyNew : anyExisting) = true;
    }
    if (anyNew && anyExisting)
        w.ComboBox7->setText("New & Existing Job");
    else if (anyNew)
        w.ComboBox7->setText("New Job");
    else if (anyExisting)
        w.ComboBox7->setText("Existing Job");
}

void enableCourier(TForm1b& w) {
    const bool courier = w.ComboBox2->Text() == "Ship by Courier";
    enableDestination(w, courier);
    if (!courier) w.ComboBox11->setText("Please Select...");
}

}  // namespace

ItemControls itemControls(int slotNumber) {
    if (slotNumber < 1 || slotNumber > kSlotCount) throw std::out_of_range("slot number outside 1 to 12");
    const ItemMembers& m = kItems[slotNumber - 1];
    ItemControls c{Form1b->*m.includeBox, Form1b->*m.showButton, Form1b->*m.totalLabel, Form1->*m.editMenuItem, {}};
    for (forms::TEdit* TForm1b::*total : m.totals)
        if (total) c.totals.push_back(Form1b->*total);
    return c;
}

bool slotPresent(int slotNumber) { return itemControls(slotNumber).includeBox->Checked(); }

std::string EditionName() {
    if (startup::run().ResellerEdition) return "Quellvane";
    return startup::DigitalEdition() ? "Digivane" : "Pressvane";
}

JobFileSheet captureSheet() {
    JobFileSheet sheet;
    const std::vector<HeaderLine>& layout = headerLayout();
    const forms::TStringList& notes = Form1b->Memo2->Lines();
    for (std::size_t i = 0; i < layout.size(); ++i) {
        const HeaderLine& line = layout[i];
        std::string& value = sheet.header[i];
        switch (line.kind) {
            case HeaderLineKind::Text:
                value = headerControl(line.control)->Text();
                break;
            case HeaderLineKind::Money:
                value = rtl::MoneyText(headerControl(line.control)->Text());
                break;
            case HeaderLineKind::Hash:
                value = "#";
                break;
            case HeaderLineKind::Reserved:
                break;
            case HeaderLineKind::Notes:
                if (line.index <= notes.Count()) value = notes[line.index - 1];
                break;
            case HeaderLineKind::MemoEnd:
                value = "memoend";
                break;
            case HeaderLineKind::Presence:
                value = slotPresent(line.index) ? "TRUE" : "FALSE";
                break;
        }
    }
    sheet.slots = slotStore().Slots;
    return sheet;
}

void putSheetInPlace(const JobFileSheet& sheet, const std::string& path) {
    TForm1b& w = *Form1b;
    prepareWindow(w);
    // The outwork tax shares are worked out again from the opened sheet's lines; the previous
    // sheet's shares must not reach its tax total.
    startup::runFlags().OutworkTaxShares = {};
    startup::sheetFileName() = path;
    putHeader(w, sheet);
    putSlots(w, sheet);
    putItemTotals(sheet);
    putMenuItems(sheet);
    enableDeliveryOther(w);
    putNewOrReprint(w, sheet);
    const std::string name = rtl::ExtractFileName(path);
    w.setCaption("Job/Quote Details - [" + name + "]");
    // After every field is written: the outwork costs mark the sheet changed as their texts change.
    startup::runFlags().JobSheetModified = false;
    startup::setMainCaption(EditionName() + " - [" + name + "]");
    startup::runFlags().AskFileNameOnSave = false;
    startup::runFlags().RetallyEnabled = true;
    enableCourier(w);
}

}  // namespace jobs
