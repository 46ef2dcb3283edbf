#include "forms/dialogs.h"
#include "forms/std_controls.h"
#include "guided_fixture.h"
#include "windows/run/form51.h"
#include "windows/settings/form4.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

const char* const kSheetSize = "Invalid Input for Size of Sheet/Media through Press/Digital Printer";
const char* const kFinalSize = "Invalid Input for Final Product Size";
const char* const kFinalZero = "Invalid Input for Final Product Sheet Size";
const char* const kUpdateFinal = "Please update the Final Product Sheet Size, if this has not been done already";
const char* const kPagesMessage = "Invalid Input for No. of Pages, this number should be able to be divided by 4";
const std::array<const char*, 4> kQuantities = {"ComboBox20", "ComboBox49", "ComboBox46", "ComboBox51"};

// A new quote item on the stock step of the guided editor, on the offset press and the first
// stock, whose size the tests choose. The fields the step reads are set in both windows.
class SizesTest : public guided_test::GuidedTest {
protected:
    SizesTest() {
        openNew(true);
        host->setAutoOk(true);
        for (const char* name : {"ComboBox41", "ComboBox2", "ComboBox1", "ComboBox50", "ComboBox70", "Edit28",
                                 "ComboBox57", "ComboBox22", "ComboBox48"})
            Form48->setBoth(name, Form2->field(name)->Text());
        Form48->setBoth("ComboBox41", "Offset Press SRA2 (4 Colour)");
        Form48->setBoth("ComboBox2", Form48->ComboBox2->Items()[0]);
        for (const char* bleed : {"Edit171", "Edit172", "Edit173", "Edit174"}) Form48->setBoth(bleed, "0");
        Form48->showStep(Form48->Panel6);
        markQuantities();
        Form2->ItemChanged = false;
    }

    static void stock(const std::string& size) { Form4->ListBox1c->Items().setStrings(0, size); }
    // The four automatic quantities and the film, plates and guillotining cells hold markers, so
    // that a change and a re-pricing show.
    static void markQuantities() {
        for (const char* name : kQuantities) Form48->setBoth(name, "7");
        for (forms::TEdit* cell : {Form2->Edit_e1, Form2->Edit_e2, Form2->Edit_e9}) cell->setText("123.45");
    }
    static bool repriced() {
        for (forms::TEdit* cell : {Form2->Edit_e1, Form2->Edit_e2, Form2->Edit_e9})
            if (cell->Text() != "123.45") return true;
        return false;
    }
    // The four quantities, each checked equal in both windows.
    static std::vector<std::string> quantities() {
        std::vector<std::string> texts;
        for (const char* name : kQuantities) {
            const std::string own = dynamic_cast<forms::TControl*>(Form48->FindComponent(name))->Text();
            EXPECT_EQ(Form2->field(name)->Text(), own) << name;
            texts.push_back(own);
        }
        return texts;
    }
    std::vector<std::string> boxes() const {
        std::vector<std::string> texts;
        for (std::size_t i = seenFrom_; i < host->boxes().size(); ++i) texts.push_back(host->boxes()[i].request.text);
        return texts;
    }
    void forgetBoxes() { seenFrom_ = host->boxes().size(); }
    static std::string focused() {
        return Form48->ActiveControl() != nullptr ? Form48->ActiveControl()->Name() : "(none)";
    }

    std::size_t seenFrom_ = 0;
};

// The size boxes take a size only in the size-text form with a unit; a text without a unit reads
// as 0 and gets the box's zero message.
TEST_F(SizesTest, TheSizeBoxesAcceptOnlySizeTexts) {
    struct Case {
        const char* text;
        const char* finalMessage;  // nullptr: accepted
    };
    const Case cases[] = {
        {"A4 (210x297mm)", nullptr},      {"210x297mm", nullptr},        {"SRA3 (320x450mm)", nullptr},
        {"Letter (8\xBDx11\")", nullptr}, {"8\xBDx5\xBD\"", nullptr},    {"210 x 297 mm", kFinalSize},
        {"210x297", kFinalZero},          {"A4 (210x297mm", kFinalSize}, {"Box (10x20mm)", kFinalSize},
        {"x297mm", kFinalSize},
    };
    stock("720x1020mm");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        forgetBoxes();
        Form48->ComboBox48->userSetText(c.text);
        std::vector<std::string> expected;
        if (c.finalMessage != nullptr) expected.push_back(c.finalMessage);
        EXPECT_EQ(boxes(), expected);
    }
    forgetBoxes();
    Form48->ComboBox22->userSetText("210x297");
    EXPECT_EQ(boxes(), std::vector<std::string>{kSheetSize});
}

TEST_F(SizesTest, ABadBleedEndsTheSizeCheckAtTheMarginWithTheFocusThere) {
    Form48->Edit171->setText("");
    Form48->Edit173->setText("x");
    Form48->ComboBox20->SetFocus();
    Form2->ItemChanged = false;
    forgetBoxes();
    Form48->ComboBox22->userSetText("320x450mm");
    EXPECT_EQ(boxes(), std::vector<std::string>{"Invalid Input for Left Bleed Margin"});
    EXPECT_EQ(focused(), "Edit171");
    EXPECT_FALSE(Form2->ItemChanged);
    EXPECT_EQ(quantities(), std::vector<std::string>(4, "7"));
}

// A valid size works out the four quantities in both windows and re-prices the item.
TEST_F(SizesTest, AValidSizeWorksOutTheQuantitiesAndReprices) {
    stock("720x1020mm");
    Form48->ComboBox48->setText("A4 (210x297mm)");
    Form48->ComboBox22->userSetText("320x450mm");
    EXPECT_EQ(quantities(), (std::vector<std::string>{"4", "2", "8", "6"}));
    EXPECT_TRUE(Form2->ItemChanged);
    EXPECT_TRUE(repriced());
    // The typed text reaches the Run Details window when the box is left.
    EXPECT_NE(Form2->ComboBox22->Text(), "320x450mm");
    Form48->ComboBox22Exit(Form48->ComboBox22);
    EXPECT_EQ(Form2->ComboBox22->Text(), "320x450mm");
}

// The two cutting stages: straight unless turned gives strictly more, trim cuts only for a
// leftover above 1 mm. Sizes that leave nothing to lay out change nothing and price nothing.
TEST_F(SizesTest, NumberOutLaysOutBothStagesOrLeavesEverything) {
    struct Case {
        const char* name;
        const char* stock;
        const char* sheet;
        const char* final;
        const char* description;
        const char* cuts;
        std::array<const char*, 4> bleeds;
        std::vector<std::string> expected;  // empty: unchanged
    };
    const std::array<const char*, 4> none = {"0", "0", "0", "0"};
    const Case cases[] = {
        {"straight beats turned",
         "720x1020mm",
         "320x450mm",
         "A4 (210x297mm)",
         "Flyers",
         "Double",
         none,
         {"4", "2", "8", "6"}},
        {"turned beats straight",
         "640x900mm",
         "450x320mm",
         "A4 (210x297mm)",
         "Flyers",
         "Double",
         none,
         {"4", "2", "4", "6"}},
        {"single cuts", "640x900mm", "450x320mm", "A4 (210x297mm)", "Flyers", "Single", none, {"4", "2", "2", "5"}},
        {"a tie keeps the straight layout and its cuts",
         "300x500mm",
         "250x120mm",
         "100x100mm",
         "Flyers",
         "Double",
         none,
         {"4", "2", "10", "6"}},
        {"a 1 mm leftover adds no trim",
         "641x900mm",
         "320x450mm",
         "320x450mm",
         "Flyers",
         "Double",
         none,
         {"4", "1", "4", "0"}},
        {"a 2 mm leftover adds two",
         "642x900mm",
         "320x450mm",
         "320x450mm",
         "Flyers",
         "Double",
         none,
         {"4", "1", "6", "0"}},
        {"a booklet lies open",
         "720x1020mm",
         "320x450mm",
         "A5 (148x210mm)",
         "Booklet",
         "Double",
         none,
         {"4", "2", "8", "6"}},
        {"flyers lie as they are",
         "720x1020mm",
         "320x450mm",
         "A5 (148x210mm)",
         "Flyers",
         "Double",
         none,
         {"4", "4", "8", "8"}},
        {"bleeds come off the printed sheet",
         "720x1020mm",
         "320x450mm",
         "100x100mm",
         "Flyers",
         "Double",
         {"10", "10", "5", "5"},
         {"4", "12", "8", "12"}},
        {"a sheet larger than the stock", "320x450mm", "500x707mm", "A4 (210x297mm)", "Flyers", "Double", none, {}},
        {"a final piece larger than the sheet", "720x1020mm", "320x450mm", "500x707mm", "Flyers", "Double", none, {}},
        {"bleeds as wide as the sheet",
         "720x1020mm",
         "320x450mm",
         "A4 (210x297mm)",
         "Flyers",
         "Double",
         {"160", "160", "0", "0"},
         {}},
        {"bleeds wider than the sheet both ways",
         "720x1020mm",
         "320x450mm",
         "10x10mm",
         "Flyers",
         "Double",
         {"400", "400", "500", "500"},
         {}},
        {"a sheet that reads as 0", "720x1020mm", "320x450", "A4 (210x297mm)", "Flyers", "Double", none, {}},
        {"a stock that reads as 0", "SRA3", "320x450mm", "A4 (210x297mm)", "Flyers", "Double", none, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        markQuantities();
        stock(c.stock);
        Form48->ComboBox22->setText(c.sheet);
        Form48->ComboBox48->setText(c.final);
        Form48->ComboBox1->setText(c.description);
        Form48->setBoth("ComboBox50", c.cuts);
        const char* names[] = {"Edit171", "Edit172", "Edit173", "Edit174"};
        for (int k = 0; k < 4; ++k) Form48->setBoth(names[k], c.bleeds[static_cast<std::size_t>(k)]);
        forgetBoxes();
        Form48->nout1();
        EXPECT_EQ(quantities(), c.expected.empty() ? std::vector<std::string>(4, "7") : c.expected);
        EXPECT_EQ(repriced(), !c.expected.empty());
        EXPECT_TRUE(boxes().empty());
    }
}

// A wide-format item counts its media roll as the stock sheet; a media or stock the settings
// do not hold changes nothing.
TEST_F(SizesTest, NumberOutOnAWideFormatPrinterUsesTheRollAndSkipsMissingSettings) {
    Form48->setBoth("ComboBox41", "Wide Format Printer");
    Form4->ListBox32b->Items().setStrings(1, "914");
    Form48->setBoth("ComboBox70", "Vinyl, 1370mm x 50m");
    Form48->ComboBox22->setText("1000x914mm");
    Form48->ComboBox48->setText("500x457mm");
    Form48->nout1();
    EXPECT_EQ(quantities(), (std::vector<std::string>{"50", "4", "98", "4"}));

    markQuantities();
    Form48->setBoth("ComboBox70", "Gone Media");
    Form48->nout1();
    EXPECT_EQ(quantities(), std::vector<std::string>(4, "7"));

    Form48->setBoth("ComboBox41", "Offset Press SRA2 (4 Colour)");
    Form4->ListBox1c->Items().Clear();
    Form48->nout1();
    EXPECT_EQ(quantities(), std::vector<std::string>(4, "7"));
    EXPECT_FALSE(repriced());
}

// Typed counts are priced at once; a refused one is marked changed but reaches neither the twin nor
// the prices. The printing row counts whole pieces out of the sheet, so a number out with a
// fraction is refused. The cut style works the quantities out again.
TEST_F(SizesTest, TypedCountsAndCutStyle) {
    struct Case {
        forms::TComboBox* TForm48::*box;
        const char* typed;
        const char* message;  // nullptr: none
        bool marked;
        bool taken;  // reaches the twin and the prices
    };
    const Case cases[] = {
        {&TForm48::ComboBox20, "2.5", "Invalid Input for No. of Printed Sheets out of Stock Sheet", true, false},
        {&TForm48::ComboBox20, "3", nullptr, true, true},
        {&TForm48::ComboBox49, "x", "Invalid Input for No. of Printed Sheet", true, false},
        {&TForm48::ComboBox20, "$10", "Invalid Input for No. of Printed Sheets out of Stock Sheet", true, false},
        {&TForm48::ComboBox49, "2.5", "Invalid Input for No. of Printed Sheet", true, false},
        {&TForm48::ComboBox49, "3", nullptr, true, true},
        {&TForm48::ComboBox50, "Triple", "Invalid Input for Internal Guillotining Cuts", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        forms::TComboBox* box = Form48->*c.box;
        const std::string twinBefore = Form2->field(box->Name())->Text();
        markQuantities();
        Form2->ItemChanged = false;
        forgetBoxes();
        box->userSetText(c.typed);
        EXPECT_EQ(boxes(), c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
        EXPECT_EQ(Form2->field(box->Name())->Text(), c.taken ? std::string(c.typed) : twinBefore);
        EXPECT_EQ(Form2->ItemChanged, c.marked);
        EXPECT_EQ(repriced(), c.taken);
    }
    stock("640x900mm");
    Form48->ComboBox22->setText("450x320mm");
    Form48->ComboBox48->setText("A4 (210x297mm)");
    Form48->ComboBox50->userSetText("Single");
    EXPECT_EQ(Form2->ComboBox50->Text(), "Single");
    EXPECT_EQ(quantities(), (std::vector<std::string>{"4", "2", "2", "5"}));
}

// The Run Details window's stock layout works out this window's quantities too, but only while the
// guided editor is at its first steps and the Run Details window is not showing the item itself.
TEST_F(SizesTest, TheRunDetailsLayoutWorksOutTheseQuantitiesOnlyAtTheFirstSteps) {
    stock("720x1020mm");
    Form48->ComboBox22->setText("320x450mm");
    Form48->ComboBox48->setText("A4 (210x297mm)");
    struct Case {
        bool earlyStep;
        bool runEditorShown;
        const char* sheets;
    };
    for (const Case& c : {Case{false, false, "7"}, Case{true, true, "7"}, Case{true, false, "4"}}) {
        SCOPED_TRACE(std::to_string(c.earlyStep) + std::to_string(c.runEditorShown));
        for (const char* name : kQuantities) dynamic_cast<forms::TControl*>(Form48->FindComponent(name))->setText("7");
        Form1->GuidedEarlyStep = c.earlyStep;
        Form1->RunEditorShown = c.runEditorShown;
        Form2->branch();
        EXPECT_EQ(Form48->ComboBox20->Text(), c.sheets);
    }
}

// The books' number out follows the main signature and the leftover pages' share of a smaller
// one; with nothing to share out the counts stay, and the reminder comes in every case.
TEST_F(SizesTest, ImpositionSharesOutTheLeftoverPagesOrLeavesTheCounts) {
    struct Case {
        const char* pages;
        const char* choice;
        const char* cutsBefore;
        const char* noOut;  // expected ComboBox49 and ComboBox51
        const char* cuts;
    };
    const Case cases[] = {
        {"20", "16 Page", "8", "2", "0.3000"}, {"32", "16 Page", "8", "3", "0.1875"}, {"20", "4 Page", "8", "16", "8"},
        {"0", "None", "8", "16", "8"},         {"abc", "16 Page", "8", "16", "8"},    {"0", "16 Page", "8", "16", "8"},
        {"20", "16 Page", "0", "16", "0"},     {"-8", "8 Page", "8", "2", "0.3750"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pages) + " " + c.choice + " " + c.cutsBefore);
        Form48->setBoth("ComboBox49", "16");
        Form48->setBoth("ComboBox51", c.cutsBefore);
        Form48->Edit28->setText(c.pages);
        Form48->ComboBox57->setText(c.choice);
        forgetBoxes();
        Form48->ComboBox57Change(Form48->ComboBox57);
        EXPECT_EQ(boxes(), std::vector<std::string>{kUpdateFinal});
        EXPECT_EQ(Form2->ComboBox57->Text(), c.choice);
        EXPECT_EQ(Form48->ComboBox49->Text(), c.noOut);
        EXPECT_EQ(Form2->ComboBox49->Text(), c.noOut);
        EXPECT_EQ(Form48->ComboBox51->Text(), c.cuts);
        EXPECT_EQ(Form2->ComboBox51->Text(), c.cuts);
    }
    forgetBoxes();
    Form48->ComboBox57->userSetText("12 Page");
    EXPECT_EQ(boxes(), std::vector<std::string>{"Invalid Input for Primary Imposition Size"});
    EXPECT_EQ(Form2->ComboBox57->Text(), "8 Page");
}

TEST_F(SizesTest, PagesMustDivideByFourAndSetTheLeavesInBothWindows) {
    Form48->showStep(Form48->Panel8);
    for (const char* pages : {"18", "abc"}) {
        SCOPED_TRACE(pages);
        Form48->ComboBox57->SetFocus();
        Form48->Edit28->setText(pages);
        forgetBoxes();
        Form48->Edit28Exit(Form48->Edit28);
        EXPECT_EQ(boxes(), std::vector<std::string>{kPagesMessage});
        EXPECT_EQ(focused(), "Edit28");
        EXPECT_NE(Form2->Edit28->Text(), pages);
    }
    for (const auto& [pages, leaves] :
         std::vector<std::pair<const char*, const char*>>{{"0", "0.00"}, {"-8", "-2.00"}, {"20", "5.00"}}) {
        SCOPED_TRACE(pages);
        markQuantities();
        Form2->Edit_e5->setText("123.45");
        Form48->Edit28->setText(pages);
        Form2->ItemChanged = false;
        forgetBoxes();
        Form48->Edit28Exit(Form48->Edit28);
        EXPECT_EQ(std::count(boxes().begin(), boxes().end(), kPagesMessage), 0);
        EXPECT_EQ(Form2->Edit28->Text(), pages);
        EXPECT_EQ(Form48->ComboBox25->Text(), leaves);
        EXPECT_EQ(Form2->ComboBox25->Text(), leaves);
        EXPECT_TRUE(Form2->ItemChanged);
        EXPECT_NE(Form2->Edit_e5->Text(), "123.45");
    }
}

// The media must fit the printer's widest roll, the fourth field of its record; a record that
// names no width sets no limit. A fitting media becomes the sheet through the printer.
TEST_F(SizesTest, TheMediaMustFitThePrinterAndThenSetsTheSheet) {
    Form48->setBoth("ComboBox41", "Wide Format Printer");
    const std::string record = "No|0.00|10.00|1372|Gloss, 12.50 per Square Metre|Gloss|Square Metre|12.50";
    Form4->ListBox6d->Items().setStrings(2, record);
    Form48->ComboBox22->setText("320x450mm");
    Form2->ComboBox22->setText("320x450mm");

    Form48->ComboBox70->setEnabled(true);
    Form48->ComboBox70->userSetText("Banner PVC, 1600mm x 50m");
    EXPECT_EQ(boxes(), std::vector<std::string>{
                           "Invalid Input for Wide Format Media, the media is too wide for the wide format printer you "
                           "have selected.\n\r\n\rThe media is 1600mm wide which is bigger than the maximum allowable "
                           "width of 1372mm"});
    EXPECT_FALSE(Form48->mediacheck());
    EXPECT_EQ(Form48->ComboBox22->Text(), "320x450mm");
    EXPECT_FALSE(Form2->ItemChanged);

    struct Case {
        const char* printer;
        const char* width;
    };
    const Case fits[] = {{record.c_str(), "1372"}, {"No|0.00|10.00", "1600"}, {"No|0.00|10.00|wide", "1600"}};
    for (const Case& c : fits) {
        SCOPED_TRACE(c.printer);
        Form4->ListBox6d->Items().setStrings(2, c.printer);
        Form4->ListBox32b->Items().setStrings(0, c.width);
        forgetBoxes();
        Form48->ComboBox70->userSetText("Vinyl, 1370mm x 50m");
        Form48->ComboBox70->userSetText("Banner PVC, 1600mm x 50m");
        EXPECT_TRUE(boxes().empty());
        EXPECT_EQ(Form48->ComboBox22->Text(), std::string("50000x") + c.width + "mm");
        EXPECT_EQ(Form2->ComboBox22->Text(), Form48->ComboBox22->Text());
        EXPECT_TRUE(Form2->ItemChanged);
    }

    forgetBoxes();
    Form48->ComboBox70->userSetText("Gone Media");
    EXPECT_EQ(boxes(), std::vector<std::string>{"Invalid Input for Wide Format Media"});
    Form48->ComboBox41->setText("Gone Printer");
    EXPECT_TRUE(Form48->mediacheck());
}

// The dialogs beside the sizes: the custom size delivers to this window's boxes and runs their
// check; the layout pictures come after the reminder, the finished one only with good bleeds.
TEST_F(SizesTest, TheCustomSizeAndLayoutButtonsOpenTheirDialogs) {
    stock("720x1020mm");
    Form48->ComboBox48->setText("A4 (210x297mm)");
    host->onModal("Form51", [](forms::TForm&) {
        EXPECT_EQ(Form51->Label4->Caption(), "1");
        Form51->Edit2->userSetText("320");
        Form51->Edit3->userSetText("450");
        Form51->Button1->Click();
    });
    Form48->Button21->userClick();
    EXPECT_EQ(Form48->ComboBox22->Text(), Form2->ComboBox22->Text());
    EXPECT_EQ(quantities(), (std::vector<std::string>{"4", "2", "8", "6"}));

    std::vector<std::string> captions;
    for (int k = 0; k < 2; ++k)
        host->onModal("Form53", [&captions](forms::TForm& f) {
            captions.push_back(f.Caption());
            f.setModalResult(forms::mrOk);
        });
    forgetBoxes();
    Form48->Button24->userClick();
    Form48->Button25->userClick();
    EXPECT_EQ(captions, (std::vector<std::string>{"Stock Sheet / Printed Sheet Layout",
                                                  "Printed Sheet / Finished Product Layout"}));
    EXPECT_EQ(boxes().size(), 2u);

    Form48->Edit174->setText("b");
    forgetBoxes();
    Form48->Button25->userClick();
    EXPECT_EQ(boxes(), std::vector<std::string>{"Invalid Input for Bottom Bleed Margin"});
}

}  // namespace
