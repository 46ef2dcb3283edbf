#pragma once

#include "forms/menus.h"
#include "forms/std_controls.h"
#include "jobs/item_slot.h"
#include "jobs/job_sheet.h"
#include "jobs/jobs_fixture.h"
#include "windows/job/form1b.h"
#include "windows/main/form1.h"

#include <string>
#include <vector>

namespace jobs_test {

// A new sheet of a new installation with no items, unchanged; boxes with only an OK button pass
// unscripted.
class ItemSheetTest : public JobsTest {
protected:
    ItemSheetTest() {
        Form1->datedropdown();
        Form1->newjob();
        host->setAutoOk(true);
        Form1->JobSheetModified = false;
    }

    // Position k of a kind holds an item, as storing it leaves the job window.
    static void useItem(bool quote, int k, const std::string& description) {
        const int s = jobs::SlotNumber(quote, k);
        jobs::slotStore().slot(s).setText("ComboBox1", description);
        const jobs::ItemControls c = jobs::itemControls(s);
        c.showButton->setCaption(description + "...");
        c.includeBox->setCaption(description);
        tick(s);
        c.editMenuItem->setVisible(true);
        c.editMenuItem->setCaption("Edit " + description + "...");
        c.totalLabel->setCaption(std::to_string(k) + ". " + description);
        (quote ? Form1b->ListBox1 : Form1b->ListBox2)->Items().Add(description);
    }
    static std::vector<std::string> entries(bool quote) {
        std::vector<std::string> out;
        const forms::TStringList& items = (quote ? Form1b->ListBox1 : Form1b->ListBox2)->Items();
        for (int i = 0; i < items.Count(); ++i) out.push_back(items[i]);
        return out;
    }

    // The job sheet's totals were worked out again since plantTotal.
    static void plantTotal() { Form1b->Edit24->setText("planted"); }
    static bool retallied() { return Form1b->Edit24->Text() != "planted"; }
};

}  // namespace jobs_test
