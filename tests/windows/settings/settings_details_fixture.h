#pragma once

#include "../../jobs/jobs_fixture.h"
#include "forms/com_controls.h"
#include "forms/std_controls.h"
#include "startup/run_state.h"
#include "windows/settings/form4.h"

#include <functional>
#include <string>

namespace settings_test {

// The default data folder read into the windows; the Settings Details window opens through the
// main menu and a test scripts what the user does while it is shown. Boxes with only an OK button
// pass and are recorded.
class SettingsDetailsTest : public jobs_test::JobsTest {
protected:
    // path.dat names the data folder and a user of the user-name list, as a configured
    // installation's does; the window's showing reads it.
    SettingsDetailsTest() {
        host->setAutoOk(true);
        writeBytes(configFolder() + "/path.dat", dataFolder() + "\r\n" + Form4->ListBox10->Items()[0] + "\r\n");
    }

    void whileShown(std::function<void(TForm4&)> script) {
        host->onModal("Form4", [script = std::move(script)](forms::TForm& f) { script(dynamic_cast<TForm4&>(f)); });
    }
    // Shown and closed with OK (the check and the composing of both files must pass).
    void pressOk() {
        whileShown([](TForm4& f) {
            f.Button4->Click();
            ASSERT_EQ(f.ModalResult(), forms::mrOk);
        });
    }
    static void pressCancel(TForm4& f) { f.setModalResult(forms::mrCancel); }

    std::string settingsDat() const { return dataFolder() + "settings.dat"; }
    std::string costsDat() const { return dataFolder() + "costs.dat"; }
    std::string lockFile() const { return dataFolder() + "costsettings.lok"; }
    static startup::RunState& state() { return startup::run(); }
};

}  // namespace settings_test
