#pragma once

#include "forms/menus.h"
#include "forms/rich_edit.h"
#include "forms/rtf_reader.h"
#include "forms/std_controls.h"
#include "windows/text/form3b.h"
#include "program/program.h"
#include "rtl/clock.h"
#include "rtl/file_system.h"
#include "rtl/text_file.h"
#include "startup/main_window_view.h"
#include "startup/run_state.h"
#include "startup/settings_file.h"
#include "startup/settings_file_windows.h"
#include "startup/settings_load.h"
#include "support/scripted_host.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace paperwork_test {

// A scripted host whose screen fonts a test may change.
class FontsHost : public testing_support::ScriptedHost {
public:
    std::vector<std::string> fonts = {"Arial", "Courier New", "Tahoma", "Times New Roman"};
    std::vector<std::string> screenFonts() override { return fonts; }
};

// Sets slot n's lines in a settings.dat as the settings write them: the twelve title and kind
// pairs start at slot 1's title ("Quote", "Y" in the default shop), the twelve variable types,
// each followed by its mark, come after them.
inline void writeSlotLines(const std::string& path, int n, const std::string& title, const std::string& kind,
                           const std::string& type) {
    std::vector<std::string> lines = rtl::readAllLines(path);
    std::size_t first = 0;
    while (first + 1 < lines.size() && !(lines[first] == "Quote" && lines[first + 1] == "Y")) ++first;
    const auto at = first + 2 * static_cast<std::size_t>(n - 1);
    lines.at(at) = title;
    lines.at(at + 1) = kind;
    lines.at(at + 24) = type;
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    rtl::writeWholeFile(path, bytes);
}

// A fresh program over the default shop's settings.dat with its graphic reports in slots 1 to 3
// and slot 4, which holds its text quote letter, free (report font Arial), read as start-up reads
// it, on a virtual clock.
class TextReportEditorTest : public ::testing::Test {
protected:
    TextReportEditorTest() {
        rtl::setHomeFolderForTests(home_.path());
        rtl::setClock(clock);
        program = std::make_unique<program::Program>(host);
        rtl::ForceDirectories(home_.path() + "wexoconfig");
        rtl::ForceDirectories(dataFolder());
        startup::run().DataFolder = dataFolder();
        startup::run().UserName = "admin";
        rtl::writeWholeFile(settingsPath(), rtl::readWholeFile(std::string(PRESSVANE_DEFAULT_DATA) + "/settings.dat"));
        writeSlotLines(settingsPath(), 4, "", "", "Please Select...");
        startup::settingsread2();
    }
    ~TextReportEditorTest() override {
        program.reset();
        rtl::setClock(nullptr);
        rtl::setHomeFolderForTests("");
    }

    std::string dataFolder() const { return home_.path() + "data/"; }
    std::string settingsPath() const { return dataFolder() + "settings.dat"; }
    std::string bandPath(int slot, char band) const {
        return dataFolder() + "admin" + std::to_string(slot) + band + ".rtf";
    }
    static std::string bytesOf(const std::string& path) { return rtl::readWholeFile(path); }
    // The plain text of a saved band.
    static std::u32string bandText(const std::string& path) {
        return forms::readRtf(rtl::readWholeFile(path)).document.flatText();
    }

    // Slot n as a settings read leaves it: the table and both menu items.
    static void setSlot(int n, const std::string& title, const std::string& kind, const std::string& type) {
        startup::ReportSlotTable& table = startup::reportSlotTable();
        const auto i = static_cast<std::size_t>(n - 1);
        table.ReportSlotTitle[i] = title;
        table.ReportSlotKind[i] = kind;
        table.ReportVariableType[i] = type;
        startup::setReportMenuItems(n, title);
    }

    // The editor as the openers leave it for slot n.
    static void prepare(int slot, const std::string& name, const std::string& type) {
        startup::run().CurrentReportSlot = slot;
        Form3b->Edit1->setText(name);
        Form3b->ComboBox1->setText(type);
    }

    // Presses OK in the shown editor; when OK left it open, runs whileOpen and then Cancel.
    static void pressOk(const std::function<void()>& whileOpen = {}) {
        Form3b->Button1->userClick();
        if (Form3b->ModalResult() != forms::mrNone) return;
        if (whileOpen) whileOpen();
        Form3b->Button2->userClick();
    }

    testing_support::TempFolder home_;
    std::shared_ptr<rtl::VirtualClock> clock = std::make_shared<rtl::VirtualClock>(1709647620000);
    std::shared_ptr<FontsHost> host = std::make_shared<FontsHost>();
    std::unique_ptr<program::Program> program;
};

}  // namespace paperwork_test
