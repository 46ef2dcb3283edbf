#pragma once

#include "forms/dialogs.h"
#include "forms/std_controls.h"
#include "jobs/item_slot.h"
#include "jobs/job_file.h"
#include "jobs/job_file_layout.h"
#include "jobs/job_sheet.h"
#include "program/program.h"
#include "rtl/clock.h"
#include "rtl/file_system.h"
#include "rtl/text_file.h"
#include "startup/run_state.h"
#include "startup/settings_load.h"
#include "support/scripted_host.h"
#include "support/temp_folder.h"
#include "windows/job/form1b.h"
#include "windows/main/form1.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace jobs_test {

// A fresh program on a scripted host with a virtual clock, a temporary home folder holding the
// configuration folder and a data folder holding the files of a new installation, and the
// default settings read into the windows.
class JobsTest : public ::testing::Test {
protected:
    JobsTest() {
        rtl::setHomeFolderForTests(home_.path());
        rtl::setClock(clock_);
        program_ = std::make_unique<program::Program>(host);
        rtl::ForceDirectories(configFolder());
        rtl::ForceDirectories(dataFolder());
        startup::run().DataFolder = dataFolder();
        startup::run().UserName = "admin";
        for (const std::string& file : rtl::ListFiles(PRESSVANE_DEFAULT_DATA, "*"))
            rtl::CopyFile(std::string(PRESSVANE_DEFAULT_DATA) + "/" + file, dataFolder() + file, false);
        startup::settingsread();
        boxesBefore_ = host->boxes().size();
        // Adjustments and discounts start empty until the totals first run; the file holds money.
        setMoneyFields("0.00");
    }
    ~JobsTest() override {
        program_.reset();
        rtl::setClock(nullptr);
        rtl::setHomeFolderForTests("");
    }

    std::string configFolder() const { return rtl::ExcludeTrailingPathDelimiter(home_.path()) + "/wexoconfig"; }
    std::string dataFolder() const { return home_.path() + "data/"; }
    std::string jobPath(const std::string& name = "job.pjf") const { return dataFolder() + name; }

    static void writeBytes(const std::string& path, const std::string& bytes) { rtl::writeWholeFile(path, bytes); }
    static std::string bytesOf(const std::string& path) { return rtl::readWholeFile(path); }

    // The file's lines, split at CR LF only: a line feed inside a value stays in the value.
    static std::vector<std::string> linesOf(const std::string& bytes) {
        std::vector<std::string> lines;
        std::size_t start = 0;
        for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
            lines.push_back(bytes.substr(start, end - start));
        return lines;
    }
    static std::string joined(const std::vector<std::string>& lines) {
        std::string bytes;
        for (const std::string& l : lines) bytes += l + "\r\n";
        return bytes;
    }

    // Message boxes shown since the settings were read.
    std::vector<std::string> newBoxTexts() const {
        std::vector<std::string> texts;
        for (std::size_t i = boxesBefore_; i < host->boxes().size(); ++i)
            texts.push_back(host->boxes()[i].request.text);
        return texts;
    }

    // Every money field of the job window's header.
    static void setMoneyFields(const std::string& text) {
        for (const jobs::HeaderLine& line : jobs::headerLayout())
            if (line.kind == jobs::HeaderLineKind::Money)
                dynamic_cast<forms::TControl*>(Form1b->FindComponent(line.control))->setText(text);
    }
    // Ticks as the file reader does: the box's click handler runs but does not re-total, since the
    // slots set up here need not hold numbers.
    static void tick(int slotNumber, bool on = true) {
        const bool retally = Form1->RetallyEnabled;
        Form1->RetallyEnabled = false;
        jobs::itemControls(slotNumber).includeBox->setChecked(on);
        Form1->RetallyEnabled = retally;
    }

    // A slot whose settings names are all in the default settings and whose every other field
    // holds a text of its own with Windows-1252 characters in it.
    static jobs::ItemSlot awkwardSlot(int s) {
        jobs::ItemSlot slot;
        const std::vector<std::string>& names = jobs::ItemSlot::fieldNames();
        // The cost cells of the other kind's quantity columns have no line in this kind of block.
        for (std::size_t i = 0; i < names.size(); ++i)
            if (jobs::blockLineOf(jobs::isQuoteSlot(s), names[i]) != 0)
                slot.setText(static_cast<int>(i), "\xBC" + names[i] + " " + std::to_string(s) + " \xA3");
        const std::pair<const char*, const char*> settings[] = {
            {"ComboBox41", "Offset Press SRA2 (4 Colour)"},
            {"ComboBox3", "No Film - CTP (Computer to Plate) SRA2 (450x640mm)"},
            {"ComboBox2", "Silk 170gsm B2 (500x707mm)"},
            {"ComboBox60", "Gloss Art 150gsm SRA3 (320x450mm)"},
            {"ComboBox62", "Gloss Art 250gsm SRA3 (320x450mm)"},
            {"ComboBox9", "Shrink Wrap"},
            {"ComboBox52", "SRA3 (320x450mm)"},
            {"ComboBox61", "Matt 330mm x 3000m"},
            {"ComboBox70", "Vinyl, 1370mm x 50m"},
            {"ComboBox28", "DL (110x220mm) Self Seal Window"},
            {"ComboBox65", "Numbering"},
            {"ComboBox66", "N.A."},
            {"ComboBox67", "Round Cornering"},
            {"ComboBox68", "N.A."},
            {"ComboBox69", "N.A."},
            {"ComboBox58", "Saddle Stitching"},
            {"ComboBox10", "Foil Masters"},
            {"ComboBox53", "N.A."},
            {"ComboBox54", "Bindery Services"},
            {"ComboBox31", "New Plate"},
            {"ComboBox29", "Work and Turn"},
            {"ComboBox7", "Duplicate CB and CF"},
        };
        for (const auto& [field, value] : settings) slot.setText(field, value);
        slot.setText("ComboBox1", "Flyers \xBC " + std::to_string(s));
        for (int r = 1; r <= 12; ++r) slot.setText("Ink" + std::to_string(r) + "_15", "14");
        slot.setText("memo1", "first paragraph \xA3%%%\nsecond paragraph");
        slot.setText("memo6", "");
        for (const char* empty : {"Edit19", "Label184", "Label188", "Edit2", "Edit_g7"}) slot.setText(empty, "");
        slot.SpinEdit1 = s == 2 ? -5 : 20 + s;
        for (int k = 0; k < jobs::kSlotFlagCount; ++k) slot.Flags[static_cast<std::size_t>(k)] = (s + k) % 3 == 0;
        return slot;
    }
    // The fields in which two sets of slots differ, as "slot field: a | b", for readable failures.
    static std::vector<std::string> slotDifferences(const std::array<jobs::ItemSlot, jobs::kSlotCount>& a,
                                                    const std::array<jobs::ItemSlot, jobs::kSlotCount>& b) {
        std::vector<std::string> out;
        const std::vector<std::string>& names = jobs::ItemSlot::fieldNames();
        for (std::size_t s = 0; s < a.size(); ++s) {
            const std::string slot = std::to_string(s + 1) + " ";
            for (std::size_t i = 0; i < names.size(); ++i) {
                const int k = static_cast<int>(i);
                if (a[s].text(k) != b[s].text(k))
                    out.push_back(slot + names[i] + ": " + a[s].text(k) + " | " + b[s].text(k));
            }
            if (a[s].SpinEdit1 != b[s].SpinEdit1) out.push_back(slot + "SpinEdit1");
            if (a[s].Flags != b[s].Flags) out.push_back(slot + "flags");
        }
        return out;
    }
    static void fillSlots() {
        for (int s = 1; s <= jobs::kSlotCount; ++s) jobs::slotStore().slot(s) = awkwardSlot(s);
    }

    std::string saveTo(const std::string& path) {
        Form1->SaveDialog1->FileName = path;
        jobs::savefile3();
        return bytesOf(path);
    }
    bool open(const std::string& path) {
        Form1->OpenDialog1->FileName = path;
        return jobs::OpenFile3();
    }

    std::shared_ptr<testing_support::ScriptedHost> host = std::make_shared<testing_support::ScriptedHost>();

private:
    testing_support::TempFolder home_;
    std::shared_ptr<rtl::VirtualClock> clock_ = std::make_shared<rtl::VirtualClock>(1709647620000);
    std::unique_ptr<program::Program> program_;
    std::size_t boxesBefore_ = 0;
};

}  // namespace jobs_test
