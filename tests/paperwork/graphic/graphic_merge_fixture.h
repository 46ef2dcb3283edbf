#pragma once

#include "forms/rich_edit.h"
#include "jobs/item_slot.h"
#include "jobs/jobs_fixture.h"
#include "jobs/sheet_view.h"
#include "startup/settings_view.h"
#include "windows/job/form1b.h"
#include "windows/main/form1.h"
#include "windows/settings/form4.h"

#include <functional>
#include <string>

namespace paperwork_test {

// The program with the default settings, a text element of the published page to merge into,
// the currency prefix "$", the decimal point "." and every item quantity "0" until a test says
// otherwise.
class GraphicMergeTest : public jobs_test::JobsTest {
protected:
    GraphicMergeTest() {
        Form1->SystemDecimalSeparator = ".";
        Form4->Edit141->setText("$");
        for (int s = 1; s <= jobs::kSlotCount; ++s)
            for (const char* q : {"ComboBox40", "ComboBox42", "ComboBox43", "ComboBox21"}) slot(s).setText(q, "0");
    }

    static jobs::ItemSlot& slot(int slotNumber) { return jobs::slotStore().slot(slotNumber); }
    static jobs::ItemSlot& quote(int item) { return slot(jobs::SlotNumber(true, item)); }
    static jobs::ItemSlot& job(int item) { return slot(jobs::SlotNumber(false, item)); }

    // The press of the default settings that prints by the method.
    static std::string pressOfKind(const std::string& kind) {
        const startup::PressList presses = startup::settings().presses();
        for (int i = 0; i < presses.kind.Count(); ++i)
            if (presses.kind[i] == kind) return presses.names[i];
        return {};
    }

    // The element's text after `merge` ran over it holding `text`.
    std::string merged(const std::string& text, const std::function<void(forms::TRichEdit&)>& merge) {
        edit.setText(text);
        merge(edit);
        return edit.Text();
    }

    forms::TRichEdit& edit = *Form1b->create<forms::TRichEdit>("GraphicMergeElement");
};

}  // namespace paperwork_test
