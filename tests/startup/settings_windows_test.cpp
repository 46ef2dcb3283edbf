/*
 * Checks what loading or writing the settings changes in windows other than the settings window
 * itself. Most tests put a settings.dat in the data folder, sometimes with one value replaced,
 * call settingsread2 through read(), and then look at lists, texts, captions and enabled states
 * across the forms. The caption test sets a control and calls applyUnitCaptionSet directly, and
 * the last test goes through settingswrite.
 */
#include "startup/unit_captions.h"

#include "forms/com_controls.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "windows/text/form14.h"
#include "windows/text/form3b.h"
#include "startup/settings_file.h"
#include "startup/settings_load.h"
#include "startup_fixture.h"
#include "windows/guided/form48.h"
#include "windows/job/form1b.h"
#include "windows/job/form20.h"
#include "windows/main/form64.h"
#include "windows/run/form2.h"
#include "windows/run/form32.h"
#include "windows/settings/form12.h"
#include "windows/settings/form31.h"
#include "windows/settings/form37.h"
#include "windows/settings/form4.h"
#include "windows/settings/form59.h"
#include "windows/settings/form60.h"
#include "windows/settings/form7.h"
#include "windows/settings/form9.h"

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

std::string defaultSettings() { return rtl::readWholeFile(std::string(PRESSVANE_DEFAULT_DATA) + "/settings.dat"); }

// What a settings read sets outside the Settings Details window.
class SettingsWindowsTest : public startup_test::StartupTest {
protected:
    // The default argument is evaluated on each call, so a plain read() puts the unchanged default
    // settings back, even after a read with altered bytes.
    void read(const std::string& bytes = defaultSettings()) {
        writeBytes(dataFolder() + "settings.dat", bytes);
        startup::settingsread2();
    }
    static Lines items(const forms::TComboBox* c) { return c->Items().items(); }
};

TEST_F(SettingsWindowsTest, ChoiceListsOfferTheListsInTheOrderRead) {
    // Both texts must be set before the read, since the outcome depends on what the window holds
    // at that moment.
    Form1b->ComboBox2->setText("Courier");
    Form1b->ComboBox5->setText("");
    read();
    EXPECT_EQ(items(Form2->ComboBox41), Form4->ListBox6->Items().items());
    EXPECT_EQ(items(Form48->ComboBox2), Form4->ListBox1->Items().items());
    EXPECT_EQ(items(Form2->ComboBox43), Form4->ListBox9->Items().items());
    // Edit158 is a combo box in spite of its name, which is why items() accepts it.
    EXPECT_EQ(items(Form2->Edit158), (Lines{"1000", "2500", "5000", "10000"}));
    EXPECT_EQ(items(Form32->ComboBox3), (Lines{"N.A.", "Black", "Cyan", "Magenta", "Pantone 185 Red", "Yellow"}));
    EXPECT_EQ(items(Form48->ComboBox67).front(), "N.A.");
    EXPECT_EQ(Form48->ComboBox67->Text(), "N.A.");
    EXPECT_EQ(items(Form37->ComboBox4).front(), "N.A.");
    // This list begins with an empty entry where the ones above begin with "N.A.".
    EXPECT_EQ(items(Form64->ComboBox1).front(), "");
    EXPECT_EQ(Form7->ComboBox1->Text(), "SRA3 (320x450mm)");
    EXPECT_EQ(Form12->ComboBox3->Text(), "DL (110x220mm)");
    // The job window keeps a delivery already chosen and takes the default payment when it has none.
    EXPECT_EQ(Form1b->ComboBox2->Text(), "Courier");
    EXPECT_EQ(Form1b->ComboBox5->Text(), "30 Days");
    EXPECT_EQ(Form1b->ComboBox3->Text(), "No");
}

TEST_F(SettingsWindowsTest, TheStoredOutworkDefaultGoesToTheEditorsAndTheCostDetailsOnly) {
    std::string bytes = defaultSettings();
    const std::string stored = "One Way\r\n#\r\nN.A.\r\n#\r\n";
    // The search includes the "One Way" line so that it finds the "N.A." right after it and not
    // one elsewhere in the file. If the text were not found, replace would throw and the test
    // would fail instead of running on unchanged settings.
    bytes.replace(bytes.find(stored), stored.size(), "One Way\r\n#\r\nFoil Masters\r\n#\r\n");
    read(bytes);
    // The settings window keeps "N.A." although the file now says otherwise; the stored default
    // reaches the two other windows alone.
    EXPECT_EQ(Form4->ComboBox48->Text(), "N.A.");
    EXPECT_EQ(Form9->ComboBox10->Text(), "Foil Masters");
    EXPECT_EQ(Form2->ComboBox53->Text(), "Foil Masters");
}

TEST_F(SettingsWindowsTest, TheReportFontReachesTheTextPaperwork) {
    read();
    EXPECT_EQ(Form3b->FontName2->Text(), "Arial");
    EXPECT_EQ(Form14->Fontname->Text(), "Arial");
    EXPECT_EQ(Form3b->Editor1->Font().Name, "Arial");
    // The size has to arrive in three forms: the font of the text itself, the position of the
    // up-down control and the text beside it.
    EXPECT_EQ(Form14->RichEdit1->Font().Size, 10);
    EXPECT_EQ(Form3b->UpDown3->Position(), 10);
    EXPECT_EQ(Form3b->FontSize->Text(), "10");
}

TEST_F(SettingsWindowsTest, TheCountryCodeOffersTheVatNumberOnlyInSouthAfrica) {
    struct Case {
        std::string code;
        bool vat;
    };
    // The cases share the same windows, so after "sa" has enabled the fields, "us" has to disable
    // them again.
    for (const Case& c : {Case{"sa", true}, Case{"us", false}, Case{"uk", false}}) {
        SCOPED_TRACE(c.code);
        std::string bytes = defaultSettings();
        // The six characters replaced are "uk" with the line break on either side, which keeps the
        // match to a whole line. The "uk" case puts back the same text.
        bytes.replace(bytes.find("\r\nuk\r\n"), 6, "\r\n" + c.code + "\r\n");
        read(bytes);
        EXPECT_EQ(Form1b->Label7->Caption(), c.code);
        EXPECT_EQ(Form1b->Edit85->Enabled(), c.vat);
        EXPECT_EQ(Form20->Edit7->Enabled(), c.vat);
        // The code must also survive the way back, standing on a line of its own in the content
        // built for the next write.
        EXPECT_NE(startup::settingsFileContent().find("\r\n" + c.code + "\r\n"), std::string::npos);
    }
}

TEST_F(SettingsWindowsTest, TheJobWindowOffersDestinationsThatHaveNames) {
    std::string bytes = defaultSettings();
    // Replaces the first line that reads "None", the setting under which the destination list is
    // disabled, as the second half of the test shows.
    bytes.replace(bytes.find("\r\nNone\r\n"), 8, "\r\nDestination and Cost\r\n");
    read(bytes);
    EXPECT_EQ(items(Form1b->ComboBox11), (Lines{"Local", "National", "Europe"}));
    EXPECT_TRUE(Form1b->ComboBox11->Enabled());

    // Reading the defaults after the list was enabled shows that a read also switches the list and
    // its label off, and does not just leave them as they were.
    read();
    EXPECT_FALSE(Form1b->ComboBox11->Enabled());
    EXPECT_FALSE(Form1b->Label52->Enabled());
}

TEST_F(SettingsWindowsTest, UnitCaptionsFollowTheMeasurementSystem) {
    struct Case {
        std::string system;
        std::string margins, bleed, inkCost, width, unit;
    };
    // "Metric" is matched with its letter case, so the last case, "metric", gets the same inch and
    // pound captions as "Imperial".
    const Case cases[] = {
        {"Metric", "Margins are in Millimeters", "Bleed Margins are in Millimeters",
         "Cost per Kg *:", "Roll Width (mm) *:", "Kg"},
        {"Imperial", "Margins are in Inches", "Bleed Margins are in Inches",
         "Cost per lb *:", "Roll Width (\") *:", "lb"},
        {"metric", "Margins are in Inches", "Bleed Margins are in Inches",
         "Cost per lb *:", "Roll Width (\") *:", "lb"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system);
        Form4->ComboBox32->setText(c.system);
        // Takes the system from ComboBox32 as it stands, so no settings file has to be read first.
        startup::applyUnitCaptionSet();
        EXPECT_EQ(Form4->Label177->Caption(), c.margins);
        EXPECT_EQ(Form48->Label252->Caption(), c.margins);
        EXPECT_EQ(Form2->Label230->Caption(), c.bleed);
        EXPECT_EQ(Form31->Label5->Caption(), c.inkCost);
        EXPECT_EQ(Form59->Label2->Caption(), c.width);
        EXPECT_EQ(Form60->ComboBox1->Text(), c.unit);
    }
}

TEST_F(SettingsWindowsTest, WritingSetsTheInvoiceNumberCaption) {
    // Fills the forms first, so that the writes below start from a full set of settings.
    read();
    Form4->ComboBox47->setText("Yes");
    // The caption follows ComboBox47 at the time of the write; setting the control alone is not
    // what is tested here. Writing again with "No" must take the asterisk away.
    startup::settingswrite();
    EXPECT_EQ(Form1b->Label16->Caption(), "Invoice No *:");
    EXPECT_EQ(Form1b->Label16->Font().Color, forms::clRed);
    Form4->ComboBox47->setText("No");
    startup::settingswrite();
    EXPECT_EQ(Form1b->Label16->Caption(), "Invoice No:");
}

}  // namespace
