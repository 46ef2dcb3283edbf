#pragma once

#include "costing/job_columns.h"
#include "costing_fixture.h"
#include "forms/std_controls.h"
#include "jobs/item_slot.h"
#include "windows/job/form1b.h"
#include "windows/main/form1.h"
#include "windows/settings/form4.h"

#include <array>
#include <ostream>
#include <string>

namespace costing_test {

// The total, excluding-tax and tax texts of one column.
struct Totals {
    std::string total, excludingTax, tax;
    bool operator==(const Totals&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, const Totals& t) {
    return out << "{" << t.total << ", " << t.excludingTax << ", " << t.tax << "}";
}

// An open job sheet with no item included, every run's adjustment and discount 0.00, courier
// delivery to no destination, shipping method "None", tax "Not Applicable" at 15 % named "GST".
// Every slot holds numbers where the totals read them: quantity 1000, wastage 0, price 0.00.
class JobSheetTest : public CostingTest {
protected:
    JobSheetTest() {
        // The include boxes are ticked below without re-running the totals.
        Form1->RetallyEnabled = false;
        for (int column = 0; column < costing::kColumns; ++column) {
            const costing::JobColumn c = costing::jobColumn(column);
            c.adjustments->setText("0.00");
            c.discount->setText("0.00");
        }
        for (int s = 1; s <= jobs::kSlotCount; ++s) {
            jobs::ItemSlot& slot = jobs::slotStore().slot(s);
            for (const char* quantity : {"ComboBox40", "ComboBox42", "ComboBox43", "ComboBox21"})
                slot.setText(quantity, "1000");
            for (const char* wastage : {"Edit26", "Edit26b", "Edit26c", "Edit26d"}) slot.setText(wastage, "0");
            for (const char* price : {"Edit9", "Edit10", "Edit11", "Edit8", "Edit_c14"}) slot.setText(price, "0.00");
            slot.setText("ComboBox35", "0");
        }
        Form1b->ComboBox2->setText("Ship by Courier");
        Form1b->ComboBox11->setText("Please Select...");
        Form1b->Edit22->setText("15.00");
        Form4->Edit8->setText("GST");
        Form4->ComboBox46->setText("No");
        Form4->ComboBox35->setText("None");
        setTaxMode(costing::TaxMode::NotApplicable);
    }

    static void setTaxMode(costing::TaxMode mode) {
        Form4->RadioButton1->setChecked(mode == costing::TaxMode::Including);
        Form4->RadioButton2->setChecked(mode == costing::TaxMode::Excluding);
        Form4->RadioButton3->setChecked(mode == costing::TaxMode::NotApplicable);
    }

    static jobs::ItemSlot& includeQuote(int item, const std::array<std::string, 3>& prices) {
        const int s = jobs::SlotNumber(true, item);
        jobs::ItemSlot& slot = jobs::slotStore().slot(s);
        slot.setText("Edit9", prices[0]);
        slot.setText("Edit10", prices[1]);
        slot.setText("Edit11", prices[2]);
        costing::includeBox(s)->setChecked(true);
        return slot;
    }
    static jobs::ItemSlot& includeJob(int item, const std::string& price) {
        const int s = jobs::SlotNumber(false, item);
        jobs::ItemSlot& slot = jobs::slotStore().slot(s);
        slot.setText("Edit8", price);
        slot.setText("Edit_c14", price);
        costing::includeBox(s)->setChecked(true);
        return slot;
    }

    // One Letterheads item of 1000 A4 sheets of 80 gsm, one original, unbound, on "Alpha Offset".
    static void sheetItem(jobs::ItemSlot& slot) {
        slot.setText("ComboBox41", "Alpha Offset");
        slot.setText("ComboBox1", "Letterheads");
        slot.setText("ComboBox2", "Bond 80gsm A4");
        slot.setText("ComboBox48", "A4 (210x297mm)");
        slot.setText("ComboBox58", "N.A.");
        slot.setText("ComboBox64", "1");
    }
    static void stockAndPresses() {
        setPresses({{"Alpha Offset"}, {"Roll Printer", "Wide Format Printing"}});
        fill(Form4->ListBox1, {"Bond 80gsm A4"});
        fill(Form4->ListBox1e, {"80"});
    }

    // Destination row 1 to 10: its name, band 1 price and Include Tax choice.
    static void destination(int row, const std::string& name, const std::string& band1, const std::string& tax) {
        const int labelNumber = row <= 5 ? 101 + row : 102 + row;
        dynamic_cast<forms::TLabel*>(Form4->FindComponent("Label" + std::to_string(labelNumber)))->setCaption(name);
        Form4->priceCell(row, 1)->setText(band1);
        dynamic_cast<forms::TComboBox*>(Form4->FindComponent("ComboBox" + std::to_string(35 + row)))->setText(tax);
    }

    static Totals totals(int column) {
        const costing::JobColumn c = costing::jobColumn(column);
        return {c.total->Text(), c.excludingTax->Text(), c.tax->Text()};
    }
};

}  // namespace costing_test
