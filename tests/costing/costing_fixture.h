#pragma once

#include "forms/std_controls.h"
#include "jobs/item_slot.h"
#include "program/program.h"
#include "support/scripted_host.h"
#include "windows/run/form2.h"
#include "windows/settings/form4.h"
#include "windows/settings/form9.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace costing_test {

// Every slot holds a copy of the Run Details window's item with its costing locked, no press and
// "0" for every empty text, so the rows that walk the stored slots read numbers there, miss no
// setting and write nothing.
inline void lockedCopiesInEverySlot() {
    for (int n = 1; n <= jobs::kSlotCount; ++n) {
        jobs::ItemSlot& slot = jobs::slotStore().slot(n);
        for (const std::string& name : jobs::ItemSlot::fieldNames())
            if (forms::TControl* control = Form2->field(name))
                slot.setText(name, control->Text().empty() ? "0" : control->Text());
        slot.setText("ComboBox41", "");
        slot.setFlag("RadioButton1", false);
        slot.setFlag("RadioButton7", false);
    }
}

// A fresh program with every window; the settings lists start empty and each test fills the few
// entries it prices with.
class CostingTest : public ::testing::Test {
protected:
    static void fill(forms::TListBox* list, std::initializer_list<std::string> items) {
        list->Items().Assign(std::vector<std::string>(items));
    }
    static void fill(forms::TComboBox* combo, std::initializer_list<std::string> items) {
        combo->Items().Assign(std::vector<std::string>(items));
    }

    // One press in the press list and among the Run Details window's press choices.
    struct Press {
        std::string name;
        std::string method = "Mechanical Press";
        std::string speed = "8000";      // ListBox6a
        std::string modes = {};          // ListBox6d
        std::string makeReady = "5.00";  // ListBox6h
        std::string bw5 = "0.05", colour5 = "0.10", bw100 = "0.24", colour100 = "0.50";
    };
    static void setPresses(const std::vector<Press>& presses) {
        Form4->ListBox6->Items().Clear();
        forms::TListBox* columns[] = {Form4->ListBox6a, Form4->ListBox6d, Form4->ListBox6e, Form4->ListBox6f,
                                      Form4->ListBox6g, Form4->ListBox6h, Form4->ListBox6i, Form4->ListBox6j};
        for (forms::TListBox* c : columns) c->Items().Clear();
        Form2->ComboBox41->Items().Clear();
        for (const Press& p : presses) {
            Form4->ListBox6->Items().Add(p.name);
            Form2->ComboBox41->Items().Add(p.name);
            const std::string values[] = {p.speed,   p.modes,     p.method, p.bw5,
                                          p.colour5, p.makeReady, p.bw100,  p.colour100};
            for (int i = 0; i < 8; ++i) columns[i]->Items().Add(values[i]);
        }
    }

    // Selects a costing choice of either item editor without its click handler. The automatic
    // choices re-price the whole open item, which reads every field, and the guided editor's
    // choices select their Run Details twin; these tests set up only the fields of the rows they
    // price, one row at a time, and the two editors' choices apart where that is what they test.
    static void chooseCosting(forms::TRadioButton* choice) {
        const forms::TNotifyEvent handler = std::exchange(choice->OnClick, nullptr);
        choice->setChecked(true);
        choice->OnClick = handler;
    }

    // Writes a field of the Run Details window as these tests set an item up: without the field's
    // change handler, which may re-price from fields not set up yet (an ink's colour name re-prices
    // Printing and Press Setup).
    static void setField(const std::string& name, const std::string& text) {
        forms::TControl* field = Form2->field(name);
        auto* edit = dynamic_cast<forms::TCustomEdit*>(field);
        const forms::TNotifyEvent handler = edit ? std::exchange(edit->OnChange, nullptr) : nullptr;
        field->setText(text);
        if (edit) edit->OnChange = handler;
    }

    // The settings and cost windows' empty edits read "0", as in a shop that has set no rates.
    static void zeroRatesWhereEmpty() {
        for (forms::TComponent* window :
             {static_cast<forms::TComponent*>(Form4), static_cast<forms::TComponent*>(Form9)})
            for (int i = 0; i < window->ComponentCount(); ++i)
                if (auto* edit = dynamic_cast<forms::TEdit*>(window->Components(i)); edit && edit->Text().empty())
                    edit->setText("0");
    }

    std::vector<std::string> boxTexts() const { return host->boxTexts(); }

    std::shared_ptr<testing_support::ScriptedHost> host = std::make_shared<testing_support::ScriptedHost>();
    program::Program program{host};
};

}  // namespace costing_test
