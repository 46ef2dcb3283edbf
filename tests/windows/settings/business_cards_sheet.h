/*
 * Builds one ready-to-cost item and copies it into all the slots, quotes and jobs alike. The price
 * side comes first: Form4's parallel lists get one row for the stock and one for the envelope. The
 * item's texts then go straight into the slot store, so no slot is loaded into a window here.
 * Marking the job sheet open is the last step, after prices and slots are in place.
 */
#pragma once

#include "costing/costing_fixture.h"
#include "forms/std_controls.h"
#include "jobs/item_slot.h"
#include "windows/main/form1.h"
#include "windows/settings/form4.h"

#include <string>
#include <utility>
#include <vector>

namespace settings_test {

// An open sheet whose every slot holds 1000 business cards on the stock "Art 300gsm SRA3 (320x450mm)" at 80.00 per
// 1000 sheets, printed on the press "Offset" at 50.00 an hour with a DL envelope; the press itself is set up by
// the test before calling openBusinessCardsSheet().
class BusinessCardsSheetTest : public costing_test::CostingTest {
protected:
    // ListBox6b and ListBox6c receive the press's second and third columns here, but its name in
    // ListBox6 is left alone, which is why the press has to exist beforehand.
    void openBusinessCardsSheet() {
        host->setAutoOk(true);
        fill(Form4->ListBox6b, {"50.00"});
        fill(Form4->ListBox6c, {"1"});
        // The lists from ListBox1 to ListBox1e are columns of one stock row, so they all hold
        // exactly one entry. The stock name stands again in the item's ComboBox2 and the sheet
        // size in its ComboBox22; change them together.
        fill(Form4->ListBox1, {"Art 300gsm SRA3 (320x450mm)"});
        fill(Form4->ListBox1a, {"Art"});
        fill(Form4->ListBox1b, {"80.00"});
        fill(Form4->ListBox1c, {"SRA3 (320x450mm)"});
        fill(Form4->ListBox1d, {"5000"});
        fill(Form4->ListBox1e, {"300"});
        fill(Form4->ListBox12, {"DL Envelope"});
        fill(Form4->ListBox12b, {"40.00"});
        Form4->ComboBox32->setText("Metric");
        // Field names paired with texts, as the slot store keeps them. "DL Envelope" and "Offset"
        // refer to rows of the price lists by their text, so a spelling changed on one side only
        // breaks the match.
        const std::vector<std::pair<std::string, std::string>> item = {{"ComboBox40", "1000"},
                                                                       {"ComboBox42", "500"},
                                                                       {"ComboBox43", "0"},
                                                                       {"ComboBox21", "1000"},
                                                                       {"Edit26", "0"},
                                                                       {"Edit26b", "0"},
                                                                       {"Edit26c", "0"},
                                                                       {"Edit26d", "0"},
                                                                       {"ComboBox64", "1"},
                                                                       {"ComboBox1", "Business Cards"},
                                                                       {"ComboBox2", "Art 300gsm SRA3 (320x450mm)"},
                                                                       {"ComboBox7", "N.A."},
                                                                       {"ComboBox28", "DL Envelope"},
                                                                       {"ComboBox20", "4"},
                                                                       {"ComboBox49", "25"},
                                                                       {"ComboBox58", "N.A."},
                                                                       {"ComboBox25", "50"},
                                                                       {"Edit28", "16"},
                                                                       {"ComboBox41", "Offset"},
                                                                       {"ComboBox70", "Please Select..."},
                                                                       {"ComboBox22", "SRA3 (320x450mm)"},
                                                                       {"ComboBox48", "90x55mm"},
                                                                       {"Edit158", "1000"},
                                                                       {"ComboBox5", "Single Sided"}};
        // Slots are numbered from 1 up to and including kSlotCount.
        for (int n = 1; n <= jobs::kSlotCount; ++n) {
            jobs::ItemSlot& slot = jobs::slotStore().slot(n);
            for (const auto& [name, text] : item) slot.setText(name, text);
            // Automatic costing is a different radio button in a quote slot than in a job slot, so
            // the flag's name depends on the slot number.
            slot.setFlag(jobs::isQuoteSlot(n) ? "RadioButton1" : "RadioButton7", true);
            // Gives the four fields Edit_e5, Edit_f5, Edit_g5 and Edit_c5 a zero amount.
            for (char c : std::string("efgc")) slot.setText(std::string("Edit_") + c + "5", "0.00");
        }
        Form1->JobSheetOpen = true;
    }
};

}  // namespace settings_test
