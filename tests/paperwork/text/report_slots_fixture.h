#pragma once

#include "forms/menus.h"
#include "forms/std_controls.h"
#include "windows/text/form15.h"
#include "rtl/file_system.h"
#include "startup/main_window_view.h"
#include "startup/settings_change.h"
#include "startup/settings_file.h"
#include "startup/settings_file_windows.h"
#include "startup/settings_load.h"
#include "startup/startup_fixture.h"
#include "windows/main/form1.h"

#include <map>
#include <string>
#include <vector>

namespace report_slots_test {

struct Slot {
    Slot(std::string t, std::string k, std::string type = "Use Job Variables")
        : title(std::move(t)), kind(std::move(k)), variableType(std::move(type)) {}
    std::string title;
    std::string kind;  // "#" text, anything else graphic
    std::string variableType;
    // What the slot's files hold; the title when empty.
    std::string tag;
    std::string fileTag() const { return tag.empty() ? title : tag; }
};

// The default shop's settings and costs in the data folder, read as start-up reads them, and report
// slots whose every file holds the name of the report it belongs to, so that a file found under a
// slot's number tells which report it came from.
class ReportSlotsTest : public startup_test::StartupTest {
protected:
    ReportSlotsTest() {
        for (const char* file : {"settings.dat", "costs.dat"})
            writeBytes(dataFolder() + file, bytesOf(std::string(PRESSVANE_DEFAULT_DATA) + "/" + file));
        startup::settingsread();
        host->setAutoOk(true);
    }

    std::string settingsPath() const { return dataFolder() + "settings.dat"; }

    // Registers the slots (the rest free), writes settings.dat and each slot's files: the three
    // bands of a text slot, the template and pictures 1 and 30 of a graphic slot.
    void defineSlots(const std::vector<Slot>& slots) {
        for (const auto& [name, bytes] : slotFilesOnDisk()) rtl::DeleteFile(dataFolder() + name);
        startup::ReportSlotTable& table = startup::reportSlotTable();
        for (std::size_t i = 0; i < 12; ++i) {
            const Slot s = i < slots.size() ? slots[i] : Slot{"", "", "Please Select..."};
            table.ReportSlotTitle[i] = s.title;
            table.ReportSlotKind[i] = s.kind;
            table.ReportVariableType[i] = s.variableType;
            startup::setReportMenuItems(static_cast<int>(i) + 1, s.title);
            if (i < slots.size()) writeSlotFiles(static_cast<int>(i) + 1, s);
        }
        startup::settingswrite();
    }
    void writeSlotFiles(int n, const Slot& s) {
        for (const auto& [name, what] : slotFiles(n, s.kind)) writeBytes(dataFolder() + name, s.fileTag() + " " + what);
    }
    static std::map<std::string, std::string> slotFiles(int n, const std::string& kind) {
        const std::string k = std::to_string(n);
        if (kind == "#")
            return {{"admin" + k + "a.rtf", "a"}, {"admin" + k + "b.rtf", "b"}, {"admin" + k + "c.rtf", "c"}};
        return {{"admin_" + k + ".dat", "dat"}, {k + "_img1.bmp", "img1"}, {k + "_img30.bmp", "img30"}};
    }

    // The report files of the data folder, and any file set aside and left behind, by name.
    std::map<std::string, std::string> slotFilesOnDisk() const {
        std::map<std::string, std::string> files;
        for (const char* mask : {"admin*", "*_img*.bmp", "deleted-report-*"})
            for (const std::string& name : rtl::ListFiles(dataFolder(), mask))
                files[name] = bytesOf(dataFolder() + name);
        return files;
    }
    // What slotFilesOnDisk holds when the slots are exactly these.
    static std::map<std::string, std::string> filesOf(const std::vector<Slot>& slots) {
        std::map<std::string, std::string> files;
        for (std::size_t i = 0; i < slots.size(); ++i)
            for (const auto& [name, what] : slotFiles(static_cast<int>(i) + 1, slots[i].kind))
                files[name] = slots[i].fileTag() + " " + what;
        return files;
    }

    // The used slots as settings.dat now holds them.
    std::vector<Slot> slotsOnFile() {
        startup::settingsread2();
        std::vector<Slot> slots;
        const startup::ReportSlotTable& t = startup::reportSlotTable();
        for (std::size_t i = 0; i < 12 && !t.ReportSlotTitle[i].empty(); ++i)
            slots.push_back({t.ReportSlotTitle[i], t.ReportSlotKind[i], t.ReportVariableType[i]});
        return slots;
    }

    // "Delete a Report...": the item chosen from the list (or the text typed when item is -1), OK,
    // then the answer to the confirmation.
    void deleteChoice(int item, const std::string& typed, int answer = forms::mrYes) {
        host->onModal("Form15", [this, item, typed, answer](forms::TForm&) {
            if (item >= 0)
                Form15->ComboBox1->userSelect(item);
            else
                Form15->ComboBox1->userSetText(typed);
            Form15->Button1->userClick();
            if (Form15->ModalResult() == forms::mrNone)
                Form15->Button2->userClick();
            else
                host->answer(answer);  // the confirmation that follows
        });
        Form1->DeleteAReport1->userClick();
    }
};

inline bool operator==(const Slot& a, const Slot& b) {
    return a.title == b.title && a.kind == b.kind && a.variableType == b.variableType;
}

inline void PrintTo(const Slot& s, std::ostream* os) { *os << s.title << "/" << s.kind << "/" << s.variableType; }

}  // namespace report_slots_test
