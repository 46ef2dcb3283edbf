/*
 * Tests how the Run Details window lays out its stock page and how it reacts when the user changes
 * the press, stock, medium, printing mode, impressions or originals. The fixture loads quote 1
 * without a modal showing, fills the windows and the settings lists directly, and then calls
 * branch() or acts as the user through userSelect and userSetText. Enabled and visible states are
 * read back as strings of letters. Message boxes are compared from a mark that forgetBoxes()
 * moves, and a question needs its answer queued before the change that raises it. The last test
 * covers the roll size helpers without any window.
 */
#include "forms/application.h"
#include "forms/com_controls.h"
#include "forms/std_controls.h"
#include "jobs/editor_checks.h"
#include "jobs/item_load.h"
#include "jobs/jobs_fixture.h"
#include "jobs/stock_layout.h"
#include "rtl/errors.h"
#include "windows/guided/form48.h"
#include "windows/main/form1.h"
#include "windows/run/form2.h"
#include "windows/settings/form4.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// The default settings: "Digital Colour Press" (digital), "Offset Press SRA2 (4 Colour)"
// (mechanical, 8000 an hour), "Wide Format Printer" (one mode "Gloss"); four stocks, three
// envelopes and two media rolls 50 m long.
const char* const kDigital = "Digital Colour Press";
const char* const kOffset = "Offset Press SRA2 (4 Colour)";
const char* const kWide = "Wide Format Printer";
const char* const kStock = "Silk 170gsm B2 (500x707mm)";
// Message texts are compared whole, so a change of wording in the window has to be made here too.
const char* const kQuoteNote =
    "Please note the costs for this quote have not been updated as these are set to manual costing, and changes "
    "are not automatically carried through";
const char* const kInkQuestion =
    "Do you want to delete the ink costs which may have been setup for a Mechanical Press? This is only applicable "
    "if your changing from a mechanical press to either a Digital Printer or Wide Format Printer.";

// The note for a choice that the settings do not list; presses, stocks, media and printing modes
// share it.
std::string removedNote(const std::string& choice) {
    return "Please note the '" + choice +
           "' has been removed from the settings. Please add this if the costing is to be included and this is a "
           "genuine selection.";
}

// A new sheet with Quote 1 open in the Run Details window, which shows it: flyers of 210x297mm
// printed 4 out of a 450x640mm sheet, 5000 an hour. Boxes with only an OK button are answered and
// recorded.
class StockPageTest : public jobs_test::JobsTest {
protected:
    // RunEditorShown is set by hand because no showing takes place, and it puts the handlers in
    // the state of an open window. The mark for new boxes is taken last, which keeps anything
    // raised by the set-up out of boxes().
    StockPageTest() {
        Form1->datedropdown();
        Form1->newjob();
        jobs::loadSlot(1);
        Form1->RunEditorShown = true;
        host->setAutoOk(true);
        Form2->ComboBox1->setText("Flyers");
        Form2->ComboBox2->setText(kStock);
        Form2->ComboBox22->setText("450x640mm");
        // Two pieces of 210 fit into 450 and two of 297 into 640, which gives the 4 that later
        // tests expect as the number out.
        Form2->ComboBox48->setText("210x297mm");
        Form2->Edit158->setText("5000");
        before_ = host->boxes().size();
    }

    // A press added to the settings and to both editors' press choices, its other columns copied
    // from the default press of the same type.
    static void addPress(const std::string& name, const std::string& type, const std::string& maximum = "0",
                         const std::string& modes = "") {
        // The row of an existing press of that type serves as the pattern, so the type must be in
        // the settings already.
        const int like = Form4->ListBox6e->Items().IndexOf(type);
        // Columns ListBox6a to ListBox6l run parallel to ListBox6 by row, so all twelve get an
        // entry along with the name. A column left short would put the rows out of step.
        for (char column = 'a'; column <= 'l'; ++column) {
            auto* list = dynamic_cast<forms::TListBox*>(Form4->FindComponent(std::string("ListBox6") + column));
            list->Items().Add(list->Items()[like]);
        }
        Form4->ListBox6->Items().Add(name);
        const int row = Form4->ListBox6->Items().Count() - 1;
        // The maximum and the modes copied from the pattern are replaced for the new row; the
        // defaults give a maximum of 0 and no modes.
        Form4->ListBox6a->Items().setStrings(row, maximum);
        Form4->ListBox6d->Items().setStrings(row, modes);
        Form2->ComboBox41->Items().Add(name);
        Form48->ComboBox41->Items().Add(name);
    }
    // Passing ListBox6 itself renames the press, as the row is found before its text is replaced.
    // The press must be listed.
    static void setPressColumn(forms::TListBox* column, const std::string& press, const std::string& value) {
        column->Items().setStrings(Form4->ListBox6->Items().IndexOf(press), value);
    }
    // Empties the names, the columns a to e and Form2's press choices, so that a press text set
    // afterwards matches no row.
    static void clearPresses() {
        for (const char* column : {"ListBox6", "ListBox6a", "ListBox6b", "ListBox6c", "ListBox6d", "ListBox6e"})
            dynamic_cast<forms::TListBox*>(Form4->FindComponent(column))->Items().Clear();
        Form2->ComboBox41->Items().Clear();
    }
    // Fills three parallel lists, so lengths and widths must have the same number of entries;
    // empty vectors give settings without media. Lengths are read as metres under "Metric" and as
    // feet under "Imperial".
    static void media(const std::vector<std::string>& lengths, const std::vector<std::string>& widths,
                      const std::string& units = "Metric") {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < lengths.size(); ++i) names.push_back("Roll " + std::to_string(i + 1));
        Form4->ListBox32->Items().Assign(names);
        Form4->ListBox32b->Items().Assign(widths);
        Form4->ListBox32c->Items().Assign(lengths);
        Form2->ComboBox70->Items().Assign(names);
        Form4->ComboBox32->setText(units);
    }

    // Sets the three texts that decide the layout and calls branch(), which lays out both editors
    // from them.
    static void layOut(const std::string& description, const std::string& press,
                       const std::string& docketType = "Triplicate") {
        Form2->ComboBox1->setText(description);
        Form2->ComboBox41->setText(press);
        Form2->ComboBox7->setText(docketType);
        Form2->branch();
    }

    // The layout as letters: enabled or disabled, visible or hidden.
    static std::string on(const forms::TControl* c) { return c->Enabled() ? "E" : "D"; }
    static std::string shown(const forms::TControl* c) { return c->Visible() ? "V" : "H"; }
    // Two letters after a word stand for two controls: "size DD" is ComboBox22 and Button21, and
    // "details DE" is Button24 shut and Button25 open.
    static std::string stockPage() {
        return "stock " + on(Form2->ComboBox2) + " cbf " + on(Form2->ComboBox60) + " cf " + on(Form2->ComboBox62) +
               " envelope " + on(Form2->ComboBox28) + " media " + on(Form2->ComboBox70) + " sheets " +
               on(Form2->ComboBox20) + " size " + on(Form2->ComboBox22) + on(Form2->Button21) + " final " +
               on(Form2->ComboBox48) + " hours " + on(Form2->Edit38) + " mode " + on(Form2->ComboBox71) + " cuts " +
               on(Form2->ComboBox50) + " out " + on(Form2->ComboBox49) + " details " + on(Form2->Button24) +
               on(Form2->Button25) + " drill " + on(Form2->ComboBox26);
    }
    // The first three letters tell which of the stock, envelope and media choices is in view, so
    // "HVH" is the envelope one.
    static std::string guided() {
        return shown(Form48->ComboBox2) + shown(Form48->ComboBox28) + shown(Form48->ComboBox70) + " size " +
               on(Form48->Label134) + on(Form48->ComboBox22) + on(Form48->Button21) + " sheets " +
               on(Form48->ComboBox20) + on(Form48->Label14) + " cuts " + on(Form48->ComboBox50);
    }
    // One letter per control, in the order in which the two sets return them.
    static std::string optionSets() {
        std::string s = "digital ";
        for (forms::TControl* c : Form2->DigitalOptionSet()) s += on(c);
        s += " press ";
        for (forms::TControl* c : Form2->PressOptionSet()) s += on(c);
        return s;
    }

    // Gives the boxes since the last mark. The host's own record stays whole, so a test can still
    // ask it for the kind of the last box.
    std::vector<std::string> boxes() const {
        std::vector<std::string> texts;
        for (std::size_t i = before_; i < host->boxes().size(); ++i) texts.push_back(host->boxes()[i].request.text);
        return texts;
    }
    void forgetBoxes() { before_ = host->boxes().size(); }

    std::size_t before_ = 0;
};

// The expected pages are spelt out in full, so a control that changes by accident fails just like
// one that should have changed and did not.
constexpr const char* kSheet =
    "stock E cbf D cf D envelope D media D sheets E size EE final E hours D mode D cuts E out E details EE drill E";
// The sheet page with the CBF and CF papers opened as well.
constexpr const char* kDocket =
    "stock E cbf E cf E envelope D media D sheets E size EE final E hours D mode D cuts E out E details EE drill E";
constexpr const char* kEnvelope =
    "stock D cbf D cf D envelope E media D sheets D size DD final D hours D mode D cuts D out D details EE drill D";
// Beside the medium, the final size, the hours, the mode and the number out stay open. Sheet sizes
// and cuts are shut, and of the two detail buttons the second works.
constexpr const char* kWideFormat =
    "stock D cbf D cf D envelope D media E sheets D size DD final E hours E mode E cuts D out E details DE drill D";
// Seven letters belong to the digital set and twenty-two to the press set, so a control added to
// either set needs these lengths changed.
const std::string kDigitalSets = "digital EEEEEEE press " + std::string(22, 'D');
const std::string kPressSets = "digital DDDDDDD press " + std::string(22, 'E');
const std::string kNoSets = "digital DDDDDDD press " + std::string(22, 'D');

TEST_F(StockPageTest, TheProductAndThePressChooseOneOfFourLayouts) {
    // Envelopes win over a wide format printer, and that printer wins over a docket product:
    // envelopes on it get the envelope page, docket books on it the wide format page. The NCR row
    // cuts the first 13 characters, "stock E cbf E", off the docket page and puts "stock E cbf D"
    // in their place, because a duplicate has no CBF paper.
    const struct Case {
        const char* description;
        const char* press;
        const char* docketType;
        std::string page;
        std::string sets;
        const char* guided;
    } cases[] = {
        {"Flyers", kOffset, "Triplicate", kSheet, kPressSets, "VHH size EEE sheets EE cuts E"},
        {"Flyers", kDigital, "Triplicate", kSheet, kDigitalSets, "VHH size EEE sheets EE cuts E"},
        // The press is not asked for envelopes; a wide-format printer is no digital printer.
        {"Fancy Envelopes", kWide, "Triplicate", kEnvelope, kPressSets, "HVH size EEE sheets EE cuts E"},
        {"Envelopes", kDigital, "Triplicate", kEnvelope, kDigitalSets, "HVH size EEE sheets EE cuts E"},
        {"Docket Books", kWide, "Triplicate", kWideFormat, kNoSets, "HHV size DDD sheets DD cuts D"},
        {"Docket Books", kDigital, "Triplicate", kDocket, kDigitalSets, "VHH size EEE sheets EE cuts E"},
        {"Invoice Books", kOffset, "Triplicate", kDocket, kPressSets, "VHH size EEE sheets EE cuts E"},
        {"NCR", kOffset, "Duplicate CB and CF", "stock E cbf D" + std::string(kDocket).substr(13), kPressSets,
         "VHH size EEE sheets EE cuts E"},
        {"Posters", kWide, "Triplicate", kWideFormat, kNoSets, "HHV size DDD sheets DD cuts D"},
        // Each layout is laid out whole: the sheet layout after a wide-format one enables again.
        {"Flyers", kOffset, "Triplicate", kSheet, kPressSets, "VHH size EEE sheets EE cuts E"},
    };
    // The rows run in one window without a reset, so a layout also has to undo what the row before
    // it did.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.description) + " on " + c.press + ", " + c.docketType);
        layOut(c.description, c.press, c.docketType);
        EXPECT_EQ(stockPage(), c.page);
        EXPECT_EQ(optionSets(), c.sets);
        EXPECT_EQ(guided(), c.guided);
    }
    EXPECT_TRUE(boxes().empty());
}

// After an envelope item or a wide-format one, a sheet item's size combo takes choices again: a
// disabled combo would pass any choice on OK.
TEST_F(StockPageTest, ASheetItemAfterAnEnvelopeOrWideFormatItemHasItsSizeCombosBack) {
    for (const char* earlier : {"Envelopes", "Posters"}) {
        SCOPED_TRACE(earlier);
        // The earlier item must really have shut ComboBox22, or the check after the second layout
        // would prove nothing.
        layOut(earlier, kWide);
        EXPECT_FALSE(Form2->ComboBox22->Enabled());
        layOut("Docket Books", kOffset);
        EXPECT_TRUE(Form2->ComboBox22->Enabled());
        // Refusing a text that the combo does not list shows that OK would check the choice again.
        EXPECT_FALSE(jobs::isValidChoice("no such size", *Form2->ComboBox22));
        EXPECT_EQ(guided(), "VHH size EEE sheets EE cuts E");
    }
}

// Of two presses of one name the later decides; the layout finds a press by its exact name only,
// where the option groups of the Run page read "Colour" as "Color".
TEST_F(StockPageTest, TheLayoutFindsThePressByItsExactNameTheLaterOfTwo) {
    // The name now stands twice, first as a digital printer and then as a wide format one; getting
    // the wide format page shows which row counts.
    addPress(kDigital, "Wide Format Printing");
    layOut("Flyers", kDigital);
    EXPECT_EQ(stockPage(), kWideFormat);

    // After the renaming, the text with "Colour" has no exact match, so the layout falls back to
    // the first row of the settings.
    setPressColumn(Form4->ListBox6, kOffset, "Offset Press SRA2 (4 Color)");
    layOut("Flyers", kOffset);
    EXPECT_EQ(optionSets(), kDigitalSets) << "the first press, a digital printer";
    // digenab takes the two spellings as one and finds the mechanical press, so for the same text
    // the digital option shuts and the press option opens.
    Form2->digenab();
    EXPECT_FALSE(Form2->ComboBox56->Enabled()) << "digenab finds the press spelt with Color";
    EXPECT_TRUE(Form2->ComboBox31->Enabled());
}

TEST_F(StockPageTest, TheGuidedEditorsSizeCaptionFollowsTheLayoutAndTheEdition) {
    // Kept for comparison, since the wording must change in Form48 alone.
    const std::string caption134 = Form2->Label134->Caption(), caption28 = Form2->Label28->Caption();
    const std::string marker = configFolder() + "/sys-dll2689.dat";
    // The digital edition comes second because its marker file, once written, stays for the rest
    // of the test.
    for (const bool digitalEdition : {false, true}) {
        SCOPED_TRACE(digitalEdition ? "Digivane" : "Pressvane");
        if (digitalEdition) writeBytes(marker, "");
        layOut("Flyers", kOffset);
        EXPECT_EQ(Form48->Label134->Caption(), "Size of Sheet through");
        EXPECT_EQ(Form48->Label28->Caption(), digitalEdition ? "Digital Printer:" : "Press/Digital Printer:");
        layOut("Flyers", kWide);
        EXPECT_EQ(Form48->Label134->Caption(), "Size of Media through");
        // For a wide format printer the caption is the same in both editions.
        EXPECT_EQ(Form48->Label28->Caption(), "Wide Format Printer:");
        EXPECT_EQ(Form2->Label134->Caption(), caption134);
        EXPECT_EQ(Form2->Label28->Caption(), caption28);
    }
}

TEST_F(StockPageTest, ThePrintingModesAreTheNamedModesOfThePrinterAndTheChosenModeStays) {
    // After its first five fields this record falls into groups of three, each led by a mode name.
    // The group with an empty name is left out, so Satin and Matt remain.
    addPress("Roll Printer", "Wide Format Printing", "0",
             "No|0.00|10.00|1600.00|Satin|Satin|Linear Metre|4.00||Square Metre|3.00|Matt|Linear Metre|5.00");
    // "Lustre" is not among the printer's modes, so finding it afterwards shows that the refill
    // replaces the choices and leaves the text.
    for (forms::TComboBox* mode : {Form2->ComboBox71, Form48->ComboBox71}) mode->setText("Lustre");
    layOut("Banners", "Roll Printer");
    for (forms::TComboBox* mode : {Form2->ComboBox71, Form48->ComboBox71}) {
        EXPECT_EQ(mode->Items().items(), (std::vector<std::string>{"Satin", "Matt"}));
        EXPECT_EQ(mode->Text(), "Lustre");
    }
    // A printer the settings do not know reads the first press's record: no modes.
    Form2->ComboBox41->setText("Gone Printer");
    Form2->widprintmodefill();
    EXPECT_EQ(Form48->ComboBox71->Items().Count(), 0);

    Form2->ComboBox41->setText("Roll Printer");
    Form2->widprintmodefill();
    // Cleared so that the flag tells whether a choice was accepted. An unlisted mode gets the note
    // and no mark; a listed one gets the mark and no further box.
    Form2->ItemChanged = false;
    Form2->ComboBox71->userSetText("Glossy");
    EXPECT_EQ(boxes(), std::vector<std::string>{removedNote("Glossy")});
    EXPECT_FALSE(Form2->ItemChanged);
    Form2->ComboBox71->userSelect(1);
    EXPECT_TRUE(Form2->ItemChanged);
    EXPECT_EQ(boxes().size(), 1u);
}

TEST_F(StockPageTest, AWideFormatLayoutPutsTheMediumsSizesOnlyWhenRunDetailsIsNotShowing) {
    // The roll's length is turned into millimetres or inches: 1.5 m gives 1500 and 150 ft gives
    // 1800. The final size joins the same width to a fixed length of 3000mm or 36", and it is
    // written when RunEditorShown is false.
    const struct Case {
        std::string units, length, width;
        bool runEditorShown;
        std::string size, finalSize;
    } cases[] = {
        {"Metric", "1.5", "610", false, "1500x610mm", "3000x610mm"},
        {"Metric", "1.5", "610", true, "1500x610mm", "A4"},
        {"Imperial", "150", "24", false, "1800x24\"", "36x24\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units + " " + c.length + " x " + c.width + (c.runEditorShown ? ", Run Details showing" : ""));
        // The first roll is a decoy with other figures, so choosing "Roll 2" must read the second
        // row of the lists.
        media({"50", c.length}, {"914", c.width}, c.units);
        Form2->ComboBox70->setText("Roll 2");
        for (forms::TComboBox* size : {Form2->ComboBox22, Form48->ComboBox22, Form2->ComboBox48, Form48->ComboBox48})
            size->setText("A4");
        Form2->Edit38->setText("1.25");
        // Set before layOut(), because branch() decides by this flag what it may overwrite.
        Form1->RunEditorShown = c.runEditorShown;
        layOut("Banners", kWide);
        EXPECT_EQ(Form2->ComboBox22->Text(), c.size);
        EXPECT_EQ(Form48->ComboBox22->Text(), c.size);
        EXPECT_EQ(Form2->ComboBox48->Text(), c.finalSize);
        EXPECT_EQ(Form48->ComboBox48->Text(), c.finalSize);
        EXPECT_EQ(Form2->Edit38->Text(), "1.25") << "the wide-format hours are the user's";
    }
    // A medium the combo does not list is the first one.
    Form1->RunEditorShown = false;
    Form2->ComboBox70->setText("Roll 9");
    // The last row left the units at Imperial, so the first roll's 50 is read as feet: 50 times 12
    // is 600, by its width of 914.
    layOut("Banners", kWide);
    EXPECT_EQ(Form2->ComboBox22->Text(), "600x914\"");
}

// Without media or presses in the settings nothing is read past the lists' ends: no size is
// written, no mode is listed, and a press that is not there is no type at all.
TEST_F(StockPageTest, EmptySettingsListsLeaveTheSizesAndModesAlone) {
    // With no rows to look up, the A4 put into all four size boxes next has to survive the layout.
    media({}, {});
    for (forms::TComboBox* size : {Form2->ComboBox22, Form48->ComboBox22, Form2->ComboBox48, Form48->ComboBox48})
        size->setText("A4");
    layOut("Banners", kWide);
    EXPECT_EQ(stockPage(), kWideFormat);
    for (forms::TComboBox* size : {Form2->ComboBox22, Form48->ComboBox22, Form2->ComboBox48, Form48->ComboBox48})
        EXPECT_EQ(size->Text(), "A4");

    clearPresses();
    // Without a row the press has no type, so the product gets the sheet page with the press
    // options open, even though the name is that of a wide format printer.
    layOut("Banners", kWide);
    EXPECT_EQ(stockPage(), kSheet);
    EXPECT_EQ(optionSets(), kPressSets);
    Form2->widprintmodefill();
    EXPECT_EQ(Form2->ComboBox71->Items().Count(), 0);
    EXPECT_TRUE(boxes().empty());
}

// From the guided editor the layout resets the hours and works the quantities out, asking
// nothing; while Run Details shows, both stay as the user left them.
TEST_F(StockPageTest, TheAutomaticQuantitiesAndHoursFollowOnlyFromTheGuidedEditor) {
    for (const bool runEditorShown : {true, false}) {
        SCOPED_TRACE(runEditorShown ? "Run Details showing" : "from the guided editor");
        Form1->RunEditorShown = runEditorShown;
        // Switched on in both rounds, so the different results come from RunEditorShown alone.
        Form1->GuidedEarlyStep = true;
        // 99 is a marker that the calculation does not give for this item, which makes an
        // overwrite visible.
        Form2->ComboBox49->setText("99");
        Form2->Edit38->setText("1.25");
        // The guided editor holds the same item, as its showing copies it in; its own number out
        // follows the Run Details window's.
        Form2->ComboBox41->setText(kOffset);
        // The controls carry the same names in both windows, so one list can copy the item. Each
        // name has to exist in both.
        for (const char* name : {"ComboBox1", "ComboBox2", "ComboBox22", "ComboBox48", "ComboBox41", "ComboBox49",
                                 "ComboBox50", "Edit171", "Edit172", "Edit173", "Edit174"})
            dynamic_cast<forms::TControl*>(Form48->FindComponent(name))->setText(Form2->field(name)->Text());
        layOut("Flyers", kOffset);
        EXPECT_EQ(Form2->Edit38->Text(), runEditorShown ? "1.25" : "0.00");
        EXPECT_EQ(Form2->ComboBox49->Text(), runEditorShown ? "99" : "4");
    }
    EXPECT_TRUE(boxes().empty());
}

TEST_F(StockPageTest, AMediumChosenSetsOnlyRunDetailsSizeThroughThePrinter) {
    media({"50", "25"}, {"914", "610"});
    layOut("Banners", kWide);
    // A marker: choosing a medium in Run Details must not reach the guided editor's size.
    Form48->ComboBox22->setText("A4");
    // Roll 1 is 50 m long, so 50 times 1000 gives 50000, by its width of 914.
    Form2->ComboBox70->userSelect(0);
    EXPECT_EQ(Form2->ComboBox22->Text(), "50000x914mm");
    EXPECT_EQ(Form48->ComboBox22->Text(), "A4");
    EXPECT_TRUE(Form2->ItemChanged);

    Form2->ItemChanged = false;
    // An unlisted roll ends in the note before any size is written, so the earlier size stays and
    // the item is not marked.
    Form2->ComboBox70->userSetText("Roll 7");
    EXPECT_EQ(boxes(), std::vector<std::string>{removedNote("Roll 7")});
    EXPECT_EQ(Form2->ComboBox22->Text(), "50000x914mm");
    EXPECT_FALSE(Form2->ItemChanged);
}

// --- The press -------------------------------------------------------------------------------

class PressChangeTest : public StockPageTest {
protected:
    // Starts on a mechanical press with all twelve ink rows filled. A cell holds its own column
    // number, so a result shows exactly which columns were cleared. Boxes raised on the way are
    // forgotten at the end.
    PressChangeTest() {
        layOut("Flyers", kOffset);
        for (int row = 1; row <= 12; ++row)
            for (int column = 1; column <= 15; ++column) Form2->inkCell(row, column)->setText(std::to_string(column));
        for (forms::TEdit* name : inkNames()) name->setText("Process Cyan");
        Form2->ComboBox35->setText("4");
        forgetBoxes();
    }
    // One name field for each of the twelve ink rows.
    static std::vector<forms::TEdit*> inkNames() {
        return {Form2->Combobox4,  Form2->Combobox16, Form2->Combobox17, Form2->Combobox18,
                Form2->Combobox36, Form2->Combobox37, Form2->Combobox38, Form2->Combobox39,
                Form2->Edit76,     Form2->Edit77,     Form2->Edit78,     Form2->Edit79};
    }
    // Samples the first and the last ink row, names first and then fifteen columns each, so a
    // clearing that stops short of row 12 is caught.
    static std::string inks() {
        std::string s = Form2->Combobox4->Text() + " " + Form2->Edit79->Text();
        for (int row : {1, 12})
            for (int column = 1; column <= 15; ++column) s += " " + Form2->inkCell(row, column)->Text();
        return s;
    }
    // Selecting by index runs the change handler as a user's pick does. The press must be among
    // the combo's choices.
    static void choose(const std::string& press) {
        Form2->ComboBox41->userSelect(Form2->ComboBox41->Items().IndexOf(press));
    }
};

TEST_F(PressChangeTest, APrinterOffersToClearTheMechanicalPressInksAndOnlyYesDoes) {
    const std::string kept = inks();
    // A Yes sets the names to "N.A." and columns 1 to 4 to 0.00, and leaves columns 5 to 15 as
    // they were.
    const std::string cleared =
        "N.A. N.A. 0.00 0.00 0.00 0.00 5 6 7 8 9 10 11 12 13 14 15 0.00 0.00 0.00 0.00 5 6 7 8 9 "
        "10 11 12 13 14 15";
    // The Digivane row has to come last: its marker file is not removed, and with it in place no
    // question is asked.
    const struct Case {
        const char* press;
        bool digivane;  // no question in that edition
        int answer;     // a box closed without an answer is neither Yes nor No
        bool cleared;
    } cases[] = {
        {kDigital, false, forms::mrNo, false},   {kWide, false, forms::mrCancel, false},
        {kDigital, false, forms::mrNone, false}, {kWide, false, forms::mrYes, true},
        {kDigital, true, forms::mrNone, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.press) + (c.digivane ? " in Digivane" : " answered " + std::to_string(c.answer)));
        // Goes back to the mechanical press first, since the question belongs to leaving one. The
        // names and the first four columns are then refilled, being all that a Yes clears.
        choose(kOffset);
        for (forms::TEdit* name : inkNames()) name->setText("Process Cyan");
        for (int row = 1; row <= 12; ++row)
            for (int column = 1; column <= 4; ++column) Form2->inkCell(row, column)->setText(std::to_string(column));
        if (c.digivane) writeBytes(configFolder() + "/sys-dll2689.dat", "");
        forgetBoxes();
        // An answer is queued just where the question is due; a spare one would be taken by some
        // later box.
        if (!c.digivane) host->answer(c.answer);
        choose(c.press);
        EXPECT_EQ(boxes(), c.digivane ? std::vector<std::string>{} : std::vector<std::string>{kInkQuestion});
        EXPECT_EQ(inks(), c.cleared ? cleared : kept);
        // ComboBox35 ends at 0 whatever the answer, so keeping the ink costs does not keep this
        // number.
        EXPECT_EQ(Form2->ComboBox35->Text(), "0");
        EXPECT_EQ(optionSets(), std::string(c.press) == kDigital ? kDigitalSets : kNoSets);
        EXPECT_EQ(Form2->ComboBox71->Enabled(), std::string(c.press) == kWide);
    }
}

TEST_F(PressChangeTest, AMechanicalPressBelowTheImpressionsAsksFirstAndGoesOnWhateverTheAnswer) {
    for (const int answer : {forms::mrYes, forms::mrNo}) {
        SCOPED_TRACE(answer == forms::mrYes ? "Yes" : "No");
        // Leaving the mechanical press raises the ink question. It is answered here, so that it
        // does not use up the answer under test.
        host->answer(forms::mrYes);
        choose(kDigital);
        Form2->Edit158->setText("10000");
        // Another page and another control are chosen first, so that a jump to the impressions
        // field can be seen.
        Form2->PageControl1->setActivePage(Form2->TabSheet2);
        Form2->ComboBox41->SetFocus();
        Form2->ItemChanged = false;
        forgetBoxes();
        host->answer(answer);
        choose(kOffset);
        EXPECT_EQ(boxes(), std::vector<std::string>{"The impressions set for this job of 10000p/h are greater than the "
                                                    "setting for the Offset Press SRA2 (4 Colour) press of 8000p/h. Do "
                                                    "you want to reduce the impressions per hour?"});
        // Yes leads the user to the field and leaves the 10000 there for them to lower, while No
        // stays where it was. The change of press is completed either way.
        EXPECT_EQ(Form2->PageControl1->ActivePage() == Form2->TabSheet7, answer == forms::mrYes);
        EXPECT_EQ(Form2->ActiveControl() == Form2->Edit158, answer == forms::mrYes);
        EXPECT_EQ(Form2->Edit158->Text(), "10000");
        EXPECT_TRUE(Form2->ItemChanged);
        EXPECT_EQ(optionSets(), kPressSets);
    }
}

TEST_F(PressChangeTest, APressNotInTheListOnlyNotesItsRemoval) {
    // The page and the option sets joined into one text, enough to show that no layout ran.
    const std::string page = stockPage() + optionSets();
    Form2->ItemChanged = false;
    Form2->ComboBox41->userSetText("Old Press");
    EXPECT_EQ(boxes(), std::vector<std::string>{removedNote("Old Press")});
    EXPECT_FALSE(Form2->ItemChanged);
    EXPECT_EQ(stockPage() + optionSets(), page);
}

// A maximum that is not a number ends the change with the conversion error, before the layout.
TEST_F(PressChangeTest, AMaximumThatIsNoNumberEndsTheChangeWithItsConversionError) {
    setPressColumn(Form4->ListBox6a, kOffset, "abc");
    // Answers the ink question raised on the way to the digital printer.
    host->answer(forms::mrNo);
    choose(kDigital);
    // Cleared after that detour, which was an accepted change and had marked the item.
    Form2->ItemChanged = false;
    forgetBoxes();
    host->setAutoOk(true);
    choose(kOffset);
    EXPECT_EQ(boxes(), std::vector<std::string>{"'abc' is not a valid floating point value."});
    EXPECT_FALSE(Form2->ItemChanged);
    EXPECT_EQ(optionSets(), kDigitalSets);
}

// --- Impressions, originals and stock ------------------------------------------------------------

TEST_F(PressChangeTest, TypedImpressionsAreComparedWithTheLowerMaximumForAMechanicalPressOnly) {
    const std::string stockNote = "The impressions set for this job of %p/h are greater than the setting for the " +
                                  std::string(kStock) + " stock of %p/h. You may want to change this value.";
    const std::string pressNote = "The impressions set for this job of %p/h are greater than the setting for the " +
                                  std::string(kOffset) + " press of %p/h. You may want to change this value.";
    // The lower maximum is the limit and the note names its owner: 9000 is over the stock's 8000,
    // and 7500 is over the press's 7000. When both are 8000 the stock is named. A number equal to
    // the limit passes, and digital and wide format printers are not compared at all.
    const struct Case {
        const char* press;
        const char* pressMaximum;
        const char* stockMaximum;
        const char* typed;
        std::string note;  // "%" the impressions, then the maximum
    } cases[] = {
        {kOffset, "10000", "8000", "9000", stockNote},
        {kOffset, "7000", "8000", "7500", pressNote},
        {kOffset, "8000", "8000", "8500", stockNote},
        {kOffset, "10000", "8000", "8000", ""},
        {kDigital, "10", "10", "9000", ""},
        {kWide, "10", "10", "9000", ""},
    };
    Form2->ComboBox2->setText(kStock);
    host->setAutoOk(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.press) + " " + c.pressMaximum + "/" + c.stockMaximum + " typed " + c.typed);
        Form2->ComboBox41->setText(c.press);
        setPressColumn(Form4->ListBox6a, c.press, c.pressMaximum);
        // The stock's maximum stands in ListBox1d, at the row its name has in ListBox1.
        Form4->ListBox1d->Items().setStrings(Form4->ListBox1->Items().IndexOf(kStock), c.stockMaximum);
        Form2->PageControl1->setActivePage(Form2->TabSheet2);
        forgetBoxes();
        Form2->Edit158->userSetText(c.typed);
        std::string note = c.note;
        if (!note.empty()) {
            // The first replacement removes the first "%", so the next search finds the one meant
            // for the maximum.
            note.replace(note.find('%'), 1, c.typed);
            note.replace(note.find('%'), 1, std::string(c.note) == pressNote ? c.pressMaximum : c.stockMaximum);
        }
        EXPECT_EQ(boxes(), note.empty() ? std::vector<std::string>{} : std::vector<std::string>{note});
        if (!note.empty()) {
            EXPECT_EQ(host->boxes().back().request.kind, forms::TMsgDlgType::mtInformation);
        }
        // The note brings the impressions page forward; without a note, the page picked above
        // stays.
        EXPECT_EQ(Form2->PageControl1->ActivePage() == Form2->TabSheet7, !note.empty());
    }
}

TEST_F(PressChangeTest, ImpressionsThatAreNoNumberAreRefusedAtOnceAndAgainOnLeaving) {
    host->setAutoOk(true);
    Form2->Edit158->SetFocus();
    Form2->Edit158->userSetText("12a");
    // Although refused as input, the text still marks the item changed.
    EXPECT_TRUE(Form2->ItemChanged);
    EXPECT_EQ(Form2->PageControl1->ActivePage(), Form2->TabSheet7);
    // Leaving the field checks it once more, which gives the second box and puts the focus back on
    // the field.
    forms::atBoundary([] { Form2->ComboBox64->SetFocus(); });
    EXPECT_EQ(boxes(), std::vector<std::string>(2, "Invalid Input for Impressions per Hour"));
    EXPECT_EQ(host->boxes().back().request.kind, forms::TMsgDlgType::mtError);
    EXPECT_EQ(Form2->ActiveControl(), Form2->Edit158);
}

TEST_F(PressChangeTest, TheNumberOfOriginalsShowsThePerOriginalMarksFromTwoOn) {
    const std::vector<forms::TControl*> marks = {Form48->Label177, Form48->Label178, Form48->Label180, Form48->Label181,
                                                 Form48->Label182, Form2->Label174,  Form2->Label175,  Form2->Label176,
                                                 Form2->Label177,  Form2->Label178};
    // The condition is two or more, so 0 and a negative number hide the marks without an error.
    const struct Case {
        const char* typed;
        bool shown;
    } cases[] = {{"2", true}, {"1", false}, {"3", true}, {"0", false}, {"-2", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Form2->ComboBox64->userSetText(c.typed);
        for (forms::TControl* mark : marks) EXPECT_EQ(mark->Visible(), c.shown) << mark->Name();
        EXPECT_EQ(Form2->Label250->Caption(), std::string("No. of Originals:") + c.typed);
        EXPECT_EQ(Form2->Label173->Caption(), std::string("No. of Originals:") + c.typed);
    }
    host->setAutoOk(true);
    // A fraction is refused before the captions are written, so they still carry the -2 of the
    // last row.
    Form2->ComboBox64->userSetText("1.5");
    EXPECT_EQ(boxes(), std::vector<std::string>{"Invalid Input for No. of Originals"});
    EXPECT_EQ(Form2->ActiveControl(), Form2->ComboBox64);
    EXPECT_EQ(Form2->Label250->Caption(), "No. of Originals:-2");
}

TEST_F(PressChangeTest, AStockChangeChecksTheBleedMarginsTheStockAndTheImpressions) {
    host->setAutoOk(true);
    // Margins are checked in the order left, right, top, bottom, and the first bad one ends the
    // check: the second row has three bad margins and gets one box. They come before the stock, as
    // the third row shows with both wrong. An empty margin is refused like a wrong one.
    const struct Case {
        std::vector<const char*> margins;  // left, right, top, bottom
        const char* stock;
        std::string box;
    } cases[] = {
        {{"x", "0", "0", "0"}, kStock, "Invalid Input for Left Bleed Margin"},
        {{"0", "", "y", "z"}, kStock, "Invalid Input for Right Bleed Margin"},
        {{"0", "0", "0", "1a"}, "No such stock", "Invalid Input for Bottom Bleed Margin"},
        {{"0", "0", "0", "0"}, "No such stock", removedNote("No such stock")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        forms::TEdit* margins[] = {Form2->Edit171, Form2->Edit172, Form2->Edit173, Form2->Edit174};
        for (int i = 0; i < 4; ++i) margins[i]->setText(c.margins[static_cast<std::size_t>(i)]);
        Form2->ItemChanged = false;
        // Emptied first, so that the choice below differs from what the combo holds, even where
        // two rows use the same stock.
        Form2->ComboBox2->setText("");
        forgetBoxes();
        Form2->ComboBox2->userSetText(c.stock);
        EXPECT_EQ(boxes(), std::vector<std::string>{c.box});
        EXPECT_FALSE(Form2->ItemChanged);
    }

    // The stock question comes before the automatic quantities' own questions.
    Form4->ListBox1d->Items().setStrings(Form4->ListBox1->Items().IndexOf(kStock), "4000");
    const std::string question = "The impressions set for this job of 5000p/h are greater than the setting for the " +
                                 std::string(kStock) +
                                 " stock of 4000p/h. Do you want to reduce the impressions per hour?";
    // The digital printer is not held to the stock's maximum and goes straight to the quantity
    // questions. The offset press is first asked about 5000 against 4000.
    for (const char* press : {kDigital, kOffset}) {
        SCOPED_TRACE(press);
        Form2->ComboBox41->setText(press);
        for (const char* edit : {"Edit171", "Edit172", "Edit173", "Edit174"})
            dynamic_cast<forms::TEdit*>(Form2->FindComponent(edit))->setText("0");
        Form2->ComboBox2->setText("");
        forgetBoxes();
        // This compares pointers, which works because the loop runs over the constants themselves.
        // The extra answer is queued first, as answers are used in order.
        if (press == kOffset) host->answer(forms::mrNo);
        host->answer(forms::mrNo);
        host->answer(forms::mrNo);
        Form2->ComboBox2->userSelect(Form2->ComboBox2->Items().IndexOf(kStock));
        // One 450x640mm sheet comes out of the 500x707mm stock sheet, and four finished pieces
        // come out of that sheet.
        std::vector<std::string> expected = {"Update No. out of stock sheet to 1?",
                                             "Update No. out of printed sheet to 4?"};
        if (press == kOffset) expected.insert(expected.begin(), question);
        EXPECT_EQ(boxes(), expected);
        // Declining both updates does not undo the change of stock, so the item is still marked.
        EXPECT_TRUE(Form2->ItemChanged);
    }
}

// Under manual costing of the quote every accepted change ends with the note, as long as Run
// Details is the active window.
TEST_F(PressChangeTest, AcceptedChangesUnderManualCostingEndWithTheQuoteNote) {
    Form2->RadioButton2->setChecked(true);
    Form2->ComboBox2->setText(kStock);
    media({"50"}, {"914"});
    Form2->ComboBox71->Items().Assign(std::vector<std::string>{"Gloss"});
    const struct Case {
        const char* name;
        std::function<void()> change;
    } changes[] = {
        {"press", [] { Form2->ComboBox41->userSelect(1); }},
        {"impressions", [] { Form2->Edit158->userSetText("4000"); }},
        {"originals", [] { Form2->ComboBox64->userSetText("2"); }},
        {"stock", [] { Form2->ComboBox2->userSelect(0); }},
        {"medium", [] { Form2->ComboBox70->userSelect(0); }},
        {"mode", [] { Form2->ComboBox71->userSelect(0); }},
    };
    // The same changes run twice, first with Run Details active and then with the job window
    // active, where the note must stay away.
    for (forms::TForm* active : {static_cast<forms::TForm*>(Form2), static_cast<forms::TForm*>(Form1b)}) {
        forms::Screen->setActiveForm(active);
        for (const Case& c : changes) {
            SCOPED_TRACE(std::string(c.name) + (active == Form2 ? "" : ", another window active"));
            forgetBoxes();
            // The stock's own number-out questions.
            if (std::string(c.name) == "stock") {
                // Answered so that the change runs to its end, where the note is due.
                host->answer(forms::mrNo);
                host->answer(forms::mrNo);
            }
            c.change();
            const std::vector<std::string> seen = boxes();
            if (active == Form2) {
                ASSERT_FALSE(seen.empty());
                EXPECT_EQ(seen.back(), kQuoteNote);
            }
            // Counted as well as looked for at the end, so a note raised twice by one change would
            // fail.
            EXPECT_EQ(std::count(seen.begin(), seen.end(), kQuoteNote), active == Form2 ? 1 : 0);
        }
    }
}

// --- The helpers -------------------------------------------------------------------------------

TEST(MediaSizeTextTest, TheRollLengthInWholeMillimetresOrInchesByTheWidthAsStored) {
    // The length is cut to a whole number, not rounded: 0.0015 m is 1.5 mm and gives 1, and 2.99
    // ft is 35.88 inches and gives 35. The width is taken over as text, so 36.5 stays. A negative
    // length passes through as -500, and the final size does not depend on the roll's length.
    const struct Case {
        const char* length;
        const char* width;
        bool metric;
        const char* size;
        const char* finalSize;
    } cases[] = {
        {"1.5", "610", true, "1500x610mm", "3000x610mm"},    {"50", "914", true, "50000x914mm", "3000x914mm"},
        {"0.0015", "1370", true, "1x1370mm", "3000x1370mm"}, {"150", "24", false, "1800x24\"", "36x24\""},
        {"2.99", "36.5", false, "35x36.5\"", "36x36.5\""},   {"-0.5", "10", true, "-500x10mm", "3000x10mm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.length) + " x " + c.width);
        const jobs::MediaRoll roll{c.length, c.width};
        EXPECT_EQ(jobs::MediaSizeText(roll, c.metric), c.size);
        EXPECT_EQ(jobs::defaultFinalSize(roll, c.metric), c.finalSize);
    }
    // A length with its unit in the text is refused by the conversion and not read as 50.
    EXPECT_THROW(jobs::MediaSizeText({"50m", "914"}, true), rtl::EConvertError);
}

}  // namespace
