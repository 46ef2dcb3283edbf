#include "jobs/job_file_checks.h"

#include "forms/dialogs.h"
#include "forms/std_controls.h"
#include "jobs/item_fields.h"
#include "jobs/new_job.h"
#include "rtl/numbers.h"
#include "startup/job_file_check.h"
#include "startup/main_window_view.h"
#include "startup/path_file.h"
#include "windows/job/form1b.h"
#include "windows/run/form2.h"
#include "windows/run/form32.h"
#include "windows/settings/form4.h"

#include <string>

namespace jobs {

namespace {

const char* const kWideFormat = "Wide Format Printing";

struct ItemCheck {
    const char* field;
    const char* kind;
    forms::TComboBox* TForm2::*combo;
    // Film and plate sizes mean nothing to the digital edition, which tests neither.
    bool offsetOnly;
};

// In the order of their lines in a block.
const ItemCheck kItemChecks[] = {
    {"ComboBox41", "Printer/Press", &TForm2::ComboBox41, false},
    {"ComboBox3", "Film", &TForm2::ComboBox3, true},
    {"ComboBox2", "Stock", &TForm2::ComboBox2, false},
    {"ComboBox9", "Packaging", &TForm2::ComboBox9, false},
    {"ComboBox52", "Plate Size", &TForm2::ComboBox52, true},
    {"ComboBox61", "Lamination", &TForm2::ComboBox61, false},
};

class SheetChecks {
public:
    explicit SheetChecks(const JobFileSheet& sheet) : sheet_(sheet) {}

    bool run() {
        for (int s = 1; s <= kSlotCount; ++s)
            if (!itemChecks(s) || !closingTest(s)) return false;
        return inkChecks() && deliveryChecks() && listChecks();
    }

private:
    const ItemSlot& slot(int s) const { return sheet_.slots[static_cast<std::size_t>(s - 1)]; }
    static bool check(const std::string& value, const char* kind, const forms::TComboBox* combo) {
        return startup::checklist(value, kind, *combo);
    }

    bool itemChecks(int s) const {
        if (!sheet_.present(s)) return true;
        for (const ItemCheck& c : kItemChecks) {
            if (c.offsetOnly && startup::DigitalEdition()) continue;
            // Quote 1 has its stock tested by its closing test only.
            if (std::string(c.field) == "ComboBox2" && s == 1) continue;
            if (std::string(c.field) == "ComboBox3" && slot(s).text(c.field) == kStandingPlateFilm) continue;
            if (!check(slot(s).text(c.field), c.kind, Form2->*c.combo)) return false;
        }
        return true;
    }

    bool closingTest(int s) const {
        const ItemSlot& item = slot(s);
        const bool present = sheet_.present(s);
        const std::string description = item.text("ComboBox1");
        if (description == "Envelopes")
            return !present || check(item.text("ComboBox28"), "Envelope Stock", Form2->ComboBox28);
        if (description == "Docket Books" && present) {
            if (!check(item.text("ComboBox62"), "Stock", Form2->ComboBox62)) return false;
            if (item.text("ComboBox7") != "Duplicate CB and CF" && item.text("ComboBox60") != "N.A." &&
                !check(item.text("ComboBox60"), "Stock", Form2->ComboBox60))
                return false;
        }
        const std::string& press = item.text("ComboBox41");
        const std::vector<std::string>& presses = Form2->ComboBox41->Items().items();
        int found = -1;
        for (std::size_t i = 0; i < presses.size(); ++i)
            if (presses[i] == press) found = static_cast<int>(i);
        if (found < 0) return refusePress(press);
        if (!present) return true;
        const forms::TStringList& types = Form4->ListBox6e->Items();
        const bool wide = found < types.Count() && types[found] == kWideFormat;
        return wide ? check(item.text("ComboBox70"), "Wide Format Media", Form2->ComboBox70)
                    : check(item.text("ComboBox2"), "Stock", Form2->ComboBox2);
    }

    // A press that has gone refuses the file without a report: the closing test looks it up itself.
    static bool refusePress(const std::string& press) {
        forms::MessageDlg(startup::removedSettingMessage(startup::openFileName(), press, "printer/press"),
                          forms::TMsgDlgType::mtError, forms::mbOK);
        newjob();
        return false;
    }

    // Side 1 inks of the present items: a row priced by a predefined colour needs that colour, a
    // row priced by a mix needs its four colours, in the ink lists.
    bool inkChecks() const {
        forms::TComboBox* const mixes[4] = {Form32->ComboBox1, Form32->ComboBox2, Form32->ComboBox3, Form32->ComboBox4};
        for (int s = 1; s <= kSlotCount; ++s) {
            if (!sheet_.present(s)) continue;
            for (int r = 1; r <= 6; ++r) {
                const std::string cell = "Ink" + std::to_string(r) + "_";
                const int method = rtl::StrToIntDef(slot(s).text(cell + "15"), 0) % 10;
                if (method == 2 && !check(slot(s).text(cell + "5"), "Ink", Form32->ComboBox5)) return false;
                if (method == 3)
                    for (int k = 0; k < 4; ++k)
                        if (!check(slot(s).text(cell + std::to_string(7 + k)), "Ink", mixes[k])) return false;
            }
        }
        return true;
    }

    bool deliveryChecks() const {
        if (!check(sheet_.headerValue("ComboBox2"), "Delivery", Form1b->ComboBox2)) return false;
        const std::string& destination = sheet_.headerValue("ComboBox11");
        return destination == "Please Select..." || check(destination, "Shipping", Form1b->ComboBox11);
    }

    // Each list over the present items in slot order, before the next list.
    bool listChecks() const {
        struct ListCheck {
            const char* field;
            const char* kind;
            forms::TComboBox* TForm2::*combo;
        };
        const ListCheck lists[] = {
            {"ComboBox65", "Custom Processes", &TForm2::ComboBox65},
            {"ComboBox66", "Custom Processes", &TForm2::ComboBox66},
            {"ComboBox67", "Custom Processes", &TForm2::ComboBox67},
            {"ComboBox68", "Custom Processes", &TForm2::ComboBox68},
            {"ComboBox69", "Custom Processes", &TForm2::ComboBox69},
            {"ComboBox58", "Binding", &TForm2::ComboBox58},
            {"ComboBox10", "Outwork Company", &TForm2::ComboBox10},
            {"ComboBox53", "Outwork Company", &TForm2::ComboBox53},
            {"ComboBox54", "Outwork Company", &TForm2::ComboBox54},
        };
        for (const ListCheck& l : lists)
            for (int s = 1; s <= kSlotCount; ++s)
                if (sheet_.present(s) && !check(slot(s).text(l.field), l.kind, Form2->*l.combo)) return false;
        return true;
    }

    const JobFileSheet& sheet_;
};

}  // namespace

bool checkJobFileSettings(const JobFileSheet& sheet) { return SheetChecks(sheet).run(); }

}  // namespace jobs
