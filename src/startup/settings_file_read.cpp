#include "startup/settings_file.h"

#include "forms/std_controls.h"
#include "jobs/tax_captions.h"
#include "rtl/numbers.h"
#include "rtl/text.h"
#include "startup/cost_tables.h"
#include "startup/item_text.h"
#include "startup/run_state.h"
#include "startup/settings_file_reader.h"
#include "startup/settings_file_sections.h"
#include "startup/settings_file_view.h"
#include "startup/settings_file_windows.h"
#include "startup/settings_fill_lists.h"
#include "startup/settings_view.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace startup {

namespace settings_reading {

namespace {

constexpr int kInkSection = 20;
constexpr int kOutworkSection = 24;
constexpr int kBindingSection = 25;
constexpr int kLaminationSection = 26;
constexpr int kUserNamesSection = 12;
constexpr int kSheetsOutSection = 13;
constexpr int kPrintedSizesSection = 15;
constexpr int kPressSection = 4;
constexpr int kFilmSection = 5;

// The lamination list's fixed first row, and the sample roll that a file from before lamination
// rolls were stored starts with.
const std::vector<std::string> kNoLamination = {"N.A.", "N.A.", "N.A.", "N.A.", "0.00", "N.A."};
const std::vector<std::string> kOlderNoLamination = {"N.A.", "N.A.", "N.A.", "N.A.", "N.A.", "N.A."};
const std::vector<std::string> kSampleRoll = {
    "12\" x 500', 3.0mil thick, 1\" Core", "12", "1.5", "500", "16.26", "1\" Core"};

struct SectionRead {
    std::vector<std::string> names;
    std::vector<std::string> defaults;
};

void clearSection(const ListSection& s) {
    s.names->Items().Clear();
    for (forms::TListBox* column : s.columns) column->Items().Clear();
    for (forms::TComboBox* combo : s.defaults) combo->Items().Clear();
}

// Adds an item to the list, its columns and its default combos; `values` in stored order.
void addItem(const ListSection& s, const std::vector<std::string>& values, const std::string& name) {
    for (std::size_t k = 0; k < s.stored.size(); ++k) s.stored[k]->Items().Add(values[k]);
    if (s.nameRule != NameRule::Stored) s.names->Items().Add(name);
    for (forms::TComboBox* combo : s.defaults) combo->Items().Add(name);
}

// A press whose impressions per hour are blank holds "0" (digital and wide-format machines); a
// binding process's cost per item is stored per thousand items.
void adjustStored(int section, std::vector<std::string>& values) {
    if (section == kPressSection && rtl::Trim(values[3]).empty()) values[3] = "0";
    if (section == kBindingSection) values[2] = rtl::MoneyText4(rtl::StrToFloat(values[2]) / 1000);
}

void readItems(SettingsLines& in, const ListSection& s, SectionRead& read) {
    for (std::string first = in.next(); !endsList(first); first = in.next()) {
        std::vector<std::string> values;
        values.reserve(s.stored.size());
        values.push_back(std::move(first));
        for (std::size_t k = 1; k < s.stored.size(); ++k) values.push_back(in.next());
        adjustStored(s.number, values);
        const std::string name = rebuiltName(s.nameRule, values);
        addItem(s, values, name);
        read.names.push_back(name);
    }
}

// Each default line and the "#" after it, which is passed over unread; the line after section
// 25's default is left to the caller, since it tells whether lamination rolls follow.
void readDefaults(SettingsLines& in, const ListSection& s, SectionRead& read) {
    for (forms::TComboBox* combo : s.defaults) {
        std::string line = in.next();
        if (s.number == kFilmSection) line = filmTypeShown(line);
        if (s.number != kBindingSection) in.skip();
        read.defaults.push_back(line);
        combo->setText(line);
    }
    if (s.number == kSheetsOutSection) s.defaults.front()->setText("1");
    // The user names' default is whoever saved the settings last; this installation's own user
    // (path.dat) stays the default user, so that path.dat, new jobs and the next save keep it. A
    // user the shop's list does not name yet (a new colleague, a fresh installation) joins the end
    // of the list, since the default must be one of its names. A name the write would trim or
    // refuse is not added: stored trimmed, it would be missing again at the next read.
    if (s.number == kUserNamesSection && !run().UserName.empty()) {
        const std::string& user = run().UserName;
        if (std::find(read.names.begin(), read.names.end(), user) == read.names.end() && storable(user) &&
            rtl::Trim(user) == user) {
            addItem(s, {user}, user);
            read.names.push_back(user);
        }
        s.defaults.front()->setText(user);
    }
    if (s.number == kOutworkSection) {
        costDetailsOutworkChoice()->setText(read.defaults.front());
        s.defaults.front()->setText("N.A.");
    }
}

void readLaminationRolls(SettingsLines& in, const ListSection& s, SectionRead& read) {
    addItem(s, kNoLamination, "N.A.");
    read.names.push_back("N.A.");
    for (std::string name = in.next(); !endsList(name); name = in.next()) {
        std::vector<std::string> values{name};
        for (int k = 1; k < 6; ++k) values.push_back(in.next());
        if (name == "N.A.") continue;
        if (values[4] == "N.A.") values[4] = "0.00";
        addItem(s, values, name);
        read.names.push_back(name);
    }
    std::string dflt = in.next();
    in.skip();
    s.defaults.front()->setText(dflt);
    read.defaults.push_back(dflt);
}

void olderLaminationRolls(const ListSection& s, SectionRead& read) {
    addItem(s, kOlderNoLamination, "N.A.");
    addItem(s, kSampleRoll, kSampleRoll.front());
    read.names = {"N.A.", kSampleRoll.front()};
    s.defaults.front()->setText("N.A.");
    read.defaults = {"N.A."};
}

void finishSection(const ListSection& s, const SectionRead& read) {
    if (s.number == kPrintedSizesSection) settings().setBusinessCardSizes(read.names);
    fillChoiceLists(s.number, read.names, read.defaults);
    fillDialogChoiceLists(s.number, read.names, read.defaults);
}

}  // namespace

void readListSections(SettingsLines& in) {
    bool laminationFollows = true;
    for (const ListSection& s : listSections()) {
        clearSection(s);
        SectionRead read;
        if (s.number == kInkSection) {
            readInkSection(in, read.names, read.defaults.emplace_back());
        } else if (s.number == kLaminationSection) {
            if (laminationFollows)
                readLaminationRolls(in, s, read);
            else
                olderLaminationRolls(s, read);
        } else {
            readItems(in, s, read);
            readDefaults(in, s, read);
        }
        // Files from before lamination rolls were stored close the binding processes with "#"
        // where newer ones write "#2.3.4".
        if (s.number == kBindingSection) laminationFollows = rtl::Trim(in.next()).size() >= 2;
        finishSection(s, read);
    }
}

}  // namespace settings_reading

void readSettingsFile(const std::string& path) {
    settings_reading::SettingsLines in(path);
    settings_reading::readListSections(in);
    settings_reading::readSingleSections(in);
    buildCostTables();
    // The job window's tax and total rows follow every settings read.
    jobs::tblres();
}

}  // namespace startup
