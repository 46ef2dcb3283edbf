/*
 * Opens the Settings Details window, Form4, by clicking Button23 of the guided editor, Form48, and
 * checks what that does to Form48 and Form2. A test first records the control texts, then
 * registers the modal script and any answer, and clicks last, because the script runs within that
 * click. After OK both editors must offer the new stock with no text or slot altered. After Cancel
 * the texts and the number of choices must be as before.
 */
#include "../guided/guided_fixture.h"
#include "forms/std_controls.h"
#include "jobs/item_slot.h"
#include "settings_details_fixture.h"
#include "startup/run_state.h"
#include "windows/settings/form4.h"

#include <map>
#include <string>
#include <vector>

namespace {

// The guided editor's "Create New Stock..." opens the Settings Details window over the item it
// shows: the item keeps every field and cost, and only the stock choices learn the new stock.
class NewStockOverGuidedItemTest : public guided_test::GuidedTest {
protected:
    NewStockOverGuidedItemTest() {
        host->setAutoOk(true);
        rtl::writeWholeFile(configFolder() + "/path.dat",
                            dataFolder() + "\r\n" + Form4->ListBox10->Items()[0] + "\r\n");
        loadNew(true, 1);
        Form48->Show();
    }

    // Keys join form and control name, so the ComboBox2 of one editor does not overwrite that of
    // the other.
    static std::map<std::string, std::string> editorTexts() {
        std::map<std::string, std::string> texts;
        for (forms::TForm* editor : {static_cast<forms::TForm*>(Form2), static_cast<forms::TForm*>(Form48)})
            for (int i = 0; i < editor->ComponentCount(); ++i)
                if (auto* c = dynamic_cast<forms::TControl*>(editor->Components(i)))
                    texts[editor->Name() + "." + c->Name()] = c->Text();
        return texts;
    }

    // The names of the editors' controls whose text is not what it was.
    static std::vector<std::string> changedSince(const std::map<std::string, std::string>& before) {
        std::vector<std::string> changed;
        // Walks the controls of now: at() throws for one that was not in the snapshot, and one
        // that has gone is not reported.
        for (const auto& [name, text] : editorTexts())
            if (before.at(name) != text) changed.push_back(name);
        return changed;
    }

    // The six lists are parallel columns, so each gets exactly one entry; a missing one would
    // shift the details of later stocks.
    static void addStock(TForm4& f, const std::string& name) {
        f.ListBox1->Items().Add(name);
        f.ListBox1a->Items().Add(name);
        f.ListBox1b->Items().Add("12.00");
        f.ListBox1c->Items().Add("SRA3 (320x450mm)");
        f.ListBox1d->Items().Add("5000");
        f.ListBox1e->Items().Add("90");
        startup::run().SettingsChanged = true;
    }
};

TEST_F(NewStockOverGuidedItemTest, OkAddsTheStockToTheChoicesAndLeavesTheItemAlone) {
    const auto before = editorTexts();
    // Held by value, so the checks below compare with the slots as they were before the click.
    const jobs::SlotStore store = jobs::slotStore();
    host->onModal("Form4", [](forms::TForm& f) {
        auto& w = dynamic_cast<TForm4&>(f);
        addStock(w, "Bond 90gsm SRA3 (320x450mm)");
        w.Button4->Click();
        ASSERT_EQ(w.ModalResult(), forms::mrOk);
    });
    Form48->Button23->Click();
    EXPECT_GE(Form48->ComboBox2->Items().IndexOfExact("Bond 90gsm SRA3 (320x450mm)"), 0);
    EXPECT_GE(Form2->ComboBox2->Items().IndexOfExact("Bond 90gsm SRA3 (320x450mm)"), 0);
    EXPECT_EQ(changedSince(before), std::vector<std::string>{});
    EXPECT_TRUE(jobs::slotStore().Slots == store.Slots);
    EXPECT_EQ(jobs::slotStore().SlotFreshDefaults, store.SlotFreshDefaults);
    EXPECT_TRUE(newBoxTexts().empty()) << newBoxTexts().front();
    EXPECT_EQ(settings_test::unevenParallelColumns(), std::vector<std::string>{});
}

TEST_F(NewStockOverGuidedItemTest, CancelChangesNothing) {
    const auto before = editorTexts();
    // Counted separately because changedSince compares only texts and would miss an extra choice
    // in the list.
    const auto stockChoices = Form48->ComboBox2->Items().Count();
    host->onModal("Form4", [](forms::TForm& f) {
        auto& w = dynamic_cast<TForm4&>(f);
        addStock(w, "Bond 90gsm SRA3 (320x450mm)");
        w.setModalResult(forms::mrCancel);
    });
    host->answer(forms::mrYes);  // disregard the new stock
    Form48->Button23->Click();
    EXPECT_EQ(changedSince(before), std::vector<std::string>{});
    EXPECT_EQ(Form48->ComboBox2->Items().Count(), stockChoices);
}

}  // namespace
