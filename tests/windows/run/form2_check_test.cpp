/*
 * Presses OK in the Run Details window and checks what happens to valid, bad and outdated entries:
 * which messages show, which tab page and control the window ends on, and whether it closes. A
 * test loads an item, changes controls by name, calls pressOk and compares the boxes that appeared
 * since. The derived fixture raises the impressions per hour above the maxima of the press and the
 * stock to reach the questions about them. Changes belong after the load, which fills the
 * controls, and boxes are read before the next press or load, as both move the starting mark.
 */
#include "forms/application.h"
#include "forms/com_controls.h"
#include "forms/std_controls.h"
#include "jobs/item_load.h"
#include "jobs/item_slot.h"
#include "jobs/jobs_fixture.h"
#include "windows/main/form1.h"
#include "windows/run/form2.h"
#include "windows/settings/form4.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

// Both names are matched against the presses in the settings; kOffset also serves to find the row
// of that press in their lists.
const char* const kOffset = "Offset Press SRA2 (4 Colour)";
const char* const kWide = "Wide Format Printer";

// The note for a choice that the settings do not hold, be it a press, stock, roll or printing
// mode. Tests compare it whole, so quotes and spacing count.
std::string removedNote(const std::string& choice) {
    return "Please note the '" + choice +
           "' has been removed from the settings. Please add this if the costing is to be included and this is a "
           "genuine selection.";
}

// A new sheet with Quote 1 loaded into the Run Details window as a new item: flyers on the
// mechanical offset press, valid as loaded. OK is pressed as the user presses it.
class CheckTest : public jobs_test::JobsTest {
protected:
    // The new sheet comes first, as the item is loaded from it. Auto OK lets plain message boxes
    // answer themselves; tests that meet questions queue their own answers.
    CheckTest() {
        Form1->datedropdown();
        Form1->newjob();
        load(1);
        host->setAutoOk(true);
    }

    // 3000 impressions an hour stay below the 8000 of the offset press, so no question disturbs
    // tests about other fields. The value is set after loadSlot, which would otherwise write over
    // it, and the mark moves last to leave out boxes shown by the loading.
    void load(int slot) {
        jobs::loadSlot(slot);
        Form2->Edit158->setText("3000");
        before_ = host->boxes().size();
    }

    // The cast to a reference throws std::bad_cast for a field that is no TWinControl, so a
    // control of the wrong kind in a table fails there.
    static forms::TWinControl& control(const std::string& name) {
        return dynamic_cast<forms::TWinControl&>(*Form2->field(name));
    }
    static void set(const std::string& name, const std::string& text) { control(name).setText(text); }
    // While set writes a text whether it is listed or not, offer first adds it to the list, so
    // that the choice counts as a known one. The exact search keeps a second copy out.
    static void offer(const std::string& name, const std::string& item) {
        auto& combo = dynamic_cast<forms::TComboBox&>(control(name));
        if (combo.Items().IndexOfExact(item) < 0) combo.Items().Add(item);
        combo.setText(item);
    }

    // ModalResult is cleared because an earlier press may have left mrOk there, and a failed check
    // would then look like a pass. The return value is mrNone when the window stays open.
    int pressOk() {
        before_ = host->boxes().size();
        Form2->setModalResult(forms::mrNone);
        Form2->Button1->userClick();
        return Form2->ModalResult();
    }
    // Returns just the texts of boxes shown since the last load or press, in the order they
    // appeared.
    std::vector<std::string> boxes() const {
        std::vector<std::string> texts;
        for (std::size_t i = before_; i < host->boxes().size(); ++i) texts.push_back(host->boxes()[i].request.text);
        return texts;
    }
    static std::string page() { return Form2->PageControl1->ActivePage()->Name(); }
    // An empty name means that no control has the focus.
    static std::string focused() { return Form2->ActiveControl() ? Form2->ActiveControl()->Name() : ""; }

    // The temporary stream closes at the end of the statement, so the file is complete before the
    // next press.
    void addDigitalMarker() { std::ofstream(configFolder() + "/sys-dll2689.dat").put('\n'); }

    std::size_t before_ = 0;
};

// Slot 1 holds a quote and slot 7 a job item. If either fails here, the other tests start from an
// item that is already bad, so look at this one first.
TEST_F(CheckTest, AValidItemClosesWithOkAfterItIsRePriced) {
    EXPECT_EQ(pressOk(), forms::mrOk);
    EXPECT_TRUE(boxes().empty());
    // A job item as well.
    load(7);
    EXPECT_EQ(pressOk(), forms::mrOk);
    EXPECT_TRUE(boxes().empty());
}

// Each row of the check with one control made bad: its message, page and focus; the window stays.
struct BadField {
    // Names the control that gets the bad text, and that must have the focus after the press.
    const char* control;
    const char* text;
    const char* message;
    const char* page;
    // Runs before the bad text is set and makes the choice that brings the rule into play, such as
    // "Yes" for numbering. By default it does nothing.
    std::function<void()> setup = [] {};
};

TEST_F(CheckTest, EachBadFieldIsNamedOnItsPageWithTheFocusOnIt) {
    // Some rules show up by comparing rows. "Silk" in ComboBox2 is reported as Stock, but as CB
    // Stock once the description is "NCR". Edit14 has one message for an empty text and another
    // for "abc". The placeholder is caught in several spellings, with and without dots or
    // capitals. 3000000000 is a whole number but lies above 2147483647, the largest signed 32-bit
    // value. The message for Edit37 is built with the company chosen in ComboBox54.
    const std::vector<BadField> cases = {
        {"ComboBox1", "", "Invalid Input for Description", "TabSheet7"},
        {"ComboBox5", "Three", "Invalid Input for No. of Sides", "TabSheet7"},
        {"ComboBox52", "zzz", "Invalid Input for Plate Size", "TabSheet7"},
        {"ComboBox2", "Silk", "Invalid Input for Stock", "TabSheet2"},
        {"ComboBox2", "Silk", "Invalid Input for CB Stock", "TabSheet2", [] { set("ComboBox1", "NCR"); }},
        {"ComboBox28", "zzz", "Invalid Input for Envelope Stock", "TabSheet2",
         [] { Form2->ComboBox28->setEnabled(true); }},
        {"ComboBox22", "210 x297mm", "Invalid Input for Size of Sheet/Media through Press/Digital Printer",
         "TabSheet2"},
        {"ComboBox48", "21x29.7cm", "Invalid Input for Final Product Size", "TabSheet2"},
        {"ComboBox7", "zzz", "Invalid Input for Type of Paper", "TabSheet2",
         [] { Form2->ComboBox7->setEnabled(true); }},
        {"ComboBox65", "zzz", "Invalid Input for Custom Processes 1", "TabSheet5",
         [] { Form2->ComboBox65->setEnabled(true); }},
        {"ComboBox10", "zzz", "Invalid Input for Company Name 1", "TabSheet4",
         [] { Form2->ComboBox10->setEnabled(true); }},
        {"ComboBox53", "zzz", "Invalid Input for Company name 2", "TabSheet4",
         [] { Form2->ComboBox53->setEnabled(true); }},
        {"ComboBox54", "zzz", "Invalid Input for Company Name 3", "TabSheet4",
         [] { Form2->ComboBox54->setEnabled(true); }},
        {"ComboBox9", "zzz", "Invalid Input for Packaging", "TabSheet8", [] { Form2->ComboBox9->setEnabled(true); }},
        {"Edit19", "", "Invalid Input for Packaging Other", "TabSheet8", [] { offer("ComboBox9", "Other"); }},
        {"ComboBox41", "Please Select...", "Invalid Input for Press", "TabSheet7"},
        {"ComboBox42", "Please Select", "Invalid Input for Run 2", "TabSheet7"},
        {"Edit3", "", "Invalid Input for Standing Plate Date", "TabSheet7",
         [] { offer("ComboBox31", "Standing Plate"); }},
        {"ComboBox32", "Please select", "Invalid Input for CB Color", "TabSheet2"},
        {"Edit4", "", "Invalid Input for Number From", "TabSheet7", [] { offer("ComboBox8", "Yes"); }},
        {"Edit7", "", "Invalid Input for Position of Number", "TabSheet7",
         [] { offer("ComboBox8", "Yes"), set("Edit4", "1"); }},
        {"ComboBox27", "please select", "Invalid Input for Bit Size", "TabSheet4"},
        {"Edit6", "", "Invalid Input for Drill Position", "TabSheet4", [] { offer("ComboBox26", "Yes"); }},
        {"Edit5", "", "Invalid Input for Crease Position", "TabSheet7", [] { offer("ComboBox11", "Yes"); }},
        {"Edit13", "", "Invalid Input for Die Cut Setup Cost", "TabSheet4",
         [] { offer("ComboBox13", "Yes"), set("Edit14", "1"); }},
        {"Edit14", "", "Invalid Input for Cost Per 1000", "TabSheet4",
         [] { offer("ComboBox13", "Yes"), set("Edit13", "1"); }},
        {"Edit14", "abc", "Invalid Input for Die Cut Cost per 1000", "TabSheet4",
         [] { offer("ComboBox13", "Yes"), set("Edit13", "1"); }},
        {"Edit12", "", "Invalid Input for Perforate Position", "TabSheet4", [] { offer("ComboBox14", "Yes"); }},
        {"Edit172", "3mm", "Invalid Input for Right Bleed Margin", "TabSheet2"},
        {"Edit26b", "ten", "Invalid Input for Wastage Percent (Run 2)", "TabSheet7"},
        {"Edit26d", "", "Invalid Input for Wastage Percent (For Job)", "TabSheet7"},
        {"Edit17", "1,5", "Invalid Input for Imposition", "TabSheet1"},
        {"ComboBox43", "1.5", "Invalid Input for Run 3", "TabSheet7"},
        {"ComboBox21", "abc", "Invalid Input for Run", "TabSheet7"},
        {"ComboBox25", "x", "Invalid Input for Leaves per Pad/Item", "TabSheet4"},
        {"ComboBox64", "2.5", "Invalid Input for No. of Originals", "TabSheet7"},
        {"ComboBox35", "1.5", "Invalid Input for New Plates", "TabSheet7"},
        {"ComboBox47", "x", "Invalid Input for Existing Plates", "TabSheet7"},
        {"ComboBox20", "4.5", "Invalid Input for No. of Printed Sheets out of Stock Sheet", "TabSheet2"},
        {"ComboBox49", "x", "Invalid Input for No. out of Printed Sheets", "TabSheet2"},
        {"Edit38", "", "Invalid Input for No. of Hours Cutting/Guillotining (Wide Format Only)", "TabSheet2"},
        {"ComboBox44", "x", "Invalid Input for No. of Light Color Wash ups", "TabSheet7"},
        {"ComboBox45", "3000000000", "Invalid Input for No. of Dark Color Wash ups", "TabSheet7"},
        {"Edit37", "abc", "Invalid Input for Acme Folding Cost", "TabSheet4",
         [] { offer("ComboBox54", "Acme Folding"); }},
    };
    for (const BadField& c : cases) {
        SCOPED_TRACE(std::string(c.control) + " \"" + c.text + "\"");
        // The load replaces the previous row's bad text, which was not stored, so slot 1 still
        // holds the valid item. The setup goes before the bad text, as it may write to other
        // controls and lists.
        load(1);
        c.setup();
        set(c.control, c.text);
        EXPECT_EQ(pressOk(), forms::mrNone);
        // Exactly one message is expected, which also shows that the setup left nothing else
        // wrong.
        EXPECT_EQ(boxes(), std::vector<std::string>{c.message});
        EXPECT_EQ(page(), c.page);
        EXPECT_EQ(focused(), c.control);
    }
}

TEST_F(CheckTest, SizesPassByTheirUnitBracketsAndNumbers) {
    struct Size {
        std::string text;
        bool passes;
    };
    // The escapes are the one-byte signs for a half (BD), a quarter (BC) and three quarters (BE);
    // each ends where it should because no hex digit follows. The unit may be missing, but the x
    // must be lower case with a number on both sides and no blank before it, and an opened bracket
    // must be closed. The name before a bracket counts too: "A4" and "Legal" pass, "Box" does not.
    const std::vector<Size> sizes = {
        {"A4 (210x297mm)", true}, {"210x297mm", true},  {"Legal (8\xBDx14\")", true},
        {"8x10\xBD\"", true},     {"210x297", true},    {"8\xBCx10\xBE\"", true},
        {"210 x297mm", false},    {"21x29.7cm", false}, {"Box (210x297mm)", false},
        {"A4 (210x297mm", false}, {"x210mm", false},    {"210X297mm", false},
        {"8x10\xBD", true},
    };
    for (const Size& s : sizes) {
        SCOPED_TRACE(s.text);
        load(1);
        set("ComboBox22", s.text);
        EXPECT_EQ(pressOk(), s.passes ? forms::mrOk : forms::mrNone);
    }
}

// First failures report only while nothing failed before; the always rows report after them too.
TEST_F(CheckTest, OnlyTheAlwaysRowsReportAfterAFailure) {
    set("ComboBox1", "");
    set("ComboBox22", "Box (210x297mm)");
    // The empty description is the first failure and the sheet size is an always row, so both
    // report. The later report decides where the window ends: TabSheet2 and ComboBox22.
    EXPECT_EQ(pressOk(), forms::mrNone);
    EXPECT_EQ(boxes(),
              (std::vector<std::string>{"Invalid Input for Description",
                                        "Invalid Input for Size of Sheet/Media through Press/Digital Printer"}));
    EXPECT_EQ(page(), "TabSheet2");
    EXPECT_EQ(focused(), "ComboBox22");

    set("Edit171", "3mm");
    set("ComboBox5", "Three");
    set("Edit26", "ten");
    // Nothing was reloaded, so five controls are bad now. The sides and the wastage in Edit26 stay
    // silent because something failed before them, while the left bleed margin reports regardless
    // and, as the last one, takes the focus.
    EXPECT_EQ(pressOk(), forms::mrNone);
    EXPECT_EQ(boxes(), (std::vector<std::string>{"Invalid Input for Description",
                                                 "Invalid Input for Size of Sheet/Media through Press/Digital Printer",
                                                 "Invalid Input for Left Bleed Margin"}));
    EXPECT_EQ(focused(), "Edit171");
}

// The size and removed-setting boxes show while the previous control still has the focus.
TEST_F(CheckTest, SomeBoxesShowBeforeTheFocusMoves) {
    // Notes the focus at the moment a box appears; after the press just its final place could be
    // seen.
    std::vector<std::string> focusAtBox;
    host->onBox = [&](const forms::MessageRequest&) { focusAtBox.push_back(focused()); };
    Form2->ComboBox1->SetFocus();
    set("ComboBox22", "210 x297mm");
    set("ComboBox48", "210 x297mm");
    set("Edit173", "x");
    EXPECT_EQ(pressOk(), forms::mrNone);
    // The box for ComboBox22 still finds the focus on ComboBox1, and the box for ComboBox48 finds
    // it on ComboBox22, where the first failure moved it. For the bleed margin the focus moves
    // first, so its box already sees Edit173.
    EXPECT_EQ(focusAtBox, (std::vector<std::string>{"ComboBox1", "ComboBox22", "Edit173"}));

    focusAtBox.clear();
    load(1);
    set("ComboBox41", kWide);
    // Neither text is in its list, and the wide format press brings both into the check.
    Form2->ComboBox70->setText("Gone Roll");
    Form2->ComboBox71->setText("Matt");
    Form2->Edit1->SetFocus();
    EXPECT_EQ(pressOk(), forms::mrNone);
    EXPECT_EQ(boxes(), (std::vector<std::string>{removedNote("Gone Roll"), removedNote("Matt")}));
    // The first note sees Edit1, where the focus was put, and the second sees ComboBox70; after
    // that the focus goes on to ComboBox71.
    EXPECT_EQ(focusAtBox, (std::vector<std::string>{"Edit1", "ComboBox70"}));
    EXPECT_EQ(page(), "TabSheet7");
    EXPECT_EQ(focused(), "ComboBox71");
}

TEST_F(CheckTest, ARemovedPrintingModeStopsOnlyAWideFormatItem) {
    // On the offset press this unknown mode is passed over; the same text stops the wide format
    // item below.
    Form2->ComboBox71->setText("Matt");
    EXPECT_EQ(pressOk(), forms::mrOk);

    load(1);
    set("ComboBox41", kWide);
    // A roll taken from the list keeps the roll's own note away, so the one for the printing mode
    // stands alone.
    Form2->ComboBox70->setText(Form2->ComboBox70->Items()[0]);
    Form2->ComboBox71->setText("Matt");
    EXPECT_EQ(pressOk(), forms::mrNone);
    EXPECT_EQ(boxes(), std::vector<std::string>{removedNote("Matt")});
    EXPECT_EQ(page(), "TabSheet7");
}

// A job item never asks for the quote quantities, but all four quantities are whole numbers.
TEST_F(CheckTest, QuantitiesByTheKindOfItem) {
    // For a job item the placeholder in ComboBox42 is passed over, so "abc" becomes the first
    // failure and Run 1 is named.
    load(7);
    set("ComboBox42", "Please Select");
    set("ComboBox40", "abc");
    EXPECT_EQ(pressOk(), forms::mrNone);
    EXPECT_EQ(boxes(), std::vector<std::string>{"Invalid Input for Run 1"});

    // For a quote the placeholder is reported first, and the whole-number row for Run 1 then stays
    // silent.
    load(1);
    set("ComboBox42", "Please Select");
    set("ComboBox40", "abc");
    EXPECT_EQ(pressOk(), forms::mrNone);
    EXPECT_EQ(boxes(), std::vector<std::string>{"Invalid Input for Run 2"});
}

// Descriptions are compared whole: "NCR" is a docket product, but "NCR Pads" is not and closes
// with OK in spite of the unknown CBF stock.
TEST_F(CheckTest, TheDocketStockRowsHoldOnlyForDocketProducts) {
    for (const char* description : {"Flyers", "Docket Books", "Invoice Books", "NCR", "NCR Pads"}) {
        SCOPED_TRACE(description);
        load(1);
        set("ComboBox1", description);
        Form2->ComboBox60->setEnabled(true);
        Form2->ComboBox60->setText("Gone CBF");
        // The std::string makes these comparisons of text; two const char pointers would be
        // compared by address.
        const bool docket = std::string(description) == "Docket Books" || std::string(description) == "Invoice Books" ||
                            std::string(description) == "NCR";
        EXPECT_EQ(pressOk(), docket ? forms::mrNone : forms::mrOk);
        if (docket) {
            EXPECT_EQ(boxes(), std::vector<std::string>{"Invalid Input for CBF Stock"});
        }
    }
}

// Numbering set to "Yes" makes the empty numbering fields an error until the marker file exists.
// The second press uses the same window without a reload, so the marker takes effect at the press.
TEST_F(CheckTest, TheDigitalEditionNeedsNoNumberingPosition) {
    offer("ComboBox8", "Yes");
    EXPECT_EQ(pressOk(), forms::mrNone);
    addDigitalMarker();
    EXPECT_EQ(pressOk(), forms::mrOk);
}

// The modal showing as the item openers run it: OK stores the typed quantity into the slot; a
// failed check keeps the window open until the script cancels.
TEST_F(CheckTest, OnlyAPassingCheckLetsTheItemBeStored) {
    host->onModal("Form2", [](forms::TForm&) {
        Form2->ComboBox40->setText("750");
        Form2->Button1->userClick();
    });
    ASSERT_EQ(Form2->ShowModal(), forms::mrOk);
    // The result of the showing decides what the caller runs next: OKroutine after mrOk,
    // Cancelroutine after mrCancel. The slot is read after that.
    Form2->OKroutine();
    EXPECT_EQ(jobs::slotStore().slot(1).text("ComboBox40"), "750");

    load(1);
    host->onModal("Form2", [](forms::TForm&) {
        Form2->ComboBox40->setText("800");
        Form2->Edit20->setText("abc");
        Form2->Button1->userClick();
        // A failed check leaves mrNone and the showing goes on, so the script has to cancel to
        // bring it to an end.
        EXPECT_EQ(Form2->ModalResult(), forms::mrNone);
        Form2->Button2->Click();
    });
    EXPECT_EQ(Form2->ShowModal(), forms::mrCancel);
    Form2->Cancelroutine();
    // The 800 was typed but cancelled, so the slot keeps the 750 stored by the first showing.
    EXPECT_EQ(jobs::slotStore().slot(1).text("ComboBox40"), "750");
    // The message contains the company chosen in ComboBox10, so the expected text takes it from
    // the window as well.
    EXPECT_EQ(newBoxTexts().back(), "Invalid Input for " + Form2->ComboBox10->Text() + " Cost");
}

// A cost cell that the closing re-pricing cannot read (a damaged file under manual costing) is
// reported and the window stays open.
TEST_F(CheckTest, ARePricingThatFailsKeepsTheWindowOpen) {
    // The costing mode is switched in the slot before the load, so that the window opens with
    // manual costing.
    jobs::ItemSlot& slot = jobs::slotStore().slot(1);
    slot.setFlag("RadioButton1", false);
    slot.setFlag("RadioButton2", true);
    load(1);
    Form2->ComboBox40->setText("1000");
    Form2->costCell('e', "5")->setText("abc");
    EXPECT_EQ(pressOk(), forms::mrNone);
    ASSERT_EQ(boxes().size(), 1u);
    // Searches for the part that names the bad text; the rest of the message is left open.
    EXPECT_NE(boxes()[0].find("'abc' is not a valid"), std::string::npos) << boxes()[0];
}

// Starts with 10000 impressions an hour, above the 8000 of the press and the 9000 given to the
// stock, so that one press of OK has two questions to ask.
class ImpressionsTest : public CheckTest {
protected:
    ImpressionsTest() {
        set("Edit158", "10000");
        // ListBox1 and ListBox1d run in parallel: the row of a stock's name in the first is the
        // row of its maximum in the second.
        const int stock = Form4->ListBox1->Items().IndexOf(Form2->ComboBox2->Text());
        Form4->ListBox1d->Items().setStrings(stock, "9000");
    }
    static std::string pressQuestion() {
        return std::string("The impressions set for this job of 10000p/h are greater than the setting for the ") +
               kOffset + " press of 8000p/h. Do you want to reduce the impressions per hour?";
    }
    // Reads the stock's name at the call, so call it while the window still shows the stock that
    // was asked about.
    static std::string stockQuestion() {
        return "The impressions set for this job of 10000p/h are greater than the setting for the " +
               Form2->ComboBox2->Text() + " stock of 9000p/h. Do you want to reduce the impressions per hour?";
    }
};

TEST_F(ImpressionsTest, AboveBothMaximaAsksTwiceAndNoLetsTheItemGo) {
    // Answers are queued in the order of the questions, press first and then stock. Closing the
    // second box without an answer counts like No, and the item passes with its 10000.
    host->answer(forms::mrNo);
    host->answerDismissed();
    EXPECT_EQ(pressOk(), forms::mrOk);
    EXPECT_EQ(boxes(), (std::vector<std::string>{pressQuestion(), stockQuestion()}));
}

TEST_F(ImpressionsTest, YesKeepsTheWindowOpenOnTheImpressions) {
    // Puts the focus elsewhere, so that its move to Edit158 can be seen.
    Form2->ComboBox1->SetFocus();
    // One Yes is enough to keep the window open, and the stock question still follows it.
    host->answer(forms::mrYes);
    host->answer(forms::mrNo);
    EXPECT_EQ(pressOk(), forms::mrNone);
    EXPECT_EQ(boxes(), (std::vector<std::string>{pressQuestion(), stockQuestion()}));
    EXPECT_EQ(page(), "TabSheet7");
    EXPECT_EQ(focused(), "Edit158");
}

TEST_F(ImpressionsTest, AnUnknownPressIsJudgedAsTheFirst) {
    // The first press of the settings is digital: no question.
    set("ComboBox41", "Gone Press");
    // Judged by a digital press, the item does not even get the stock question, though 10000 is
    // above 9000.
    EXPECT_EQ(pressOk(), forms::mrOk);
    EXPECT_TRUE(boxes().empty());
    // The colour-blind match finds the offset press.
    set("ComboBox41", "Offset Press SRA2 (4 Color)");
    // "Color" has found the "Colour" press of the settings, so both maxima apply and two answers
    // are needed.
    host->answer(forms::mrNo);
    host->answer(forms::mrNo);
    EXPECT_EQ(pressOk(), forms::mrOk);
    EXPECT_EQ(boxes().size(), 2u);
}

// What cannot be compared ends the OK press with its message, nothing re-priced.
TEST_F(ImpressionsTest, WhatCannotBeComparedEndsThePress) {
    set("Edit158", "abc");
    set("ComboBox44", "x");
    // ComboBox44 is bad as well, but the impressions message is the sole one shown.
    EXPECT_EQ(pressOk(), forms::mrNone);
    EXPECT_EQ(boxes(), std::vector<std::string>{"Invalid Input for Impressions per Hour"});
    EXPECT_EQ(page(), "TabSheet7");
    EXPECT_EQ(focused(), "Edit158");

    set("Edit158", "10000");
    // ListBox6a holds the press maxima in the row order of the names in ListBox6. With "fast"
    // there, the box shows the message of the failed number conversion.
    Form4->ListBox6a->Items().setStrings(Form4->ListBox6->Items().IndexOf(kOffset), "fast");
    EXPECT_EQ(pressOk(), forms::mrNone);
    EXPECT_EQ(boxes(), std::vector<std::string>{"'fast' is not a valid floating point value."});

    // The damage adds up from press to press and so reveals the order of the steps. "fast" is
    // still in place, yet the missing stock is reported, so the stock's row is looked up before
    // the press maximum is converted.
    Form4->ListBox1d->Items().Clear();
    EXPECT_EQ(pressOk(), forms::mrNone);
    EXPECT_EQ(boxes(), std::vector<std::string>{removedNote(Form2->ComboBox2->Text())});

    // With the stock maxima still empty the note now names the press, so the press is looked up
    // before the stock.
    for (const char* column : {"ListBox6", "ListBox6a", "ListBox6e"})
        dynamic_cast<forms::TListBox*>(Form4->FindComponent(column))->Items().Clear();
    EXPECT_EQ(pressOk(), forms::mrNone);
    EXPECT_EQ(boxes(), std::vector<std::string>{removedNote(kOffset)});
}

}  // namespace
