#include "jobs/job_file_checks.h"

#include "costing/item_view.h"
#include "forms/dialogs.h"
#include "forms/std_controls.h"
#include "jobs/item_fields.h"
#include "jobs/new_job.h"
#include "jobs/sheet_view.h"
#include "rtl/numbers.h"
#include "startup/job_file_check.h"
#include "startup/main_window_view.h"
#include "startup/path_file.h"
#include "startup/settings_view.h"

#include <string>

namespace jobs {

namespace {

const char* const kWideFormat = "Wide Format Printing";

// The list a field's value is looked up in is the Run Details window's list of the same name.
struct ItemCheck {
    const char* field;
    const char* kind;
    // Film and plate sizes mean nothing to the digital edition, which tests neither.
    bool offsetOnly;
};

// In the order of their lines in a block.
const ItemCheck kItemChecks[] = {
    {"ComboBox41", "Printer/Press", false}, {"ComboBox3", "Film", true},        {"ComboBox2", "Stock", false},
    {"ComboBox9", "Packaging", false},      {"ComboBox52", "Plate Size", true}, {"ComboBox61", "Lamination", false},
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
    // Against the Run Details window's list of the field's name.
    static bool checkItem(const std::string& value, const char* kind, const char* field) {
        return startup::checklist(value, kind, costing::RunDetailsView().comboBox(field));
    }

    bool itemChecks(int s) const {
        if (!sheet_.present(s)) return true;
        for (const ItemCheck& c : kItemChecks) {
            if (c.offsetOnly && startup::DigitalEdition()) continue;
            // Quote 1 has its stock tested by its closing test only.
            if (std::string(c.field) == "ComboBox2" && s == 1) continue;
            if (std::string(c.field) == "ComboBox3" && slot(s).text(c.field) == kStandingPlateFilm) continue;
            if (!checkItem(slot(s).text(c.field), c.kind, c.field)) return false;
        }
        return true;
    }

    bool closingTest(int s) const {
        const ItemSlot& item = slot(s);
        const bool present = sheet_.present(s);
        const std::string description = item.text("ComboBox1");
        if (description == "Envelopes")
            return !present || checkItem(item.text("ComboBox28"), "Envelope Stock", "ComboBox28");
        if (description == "Docket Books" && present) {
            if (!checkItem(item.text("ComboBox62"), "Stock", "ComboBox62")) return false;
            if (item.text("ComboBox7") != "Duplicate CB and CF" && item.text("ComboBox60") != "N.A." &&
                !checkItem(item.text("ComboBox60"), "Stock", "ComboBox60"))
                return false;
        }
        const std::string& press = item.text("ComboBox41");
        const std::vector<std::string>& presses = costing::RunDetailsView().items("ComboBox41").items();
        int found = -1;
        for (std::size_t i = 0; i < presses.size(); ++i)
            if (presses[i] == press) found = static_cast<int>(i);
        if (found < 0) return refusePress(press);
        if (!present) return true;
        const forms::TStringList& types = startup::settings().pressKinds();
        const bool wide = found < types.Count() && types[found] == kWideFormat;
        return wide ? checkItem(item.text("ComboBox70"), "Wide Format Media", "ComboBox70")
                    : checkItem(item.text("ComboBox2"), "Stock", "ComboBox2");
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
        const costing::InkDetailsView inks;
        for (int s = 1; s <= kSlotCount; ++s) {
            if (!sheet_.present(s)) continue;
            for (int r = 1; r <= 6; ++r) {
                const std::string cell = "Ink" + std::to_string(r) + "_";
                const int method = rtl::StrToIntDef(slot(s).text(cell + "15"), 0) % 10;
                if (method == 2 && !check(slot(s).text(cell + "5"), "Ink", &inks.predefinedColour())) return false;
                if (method == 3)
                    for (int k = 0; k < 4; ++k)
                        if (!check(slot(s).text(cell + std::to_string(7 + k)), "Ink", &inks.mixColour(k + 1)))
                            return false;
            }
        }
        return true;
    }

    bool deliveryChecks() const {
        if (!check(sheet_.headerValue("ComboBox2"), "Delivery", &SheetView::delivery())) return false;
        const std::string& destination = sheet_.headerValue("ComboBox11");
        return destination == "Please Select..." || check(destination, "Shipping", &SheetView::destination());
    }

    // Each list over the present items in slot order, before the next list.
    bool listChecks() const {
        struct ListCheck {
            const char* field;
            const char* kind;
        };
        const ListCheck lists[] = {
            {"ComboBox65", "Custom Processes"}, {"ComboBox66", "Custom Processes"}, {"ComboBox67", "Custom Processes"},
            {"ComboBox68", "Custom Processes"}, {"ComboBox69", "Custom Processes"}, {"ComboBox58", "Binding"},
            {"ComboBox10", "Outwork Company"},  {"ComboBox53", "Outwork Company"},  {"ComboBox54", "Outwork Company"},
        };
        for (const ListCheck& l : lists)
            for (int s = 1; s <= kSlotCount; ++s)
                if (sheet_.present(s) && !checkItem(slot(s).text(l.field), l.kind, l.field)) return false;
        return true;
    }

    const JobFileSheet& sheet_;
};

}  // namespace

bool checkJobFileSettings(const JobFileSheet& sheet) { return SheetChecks(sheet).run(); }

}  // namespace jobs
