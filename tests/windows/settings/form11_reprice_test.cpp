#include "costing/costing_fixture.h"
#include "costing/press_setup.h"
#include "costing/tallies.h"
#include "forms/grids.h"
#include "forms/std_controls.h"
#include "jobs/item_slot.h"
#include "rtl/numbers.h"
#include "windows/main/form1.h"
#include "windows/settings/form11.h"
#include "windows/settings/form4.h"

#include <string>
#include <utility>
#include <vector>

namespace {

// Every slot of an open sheet holds 1000 business cards printed on the mechanical press "Offset" at 50.00 an hour.
class PressRepriceTest : public costing_test::CostingTest {
protected:
    PressRepriceTest() {
        host->setAutoOk(true);
        costing_test::CostingTest::Press offset{"Offset"};
        offset.modes = "No|0.00|0.00|0.00|";
        setPresses({offset});
        fill(Form4->ListBox6k, {"1.00"});
        fill(Form4->ListBox6l, {"2.00"});
        fill(Form4->ListBox6b, {"50.00"});
        fill(Form4->ListBox6c, {"1"});
        fill(Form4->ListBox1, {"Art 300gsm SRA3 (320x450mm)"});
        fill(Form4->ListBox1a, {"Art"});
        fill(Form4->ListBox1b, {"80.00"});
        fill(Form4->ListBox1c, {"SRA3 (320x450mm)"});
        fill(Form4->ListBox1d, {"5000"});
        fill(Form4->ListBox1e, {"300"});
        fill(Form4->ListBox12, {"DL Envelope"});
        fill(Form4->ListBox12b, {"40.00"});
        Form4->ComboBox32->setText("Metric");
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
        for (int n = 1; n <= jobs::kSlotCount; ++n) {
            jobs::ItemSlot& slot = jobs::slotStore().slot(n);
            for (const auto& [name, text] : item) slot.setText(name, text);
            slot.setFlag(jobs::isQuoteSlot(n) ? "RadioButton1" : "RadioButton7", true);
            for (char c : std::string("efgc")) slot.setText(std::string("Edit_") + c + "5", "0.00");
        }
        Form1->JobSheetOpen = true;
    }
    static std::string printing() { return jobs::slotStore().slot(1).text("Edit_e6"); }
};

TEST_F(PressRepriceTest, AnAcceptedPressDialogPricesThePrintingOfTheOpenSheet) {
    costing::e_tally_6("g");
    const std::string before = printing();
    ASSERT_NE(before, "");
    ASSERT_NE(before, "0.00");

    Form4->ListBox6->setItemIndex(0);
    host->onModal("Form11", [](forms::TForm&) {
        Form11->Edit2->userSetText("100");
        Form11->Button1->Click();
    });
    Form4->Button19->Click();
    EXPECT_EQ(Form4->ListBox6b->Items()[0], "100.00");
    EXPECT_EQ(printing(), rtl::MoneyText(2 * rtl::StrToFloat(before)));

    Form1->JobSheetOpen = false;
    jobs::slotStore().slot(1).setText("Edit_e6", "9.99");
    host->onModal("Form11", [](forms::TForm&) { Form11->Button1->Click(); });
    Form4->Button19->Click();
    EXPECT_EQ(printing(), "9.99") << "no sheet, nothing priced";
}

}  // namespace
