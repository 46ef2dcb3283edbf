#include "jobs/item_load.h"

#include "costing/tallies.h"
#include "forms/com_controls.h"
#include "forms/component.h"
#include "forms/menus.h"
#include "forms/std_controls.h"
#include "jobs/editor_layout.h"
#include "jobs/item_fields.h"
#include "jobs/item_slot.h"
#include "jobs/job_sheet.h"
#include "startup/run_flags_view.h"
#include "windows/guided/form48.h"
#include "windows/run/form2.h"
#include "windows/settings/form4.h"

#include <functional>
#include <string>
#include <vector>

namespace jobs {

namespace {

// Each step of a load runs as its own message: a handler that a written value fires may throw (a
// damaged number in the job file), and the error is shown while the load goes on, so that the item
// still opens with every stored text in place and the OK check can name the field.
void step(const std::function<void()>& f) { forms::atBoundary(f); }

forms::TControl* control(const std::string& name) {
    forms::TControl* c = Form2->field(name);
    if (!c) throw std::logic_error("The Run Details window has no control " + name);
    return c;
}

forms::TControl* slotControl(int fieldIndex) {
    if (forms::TControl* c = Form2->slotFieldControl(fieldIndex)) return c;
    return control(ItemSlot::fieldNames().at(static_cast<std::size_t>(fieldIndex)));
}

// The guided editor's step questions start over for every item.
void resetGuidedAnswers() {
    Form48->spaca->setText("1");
    Form48->spacb->setText("0");
    Form48->spad->setText("No");
    Form48->spacef->setText("No");
    Form48->space->setText("No");
    Form48->spacd->setText("Yes");
}

// A job has one run: the guided editor's job quantity row moves up into the first quote row.
void raiseGuidedJobRow() {
    Form48->Label115->setTop(95);
    Form48->Label223->setTop(93);
    Form48->ComboBox21->setTop(93);
    Form48->Edit26d->setTop(93);
}

void markPresent(int slotNumber) {
    const ItemControls c = itemControls(slotNumber);
    c.showButton->setEnabled(true);
    // Ticking a clear box re-totals the sheet through the box's own handler.
    step([&] { c.includeBox->setChecked(true); });
    c.editMenuItem->setVisible(true);
}

void colourQuantityLabels(const SlotKind& kind) {
    for (const std::string& name : kind.redLabels) control(name)->setFontColor(forms::clRed);
    for (const std::string& name : kind.plainLabels) control(name)->setFontColor(forms::clWindowText);
}

void enableRunControls(const SlotKind& kind) {
    for (const std::string& name : kind.enabled) control(name)->setEnabled(true);
    for (const std::string& name : kind.disabled) control(name)->setEnabled(false);
}

void writeFields(const ItemSlot& slot, bool quote) {
    for (int index : loadedFieldIndexes(quote)) {
        forms::TControl* c = slotControl(index);
        step([&] { c->setText(slot.text(index)); });
    }
}

void restoreFlags(const ItemSlot& slot) {
    static const std::vector<std::string> kRestored = {
        "Toggle1", "Toggle2", "Toggle3",      "Toggle4",      "Toggle5",      "Toggle6",     "Toggle7",
        "Toggle8", "Toggle9", "RadioButton1", "RadioButton2", "RadioButton7", "RadioButton8"};
    for (const std::string& name : kRestored) {
        const bool on = slot.flag(name);
        forms::TControl* c = control(name);
        step([&] {
            if (auto* box = dynamic_cast<forms::TCheckBox*>(c))
                box->setChecked(on);
            else
                static_cast<forms::TRadioButton*>(c)->setChecked(on);
        });
    }
}

// Books are printed on both sides and counted in pages; other products keep their sides and have
// no pages.
void applyBookRule() {
    const bool book = isBookProduct(Form2->ComboBox1->Text());
    if (book) Form2->ComboBox5->setText("Double Sided");
    for (forms::TControl* c : std::initializer_list<forms::TControl*>{Form2->Edit28, Form2->Label126,
                                                                       Form2->ComboBox57, Form2->Label127})
        c->setEnabled(book);
}

}  // namespace

void loadSlot(int slotNumber) {
    const bool quote = isQuoteSlot(slotNumber);
    const SlotKind& kind = slotKind(quote);
    const ItemSlot& slot = slotStore().slot(slotNumber);

    // The handlers that the load fires read which slot is open before any control is written.
    Form2->CurrentSlotNumber = slotNumber;
    startup::runFlags().SlotJustLoaded = true;
    resetGuidedAnswers();
    Form2->TabSheet6->setCaption(kind.costingCaption);
    step([&] { edoff(!quote); });
    Form2->Button15->setLeft(kind.refreshLeft);
    if (!quote) raiseGuidedJobRow();
    markPresent(slotNumber);
    colourQuantityLabels(kind);
    Form2->setCaption(SlotTitle(slotNumber));
    Form2->PageControl1->setActivePage(Form2->TabSheet7);
    enableRunControls(kind);
    writeFields(slot, quote);
    if (Form2->ComboBox1->Text() == kUndescribed) Form2->ComboBox41->setText(Form4->ComboBox5->Text());
    step([&] { Form2->SpinEdit1->setValue(slot.SpinEdit1); });
    step([] { outt(); });
    restoreFlags(slot);
    step([&] { boxes(quote); });
    applyBookRule();
    step([] { Form2->digenab(); });
    step([] { costing::etall(); });
}

}  // namespace jobs
