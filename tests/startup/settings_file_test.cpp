/*
 * Checks that settings.dat can be read into the controls of Form4 and written back without loss.
 * settingsread2 fills the lists and fields, settingsFileContent builds the file's bytes from them,
 * and settingswrite stores those bytes and leaves a settings.bak. Tests either change lines before
 * a read or change controls after one. The forms and the run state are shared by all these calls,
 * so a test that needs a known start installs the default file and reads it again.
 */
#include "startup/settings_file.h"

#include "forms/menus.h"
#include "forms/std_controls.h"
#include "rtl/errors.h"
#include "startup/settings_load.h"
#include "startup_fixture.h"
#include "windows/main/form1.h"
#include "windows/settings/form4.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Only text closed by CR LF becomes a line, so an unclosed rest at the end is dropped. Empty lines
// are kept, because the position of a line decides its meaning in this file.
Lines splitLines(const std::string& bytes) {
    Lines lines;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(bytes.substr(start, end - start));
    return lines;
}

std::string joinLines(const Lines& lines) {
    std::string bytes;
    for (const std::string& l : lines) bytes += l + "\r\n";
    return bytes;
}

// Index of the first line equal to value at or after from.
std::size_t indexOf(const Lines& lines, const std::string& value, std::size_t from = 0) {
    // from must not be greater than lines.size(). A missing value records a failure but does not
    // stop the test, and the result is then lines.size().
    const auto it = std::find(lines.begin() + static_cast<std::ptrdiff_t>(from), lines.end(), value);
    EXPECT_NE(it, lines.end()) << value;
    return static_cast<std::size_t>(it - lines.begin());
}

// The default settings of a new installation, which is also the fixture of these tests.
class SettingsFileTest : public startup_test::StartupTest {
protected:
    static std::string defaultBytes() {
        return rtl::readWholeFile(std::string(PRESSVANE_DEFAULT_DATA) + "/settings.dat");
    }
    static Lines defaultLines() { return splitLines(defaultBytes()); }
    std::string settingsPath() const { return dataFolder() + "settings.dat"; }
    void install(const std::string& bytes) { writeBytes(settingsPath(), bytes); }
    void install(const Lines& lines) { install(joinLines(lines)); }
    // Puts back both the file and the controls, which undoes whatever an earlier case changed in
    // either.
    void readDefault() {
        install(defaultBytes());
        startup::settingsread2();
    }
    static std::vector<std::string> items(const forms::TListBox* l) { return l->Items().items(); }
    static std::vector<std::string> items(const forms::TComboBox* c) { return c->Items().items(); }
};

TEST_F(SettingsFileTest, TheDefaultSettingsReadAndWriteBackByteForByte) {
    // Alex is the default user stored in the default file. The program's own user is written in
    // that place, so another name here would change one line and break the comparison of bytes.
    startup::run().UserName = "Alex";
    readDefault();
    EXPECT_TRUE(host->boxes().empty());
    EXPECT_EQ(startup::settingsFileContent(), defaultBytes());

    startup::settingswrite();
    EXPECT_EQ(bytesOf(settingsPath()), defaultBytes());
    EXPECT_EQ(bytesOf(dataFolder() + "settings.bak"), defaultBytes());

    // The controls are already full at this second read. Lists that were added to and not replaced
    // would show up as doubled lines.
    startup::settingsread2();
    EXPECT_EQ(startup::settingsFileContent(), defaultBytes());
}

TEST_F(SettingsFileTest, ReadingRebuildsTheNamesThatAreNotStored) {
    Lines lines = defaultLines();
    lines[indexOf(lines, "Film")] = "computer film";
    // Finds the 8 that follows the 16, then steps over the mark below it to reach the default.
    // Searching from the start could stop at an 8 that belongs to something else.
    const std::size_t sheetsOut = indexOf(lines, "8", indexOf(lines, "16"));
    lines[sheetsOut + 2] = "3";
    install(lines);
    startup::settingsread2();

    // The displayed name is put together from the stored name and size, with its first letter
    // raised: computer film becomes Computer film SRA2 (450x640mm). The stored name in ListBox25a
    // keeps its small letter.
    EXPECT_EQ(items(Form4->ListBox25),
              (Lines{"Computer film SRA2 (450x640mm)", "No Film - CTP (Computer to Plate) SRA2 (450x640mm)"}));
    EXPECT_EQ(items(Form4->ListBox25a), (Lines{"computer film", "No Film - CTP (Computer to Plate)"}));
    EXPECT_EQ(items(Form4->ListBox26), (Lines{"SRA2 (450x640mm) CTP", "SRA3 (320x450mm)"}));
    EXPECT_EQ(Form4->ListBox1->Items()[0], "Gloss Art 150gsm SRA3 (320x450mm)");
    EXPECT_EQ(Form4->ListBox12->Items()[1], "DL (110x220mm) Self Seal Window");
    EXPECT_EQ(items(Form4->ComboBox10), items(Form4->ListBox1));
    // Whatever the first default of the numbers out of a sheet holds, it reads "1".
    EXPECT_EQ(Form4->ComboBox11->Text(), "1");
    EXPECT_EQ(Form4->ComboBox27->Text(), "2");
}

TEST_F(SettingsFileTest, TheDefaultUserIsThisInstallationsUser) {
    readDefault();
    EXPECT_EQ(Form4->ComboBox25->Text(), "admin");
    // The installation's user replaces the stored default in the content as well, in the line
    // between the two marks after the list of names.
    EXPECT_NE(startup::settingsFileContent().find("\r\nSam\r\n#\r\nadmin\r\n#\r\n"), std::string::npos);

    // With no user in the run state, the default stored in the file is used.
    startup::run().UserName.clear();
    startup::settingsread2();
    EXPECT_EQ(Form4->ComboBox25->Text(), "Alex");
}

// path.dat's user is not among the shop's user names (a new colleague): the read adds that name
// at the end of the list, which the next save keeps, sorted with the others, and reads back once.
// A listed user, or a name the file could not keep as it is, changes nothing.
TEST_F(SettingsFileTest, AUserMissingFromTheUserNamesJoinsThemAsTheSettingsAreRead) {
    const Lines shop = {"Alex", "Jo", "Sam"};
    const struct {
        const char* user;
        Lines read;
    } cases[] = {
        {"Robin", {"Alex", "Jo", "Sam", "Robin"}},
        {"Jo", shop},
        {"jo", {"Alex", "Jo", "Sam", "jo"}},
        {" Robin", shop},
        {"#", shop},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("'") + c.user + "'");
        startup::run().UserName = c.user;
        readDefault();
        EXPECT_EQ(items(Form4->ListBox10), c.read);
        EXPECT_EQ(items(Form4->ComboBox25), c.read);
        // The user is shown in the box in each case, even when the name was not added to the list.
        EXPECT_EQ(Form4->ComboBox25->Text(), c.user);
    }

    startup::run().UserName = "Robin";
    readDefault();
    startup::settingswrite();
    EXPECT_NE(bytesOf(settingsPath()).find("\r\nAlex\r\nJo\r\nRobin\r\nSam\r\n#\r\nRobin\r\n#\r\n"), std::string::npos);
    startup::settingsread2();
    EXPECT_EQ(items(Form4->ListBox10), (Lines{"Alex", "Jo", "Robin", "Sam"}));
}

TEST_F(SettingsFileTest, WritingSortsTrimsAndKeepsTheColumnsInStep) {
    readDefault();
    // The three lists cover three rules. Names are sorted as text, while quantities are sorted by
    // value: as text, 1000 would come before 25. The delivery names are trimmed and sorted
    // together with their prices, so Courier keeps 15.00 and Pick Up keeps 0.00.
    Form4->ListBox7->Items().Assign(Lines{"b", "A", "c"});
    Form4->ListBox9->Items().Assign(Lines{"100", "25", "1000"});
    Form4->ListBox3->Items().Assign(Lines{" Pick Up ", "Courier"});
    Form4->ListBox3a->Items().Assign(Lines{"0.00", "15.00"});

    const std::string content = startup::settingsFileContent();
    EXPECT_NE(content.find("\r\nA\r\nb\r\nc\r\n#\r\nNew Plate\r\n#\r\n"), std::string::npos);
    EXPECT_NE(content.find("\r\n25\r\n100\r\n1000\r\n#\r\n500\r\n#\r\n"), std::string::npos);
    EXPECT_NE(content.find("\r\nCourier\r\n15.00\r\nPick Up\r\n0.00\r\n#\r\nPick Up\r\n#\r\n"), std::string::npos);
    // The window shows the stored order afterwards.
    EXPECT_EQ(items(Form4->ListBox3), (Lines{"Courier", "Pick Up"}));
    EXPECT_EQ(items(Form4->ListBox3a), (Lines{"15.00", "0.00"}));
}

TEST_F(SettingsFileTest, AnEmptyListIsAMarkAndItsDefaultAndReadsBackEmpty) {
    readDefault();
    Form4->ListBox8->Items().Clear();
    Form4->ComboBox8->setText("4");
    const std::string content = startup::settingsFileContent();
    // New Plate is the default of the list before, closed by its mark. The second mark follows at
    // once because the list has no rows, and then come its default 4, the closing mark and the 100
    // that starts the next list.
    EXPECT_NE(content.find("\r\nNew Plate\r\n#\r\n#\r\n4\r\n#\r\n100\r\n"), std::string::npos);

    install(content);
    startup::settingsread2();
    EXPECT_TRUE(items(Form4->ListBox8).empty());
    EXPECT_TRUE(items(Form4->ComboBox8).empty());
    EXPECT_EQ(Form4->ComboBox8->Text(), "4");
    // The list after the empty one is complete, which shows that the reader did not lose its
    // place.
    EXPECT_EQ(items(Form4->ListBox9), (Lines{"100", "250", "500", "1000", "2500", "5000", "10000"}));
}

TEST_F(SettingsFileTest, AStoredCmykInkAndDefaultDisappear) {
    Lines lines = defaultLines();
    const std::size_t inks = indexOf(lines, "Average Cost");
    // Inks are stored as pairs of a name line and a price line, so an offset of 4 puts the new
    // pair behind the first two inks.
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(inks) + 4, {"CMYK", "10.00"});
    // Black is both an ink and the default. Starting at the mark that ends the ink list skips the
    // ink row and changes only the default.
    lines[indexOf(lines, "Black", indexOf(lines, "#", inks))] = "CMYK";
    install(lines);
    startup::settingsread2();

    EXPECT_EQ(items(Form4->ListBox20),
              (Lines{"N.A.", "Average Cost", "Black", "Cyan", "Magenta", "Pantone 185 Red", "Yellow"}));
    EXPECT_EQ(Form4->ComboBox20->Text(), "Black");
    EXPECT_TRUE(host->boxes().empty());
}

TEST_F(SettingsFileTest, AnInkListWithoutProcessColoursAsksForThemOncePerRun) {
    Lines lines = defaultLines();
    const std::size_t inks = indexOf(lines, "Average Cost");
    // Twelve lines are six inks with their prices. A single ink that is not a process colour takes
    // their place.
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(inks),
                lines.begin() + static_cast<std::ptrdiff_t>(inks) + 12);
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(inks), {"Pantone 185 Red", "22.00"});
    install(lines);
    // The answers are used in the order of the questions. Cancelling gives Cyan 0.00, abc for
    // Magenta brings an error box and the same question again, and then 12.5, 7 and 8.25 are
    // stored with two decimals. That makes six boxes for four colours.
    host->answerInputCancel();
    host->answerInput("abc");
    host->answer(forms::mrOk);
    host->answerInput("12.5");
    host->answerInput("7");
    host->answerInput("8.25");
    startup::settingsread2();

    const Lines inksRead = {"N.A.", "Pantone 185 Red", "Average Cost", "Cyan", "Magenta", "Yellow", "Black"};
    // Average Cost shows 22.00, the price of the only ink in the file. The costs typed in for the
    // four colours do not change it.
    const Lines prices = {"0.00", "22.00", "22.00", "0.00", "12.50", "7.00", "8.25"};
    EXPECT_EQ(items(Form4->ListBox20), inksRead);
    EXPECT_EQ(items(Form4->ListBox20a), prices);
    EXPECT_EQ(host->boxTexts(), (Lines{"Please enter a cost for Cyan", "Please enter a cost for Magenta",
                                       "Invalid Input for Magenta Cost", "Please enter a cost for Magenta",
                                       "Please enter a cost for Yellow", "Please enter a cost for Black"}));
    EXPECT_EQ(host->boxes().front().request.caption, "Color Cyan Cost");

    // The file still lacks the colours, yet the box count stays at six and the typed prices
    // return, so the answers must be kept for the rest of the run.
    startup::settingsread2();
    EXPECT_EQ(host->boxes().size(), 6u);
    EXPECT_EQ(items(Form4->ListBox20), inksRead);
    EXPECT_EQ(items(Form4->ListBox20a), prices);
}

TEST_F(SettingsFileTest, AnInkListOfItsFixedRowAloneIsALoneMarkAndReadsBackWithTheColours) {
    readDefault();
    Form4->ListBox20->Items().Assign(Lines{"N.A."});
    Form4->ListBox20a->Items().Assign(Lines{"0.00"});
    const std::string content = startup::settingsFileContent();
    // The N.A. row is not written, so the ink list is just its mark, followed by the default
    // Black.
    EXPECT_NE(content.find("\r\nTop\r\n#\r\nLeft\r\n#\r\n#\r\nBlack\r\n#\r\n4mm\r\n"), std::string::npos);

    // The colours are asked for once per run, so a new program stands for a new run. Resetting
    // first destroys the old one before the next is built; a plain assignment would have both
    // alive for a moment. The data folder must then be set again.
    program.reset();
    program = std::make_unique<program::Program>(host);
    startup::run().DataFolder = dataFolder();
    install(content);
    // One cancel for each of the four process colours, which gives them all the price 0.00.
    for (int i = 0; i < 4; ++i) host->answerInputCancel();
    startup::settingsread2();
    EXPECT_EQ(items(Form4->ListBox20), (Lines{"N.A.", "Average Cost", "Cyan", "Magenta", "Yellow", "Black"}));
    EXPECT_EQ(items(Form4->ListBox20a), (Lines{"0.00", "0.00", "0.00", "0.00", "0.00", "0.00"}));
    EXPECT_EQ(host->boxes().size(), 4u);
}

TEST_F(SettingsFileTest, CostsPerItemAreStoredPerThousand) {
    readDefault();
    const int saddle = Form4->ListBox28->Items().IndexOfExact("Saddle Stitching");
    EXPECT_EQ(Form4->ListBox28b->Items()[saddle], "0.0250");

    const int rounding = Form4->ListBox31->Items().IndexOfExact("Round Cornering");
    EXPECT_EQ(Form4->ListBox31b->Items()[rounding], "0.0125");
    // The window shows a cost per item and the file holds it per thousand: 0.01 is written as
    // 10.0000, and reading divides it again and shows 0.0100.
    Form4->ListBox31b->Items().setStrings(rounding, "0.01");
    const std::string content = startup::settingsFileContent();
    EXPECT_NE(content.find("Round Cornering\r\n5.00\r\n10.0000\r\n"), std::string::npos);
    install(content);
    startup::settingsread2();
    EXPECT_EQ(Form4->ListBox31b->Items()[rounding], "0.0100");
    EXPECT_EQ(items(Form4->ListBox31).front(), "N.A.");
}

TEST_F(SettingsFileTest, TheTaxModeLineSelectsOneButtonOrLeavesThemAlone) {
    struct Case {
        std::string line;
        bool one, two, three;
    };
    const Case cases[] = {{"1", true, false, false},
                          {"2", false, true, false},
                          {"3", false, false, true},
                          {"", true, false, false},
                          {"4", true, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("tax mode line \"" + c.line + "\"");
        // The form outlives each case, so the choice made by the one before must be undone. An
        // empty line and 4 select nothing, and the first button then stays checked.
        Form4->RadioButton1->setChecked(true);
        Lines lines = defaultLines();
        // The tax mode has no text of its own to search for, so it is reached by its fixed
        // distance from a line that has.
        lines[indexOf(lines, "Use Quote Variables") + 24] = c.line;
        install(lines);
        startup::settingsread2();
        EXPECT_EQ(Form4->RadioButton1->Checked(), c.one);
        EXPECT_EQ(Form4->RadioButton2->Checked(), c.two);
        EXPECT_EQ(Form4->RadioButton3->Checked(), c.three);
    }
}

TEST_F(SettingsFileTest, ReportSlotTitlesNameAndShowTheirMenuItems) {
    readDefault();
    // Slot indexes start at 0 and menu names at 1, so slot 1 belongs to rep2 and pep2.
    EXPECT_EQ(startup::reportSlotTable().ReportSlotTitle[1], "Job Sheet");
    EXPECT_EQ(startup::reportSlotTable().ReportVariableType[1], "Use Job Variables");
    EXPECT_EQ(Form1->rep2->Caption(), "Job Sheet...");
    EXPECT_EQ(Form1->pep2->Caption(), "Print/Edit Job Sheet...");
    EXPECT_TRUE(Form1->rep2->Visible());
    EXPECT_TRUE(Form1->pep2->Visible());
    // A slot without a title still gets its caption, which is then only the fixed part, and both
    // of its menu items are hidden.
    EXPECT_EQ(Form1->rep5->Caption(), "...");
    EXPECT_EQ(Form1->pep5->Caption(), "Print/Edit ...");
    EXPECT_FALSE(Form1->rep5->Visible());
    EXPECT_FALSE(Form1->pep5->Visible());
}

TEST_F(SettingsFileTest, AFileEndingAfterTheReportKindGetsTheMediaAndMarginDefaults) {
    struct Case {
        std::string system;
        Lines media;
        std::string bleed;
    };
    const Case cases[] = {
        {"Metric", {"Vinyl, 1200mm x 50m", "Vinyl, 1800mm x 50m"}, "0"},
        {"Imperial", {"Vinyl, 48\" x 10'", "Vinyl, 60\" x 100'"}, "0.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system);
        Lines lines = defaultLines();
        // The report kind stays as the last line, and everything after it is cut off. The
        // measuring system stands before the cut, so it can still choose between the two sets of
        // defaults.
        lines.resize(indexOf(lines, "Graphic & Text Based Reports") + 1);
        lines[indexOf(lines, "Metric")] = c.system;
        install(lines);
        startup::settingsread2();
        EXPECT_EQ(items(Form4->ListBox32), c.media);
        // The last entry of the default media list becomes the selected one.
        EXPECT_EQ(Form4->ComboBox54->Text(), c.media.back());
        EXPECT_EQ(Form4->Edit170->Text(), "0.00");
        for (const forms::TEdit* bleed : {Form4->Edit171, Form4->Edit172, Form4->Edit173, Form4->Edit174})
            EXPECT_EQ(bleed->Text(), c.bleed);
    }
}

TEST_F(SettingsFileTest, AnOlderFileWithoutLaminationRollsReadsOnFromThePaymentList) {
    Lines lines = defaultLines();
    const std::size_t marker = indexOf(lines, "#2.3.4");
    const std::size_t payments = indexOf(lines, "30 Days", marker);
    // Turns the file into the older form: the marker becomes a plain mark, and the lines between
    // it and the first payment term are removed. Both positions are found before anything is
    // erased, as the erase would shift the second.
    lines[marker] = "#";
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(marker) + 1,
                lines.begin() + static_cast<std::ptrdiff_t>(payments));
    install(lines);
    startup::settingsread2();

    // Without a stored section the roll list gets N.A. and one built-in roll, and N.A. is
    // selected.
    EXPECT_EQ(items(Form4->ListBox30), (Lines{"N.A.", "12\" x 500', 3.0mil thick, 1\" Core"}));
    EXPECT_EQ(items(Form4->ListBox30d), (Lines{"N.A.", "16.26"}));
    EXPECT_EQ(Form4->ComboBox51->Text(), "N.A.");
    EXPECT_EQ(items(Form4->ListBox24), (Lines{"30 Days", "7 Days", "Cash on Collection", "Pro Forma"}));
    // This field matches its stored value only if the reader was still in step after the payment
    // list.
    EXPECT_EQ(Form4->Edit158->Text(), "Alex Morgan");
}

TEST_F(SettingsFileTest, AWriteThatCannotBeStoredIsRefusedAndWritesNothing) {
    struct Case {
        const char* what;
        std::function<void()> spoil;
        std::string mentions;
    };
    // Each case puts in one value that the line format cannot carry. An empty name or a lone #
    // could not be told from the structure of a list, a line break would push all later lines out
    // of place, and abc cannot be turned into a cost per thousand. The expected text shows that
    // the message names the list, the row or the field at fault.
    const Case cases[] = {
        {"empty name", [] { Form4->ListBox7->Items().setStrings(0, ""); }, "\"Edit Plate Details:\""},
        {"name #", [] { Form4->ListBox2->Items().setStrings(0, "#"); }, "\"#\" as its first value"},
        {"empty film size", [] { Form4->ListBox25b->Items().setStrings(0, ""); }, "\"Edit Film Details:\""},
        {"line break in a column", [] { Form4->ListBox3a->Items().setStrings(0, "15.00\r\n"); },
         "\"Courier\" of the list \"Edit Delivery Details:\""},
        {"line feed in a name", [] { Form4->ListBox5->Items().setStrings(1, "Ye\ns"); }, "line break"},
        {"Ctrl-Z in a field", [] { Form4->Edit7->setText("VAT\x1A"); }, "Edit7"},
        {"cost per item", [] { Form4->ListBox28b->Items().setStrings(2, "abc"); }, "\"Perfect Binding\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        readDefault();
        // Starts without a backup, so one found after the refused write could only come from that
        // write.
        rtl::DeleteFile(dataFolder() + "settings.bak");
        c.spoil();
        try {
            startup::settingswrite();
            // Reached only when no exception came. The failure is recorded and the loop goes on to
            // the checks of the file.
            ADD_FAILURE() << "the write went through";
        } catch (const startup::SettingsWriteError& e) {
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
        }
        EXPECT_EQ(bytesOf(settingsPath()), defaultBytes());
        EXPECT_FALSE(rtl::FileExists(dataFolder() + "settings.bak"));
    }
}

TEST_F(SettingsFileTest, AMissingFileFailsBeforeAnythingIsWritten) {
    EXPECT_THROW(startup::settingsread2(), rtl::EInOutError);
    // Fills the controls with valid values first, so the write that follows can fail only because
    // settings.dat is gone. Saving therefore needs an existing file and does not create a new one.
    readDefault();
    rtl::DeleteFile(settingsPath());
    EXPECT_THROW(startup::settingswrite(), rtl::EInOutError);
    EXPECT_FALSE(rtl::FileExists(settingsPath()));
    EXPECT_FALSE(rtl::FileExists(dataFolder() + "settings.bak"));
}

TEST_F(SettingsFileTest, NumbersThatDoNotConvertEndTheRead) {
    struct Case {
        const char* what;
        std::string line, bad;
    };
    const Case cases[] = {{"ink price", "9.80", "9,80"},
                          {"binding cost", "450.0000", "x"},
                          {"font size", "Arial", ""},
                          {"custom cost", "12.5000", "12,5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Lines lines = defaultLines();
        std::size_t at = indexOf(lines, c.line);
        // Arial is the font name and stays as it is; the size to be spoilt stands two lines below
        // it.
        if (c.line == "Arial") at += 2;
        lines[at] = c.bad;
        install(lines);
        // A number that cannot be converted raises an error and is not replaced by a default. A
        // comma as decimal sign counts as such a case, as 9,80 and 12,5 show.
        EXPECT_THROW(startup::settingsread2(), rtl::EConvertError);
    }
}

}  // namespace
