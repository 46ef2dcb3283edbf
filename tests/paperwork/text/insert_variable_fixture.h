#pragma once

#include "forms/std_controls.h"
#include "windows/text/form3b.h"
#include "startup/settings_load.h"
#include "startup/startup_fixture.h"
#include "windows/job/form1b.h"
#include "windows/settings/form4.h"

#include <string>
#include <vector>

namespace insert_variable_test {

// The program over the default shop's settings.dat, read as start-up reads it, so that the tax
// settings and the country code are a real shop's; each test sets the inputs it is about.
class InsertVariableTest : public startup_test::StartupTest {
protected:
    InsertVariableTest() {
        writeBytes(dataFolder() + "settings.dat", bytesOf(std::string(PRESSVANE_DEFAULT_DATA) + "/settings.dat"));
        startup::settingsread2();
        setTax(Form4->RadioButton2, "VAT");
        Form1b->Label7->setCaption("uk");
        host->setAutoOk(true);
    }

    static void setTax(forms::TRadioButton* mode, const std::string& shortName) {
        mode->setChecked(true);
        Form4->Edit8->setText(shortName);
    }
    static void setReportType(const std::string& type) { Form3b->ComboBox1->setText(type); }
    void setDigitalEdition(bool on) {
        const std::string marker = configFolder() + "/sys-dll2689.dat";
        if (on)
            writeBytes(marker, "");
        else
            rtl::DeleteFile(marker);
    }
    static std::vector<std::string> itemsOf(const forms::TComboBox& combo) { return combo.Items().items(); }
};

}  // namespace insert_variable_test
