#include "forms/com_controls.h"
#include "forms/dialogs.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "jobs/item_load.h"
#include "jobs/item_slot.h"
#include "rtl/numbers.h"
#include "windows/guided/form48.h"
#include "windows/job/form1b.h"
#include "windows/job/item_lists_fixture.h"
#include "windows/main/form1.h"
#include "windows/run/form2.h"
#include "windows/settings/form4.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// Fields a person does not enter as such: the cost cells and the prices that follow them, the ink
// cells (written by the ink dialogs), the attached files (chosen in a file dialog) and the costing
// choices.
bool enteredElsewhere(const std::string& name) {
    return name.rfind("Edit_", 0) == 0 || name.rfind("Ink", 0) == 0 || name.rfind("Label", 0) == 0 ||
           name.rfind("RadioButton", 0) == 0 || name == "Edit8" || name == "Edit9" || name == "Edit10" ||
           name == "Edit11";
}

// Every stored field by name: the text fields, the ticks Toggle1 to Toggle9 and the coverage.
std::vector<std::string> storedFields() {
    std::vector<std::string> names = jobs::ItemSlot::fieldNames();
    for (int k = 1; k <= 9; ++k) names.push_back("Toggle" + std::to_string(k));
    names.push_back("SpinEdit1");
    return names;
}

// The choices that decide which fields the item uses: a booklet (its pages are asked for) on the
// offset press (its plates and wash-ups too).
const std::map<std::string, std::string> kSteering = {{"ComboBox41", "Offset Press SRA2 (4 Colour)"},
                                                      {"ComboBox1", "Booklets"}};

// A new item entered through the guided editor with a value of its own in every field it stores
// that a person can reach (enabled, not hidden for good), each entered as a person enters it; the sheet saved, opened
// again and the item shown in the Run Details window.
class GuidedFileRoundTripTest : public jobs_test::ItemSheetTest {
protected:
    // The value a person gives field number k: another item of the list, a number of its own for
    // an edit, a note, the other state of a check box.
    static void enter(forms::TControl& field, int k) {
        if (auto* box = dynamic_cast<forms::TCheckBox*>(&field)) {
            box->userToggle();
        } else if (auto* combo = dynamic_cast<forms::TComboBox*>(&field)) {
            const int count = combo->Items().Count();
            if (const auto steer = kSteering.find(combo->Name()); steer != kSteering.end()) {
                combo->userSelect(combo->Items().IndexOfExact(steer->second));
            } else if (combo->Name() == "ComboBox2") {
                // The fastest stock, which asks nothing about the impressions per hour.
                combo->userSelect(fastestStock());
            } else if (count > 1) {
                int pick = k % count;
                if (combo->Items()[pick] == combo->Text()) pick = (pick + 1) % count;
                combo->userSelect(pick);
            } else {
                combo->userSetText(std::to_string(k + 1));
            }
        } else if (auto* note = dynamic_cast<forms::TRichEdit*>(&field)) {
            note->userType("note " + std::to_string(k));
        } else if (auto* spin = dynamic_cast<forms::TSpinEdit*>(&field)) {
            spin->userSetText(std::to_string(k % 90 + 5));
        } else if (auto* edit = dynamic_cast<forms::TCustomEdit*>(&field)) {
            // A whole number of pages too: a multiple of 4.
            edit->userSetText(std::to_string(4 * (k + 1)));
        }
    }
    static int fastestStock() {
        const forms::TStringList& speeds = Form4->ListBox1d->Items();
        int fastest = 0;
        for (int i = 1; i < speeds.Count(); ++i)
            if (rtl::StrToFloatDef(speeds[i], 0) > rtl::StrToFloatDef(speeds[fastest], 0)) fastest = i;
        return fastest;
    }
    static std::string valueOf(const forms::TControl& field) {
        if (auto* box = dynamic_cast<const forms::TCheckBox*>(&field)) return box->Checked() ? "ticked" : "clear";
        return field.Text();
    }
};

// Field by field: what a person enters in the guided editor reaches the Run Details window's field
// of the same name at once, and comes back there, by name, from the saved job file.
TEST_F(GuidedFileRoundTripTest, EveryStoredFieldEnteredInTheGuidedEditorComesBackFromTheJobFileByName) {
    for (bool quote : {true, false}) {
        SCOPED_TRACE(quote ? "quote item" : "job item");
        Form1->newjob();
        std::map<std::string, std::string> shown;
        host->onModal("Form48", [&](forms::TForm&) {
            TForm48& g = *Form48;
            forms::Screen->setActiveForm(&g);
            int k = 0;
            for (const std::string& name : storedFields()) {
                if (enteredElsewhere(name)) continue;
                auto* field = dynamic_cast<forms::TControl*>(g.FindComponent(name));
                if (field == nullptr || g.twin(*field) == nullptr || !field->Enabled() || !field->Visible()) continue;
                const std::string before = valueOf(*g.twin(*field));
                forms::atBoundary([&] { dynamic_cast<forms::TWinControl&>(*field).SetFocus(); });
                enter(*field, k++);
                // Left for "Next", as a person moves on.
                forms::atBoundary([&] { g.Button1->SetFocus(); });
                EXPECT_EQ(valueOf(*g.twin(*field)), valueOf(*field)) << name << " (was " << before << ")";
            }
            // The values as the editor shows them at Finish: later fields may have moved earlier ones.
            for (const std::string& name : storedFields()) {
                if (enteredElsewhere(name)) continue;
                auto* field = dynamic_cast<forms::TControl*>(g.FindComponent(name));
                if (field != nullptr && g.twin(*field) != nullptr) shown[name] = valueOf(*field);
            }
            host->answer(forms::mrNo);  // no other item
            g.setModalResult(forms::mrOk);
        });
        if (quote)
            Form1b->Button15Click(nullptr);
        else
            Form1b->Button24Click(nullptr);
        ASSERT_FALSE(shown.empty());
        const int slot = jobs::SlotNumber(quote, 1);
        ASSERT_TRUE(jobs::slotPresent(slot));

        saveTo(jobPath());
        Form1->newjob();
        ASSERT_TRUE(open(jobPath())) << testing::PrintToString(newBoxTexts());
        jobs::loadSlot(slot);
        for (const auto& [name, value] : shown) EXPECT_EQ(valueOf(*Form2->field(name)), value) << name;
    }
}

}  // namespace
