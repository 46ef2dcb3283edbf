#pragma once

#include "forms/com_controls.h"
#include "jobs_fixture.h"

#include <string>
#include <vector>

namespace jobs_test {

// A new sheet of a new installation whose next number is 1046, set up as New does and filled so
// that it passes the checks: company Acme, one job item, work in progress, changed since set up.
// Boxes with only an OK button pass unscripted.
class NewSheetTest : public JobsTest {
protected:
    NewSheetTest() {
        writeBytes(dataFolder() + "jobnofile.dat", "1046\r\n");
        startNewSheet("Flyers");
        host->setAutoOk(true);
    }

    // Sets up a new sheet in the data folder of the run and fills it under this description.
    static void startNewSheet(const std::string& description) {
        Form1->datedropdown();
        Form1->newjob();
        Form1b->Edit11->setText(description);
        Form1b->Edit2->setText("Acme");
        Form1b->Edit4->setText("01234 567890");
        Form1b->ComboBox4->setText("Work in Progress");
        Form1b->Label27->setCaption("new");
        tick(jobs::SlotNumber(false, 1));
        Form1b->ListBox2->Items().Add("Job 1");
        Form1->JobSheetModified = true;
    }

    std::string home() const { return dataFolder().substr(0, dataFolder().size() - 5); }
    std::string defaultPath(const std::string& number = "1046") const {
        return dataFolder() + "Acme - Flyers - " + number + ".pjf";
    }
    // A data file's bytes, "(missing)" when there is none.
    std::string data(const std::string& name) const {
        const std::string path = dataFolder() + name;
        return rtl::FileExists(path) ? bytesOf(path) : "(missing)";
    }
    std::vector<std::string> jobList() const { return linesOf(data("joblist3.dat")); }
    std::vector<std::string> lockFiles() const { return rtl::ListFiles(dataFolder(), "*.lok"); }
};

}  // namespace jobs_test
