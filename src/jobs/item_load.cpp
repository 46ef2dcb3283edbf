#include "jobs/item_load.h"

#include "costing/item_view.h"
#include "costing/tallies.h"
#include "forms/com_controls.h"
#include "forms/component.h"
#include "forms/form.h"
#include "forms/menus.h"
#include "forms/std_controls.h"
#include "jobs/editor_layout.h"
#include "jobs/item_fields.h"
#include "jobs/item_slot.h"
#include "jobs/job_sheet.h"
#include "startup/run_flags_view.h"
#include "startup/settings_view.h"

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
    forms::TControl* c = costing::RunDetailsView().find(name);
    if (!c) throw std::logic_error("The Run Details window has no control " + name);
    return c;
}

forms::TControl* slotControl(int fieldIndex) {
    if (forms::TControl* c = costing::RunDetailsView().fieldControl(fieldIndex)) return c;
    return control(ItemSlot::fieldNames().at(static_cast<std::size_t>(fieldIndex)));
}

// The guided editor's step questions start over for every item.
void resetGuidedAnswers() {
    struct Answer {
        const char* question;
        const char* text;
    };
    constexpr Answer kFirstAnswers[] = {{"spaca", "1"},   {"spacb", "0"},  {"spad", "No"},
                                        {"spacef", "No"}, {"space", "No"}, {"spacd", "Yes"}};
    const costing::GuidedView guided;
    for (const Answer& answer : kFirstAnswers) guided.setText(answer.question, answer.text);
}

// A job has one run: the guided editor's job quantity row moves up into the first quote row.
void raiseGuidedJobRow() {
    const costing::GuidedView guided;
    guided.control("Label115").setTop(95);
    for (const char* name : {"Label223", "ComboBox21", "Edit26d"}) guided.control(name).setTop(93);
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
    const costing::RunDetailsView editor;
    const bool book = isBookProduct(editor.text("ComboBox1"));
    if (book) editor.setText("ComboBox5", "Double Sided");
    for (const char* name : {"Edit28", "Label126", "ComboBox57", "Label127"}) editor.control(name).setEnabled(book);
}

}  // namespace

void loadSlot(int slotNumber) {
    const bool quote = isQuoteSlot(slotNumber);
    const SlotKind& kind = slotKind(quote);
    const ItemSlot& slot = slotStore().slot(slotNumber);

    const costing::RunDetailsView editor;
    // The handlers that the load fires read which slot is open before any control is written.
    editor.setCurrentSlotNumber(slotNumber);
    startup::runFlags().SlotJustLoaded = true;
    resetGuidedAnswers();
    editor.control("TabSheet6").setCaption(kind.costingCaption);
    step([&] { jobs::edoff(!quote); });
    editor.control("Button15").setLeft(kind.refreshLeft);
    if (!quote) raiseGuidedJobRow();
    markPresent(slotNumber);
    colourQuantityLabels(kind);
    editor.window().setCaption(SlotTitle(slotNumber));
    editor.showPage("TabSheet7");
    enableRunControls(kind);
    writeFields(slot, quote);
    if (editor.text("ComboBox1") == kUndescribed) editor.setText("ComboBox41", startup::settings().defaultPress());
    step([&] { editor.setCoverage(slot.SpinEdit1); });
    step([] { jobs::outt(); });
    restoreFlags(slot);
    step([&] { boxes(quote); });
    applyBookRule();
    step([&] { editor.digenab(); });
    step([] { costing::etall(); });
}

}  // namespace jobs
