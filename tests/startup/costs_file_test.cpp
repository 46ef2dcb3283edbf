/*
 * Checks how costs.dat travels between disk and the settings windows. A test writes the file into
 * the fixture's data folder, costsettingsread2 turns its lines into texts on Form9 and, for the
 * shipping table, on Form4, and costsettingswrite turns those texts back into 118 lines. The
 * writer also makes costs.bak from the previous file and writes wexo_costs.php. Tests of the
 * writer read first, because the write converts whatever the controls hold at that moment.
 */
#include "startup/costs_file.h"

#include "forms/std_controls.h"
#include "rtl/errors.h"
#include "rtl/file_system.h"
#include "startup/settings_load.h"
#include "startup_fixture.h"
#include "windows/settings/form4.h"
#include "windows/settings/form9.h"

#include <string>
#include <vector>

namespace {

using startup_test::StartupTest;

std::string joinLines(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    return bytes;
}

// A costs file whose line n holds n as money text, so every line shows where it went.
std::vector<std::string> numberedLines(int count = startup::kCostsFileLines) {
    std::vector<std::string> lines;
    for (int n = 1; n <= count; ++n) lines.push_back(std::to_string(n) + ".00");
    return lines;
}

class CostsFileTest : public StartupTest {
protected:
    std::string costs() const { return dataFolder() + "costs.dat"; }
    std::string backup() const { return dataFolder() + "costs.bak"; }
    std::string costsExport() const { return dataFolder() + "wexo_costs.php"; }
    void writeCosts(const std::vector<std::string>& lines) { writeBytes(costs(), joinLines(lines)); }
    // The cast is unchecked, so the name must be that of a control on Form4.
    static std::string text(const char* form4Edit) {
        return static_cast<forms::TControl*>(Form4->FindComponent(form4Edit))->Text();
    }
};

TEST_F(CostsFileTest, EveryLineReachesItsControl) {
    writeCosts(numberedLines());
    startup::costsettingsread2();
    const TForm9& f = *Form9;
    struct Case {
        const forms::TEdit* edit;
        const char* expected;
    } cases[] = {
        {f.Edit10, "1.00"},   {f.Edit23, "2.00"},   {f.Edit13, "3.00"},   {f.Edit14, "4.00"},  {f.Edit11, "5.00"},
        {f.Edit12, "6.00"},   {f.Edit15, "7.00"},   {f.Edit20, "8.00"},   {f.Edit21, "9.00"},  {f.Edit22, "10.00"},
        {f.Edit26, "11.00"},  {f.Edit16, "12.00"},  {f.Edit17, "13.00"},  {f.Edit1, "14.00"},  {f.Edit32, "15.00"},
        {f.Edit4, "16.00"},   {f.Edit5, "17.00"},   {f.Edit8, "18.00"},   {f.Edit9, "19.00"},  {f.Edit6, "20.00"},
        {f.Edit7, "111.00"},  {f.Edit18, "112.00"}, {f.Edit19, "113.00"}, {f.Edit3, "115.00"}, {f.Edit2, "116.00"},
        {f.Edit24, "117.00"}, {f.Edit28, "118.00"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.edit->Text(), c.expected) << c.edit->Name();
    // The shipping table: destination r, band c on line 21 + 9(r-1) + (c-1).
    EXPECT_EQ(text("Edit47"), "21.00");
    EXPECT_EQ(text("Edit55"), "29.00");
    EXPECT_EQ(text("Edit56"), "30.00");
    EXPECT_EQ(text("Edit136"), "110.00");
}

TEST_F(CostsFileTest, ValuesShowAsMoneyTextAndTheLateLinesHaveFallbacks) {
    struct Case {
        int line;
        std::string stored;
        forms::TEdit* TForm9::*edit;
        std::string shown;
    } cases[] = {
        {1, "3", &TForm9::Edit10, "3.00"},
        {1, "12.5", &TForm9::Edit10, "12.50"},
        {1, " 7.125 ", &TForm9::Edit10, "7.13"},
        {1, "-2", &TForm9::Edit10, "-2.00"},
        {113, "12345678", &TForm9::Edit19, "1.234568E+07"},
        // Lines 115 and 116 go in as stored.
        {115, "9.5", &TForm9::Edit3, "9.5"},
        {116, "abc", &TForm9::Edit2, "abc"},
        {117, "   ", &TForm9::Edit24, "0.00"},
        {117, "", &TForm9::Edit24, "0.00"},
        {117, "4", &TForm9::Edit24, "4.00"},
        {118, "  ", &TForm9::Edit28, "0.00"},
        {118, "25", &TForm9::Edit28, "25.00"},
    };
    for (const Case& c : cases) {
        auto lines = numberedLines();
        lines[c.line - 1] = c.stored;
        writeCosts(lines);
        startup::costsettingsread2();
        EXPECT_EQ((Form9->*c.edit)->Text(), c.shown) << "line " << c.line << " holding '" << c.stored << "'";
    }
}

TEST_F(CostsFileTest, AnEmptyLaminationSetupGivesBothLaminationDefaults) {
    auto lines = numberedLines();
    lines[114] = "";
    lines[115] = "2.00";
    writeCosts(lines);
    startup::costsettingsread2();
    EXPECT_EQ(Form9->Edit3->Text(), "8.00");
    EXPECT_EQ(Form9->Edit2->Text(), "1.50");
}

TEST_F(CostsFileTest, LineOneHundredFourteenIsIgnored) {
    auto lines = numberedLines();
    lines[113] = "999.99";
    writeCosts(lines);
    startup::costsettingsread2();
    EXPECT_EQ(Form9->Edit19->Text(), "113.00");
}

TEST_F(CostsFileTest, AnOlderFileOfOneHundredFourteenLinesLoadsAndIsWrittenWhole) {
    writeCosts(numberedLines(114));
    startup::costsettingsread2();
    EXPECT_EQ(Form9->Edit3->Text(), "8.00");
    EXPECT_EQ(Form9->Edit2->Text(), "1.50");
    EXPECT_EQ(Form9->Edit24->Text(), "0.00");
    EXPECT_EQ(Form9->Edit28->Text(), "0.00");

    startup::costsettingswrite();
    const auto written = rtl::readAllLines(costs());
    ASSERT_EQ(written.size(), 118u);
    EXPECT_EQ(written[113], "113.00");
    EXPECT_EQ(written[114], "8.00");
    EXPECT_EQ(written[117], "0.00");
    EXPECT_EQ(bytesOf(backup()), joinLines(numberedLines(114)));
}

TEST_F(CostsFileTest, ABadLineEndsTheReadWithTheConversionError) {
    Form9->Edit11->setText("old");
    for (const std::string& bad : {std::string("abc"), std::string(""), std::string("1,5")}) {
        auto lines = numberedLines();
        lines[4] = bad;
        writeCosts(lines);
        try {
            startup::costsettingsread2();
            ADD_FAILURE() << "'" << bad << "' was accepted";
        } catch (const rtl::EConvertError& e) {
            EXPECT_EQ(e.message(), "'" + bad + "' is not a valid floating point value");
        }
        EXPECT_EQ(Form9->Edit13->Text(), "3.00");
        EXPECT_EQ(Form9->Edit14->Text(), "4.00");
        EXPECT_EQ(Form9->Edit11->Text(), "old");
    }
}

TEST_F(CostsFileTest, AFileThatEndsEarlyFailsOnTheFirstMissingLine) {
    writeCosts(numberedLines(50));
    EXPECT_THROW(startup::costsettingsread2(), rtl::EConvertError);
    EXPECT_EQ(text("Edit76"), "50.00");
}

TEST_F(CostsFileTest, TheWriterStoresMoneyTextAndKeepsThePreviousFileAsBackup) {
    const std::string previous = joinLines(numberedLines());
    // The 0x1A character ends the text: the backup holds neither it nor what follows. The two
    // literals stay apart because "\x1aafter" would take the a and the f as further hex digits.
    writeBytes(costs(), previous + "\x1a" + "after the end");
    startup::costsettingsread2();
    Form9->Edit10->setText("12.5");
    Form9->Edit19->setText("4");
    startup::costsettingswrite();

    const auto written = rtl::readAllLines(costs());
    ASSERT_EQ(written.size(), 118u);
    EXPECT_EQ(written[0], "12.50");
    EXPECT_EQ(written[112], "4.00");
    EXPECT_EQ(written[113], "4.00");
    EXPECT_EQ(bytesOf(backup()), previous);
    EXPECT_EQ(bytesOf(costs()).substr(0, 7), "12.50\r\n");
    EXPECT_TRUE(rtl::FileExists(costsExport()));
}

TEST_F(CostsFileTest, AWriteThatCannotConvertChangesNoFile) {
    writeCosts(numberedLines());
    writeBytes(backup(), "older backup\r\n");
    writeBytes(costsExport(), "older export\r\n");
    startup::costsettingsread2();
    // Edit28 belongs to the last line, 118, so this failure shows that the values are converted
    // before any of the three files is touched.
    Form9->Edit28->setText("twelve");
    EXPECT_THROW(startup::costsettingswrite(), rtl::EConvertError);
    EXPECT_EQ(bytesOf(costs()), joinLines(numberedLines()));
    EXPECT_EQ(bytesOf(backup()), "older backup\r\n");
    EXPECT_EQ(bytesOf(costsExport()), "older export\r\n");
}

TEST_F(CostsFileTest, AWriteWithoutACostsFileChangesNothing) {
    writeCosts(numberedLines());
    startup::costsettingsread2();
    rtl::DeleteFile(costs());
    // Filled controls are not enough: the write needs the previous file and creates nothing
    // without it.
    EXPECT_THROW(startup::costsettingswrite(), rtl::EInOutError);
    EXPECT_FALSE(rtl::FileExists(costs()));
    EXPECT_FALSE(rtl::FileExists(backup()));
    EXPECT_FALSE(rtl::FileExists(costsExport()));
}

TEST_F(CostsFileTest, TheDefaultCostsFileRoundTripsByteForByte) {
    const std::string path = std::string(PRESSVANE_DEFAULT_DATA) + "/costs.dat";
    const std::string original = rtl::readWholeFile(path);
    // A shorter file would grow to 118 lines when written and could not come back unchanged.
    ASSERT_EQ(rtl::readAllLines(path).size(), 118u);
    writeBytes(costs(), original);
    startup::costsettingsread2();
    startup::costsettingswrite();
    EXPECT_EQ(bytesOf(costs()), original);
    EXPECT_EQ(bytesOf(backup()), original);
}

}  // namespace
