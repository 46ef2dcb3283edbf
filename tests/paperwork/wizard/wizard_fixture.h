#pragma once

#include "forms/std_controls.h"
#include "windows/wizard/form50.h"
#include "startup/run_state.h"
#include "startup/settings_load.h"
#include "startup/startup_fixture.h"
#include "windows/job/form1b.h"
#include "windows/settings/form4.h"

#include <array>
#include <string>
#include <vector>

namespace wizard_test {

// The wizard over the default shop's settings with the tax named "Value Added Tax" ("VAT"), the
// report font Arial 10 and the country "uk"; start() opens it as "Create Using Wizard..." does.
class WizardTest : public startup_test::StartupTest {
protected:
    WizardTest() {
        writeBytes(dataFolder() + "settings.dat", bytesOf(std::string(PRESSVANE_DEFAULT_DATA) + "/settings.dat"));
        startup::settingsread2();
        Form4->RadioButton2->setChecked(true);
        Form4->Edit7->setText("Value Added Tax");
        Form4->Edit8->setText("VAT");
        Form4->ComboBox29->setText("Arial");
        Form4->Edit6->setText("10");
        Form1b->Label7->setCaption("uk");
        host->setAutoOk(true);
    }

    // The default shop uses slots 1 to 3: the wizard writes the next one, as the create command
    // chooses it.
    static void start() {
        startup::run().CurrentReportSlot = 4;
        Form50->FormShow(Form50);
    }
    // A press of "Next >"; the texts of the boxes it brought up.
    std::vector<std::string> next() {
        return host->boxTextsDuring([] { Form50->Button1->Click(); });
    }
    static std::string step() { return Form50->currentStep(); }
    static forms::TPanel* tile(int type) {
        const std::array<forms::TPanel*, 6> tiles{Form50->Panel2, Form50->Panel3, Form50->Panel4,
                                                  Form50->Panel5, Form50->Panel6, Form50->Panel7};
        return tiles[static_cast<std::size_t>(type - 1)];
    }
    // The tile of the type clicked; the texts of the boxes it brought up.
    std::vector<std::string> clickTile(int type) {
        return host->boxTextsDuring([type] { tile(type)->Click(); });
    }
    // The Report Type page passed with a tile and a title no report of the default shop has.
    void pastReportType(int type = 1) {
        start();
        clickTile(type);
        Form50->Edit1->setText("A New Report");
        next();
    }
    // Presses "Next >" until the page of the step shows.
    void nextUntil(const std::string& target) {
        for (int i = 0; i < 30 && step() != target; ++i) next();
        ASSERT_EQ(step(), target);
    }
};

}  // namespace wizard_test
