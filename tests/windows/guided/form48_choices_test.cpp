#include "guided_fixture.h"

#include "costing/item_cells.h"
#include "forms/com_controls.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "jobs/item_slot.h"
#include "windows/settings/form4.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The default settings: "Digital Colour Press" (digital), "Offset Press SRA2 (4 Colour)"
// (mechanical, 8000 an hour), "Wide Format Printer" (one printing mode, "Gloss"); the stock
// "Silk 170gsm B2 (500x707mm)" is the sixth stock, 6000 an hour.
const char* const kDigital = "Digital Colour Press";
const char* const kOffset = "Offset Press SRA2 (4 Colour)";
const char* const kWide = "Wide Format Printer";
const char* const kStock = "Silk 170gsm B2 (500x707mm)";
constexpr int kStockRow = 5;
constexpr int kOffsetRow = 1;
const char* const kPressWarning = "Please select a Press/printer from the Drop Down List.";
// A cost that no row works out, so that a cell still holding it was not priced again.
const char* const kUnpriced = "123.45";

// A new quote item in the guided editor on the offset press, with flyers on the silk stock at
// 5000 an hour. Boxes with only an OK button are answered and recorded.
class GuidedChoicesTest : public guided_test::GuidedTest {
protected:
    GuidedChoicesTest() {
        openNew(true);
        // As the editor's showing leaves it: titled for its slot, shown, Quote 1 costed automatically.
        Form48->setCaption(jobs::SlotTitle(1));
        Form1->GuidedEditorShown = true;
        Form48->RadioButton1->setChecked(true);
        host->setAutoOk(true);
        both("ComboBox41", kOffset);
        both("ComboBox1", "Flyers");
        both("ComboBox2", kStock);
        both("Edit158", "5000");
        // A column whose quantity is "0" is zeroed whole, whichever row is priced.
        for (const char* quantity : {"ComboBox40", "ComboBox42", "ComboBox43", "ComboBox21"}) both(quantity, "1000");
        before_ = host->boxes().size();
    }

    static void both(const std::string& name, const std::string& text) { Form48->setBoth(name, text); }
    static std::string guided(const std::string& name) { return control(Form48, name).Text(); }
    static std::string run(const std::string& name) { return Form2->field(name)->Text(); }
    static forms::TControl& control(forms::TForm* form, const std::string& name) {
        return *dynamic_cast<forms::TControl*>(form->FindComponent(name));
    }
    // The field's text, the same in both editors.
    static std::string inBoth(const std::string& name) {
        const std::string text = guided(name);
        EXPECT_EQ(run(name), text) << name;
        return text;
    }

    // Every cost cell of the Run Details window's first column set to a cost no row works out.
    static void markUnpriced() {
        for (const std::string_view key : costing::CostCells::kRowKeys)
            if (forms::TEdit* cell = Form2->costCell('e', key)) cell->setText(kUnpriced);
    }
    static std::vector<std::string> unpricedRows() {
        std::vector<std::string> keys;
        for (const char* key : {"1",  "2",  "3",   "4",   "5",   "6",   "7",   "8",   "9",   "10",  "11",
                                "12", "13", "13b", "13c", "13d", "13e", "13g", "13h", "13i", "13j", "15"})
            if (Form2->costCell('e', key)->Text() == kUnpriced) keys.push_back(key);
        return keys;
    }

    std::vector<std::string> boxTexts() const {
        std::vector<std::string> texts;
        for (std::size_t i = before_; i < host->boxes().size(); ++i) texts.push_back(host->boxes()[i].request.text);
        return texts;
    }
    forms::TMsgDlgType lastKind() const { return host->boxes().back().request.kind; }

private:
    std::size_t before_ = 0;
};

// A description typed while the press box holds a press the list does not have is refused at
// the press: nothing is laid out, copied or priced.
TEST_F(GuidedChoicesTest, DescriptionWithAPressNotInTheListOnlyWarns) {
    Form48->ComboBox41->setText("Offset Press");
    Form48->ComboBox28->setVisible(false);
    markUnpriced();
    Form2->ItemChanged = false;
    Form48->ComboBox1->userSetText("Envelopes");
    EXPECT_EQ(boxTexts(), std::vector<std::string>{kPressWarning});
    EXPECT_EQ(lastKind(), forms::TMsgDlgType::mtWarning);
    EXPECT_EQ(Form48->ActiveControl(), Form48->ComboBox41);
    EXPECT_FALSE(Form2->ItemChanged);
    EXPECT_EQ(run("ComboBox1"), "Flyers");
    EXPECT_FALSE(Form48->ComboBox28->Visible());
    EXPECT_EQ(unpricedRows().size(), 22u);
}

// The same press text refused by the press handler: only the warning, no type read at any row.
TEST_F(GuidedChoicesTest, PressNotInTheListOnlyWarns) {
    markUnpriced();
    Form48->ComboBox41->userSetText("Offset");
    EXPECT_EQ(boxTexts(), std::vector<std::string>{kPressWarning});
    EXPECT_EQ(Form48->ActiveControl(), Form48->ComboBox41);
    EXPECT_EQ(run("ComboBox41"), kOffset);
    EXPECT_EQ(unpricedRows().size(), 22u);
}

// A book is folded once from the settings' finished size, printed on two sides with a second
// side of at least one colour, and 4 out until the number out finds better.
TEST_F(GuidedChoicesTest, BookletFoldsTheFinishedSizeAndPrintsBothSides) {
    struct Case {
        const char* measurement;
        const char* finished;
        const char* folded;
    };
    const Case cases[] = {
        {"Metric", "A4 (210x297mm)", "210.0x148.5mm"},
        {"Metric", "Wide (300x200mm)", "150.0x200.0mm"},
        {"Metric", "Square (150x150mm)", "75.0x150.0mm"},
        {"Imperial", "A4 (210x297mm)", "8.3x5.8\""},
    };
    // No printed-sheet size, so that the number out finds no layout of its own.
    both("ComboBox22", "");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.finished);
        Form4->ComboBox32->setText(c.measurement);
        Form4->ComboBox28->setText(c.finished);
        Form48->spacb->setText("0");
        both("ComboBox5", "Single Sided");
        both("ComboBox49", "16");
        Form48->ComboBox1->setText("Flyers");
        Form48->ComboBox1->userSetText("Booklet");
        EXPECT_EQ(inBoth("ComboBox48"), c.folded);
        EXPECT_EQ(Form48->spacb->Text(), "1");
        EXPECT_EQ(inBoth("ComboBox5"), "Double Sided");
        EXPECT_EQ(inBoth("ComboBox49"), "4");
        EXPECT_EQ(run("ComboBox1"), "Booklet");
    }
    EXPECT_TRUE(Form2->ItemChanged);
    // Side 2 keeps colours it already has; "Books (Without Cover)" is not laid out as a book.
    Form48->spacb->setText("3");
    Form48->ComboBox1->userSetText("Magazine");
    EXPECT_EQ(Form48->spacb->Text(), "3");
    both("ComboBox48", "90x50mm");
    Form48->ComboBox1->userSetText("Books (Without Cover)");
    EXPECT_EQ(inBoth("ComboBox48"), "90x50mm");
    EXPECT_EQ(boxTexts(), std::vector<std::string>{});
}

TEST_F(GuidedChoicesTest, BusinessCardsTakeTheSettingsCardSize) {
    Form4->Edit44->setText("Business Card (85x55mm)");
    Form48->ComboBox1->userSetText("Business Cards");
    EXPECT_EQ(inBoth("ComboBox48"), "Business Card (85x55mm)");
}

// An envelope has its envelope stock and no sheet sizes; the impressions box and the notes move
// up under it, and the finishing keeps collating and perforation only.
TEST_F(GuidedChoicesTest, EnvelopesGetTheEnvelopeLayout) {
    Form48->ComboBox1->userSetText("Envelopes");
    EXPECT_TRUE(Form48->ComboBox28->Visible());
    EXPECT_TRUE(Form48->Label119->Visible());
    for (forms::TControl* sheetOnly : std::vector<forms::TControl*>{
             Form48->ComboBox2, Form48->Button21, Form48->Button22, Form48->Label144, Form48->ComboBox48,
             Form48->ComboBox49, Form48->GroupBox5, Form48->ComboBox26, Form48->ComboBox58, Form48->Button18})
        EXPECT_FALSE(sheetOnly->Visible()) << sheetOnly->Name();
    EXPECT_TRUE(Form48->ComboBox30->Visible());
    EXPECT_TRUE(Form48->ComboBox14->Visible());
    EXPECT_LT(Form48->ComboBox30->Top(), Form48->ComboBox14->Top());
    EXPECT_LT(Form48->ComboBox14->Top(), 156);
    EXPECT_EQ(Form48->Edit158->Top(), 148);
    EXPECT_EQ(Form48->Label143->Top(), 150);
    EXPECT_EQ(Form48->memo5->Top(), 180);
    EXPECT_EQ(Form48->Label164->Top(), 182);

    Form48->Edit158->setVisible(false);
    Form48->ComboBox1->userSetText("Fancy Envelopes");
    EXPECT_EQ(Form48->memo5->Top(), 156);
    EXPECT_EQ(Form48->Label166->Top(), 198);

    // Back to sheets: everything shows again where it stood under the stock rows.
    Form48->ComboBox1->userSetText("Flyers");
    EXPECT_FALSE(Form48->ComboBox28->Visible());
    EXPECT_TRUE(Form48->ComboBox2->Visible());
    EXPECT_TRUE(Form48->Button18->Visible());
    EXPECT_TRUE(Form48->ComboBox26->Visible());
    EXPECT_EQ(Form48->ComboBox30->Top(), 156);
    EXPECT_EQ(Form48->memo5->Top() - Form48->Edit158->Top(), 423 - 338);
    EXPECT_LT(Form48->Label197->Top(), Form48->Edit158->Top());
}

// A docket book is a pad: finishing on, leaves from the settings, stapled where the settings
// have staples, on duplicate paper. Another product clears the paper type.
TEST_F(GuidedChoicesTest, DocketBooksArePaddedOnDuplicatePaper) {
    Form4->ComboBox23->setText("50");
    Form48->memo4->setEnabled(true);
    Form48->ComboBox1->userSetText("Docket Books");
    EXPECT_EQ(Form48->spad->Text(), "Yes");
    EXPECT_EQ(run("ComboBox25"), "50");
    EXPECT_EQ(inBoth("ComboBox58"), "Padding");
    EXPECT_EQ(inBoth("ComboBox7"), "Duplicate CB and CF");
    EXPECT_TRUE(Form48->ComboBox58->Enabled());
    EXPECT_TRUE(Form48->ComboBox30->Enabled());
    EXPECT_FALSE(Form48->Edit12->Enabled());
    EXPECT_FALSE(Form48->memo4->Enabled());

    Form2->ComboBox58->Items().Add("Staple Stitched");
    Form48->ComboBox1->userSetText("Invoice Books");
    EXPECT_EQ(inBoth("ComboBox58"), "Staple Stitched");

    Form48->ComboBox1->userSetText("Flyers");
    EXPECT_EQ(inBoth("ComboBox7"), "");
}

// A printer uses no plates, wash ups or press inks.
TEST_F(GuidedChoicesTest, DigitalPrinterClearsThePressValues) {
    for (const char* count : {"ComboBox35", "ComboBox47", "ComboBox44", "ComboBox45"}) both(count, "2");
    const std::vector<std::string> names = {"combobox4",  "Combobox16", "Combobox17", "Combobox18", "Edit76", "Edit77",
                                            "Combobox36", "Combobox37", "Combobox38", "Combobox39", "Edit78", "Edit79"};
    for (const std::string& name : names) both(name, "Process Cyan");
    for (int row = 1; row <= 12; ++row)
        for (int column = 1; column <= 5; ++column) {
            Form48->inkCell(row, column)->setText("9.99");
            Form2->inkCell(row, column)->setText("9.99");
        }
    Form48->ComboBox41->userSetText(kDigital);
    EXPECT_EQ(run("ComboBox41"), kDigital);
    for (const char* count : {"ComboBox35", "ComboBox47", "ComboBox44", "ComboBox45"})
        EXPECT_EQ(inBoth(count), "0") << count;
    for (const std::string& name : names) EXPECT_EQ(inBoth(name), "N.A.") << name;
    for (int row = 1; row <= 12; ++row) {
        for (int column = 1; column <= 4; ++column) {
            EXPECT_EQ(Form48->inkCell(row, column)->Text(), "0.00") << row << "_" << column;
            EXPECT_EQ(Form2->inkCell(row, column)->Text(), "0.00") << row << "_" << column;
        }
        EXPECT_EQ(Form2->inkCell(row, 5)->Text(), "9.99");
    }
    EXPECT_FALSE(Form48->Edit158->Visible());
    EXPECT_FALSE(Form48->Label143->Visible());
    EXPECT_TRUE(Form2->ItemChanged);

    // The wide-format printer's modes are its own, not those of the press chosen before it.
    Form48->ComboBox71->Items().Clear();
    Form48->ComboBox41->userSetText(kWide);
    EXPECT_EQ(Form48->ComboBox71->Items().items(), std::vector<std::string>{"Gloss"});

    // Back on the press the impressions are asked again.
    Form48->ComboBox41->userSetText(kOffset);
    EXPECT_TRUE(Form48->Edit158->Visible());
    EXPECT_TRUE(Form48->Label143->Visible());
}

// An item that comes to a mechanical press with no impressions above 0 (a printer's, an empty
// text) gets the lower of the press's and the stock's speeds, in both editors, and its press time
// is priced; impressions the user set stay.
TEST_F(GuidedChoicesTest, AMechanicalPressChosenGivesTheItemImpressionsAndPressTime) {
    const struct {
        const char* before;
        const char* after;
    } cases[] = {{"0", "6000"}, {"", "6000"}, {"abc", "6000"}, {"-5", "6000"}, {"4500", "4500"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        Form48->ComboBox41->userSetText(kDigital);
        both("Edit158", c.before);
        // The printer took the press's inks; one colour is printed on the press.
        both("Combobox4", "Black");
        Form48->ComboBox41->userSetText(kOffset);
        EXPECT_EQ(inBoth("Edit158"), c.after);
        EXPECT_NE(Form2->field("Edit_e6")->Text(), "0.00");
    }
    // The Run Details window does the same; the press's ink costs are kept.
    host->answer(forms::mrNo);
    Form2->ComboBox41->userSetText(kDigital);
    Form2->Edit158->setText("0");
    Form2->ComboBox41->userSetText(kOffset);
    EXPECT_EQ(run("Edit158"), "6000");
}

TEST_F(GuidedChoicesTest, StandingPlateDateFollowsThePlateWhenThePressIsChosen) {
    Form48->ComboBox31->Items().Add("Standing Plate");
    Form48->ComboBox31->setText("Standing Plate");
    Form48->ComboBox41->setText("");
    Form48->ComboBox41->userSetText(kOffset);
    EXPECT_TRUE(Form48->Edit3->Enabled());
    EXPECT_EQ(Form48->Label38->Caption(), "Standing Plate Date*:");
    EXPECT_EQ(Form48->Label38->Font().Color, forms::clRed);
}

// The stock's limit only advises: Yes lowers the impressions, No keeps them. A limit that is no
// number, impressions that are no number and a printer ask nothing.
TEST_F(GuidedChoicesTest, StockFasterThanItsLimitAsksToReduceTheImpressions) {
    const std::string question =
        std::string("The impressions set for this job of 10000p/h are greater than the setting for the ") + kStock +
        " stock of 8000p/h. Do you want to reduce the impressions per hour to 8000?";
    struct Case {
        const char* press;
        const char* limit;
        const char* impressions;
        int answer;  // 0: nothing asked
        const char* after;
    };
    const Case cases[] = {
        {kOffset, "8000", "10000", forms::mrYes, "8000"},
        {kOffset, "8000", "10000", forms::mrNo, "10000"},
        {kOffset, "12000", "10000", 0, "10000"},
        {kDigital, "8000", "10000", 0, "10000"},
        {kOffset, "", "10000", 0, "10000"},
        {kOffset, "fast", "10000", 0, "10000"},
        {kOffset, "8000", "fast", 0, "fast"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.press) + " " + c.limit + " " + c.impressions);
        const std::size_t before = host->boxes().size();
        Form4->ListBox1d->Items().setStrings(kStockRow, c.limit);
        both("ComboBox41", c.press);
        both("Edit158", c.impressions);
        Form48->ComboBox41->SetFocus();
        if (c.answer != 0) host->answer(c.answer);
        Form48->ComboBox2->setText("");
        Form48->ComboBox2->userSetText(kStock);
        ASSERT_EQ(host->boxes().size(), before + (c.answer != 0 ? 1 : 0));
        if (c.answer != 0) {
            EXPECT_EQ(host->boxes().back().request.text, question);
        }
        EXPECT_EQ(inBoth("Edit158"), c.after);
        EXPECT_EQ(Form48->ActiveControl() == Form48->Edit158, c.answer == forms::mrYes);
    }
    Form48->ComboBox2->userSetText("Silk");
    EXPECT_EQ(host->boxes().back().request.text, "Invalid Input for Stock");
    EXPECT_EQ(run("ComboBox2"), kStock);
}

// The lower of the two limits limits the job, compared as numbers ("9000" is below "12000").
TEST_F(GuidedChoicesTest, ImpressionsAreAdvisedAgainstTheLowerLimit) {
    const std::string head = "The impressions set for this job of 10000p/h are greater than the setting for the ";
    struct Case {
        const char* pressLimit;
        const char* stockLimit;
        std::string advice;  // empty: none
    };
    const Case cases[] = {
        {"9000", "12000", head + kOffset + " press of 9000p/h. You may want to change this value."},
        {"12000", "9000", head + kStock + " stock of 9000p/h. You may want to change this value."},
        {"9000", "9000", head + kStock + " stock of 9000p/h. You may want to change this value."},
        {"", "9000", head + kStock + " stock of 9000p/h. You may want to change this value."},
        {"9000", "none", head + kOffset + " press of 9000p/h. You may want to change this value."},
        {"12000", "11000", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pressLimit) + " " + c.stockLimit);
        Form4->ListBox6a->Items().setStrings(kOffsetRow, c.pressLimit);
        Form4->ListBox1d->Items().setStrings(kStockRow, c.stockLimit);
        Form48->ComboBox41->SetFocus();
        const std::size_t before = host->boxes().size();
        Form48->Edit158->userSetText("10000");
        EXPECT_EQ(run("Edit158"), "10000");
        if (c.advice.empty()) {
            EXPECT_EQ(host->boxes().size(), before);
            continue;
        }
        ASSERT_EQ(host->boxes().size(), before + 1);
        EXPECT_EQ(host->boxes().back().request.text, c.advice);
        EXPECT_EQ(lastKind(), forms::TMsgDlgType::mtInformation);
        EXPECT_EQ(Form48->ActiveControl(), Form48->Edit158);
        both("Edit158", "5000");
    }
    // Impressions that are no number are refused; the twin keeps its value.
    both("Edit158", "5000");
    Form2->ItemChanged = false;
    Form48->Edit158->userSetText("10,000");
    EXPECT_EQ(host->boxes().back().request.text, "Invalid Input for Impressions per Hour");
    EXPECT_EQ(run("Edit158"), "5000");
    EXPECT_TRUE(Form2->ItemChanged);
}

// A standing plate exists already: its plates count as existing, it needs no film, and its date
// is asked for. The printing method moves the count between new and existing plates unpriced.
TEST_F(GuidedChoicesTest, PlatesFollowThePlateKindAndThePrintingMethod) {
    for (const char* plate : {"New Plate", "Standing Plate"}) {
        Form48->ComboBox31->Items().Add(plate);
        Form2->ComboBox31->Items().Add(plate);
    }
    Form48->ComboBox3->Items().Add("No Film - Standing Plate");
    Form48->spaca->setText("4");
    Form48->spacb->setText("2");
    both("ComboBox29", "Sheetwork");
    // The counts are set without their routine, which closes the printing method whenever the
    // two sides differ; it stays open here so that its own handler can be chosen.
    Form48->ComboBox29->setEnabled(true);
    Form48->ComboBox31->userSetText("Standing Plate");
    EXPECT_EQ(inBoth("ComboBox47"), "6");
    EXPECT_EQ(inBoth("ComboBox35"), "0");
    EXPECT_EQ(inBoth("ComboBox3"), "No Film - Standing Plate");
    EXPECT_EQ(run("ComboBox31"), "Standing Plate");
    EXPECT_FALSE(Form48->ComboBox3->Enabled());
    EXPECT_TRUE(Form48->Edit3->Enabled());
    EXPECT_EQ(Form48->Label38->Caption(), "Standing Plate Date*:");
    EXPECT_EQ(Form48->Label38->Font().Color, forms::clRed);

    markUnpriced();
    Form48->ComboBox29->userSetText("Work and Turn");
    EXPECT_EQ(inBoth("ComboBox47"), "4");
    EXPECT_EQ(inBoth("ComboBox35"), "0");
    EXPECT_EQ(run("ComboBox29"), "Work and Turn");
    EXPECT_EQ(unpricedRows().size(), 22u);

    Form48->ComboBox31->userSetText("New Plate");
    EXPECT_EQ(inBoth("ComboBox35"), "4");
    EXPECT_EQ(inBoth("ComboBox47"), "0");
    EXPECT_TRUE(Form48->ComboBox3->Enabled());
    EXPECT_FALSE(Form48->Edit3->Enabled());
    EXPECT_EQ(Form48->Label38->Caption(), "Standing Plate Date:");
    EXPECT_EQ(Form48->Label38->Font().Color, forms::clWindowText);
    EXPECT_EQ(unpricedRows(),
              (std::vector<std::string>{"1",  "3",   "4",   "5",   "6",   "7",   "8",   "9",   "10",  "11", "12",
                                        "13", "13b", "13c", "13d", "13e", "13g", "13h", "13i", "13j", "15"}));
    EXPECT_EQ(boxTexts(), std::vector<std::string>{});

    Form48->ComboBox31->userSetText("Plate");
    Form48->ComboBox29->userSetText("Work");
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{"Invalid Input for Plate", "Invalid Input for Printing Method"}));
    EXPECT_EQ(run("ComboBox29"), "Work and Turn");
}

// One original needs no "(per original)" notes; every row is priced again for a new count.
TEST_F(GuidedChoicesTest, OriginalsShowThePerOriginalNotesAndRepriceEveryRow) {
    const std::vector<forms::TLabel*> notes = {Form48->Label177, Form48->Label178, Form48->Label180, Form48->Label181,
                                               Form48->Label182, Form2->Label174,  Form2->Label175,  Form2->Label176,
                                               Form2->Label177,  Form2->Label178};
    for (const char* count : {"1", "2", "1"}) {
        Form48->ComboBox64->setText(count);
        Form48->ComboBox64->SetFocus();
        Form48->ComboBox1->SetFocus();
        for (forms::TLabel* note : notes) EXPECT_EQ(note->Visible(), std::string(count) == "2") << note->Name();
    }
    markUnpriced();
    Form48->ComboBox64->setText("3");
    Form48->ComboBox64->SetFocus();
    Form48->ComboBox1->SetFocus();
    EXPECT_EQ(run("ComboBox64"), "3");
    EXPECT_EQ(unpricedRows(), std::vector<std::string>{});
    EXPECT_EQ(Form48->Label250->Caption(), "No. of Originals: 3");
    EXPECT_EQ(Form48->Label163->Caption(), "No. of Originals: 3");

    Form2->ItemChanged = false;
    Form48->ComboBox64->setText("1.5");
    Form48->ComboBox64->SetFocus();
    Form48->ComboBox1->SetFocus();
    EXPECT_EQ(host->boxes().back().request.text, "Invalid Input for No. of Originals");
    EXPECT_EQ(Form48->ActiveControl(), Form48->ComboBox64);
    EXPECT_EQ(run("ComboBox64"), "3");
    EXPECT_TRUE(Form2->ItemChanged);
}

TEST_F(GuidedChoicesTest, LeavingThePressWithoutASelectionIsAnError) {
    Form48->ComboBox41->setText("Offset");
    Form48->ComboBox41->SetFocus();
    Form48->ComboBox1->SetFocus();
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"Please select a Press/printer from the Drop Down List ."});
    EXPECT_EQ(lastKind(), forms::TMsgDlgType::mtError);
    EXPECT_EQ(run("ComboBox41"), kOffset);

    Form48->ComboBox41->setText(kWide);
    Form48->ComboBox41->SetFocus();
    Form48->ComboBox1->SetFocus();
    EXPECT_EQ(run("ComboBox41"), kWide);
    EXPECT_EQ(Form2->ComboBox71->Items().items(), std::vector<std::string>{"Gloss"});
}

// The smaller choices: each failure has its own text, and only the plate counts mark the item
// changed before their test.
TEST_F(GuidedChoicesTest, SmallChoicesRefuseWhatTheirListsDoNotHold) {
    struct Case {
        const char* field;
        const char* message;
        bool changedOnFailure;
    };
    const Case cases[] = {
        {"ComboBox28", "Invalid Input for Envelope Stock", false},
        {"ComboBox56", "Invalid Input for Color option", false},
        {"ComboBox5", "Invalid Input for No. of Sides", false},
        {"ComboBox3", "Invalid Input for Film", false},
        {"ComboBox52", "Invalid Input for Plate Size", false},
        {"ComboBox35", "Invalid Input for no. of New Plates", true},
        {"ComboBox47", "Invalid Input for no. of Existing Plates", true},
        {"ComboBox23", "Invalid Input for Split Run", false},
        {"ComboBox31a", "Invalid Input for New/Reprint", false},
        {"ComboBox31b", "Invalid Input for New/Reprint", false},
        {"ComboBox71", "Invalid Input for Wide Format Printing Mode", false},
        {"ComboBox7", "Invalid Input for Type of Paper", false},
        {"ComboBox60", "Invalid Input for CBF Stock", false},
        {"ComboBox62", "Invalid Input for CF Stock", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        auto& field = dynamic_cast<forms::TComboBox&>(control(Form48, c.field));
        field.setEnabled(true);
        const std::string runBefore = c.field == std::string("ComboBox31b") ? "" : run(c.field);
        Form2->ItemChanged = false;
        field.userSetText("1.5 Nonesuch");
        EXPECT_EQ(host->boxes().back().request.text, c.message);
        EXPECT_EQ(Form2->ItemChanged, c.changedOnFailure);
        if (c.field != std::string("ComboBox31b")) {
            EXPECT_EQ(run(c.field), runBefore);
        }
    }
}

TEST_F(GuidedChoicesTest, NewOrReprintIsWrittenIntoThePlateOfBothEditors) {
    for (forms::TComboBox* choice : {Form48->ComboBox31a, Form48->ComboBox31b}) {
        SCOPED_TRACE(choice->Name());
        Form2->ComboBox31a->setText("New Job");
        choice->Items().Assign(std::vector<std::string>{"New Job", "Reprint"});
        both("ComboBox31", "New Plate");
        choice->userSetText("Reprint");
        EXPECT_EQ(inBoth("ComboBox31"), "Reprint");
        EXPECT_EQ(Form2->ComboBox31a->Text(), "New Job");
    }
}

// A valid choice goes to the twin and re-prices its rows; the plate counts price film, plates,
// press setup and wash up.
TEST_F(GuidedChoicesTest, PlateCountsRepriceTheirRows) {
    markUnpriced();
    Form48->ComboBox35->userSetText("3");
    EXPECT_EQ(run("ComboBox35"), "3");
    EXPECT_EQ(unpricedRows().size(), 18u);
    for (const char* key : {"1", "2", "3", "4"}) EXPECT_NE(Form2->costCell('e', key)->Text(), kUnpriced) << key;
}

TEST_F(GuidedChoicesTest, CoverageMovesTheBarAndBothTwins) {
    Form48->SpinEdit1->setValue(35);
    EXPECT_EQ(Form48->ScrollBar1->Position(), 35);
    EXPECT_EQ(Form2->SpinEdit1->Value(), 35);
    EXPECT_EQ(Form2->ScrollBar1->Position(), 35);
    Form48->ScrollBar1->setPosition(60);
    EXPECT_EQ(Form48->SpinEdit1->Value(), 60);
    EXPECT_EQ(Form2->SpinEdit1->Value(), 60);
}

// The paper type opens the CBF colour only for three parts.
TEST_F(GuidedChoicesTest, PaperTypeOpensTheCbfColourForThreeParts) {
    Form48->ComboBox7->Items().Assign(std::vector<std::string>{"Duplicate CB and CF", "Triplicate CB, CBF and CF"});
    Form48->ComboBox7->userSetText("Triplicate CB, CBF and CF");
    EXPECT_EQ(run("ComboBox7"), "Triplicate CB, CBF and CF");
    EXPECT_TRUE(Form48->ComboBox33->Enabled());
    EXPECT_TRUE(Form48->Label40->Enabled());
    Form48->ComboBox7->userSetText("Duplicate CB and CF");
    EXPECT_FALSE(Form48->ComboBox33->Enabled());
    EXPECT_FALSE(Form48->Label40->Enabled());
}

}  // namespace

namespace {

// Under manual costing the note follows the re-pricing, only while this window is the active form.
TEST_F(GuidedChoicesTest, ManualCostingNoteOnlyWhileTheEditorIsActive) {
    const std::string note =
        "Please note the costs for this quote have not been updated as these are set to manual costing, and changes "
        "are not automatically carried through";
    Form48->RadioButton2->setChecked(true);
    Form48->ComboBox1->userSetText("Posters");
    EXPECT_EQ(boxTexts(), std::vector<std::string>{note});
    // The Run Details window's own ink-name handler gives the note while that window is active;
    // its ink names already read as a printer leaves them, so that only this window's handlers
    // could show one here.
    for (const char* ink : {"combobox4", "Combobox16", "Combobox17", "Combobox18", "Edit76", "Edit77", "Combobox36",
                            "Combobox37", "Combobox38", "Combobox39", "Edit78", "Edit79"})
        both(ink, "N.A.");
    forms::Screen->setActiveForm(Form2);
    Form48->ComboBox1->userSetText("Letterheads");
    Form48->ComboBox41->userSetText(kDigital);
    EXPECT_EQ(boxTexts(), std::vector<std::string>{note});
    EXPECT_EQ(run("ComboBox1"), "Letterheads");
}

// Leaving the description hands it on and lays out the Run Details window's stock page for it.
TEST_F(GuidedChoicesTest, LeavingTheDescriptionLaysOutTheStockPage) {
    Form48->ComboBox1->setText("Envelopes");
    Form48->ComboBox1->SetFocus();
    Form48->ComboBox41->SetFocus();
    EXPECT_EQ(run("ComboBox1"), "Envelopes");
    EXPECT_TRUE(Form2->ComboBox28->Enabled());
    EXPECT_FALSE(Form2->ComboBox2->Enabled());
}

}  // namespace
