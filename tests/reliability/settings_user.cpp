// One user of a shared data folder who changes the settings through the Settings Details window,
// for the test of two programs saving settings at once:
//   settings_user <data folder> anna|ben <ready file> yes|no
// The user opens the window from the main menu and changes one field of their own (anna the
// company name, ben the wastage percent), creates the ready file and, with the window still open,
// waits until standard input closes; then presses OK. The answer given is the user's answer to a
// question whether to replace settings that another user saved meanwhile. Should the window come
// back (the settings were not saved), the user notes what it shows and presses Cancel, and
// disregards the changes. Lines on standard output:
//   asked                   the replace question came up
//   shown again <text>      the window came back with <text> in the user's own field
//   window <company>|<wastage>   the two fields as the window holds them at the end
// Every box is listed on standard error. Exits 0 when nothing unexpected happened.
#include "jobs/jobs_fixture.h"
#include "rtl/clock.h"
#include "windows/main/form1.h"
#include "windows/settings/form4.h"

#include <unistd.h>

#include <cstdio>
#include <exception>
#include <string>

namespace {

constexpr const char* kReplaceQuestion =
    "Another user has saved changes to the settings since you opened them. Replace their changes with yours?";

void waitForClose(int fd) {
    char buffer[16];
    while (::read(fd, buffer, sizeof buffer) > 0) {}
}

class SettingsUser : public jobs_test::JobsTest {
public:
    int run(const std::string& folder, const std::string& user, const std::string& readyFile, bool replace) {
        // Lock polls wait in real time: the other user must get the chance to finish.
        rtl::setClock(nullptr);
        startup::run().DataFolder = folder;
        startup::settingsread();
        // path.dat names the shared folder and a user of the user-name list, as an installation's
        // does; the window's showing reads it.
        writeBytes(configFolder() + "/path.dat", folder + "\r\n" + Form4->ListBox10->Items()[0] + "\r\n");
        host->setAutoOk(true);

        forms::TEdit& own = user == "anna" ? *Form4->Edit160 : *Form4->Edit3;
        const std::string change = user == "anna" ? "Anna's Print Shop" : "7.5";
        host->onModal("Form4", [&](forms::TForm&) {
            own.userSetText(change);
            rtl::writeWholeFile(readyFile, "");
            waitForClose(0);
            Form4->Button4->Click();
        });
        host->onModal("Form4", [&](forms::TForm&) {
            std::printf("shown again %s\n", own.Text().c_str());
            Form4->setModalResult(forms::mrCancel);
        });
        host->answer(replace ? forms::mrYes : forms::mrNo);
        host->answer(forms::mrYes);  // "Disregard changes to settings?"
        Form1->General1Click(Form1);

        for (const auto& box : host->boxes()) {
            std::fprintf(stderr, "box: %s\n", box.request.text.c_str());
            if (box.request.text == kReplaceQuestion) std::printf("asked\n");
        }
        std::printf("window %s|%s\n", Form4->Edit160->Text().c_str(), Form4->Edit3->Text().c_str());
        return 0;
    }

private:
    void TestBody() override {}
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) return 2;
    try {
        SettingsUser user;
        return user.run(argv[1], argv[2], argv[3], std::string(argv[4]) == "yes");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 3;
    }
}
