// Finishes the report wizard into a shared data folder, for the test of two copies finishing at once.
//   wizard_finisher <data folder> <report type> <ready file>
// Reads the settings, takes the next free slot as "Create Using Wizard..." does, builds
// the sections of the report type's presets, creates the ready file, waits until its standard
// input closes, then presses Finish until the save is done (a lock held by the other copy makes
// a press save nothing, as the wizard then stays on its page). Writes the slot saved in to its
// standard output and every message box to standard error, one a line. Exits 0 when saved.
#include "forms/rtf_reader.h"
#include "forms/rtf_writer.h"
#include "paperwork/wizard/wizard_finish.h"
#include "paperwork/wizard/wizard_writers.h"
#include "rtl/clock.h"
#include "windows/main/form1.h"
#include "paperwork/wizard/wizard_writers_fixture.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

namespace {

constexpr int kTries = 20;

class WizardFinisher : public paperwork_test::WizardAnswersTest {
public:
    bool finish(const std::string& folder, int type, const std::string& readyFile) {
        rtl::setClock(nullptr);  // lock polls wait in real time: the other copy must get to finish
        startup::run().DataFolder = folder;
        startup::run().UserName = "user" + std::to_string(type);
        startup::settingsread2();
        Form1->nextFreeReportSlot();
        const paperwork::WizardAnswers answers = paperwork_test::presetAnswers(type);
        const paperwork::WizardSections sections = paperwork_test::builtSections(answers);
        rtl::writeWholeFile(readyFile, "");
        char buffer[16];
        while (::read(0, buffer, sizeof buffer) > 0) {}
        int slot = 0;
        for (int attempt = 0; attempt < kTries && slot == 0; ++attempt) {
            for (int i = 0; i < 4; ++i) host->answer(forms::mrNo);  // a held lock is left to its holder
            slot = paperwork::wizardFinish(answers, sections);
        }
        for (const auto& box : host->boxes()) std::fprintf(stderr, "%s\n", box.request.text.c_str());
        std::printf("%d", slot);
        return slot != 0;
    }

private:
    void TestBody() override {}
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) return 2;
    try {
        WizardFinisher finisher;
        return finisher.finish(argv[1], std::atoi(argv[2]), argv[3]) ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 3;
    }
}
