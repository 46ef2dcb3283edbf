#pragma once

#include "../../jobs/jobs_fixture.h"
#include "forms/com_controls.h"
#include "forms/std_controls.h"
#include "startup/run_state.h"
#include "windows/settings/form4.h"

#include <cctype>
#include <functional>
#include <string>
#include <vector>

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

// Every hidden parallel column of a settings list (ListBoxN followed by a letter) holds exactly
// one entry per item of its list. Returns the columns that do not, empty when all hold.
inline std::vector<std::string> unevenParallelColumns() {
    std::vector<std::string> uneven;
    for (int i = 0; i < Form4->ComponentCount(); ++i) {
        const std::string& name = Form4->Components(i)->Name();
        if (name.rfind("ListBox", 0) != 0 || name.size() < 9 || !std::islower(static_cast<unsigned char>(name.back())))
            continue;
        const auto* column = dynamic_cast<const forms::TListBox*>(Form4->Components(i));
        const auto* list = dynamic_cast<const forms::TListBox*>(Form4->FindComponent(name.substr(0, name.size() - 1)));
        if (column && list && column->Items().Count() != list->Items().Count()) uneven.push_back(name);
    }
    return uneven;
}

}  // namespace settings_test
