/*
 * Tests what the Run Details window works out from a slot when it is shown, and what its OK and
 * Cancel leave behind. A test writes texts into the slot store, open() loads the slot and shows
 * Form2 modally while a queued script acts as the user, and the checks then read Form2, the guided
 * editor Form48, the job window Form1b and the main window Form1. The windows keep their state
 * between showings, so several tests open twice to catch leftovers. The docket tests call dbupdate
 * without a showing, and the shipping tests tick slots and refresh the job window's outwork lines.
 */
#include "forms/application.h"
#include "forms/com_controls.h"
#include "forms/menus.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "jobs/item_load.h"
#include "jobs/jobs_fixture.h"
#include "jobs/shipping_companies.h"
#include "rtl/clock.h"
#include "windows/guided/form48.h"
#include "windows/job/form1b.h"
#include "windows/main/form1.h"
#include "windows/run/form2.h"
#include "windows/settings/form4.h"
#include "windows/settings/form9.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using jobs::slotStore;

// Slot numbers count from 1 while SlotFreshDefaults is indexed from 0, so slot 1 is entry 0 there.
constexpr int kQuote1 = 1;
constexpr int kQuote2 = 2;
constexpr int kQuote3 = 3;
// A slot of the job kind, where slots 1 to 3 are quotes; the copies captions take their quantity
// from another field for it.
constexpr int kJob1 = 7;

// A new, untitled sheet. open() does what the slot openers do: load the slot, show the window
// modally (the script plays the user, Cancel when it closes nothing), then run OK's or Cancel's
// routine by the result.
class ShowTest : public jobs_test::JobsTest {
protected:
    using Script = std::function<void(TForm2&)>;

    // newjob() leaves an untitled sheet with fresh slots, which the quantity tests depend on. Auto
    // OK covers boxes that have just an OK button; a Yes/No question needs its own queued answer.
    ShowTest() {
        Form1->datedropdown();
        Form1->newjob();
        host->setAutoOk(true);
    }

    static jobs::ItemSlot& slot(int s) { return slotStore().slot(s); }
    // Writes into the store, not into the window, so Form2 shows the texts after the next
    // loadSlot(). Pairs are applied in order, and a field named twice keeps the later text.
    static void set(int s, const std::vector<std::pair<const char*, std::string>>& fields) {
        for (const auto& [field, text] : fields) slot(s).setText(field, text);
    }

    // Queues one showing; showings use up the queue in the order it was filled. The closing click
    // on Button2 is needed because a modal window whose result is still mrNone would not return.
    // An empty script is allowed and amounts to a plain Cancel.
    void queueShowing(Script script) {
        host->onModal("Form2", [script](forms::TForm& form) {
            auto& f = static_cast<TForm2&>(form);
            if (script) script(f);
            if (f.ModalResult() == forms::mrNone) f.Button2->Click();
        });
    }
    // Shows what is loaded already, for a test that has to change something between loadSlot() and
    // the showing.
    int reopen(Script script = {}) {
        queueShowing(std::move(script));
        return showAsOpenersDo();
    }
    // Cancelroutine shows the window again when the user declines to drop changes, so further
    // queued scripts can run inside this one call. The returned value stays the result of the
    // first showing.
    static int showAsOpenersDo() {
        const int result = Form2->ShowModal();
        if (result == forms::mrOk)
            Form2->OKroutine();
        else
            Form2->Cancelroutine();
        return result;
    }
    int open(int s, Script script = {}) {
        jobs::loadSlot(s);
        return reopen(std::move(script));
    }
    // Timers run on the virtual clock, and one step is enough for the window's page timer to come
    // due. The cast relies on the fixture having installed a VirtualClock.
    static void tickClock() {
        static_cast<rtl::VirtualClock&>(rtl::clock()).advance(100);
        forms::Application->fireDueTimers();
    }
};

// The label's caption and colour as one text, for readable table failures.
std::string look(const forms::TLabel* l) {
    // A third colour comes out as [other] instead of passing for the normal one, so a wrong colour
    // fails the comparison just as a wrong caption does.
    return l->Caption() + (l->Font().Color == forms::clRed          ? " [red]"
                           : l->Font().Color == forms::clWindowText ? ""
                                                                    : " [other]");
}

// A field counts as unchosen when it reads "please select", bare or with three dots, in the mixes
// of capitals listed. One dot or an empty text counts as a choice, so "Please select." gives the
// plain "Description:".
TEST_F(ShowTest, RequiredFieldLabelsTurnRedWhileTheirFieldIsUnchosen) {
    struct Case {
        const char* field;
        const char* text;
        bool digital;
        forms::TLabel* TForm2::*label;
        const char* expected;
    };
    // Label2 goes red as plain "Stock:", without the " *" that the other red captions carry.
    const Case cases[] = {
        {"ComboBox1", "please select...", false, &TForm2::Label1, "Description *: [red]"},
        {"ComboBox1", "", false, &TForm2::Label1, "Description:"},
        {"ComboBox1", "Please Select", false, &TForm2::Label1, "Description *: [red]"},
        {"ComboBox1", "Please select.", false, &TForm2::Label1, "Description:"},
        {"ComboBox2", "Please Select...", false, &TForm2::Label2, "Stock: [red]"},
        {"ComboBox2", "Gloss Art 150gsm SRA3 (320x450mm)", false, &TForm2::Label2, "Stock:"},
        {"ComboBox41", "Please Select...", false, &TForm2::Label44, "Press/Digital Printer *: [red]"},
        {"ComboBox41", "Please Select...", true, &TForm2::Label44, "Digital Printer *: [red]"},
        {"ComboBox22", "please select", true, &TForm2::Label28, "Digital Printer *: [red]"},
        {"ComboBox6", "Please select", false, &TForm2::Label8, "Lamination *: [red]"},
        {"ComboBox6", "None", false, &TForm2::Label8, "Lamination:"},
        {"ComboBox40", "Please Select...", false, &TForm2::Label52, "Run 1 *: [red]"},
        {"ComboBox25", "12", false, &TForm2::Label32, "Leaves per Pad/Item"},
    };
    // An empty file of this name in the configuration folder switches the window to its digital
    // wording; its presence is what counts. It is deleted for the other rows, because a digital
    // row would otherwise leave it behind for the next one.
    const std::string marker = configFolder() + "/sys-dll2689.dat";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " \"" + c.text + "\"" + (c.digital ? " digital" : ""));
        if (c.digital)
            writeBytes(marker, "");
        else
            rtl::DeleteFile(marker);
        set(kQuote1, {{"ComboBox1", "Flyers"}, {c.field, c.text}});
        // The slot got Flyers before the row's own field, so a row about ComboBox1 overwrites it
        // and the other rows run with an ordinary product.
        open(kQuote1);
        EXPECT_EQ(look(Form2->*c.label), c.expected);
    }
}

// The Run page's quantity labels read "Run 1" to "Run 3" once shown; the leaves label loses its
// colon to the stock layout that runs after it.
TEST_F(ShowTest, QuantityLabelsAreWordedAsRuns) {
    set(kQuote1, {{"ComboBox40", "500"}, {"ComboBox42", "Please Select..."}, {"ComboBox43", "1000"}});
    // The middle run alone is unchosen, so a red mark that spread to a neighbour would show.
    open(kQuote1);
    EXPECT_EQ(look(Form2->Label52), "Run 1:");
    EXPECT_EQ(look(Form2->Label55), "Run 2 *: [red]");
    EXPECT_EQ(look(Form2->Label56), "Run 3:");
    EXPECT_EQ(Form2->Label3->Caption(), "Run:");
}

// The currency sign comes from Form4 and the amount from Form9, joined without a space. Form48 is
// not opened here, yet showing Form2 has to fill its label too.
TEST_F(ShowTest, BothEditorsShowThePrePressRateWithTheCurrencyPrefix) {
    Form4->Edit141->setText("$");
    Form9->Edit7->setText("40.00");
    open(kQuote1);
    EXPECT_EQ(Form2->Label103->Caption(), "hourly rate of $40.00 this time is the total");
    EXPECT_EQ(Form48->Label103->Caption(), "hourly rate of $40.00 this time is the total");
}

// The window keeps what the last item left, so every showing derives the states again.
TEST_F(ShowTest, EnabledStatesFollowTheItemShownNotTheOneBefore) {
    set(kQuote1,
        {{"ComboBox1", "Envelopes"}, {"ComboBox13", "Yes"}, {"ComboBox8", "Yes"}, {"ComboBox5", "Single Sided"}});
    set(kQuote2, {{"ComboBox1", "Flyers"}, {"ComboBox13", "No"}, {"ComboBox8", "No"}, {"ComboBox5", "Double Sided"}});
    // An envelope takes no sheet size, so ComboBox22 is shut and the envelope choice in ComboBox28
    // is open.
    open(kQuote1);
    EXPECT_FALSE(Form2->ComboBox22->Enabled());
    EXPECT_TRUE(Form2->ComboBox28->Enabled());
    EXPECT_TRUE(Form2->Edit13->Enabled());
    EXPECT_EQ(look(Form2->Label237), "Setup Cost *: [red]");
    EXPECT_EQ(look(Form2->Label12), "Numbered From *: [red]");
    EXPECT_FALSE(Form2->Button7->Enabled());

    // The second item holds the opposite choice in all four fields, so each state checked above
    // has to flip. One carried over from the envelope would fail here.
    open(kQuote2);
    EXPECT_TRUE(Form2->ComboBox22->Enabled());
    EXPECT_FALSE(Form2->ComboBox28->Enabled());
    EXPECT_FALSE(Form2->Edit13->Enabled());
    EXPECT_EQ(look(Form2->Label237), "Setup Cost:");
    EXPECT_EQ(look(Form2->Label238), "Cost per 1000:");
    EXPECT_EQ(look(Form2->Label12), "Numbered From:");
    EXPECT_FALSE(Form2->Edit4->Enabled());
    EXPECT_TRUE(Form2->Button7->Enabled());
}

TEST_F(ShowTest, AnOutworkLineOpensOnlyWithItsCompany) {
    set(kQuote1, {{"ComboBox10", "Foil Masters"},
                  {"Edit23", "Foiling"},
                  {"ComboBox53", "N.A."},
                  {"Edit24", "left over"},
                  {"Edit21", "12.00"},
                  {"Edit30", "3.00"}});
    // Switched off beforehand, so that finding it enabled proves that the showing opened the line.
    Form2->Edit20->setEnabled(false);
    open(kQuote1);
    for (forms::TEdit* e : {Form2->Edit23, Form2->Edit20, Form2->Edit29, Form2->Edit32, Form2->Edit35})
        EXPECT_TRUE(e->Enabled()) << e->Name();
    EXPECT_EQ(Form2->Edit23->Text(), "Foiling");
    // The line whose company is "N.A." is cleared and shut: the stored 12.00 and 3.00 become 0.00
    // and the operation text goes, so no cost stays behind without a company.
    for (forms::TEdit* e : {Form2->Edit21, Form2->Edit30, Form2->Edit31, Form2->Edit33}) {
        EXPECT_EQ(e->Text(), "0.00") << e->Name();
        EXPECT_FALSE(e->Enabled()) << e->Name();
    }
    EXPECT_EQ(Form2->Edit24->Text(), "");
    EXPECT_FALSE(Form2->Edit24->Enabled());
}

TEST_F(ShowTest, PerOriginalLabelsShowOnlyForSeveralOriginals) {
    // Taken from both editors, since showing Form2 must keep the marks of Form48 in step.
    const std::vector<forms::TLabel*> labels = {Form2->Label174,  Form2->Label175,  Form2->Label176,  Form2->Label177,
                                                Form2->Label178,  Form48->Label177, Form48->Label178, Form48->Label180,
                                                Form48->Label181, Form48->Label182};
    // The marks need a whole number above one; "1.5" and an empty text hide them without stopping
    // the showing. The first rows alternate, so a label that is not updated would fail.
    const std::pair<const char*, bool> cases[] = {{"2", true}, {"1", false}, {"12", true}, {"1.5", false}, {"", false}};
    for (const auto& [originals, shown] : cases) {
        SCOPED_TRACE(std::string("originals \"") + originals + "\"");
        set(kQuote1, {{"ComboBox64", originals}});
        open(kQuote1, [](TForm2&) {
            // A damaged count still ends the show: the job window's buttons are off while it shows.
            EXPECT_FALSE(Form1b->Button16->Enabled());
        });
        for (forms::TLabel* l : labels) EXPECT_EQ(l->Visible(), shown) << l->Name();
        // A showing writes a space after the colon, whereas a change of ComboBox64 by the user
        // writes the number straight after it. Both forms are tested, so they must not be merged
        // unnoticed.
        EXPECT_EQ(Form2->Label250->Caption(), std::string("No. of Originals: ") + originals);
        EXPECT_EQ(Form2->Label173->Caption(), std::string("No. of Originals: ") + originals);
    }
}

TEST_F(ShowTest, QuantitiesStandOverTheCostColumnsOfTheSlotsKind) {
    set(kQuote1, {{"ComboBox40", "500"}, {"ComboBox42", "0"}, {"ComboBox43", "1000"}, {"ComboBox21", "77"}});
    // For a quote the three run columns come from ComboBox40, ComboBox42 and ComboBox43. Of the
    // labels checked, Label142 is the one fed by ComboBox21.
    open(kQuote1);
    EXPECT_EQ(Form2->Label68->Caption(), "500 Copies");
    EXPECT_EQ(Form2->Label71->Caption(), "0 Copies");
    EXPECT_EQ(Form2->Label77->Caption(), "1000 Copies");
    EXPECT_EQ(Form2->Label139->Caption(), "500 Copies");
    EXPECT_EQ(Form2->Label142->Caption(), "77 Copies");

    set(kJob1, {{"ComboBox21", "250"}});
    // In a job slot Label68 takes ComboBox21's 250, where the quote took the 500 of its first run
    // from ComboBox40.
    open(kJob1);
    EXPECT_EQ(Form2->Label68->Caption(), "250 Copies");
    EXPECT_EQ(Form2->Label71->Caption(), "0 Copies");
}

// A new sheet's slot is counted on its first showing only; a sheet from a file is never counted.
TEST_F(ShowTest, AFreshSlotOfAnUntitledSheetGetsItsAutomaticQuantitiesOnce) {
    // The caption tells an untitled sheet from one opened from a file. It is a precondition for
    // the first half and is changed below to get the other case.
    ASSERT_EQ(Form1->Caption(), "Pressvane - [Untitled]");
    ASSERT_TRUE(slotStore().SlotFreshDefaults[0]);
    set(kQuote1, {{"ComboBox49", "77"}});
    // 77 is a marker: the showing has to replace it in the window and use up the fresh flag.
    open(kQuote1);
    EXPECT_NE(Form2->ComboBox49->Text(), "77");
    EXPECT_FALSE(slotStore().SlotFreshDefaults[0]);
    EXPECT_FALSE(Form1->SlotJustLoaded);

    // Cancel stored nothing, so the slot still holds 77 and loads it again. With the flag now
    // false the text must survive, and it is read inside the script, while the window is up.
    open(kQuote1, [](TForm2& f) { EXPECT_EQ(f.ComboBox49->Text(), "77"); });

    Form1->setCaption("Pressvane - [J1001.pjf]");
    ASSERT_TRUE(slotStore().SlotFreshDefaults[1]);
    set(kQuote2, {{"ComboBox49", "77"}});
    // Slot 2 is still fresh, but under a file's caption the showing neither works out quantities
    // nor uses up the flag.
    open(kQuote2);
    EXPECT_EQ(Form2->ComboBox49->Text(), "77");
    EXPECT_TRUE(slotStore().SlotFreshDefaults[1]);
}

TEST_F(ShowTest, TheTimerTurnsToPrePressOncePerShowing) {
    // Hidden, the window turns too.
    Form2->PageControl1->setActivePage(Form2->TabSheet2);
    tickClock();
    EXPECT_EQ(Form2->PageControl1->ActivePage(), Form2->TabSheet1);

    // Showing the window arms the turn again, seen as PrePressPageSet being false. The first tick
    // spends it, so a page picked after that survives the two further ticks.
    open(kQuote1, [](TForm2& f) {
        EXPECT_FALSE(f.PrePressPageSet);
        f.PageControl1->setActivePage(f.TabSheet2);
        tickClock();
        EXPECT_EQ(f.PageControl1->ActivePage(), f.TabSheet1);
        f.PageControl1->setActivePage(f.TabSheet2);
        tickClock();
        tickClock();
        EXPECT_EQ(f.PageControl1->ActivePage(), f.TabSheet2);
    });
}

TEST_F(ShowTest, CancelFreesASlotThatWasNeverStoredAndLeavesAStoredOneAlone) {
    // A copy of all slots, compared after Cancel to show that viewing an item and leaving it
    // writes nothing back.
    const auto before = slotStore().Slots;
    open(kQuote3);
    // The button returns to its empty wording while the tick box and the menu item go off, so the
    // job window offers the slot as free again.
    EXPECT_EQ(Form1b->Button18->Caption(), "Show Quote 3...");
    EXPECT_FALSE(Form1b->CheckBox8->Checked());
    EXPECT_FALSE(Form1->Quote31->Visible());
    EXPECT_TRUE(slotDifferences(before, slotStore().Slots).empty());
    // Closing has to undo what the showing switched for its own time, or the job window would stay
    // unusable and other code would still take the editor for open.
    EXPECT_FALSE(Form1->RunEditorShown);
    EXPECT_TRUE(startup::run().QuietLocks);
    EXPECT_TRUE(Form1b->Button8->Enabled());
    EXPECT_TRUE(Form1b->BitBtn1->Enabled());
    EXPECT_FALSE(Form1b->Button14->Enabled());

    // The caption stands for a stored item: apart from the slot number, it is all that differs
    // from the first half. It is set between loading and showing, which is why reopen() is used
    // instead of open().
    jobs::loadSlot(kQuote1);
    Form1b->Button17->setCaption("Flyers");
    reopen();
    EXPECT_TRUE(Form1b->CheckBox6->Checked());
    EXPECT_TRUE(Form1->Quote11->Visible());
}

TEST_F(ShowTest, CancelAsksBeforeDroppingChangesAndNoShowsTheTypedValuesAgain) {
    Form1b->Button17->setCaption("Flyers");
    const auto before = slotStore().Slots;
    // userSetText stands for typing, which marks the item changed. Without that mark Cancel would
    // close the window without asking.
    const Script type = [](TForm2& f) {
        EXPECT_TRUE(Form1->RunEditorShown);
        f.Edit_e13a->userSetText("5.00");
        ASSERT_TRUE(f.ItemChanged);
    };

    // Yes: the store stays as it was.
    host->answer(forms::mrYes);
    open(kQuote1, type);
    EXPECT_EQ(host->boxTexts().back(), "Disregard changes to job?");
    EXPECT_EQ(host->boxes().back().request.buttons, forms::mbYesNo);
    EXPECT_FALSE(Form2->ItemChanged);
    EXPECT_TRUE(slotDifferences(before, slotStore().Slots).empty());

    // No: shown again with the typed value and still changed; Cancel asks again, then OK marks the
    // sheet.
    Form1->JobSheetModified = false;
    // Two answers serve three showings: the first two Cancels are answered No and bring the window
    // back, and the third showing closes with OK. Answers and scripts are queued beforehand
    // because all three showings happen inside one call.
    host->answer(forms::mrNo);
    host->answer(forms::mrNo);
    queueShowing(type);
    queueShowing([](TForm2& f) {
        EXPECT_EQ(f.Edit_e13a->Text(), "5.00");
        EXPECT_TRUE(f.ItemChanged);
    });
    queueShowing([](TForm2& f) { f.Button1->Click(); });
    // open() would add one more script at the end of the queue, so the slot is loaded and shown
    // step by step.
    jobs::loadSlot(kQuote1);
    showAsOpenersDo();
    EXPECT_TRUE(Form1->JobSheetModified);
    EXPECT_FALSE(Form2->ItemChanged);
    // Proves that Cancel asked both times, since a skipped question would leave an answer unused.
    EXPECT_TRUE(host->allAnswersUsed());
}

// The show's own writes (outwork costs, notes) are no changes of the user's: OK marks nothing.
TEST_F(ShowTest, OkAfterOnlyViewingLeavesTheSheetUnmarked) {
    // The free outwork line's operation and costs as the show writes them: a slot that held other
    // texts there would be stored changed, and the store marks the sheet for that.
    set(kQuote1, {{"memo2", "a%%%\nb"}, {"ComboBox53", "N.A."}, {"Edit24", ""}, {"Edit21", "0.00"}});
    // As the field change handlers do: any change marks the item changed.
    for (forms::TCustomEdit* field :
         {static_cast<forms::TCustomEdit*>(Form2->memo2), static_cast<forms::TCustomEdit*>(Form2->Edit21),
          static_cast<forms::TCustomEdit*>(Form2->Edit24)})
        field->OnChange = [](forms::TObject*) { Form2->ItemChanged = true; };
    // Cleared after the set-up, so that a mark found later must come from the showing or from OK's
    // routine.
    Form1->JobSheetModified = false;
    // The script sets the result itself, which keeps queueShowing() from clicking Button2
    // afterwards.
    EXPECT_EQ(open(kQuote1, [](TForm2& f) { f.setModalResult(forms::mrOk); }), forms::mrOk);
    EXPECT_FALSE(Form1->JobSheetModified);
}

// The store compares with what the window showed: an input changed by a handler that does not mark
// the item, here the plate size, still marks the sheet.
TEST_F(ShowTest, OkAfterAnUnmarkedEditMarksTheSheet) {
    Form1->JobSheetModified = false;
    EXPECT_EQ(open(kQuote1,
                   [](TForm2& f) {
                       f.ComboBox23->setText("Changed plate");
                       f.setModalResult(forms::mrOk);
                   }),
              forms::mrOk);
    // Guards the premise: had the edit marked the item, the mark on the sheet would prove nothing
    // about the comparison.
    EXPECT_FALSE(Form2->ItemChanged);
    EXPECT_TRUE(Form1->JobSheetModified);
    EXPECT_EQ(slot(kQuote1).text("ComboBox23"), "Changed plate");
}

// The store keeps a line break as "%%%" before the break's line feed.
TEST_F(ShowTest, NotesShowTheirLineBreaksAndCountThemAsTwo) {
    set(kQuote1, {{"memo1", ""}, {"memo2", "a%%%\nb"}, {"memo3", "x%%%\n%%%\ny"}, {"memo4", std::string(300, 'w')}});
    // Turning stored breaks into the window's line breaks rewrites the memos, which must not count
    // as an edit.
    open(kQuote1, [](TForm2& f) { EXPECT_FALSE(f.ItemChanged); });
    // The count is 255 less the length shown: "a\r\nb" has 4 characters and leaves 251, and
    // "x\r\n\r\ny" has 6 and leaves 249.
    EXPECT_EQ(Form2->memo2->Text(), "a\r\nb");
    EXPECT_EQ(Form2->Label158->Caption(), "Characters left: 251");
    EXPECT_EQ(Form2->memo3->Text(), "x\r\n\r\ny");
    EXPECT_EQ(Form2->Label160->Caption(), "Characters left: 249");
    EXPECT_EQ(Form2->Label148->Caption(), "Characters left: 255");
    // A text over the limit is counted in full, so the number goes below zero: 255 less 300 is
    // -45.
    EXPECT_EQ(Form2->Label161->Caption(), "Characters left: -45");
}

TEST_F(ShowTest, HiddenStoredFieldsKeepTheirTextsAndNewReprintIsDerived) {
    // Without this, the automatic quantities of a fresh slot could overwrite the numbers planted
    // below.
    slotStore().SlotFreshDefaults.fill(false);
    const std::vector<std::pair<const char*, std::string>> hidden = {
        {"ComboBox6", "Gloss"}, {"ComboBox19", "Double Sided"}, {"ComboBox24", "Yes"},
        {"ComboBox46", "13"},   {"ComboBox51", "17"},           {"Edit2", "kept"}};
    set(kQuote1, hidden);
    set(kQuote1, {{"ComboBox31", "New Plate"}});
    slot(kQuote1).setFlag("Toggle7", true);
    open(kQuote1);
    // field() finds a control by its component name, so the list that filled the slot can also
    // check the window.
    for (const auto& [field, text] : hidden) EXPECT_EQ(Form2->field(field)->Text(), text) << field;
    EXPECT_TRUE(Form2->Toggle7->Checked());
    EXPECT_EQ(Form2->ComboBox31a->Text(), "New Job");

    // A new sheet's item is new work: its plate is the default "New Plate". A printer's choice and
    // any other plate show as they stand.
    EXPECT_EQ(slotStore().slot(kQuote1 + 1).text("ComboBox31"), "New Plate");
    // Standing Plate has to stay last, because the two checks after the loop read the window as
    // that row left it.
    const std::pair<const char*, const char*> plates[] = {
        {"New Job", "New Job"}, {"Reprint", "Reprint"}, {"Standing Plate", "Standing Plate"}};
    for (const auto& [plate, shown] : plates) {
        set(kQuote1, {{"ComboBox31", plate}});
        open(kQuote1);
        EXPECT_EQ(Form2->ComboBox31a->Text(), shown) << plate;
    }
    EXPECT_TRUE(Form2->Edit3->Enabled());
    EXPECT_EQ(look(Form2->Label38), "Standing Plate Date *: [red]");
}

TEST_F(ShowTest, AttachmentRowsWithAPathCanBeCleared) {
    set(kQuote1, {{"Label184", ""},
                  {"Label185", "/home/a/proof.pdf"},
                  {"Label186", ""},
                  {"Label187", ""},
                  {"Label188", "/home/a/art.pdf"}});
    // A row's button follows the text of its own label, whatever the neighbouring rows hold.
    open(kQuote1);
    EXPECT_FALSE(Form2->Button17->Enabled());
    EXPECT_TRUE(Form2->Button18->Enabled());
    EXPECT_FALSE(Form2->Button19->Enabled());
    EXPECT_TRUE(Form2->Button23->Enabled());
}

// dbupdate is run directly on the Run Details window's texts, as the option handlers run it.
class DocketStockTest : public ShowTest {
protected:
    // dbupdate reads the product, the paper and the colours from Form2 and lays out both editors.
    // The colours come back in the guided captions, as in "CB Stock (White):", which shows which
    // field fed which row.
    static void layOut(const std::string& description, const std::string& paper) {
        Form2->ComboBox1->setText(description);
        Form2->ComboBox7->setText(paper);
        Form2->ComboBox32->setText("White");
        Form2->ComboBox33->setText("Yellow");
        Form2->ComboBox34->setText("Pink");
        Form2->dbupdate();
    }
    // The guided stock step's shown rows from the top, by label.
    static std::vector<std::string> guidedRows() {
        // The first stock row and the size row are taken as present, and the two between them
        // count when visible. Sorting by Top gives the order on the screen, whatever order the
        // rows were added in.
        std::vector<std::pair<int, std::string>> rows = {{Form48->ComboBox2->Top(), Form48->Label13->Caption()}};
        if (Form48->ComboBox60->Visible()) rows.push_back({Form48->ComboBox60->Top(), Form48->Label153->Caption()});
        if (Form48->ComboBox62->Visible()) rows.push_back({Form48->ComboBox62->Top(), Form48->Label154->Caption()});
        rows.push_back({Form48->ComboBox22->Top(), "sizes"});
        std::sort(rows.begin(), rows.end());
        std::vector<std::string> out;
        for (std::size_t k = 0; k < rows.size(); ++k) {
            out.push_back(rows[k].second);
            if (k > 0) {
                // Rows may lie at most 32 apart, so a hidden row must have been closed up and not
                // just made invisible.
                EXPECT_LE(rows[k].first - rows[k - 1].first, 32) << "gap above " << rows[k].second;
            }
        }
        return out;
    }
};

TEST_F(DocketStockTest, ADuplicateSetShowsTheCbAndCfRows) {
    // A leftover from a larger set. A duplicate has no CBF sheet, so this text must give way to
    // "N.A." and the row must be shut.
    Form2->ComboBox60->setText("Bond");
    Form2->ComboBox25->setText("50");
    layOut("NCR", "Duplicate CB and CF");
    EXPECT_EQ(Form2->Label2->Caption(), "CB Stock:");
    EXPECT_EQ(Form2->Label153->Caption(), "CBF Stock:");
    EXPECT_FALSE(Form2->Label153->Enabled());
    EXPECT_FALSE(Form2->ComboBox60->Enabled());
    EXPECT_EQ(Form2->ComboBox60->Text(), "N.A.");
    EXPECT_EQ(Form48->ComboBox60->Text(), "N.A.");
    EXPECT_TRUE(Form2->Label154->Enabled());
    EXPECT_TRUE(Form2->ComboBox62->Enabled());
    EXPECT_EQ(Form2->Label32->Caption(), "Leaves per Docket");
    EXPECT_TRUE(Form2->Label219->Visible());
    EXPECT_EQ(Form48->Label45->Caption(), "Leaves per Docket");
    EXPECT_TRUE(Form48->Label156->Visible());
    // The two windows differ here: Form2 keeps the 50 that was set, while Form48 stands at 1.
    EXPECT_EQ(Form2->ComboBox25->Text(), "50");
    EXPECT_EQ(Form48->ComboBox25->Text(), "1");
    // Yellow is missing because a two-part set uses the first and the third colour.
    EXPECT_EQ(guidedRows(), (std::vector<std::string>{"CB Stock (White):", "CF Stock (Pink):", "sizes"}));
}

TEST_F(DocketStockTest, EveryOtherDocketSetLaysOutAsATriplicate) {
    for (const char* paper : {"Triplicate CB, CBF and CF", "Quad CB, CBF, CBF and CF"}) {
        SCOPED_TRACE(paper);
        // While the guided editor is not showing, the CBF paper chosen in Form2 is kept. The flag
        // is set on each turn because the loop switches it on further down.
        Form1->GuidedEditorShown = false;
        Form2->ComboBox60->setText("Bond");
        layOut("Invoice Books", paper);
        EXPECT_TRUE(Form2->ComboBox60->Enabled());
        EXPECT_TRUE(Form2->Label153->Enabled());
        EXPECT_EQ(Form2->ComboBox60->Text(), "Bond");
        EXPECT_EQ(guidedRows(),
                  (std::vector<std::string>{"CB Stock (White):", "CBF Stock (Yellow):", "CF Stock (Pink):", "sizes"}));

        // With the guided editor showing, its main stock is carried into the CBF row of both
        // windows and replaces "Bond".
        Form1->GuidedEditorShown = true;
        Form48->ComboBox2->setText("Carbonless 80gsm");
        layOut("Invoice Books", paper);
        EXPECT_EQ(Form2->ComboBox60->Text(), "Carbonless 80gsm");
        EXPECT_EQ(Form48->ComboBox60->Text(), "Carbonless 80gsm");
    }
}

TEST_F(DocketStockTest, LeavingTheDocketProductsResetsTheRows) {
    layOut("Docket Books", "Triplicate CB, CBF and CF");
    // Two values that the reset must leave alone, unlike ComboBox60, which goes to "N.A.".
    Form2->ComboBox62->setText("Bond CF");
    Form2->ComboBox30->setText("No");
    // The paper still names a triplicate set, so the product alone has to decide that the docket
    // rows go.
    layOut("Flyers", "Triplicate CB, CBF and CF");
    EXPECT_EQ(Form2->Label32->Caption(), "Leaves per Pad/Item");
    EXPECT_FALSE(Form2->Label219->Visible());
    EXPECT_FALSE(Form48->Label156->Visible());
    EXPECT_EQ(Form2->Label2->Caption(), "Stock:");
    EXPECT_EQ(Form2->ComboBox60->Text(), "N.A.");
    for (forms::TControl* c :
         {static_cast<forms::TControl*>(Form2->ComboBox60), static_cast<forms::TControl*>(Form2->ComboBox62),
          static_cast<forms::TControl*>(Form2->Label153), static_cast<forms::TControl*>(Form2->Label154)})
        EXPECT_FALSE(c->Enabled()) << c->Name();
    EXPECT_EQ(Form2->ComboBox62->Text(), "Bond CF");
    EXPECT_EQ(Form2->ComboBox30->Text(), "No");
    EXPECT_EQ(Form48->Label13->Caption(), "Stock/Media:");
    EXPECT_EQ(Form48->Label153->Caption(), "CBF Stock:");
    EXPECT_EQ(guidedRows(), (std::vector<std::string>{"Stock/Media:", "sizes"}));

    // Back again: the rows below move down as far as they moved up.
    layOut("Docket Books", "Triplicate CB, CBF and CF");
    // Exact positions are checked, because rows moved by an offset would drift if the way up and
    // the way down differed.
    EXPECT_EQ(Form48->ComboBox22->Top(), 172);
    EXPECT_EQ(Form48->memo5->Top(), 423);
}

TEST_F(DocketStockTest, DocketProductsCollateInBothEditors) {
    for (const char* description : {"Docket Books", "Invoice Books", "NCR"}) {
        // Put back to No in both windows on each turn, so that every product has to bring the Yes
        // itself.
        Form2->ComboBox30->setText("No");
        Form48->ComboBox30->setText("No");
        layOut(description, "Duplicate CB and CF");
        EXPECT_EQ(Form2->ComboBox30->Text(), "Yes") << description;
        EXPECT_EQ(Form48->ComboBox30->Text(), "Yes") << description;
    }
}

// Only "Docket Books" opens the docket fields when shown; the stock rows follow all three.
TEST_F(ShowTest, ShowingAnInvoiceBookLaysOutItsStockButKeepsTheDocketFieldsShut) {
    set(kQuote1, {{"ComboBox1", "Invoice Books"}, {"ComboBox7", "Duplicate CB and CF"}});
    open(kQuote1);
    EXPECT_FALSE(Form2->ComboBox7->Enabled());
    EXPECT_EQ(Form2->Label2->Caption(), "CB Stock:");

    set(kQuote1, {{"ComboBox1", "Docket Books"}, {"ComboBox7", "Triplicate CB, CBF and CF"}});
    open(kQuote1);
    EXPECT_TRUE(Form2->ComboBox7->Enabled());
    EXPECT_TRUE(Form2->ComboBox33->Enabled());
}

class ShippingLinesTest : public ShowTest {
protected:
    // Gives every slot a known start: no company on its three outwork lines, and the costing
    // choice that lets its shipping count, which is RadioButton1 for quotes and RadioButton7 for
    // jobs.
    ShippingLinesTest() {
        for (int s = 1; s <= jobs::kSlotCount; ++s) {
            set(s, {{"ComboBox10", "N.A."}, {"ComboBox53", "N.A."}, {"ComboBox54", "N.A."}});
            slot(s).setFlag(jobs::isQuoteSlot(s) ? "RadioButton1" : "RadioButton7", true);
        }
    }
    // Listed in the order in which the lines are filled; the ordering test reads its result from
    // this.
    static std::vector<forms::TComboBox*> companyFields() {
        return {Form1b->ComboBox1,  Form1b->ComboBox53, Form1b->ComboBox54, Form1b->ComboBox12,
                Form1b->ComboBox16, Form1b->ComboBox15, Form1b->ComboBox14, Form1b->ComboBox13};
    }
    // All 32 fields get the same check, so their order here carries no meaning.
    static std::vector<forms::TEdit*> costFields() {
        TForm1b& b = *Form1b;
        return {b.Edit61, b.Edit65, b.Edit69, b.Edit7,  b.Edit62, b.Edit66, b.Edit70, b.Edit53,
                b.Edit63, b.Edit67, b.Edit71, b.Edit54, b.Edit64, b.Edit68, b.Edit72, b.Edit55,
                b.Edit73, b.Edit77, b.Edit81, b.Edit56, b.Edit74, b.Edit78, b.Edit82, b.Edit57,
                b.Edit75, b.Edit79, b.Edit83, b.Edit58, b.Edit76, b.Edit80, b.Edit84, b.Edit59};
    }
};

TEST_F(ShippingLinesTest, ARefreshStartsFromEightFreeLines) {
    // Everything is filled and opened first, so the free state found afterwards must come from the
    // refresh.
    for (forms::TComboBox* c : companyFields()) {
        c->setText("Old Company");
        c->setEnabled(true);
    }
    for (forms::TEdit* e : costFields()) {
        e->setText("12.00");
        e->setEnabled(true);
    }
    Form2->outship_refresh();
    for (forms::TComboBox* c : companyFields()) {
        EXPECT_EQ(c->Text(), "N.A.") << c->Name();
        EXPECT_FALSE(c->Enabled()) << c->Name();
    }
    for (forms::TEdit* e : costFields()) {
        EXPECT_EQ(e->Text(), "0.00") << e->Name();
        EXPECT_FALSE(e->Enabled()) << e->Name();
    }
    EXPECT_TRUE(newBoxTexts().empty());
}

// Within a slot the item's lines 2 and 3 come before line 1.
TEST_F(ShippingLinesTest, CompaniesAreListedOnceInSlotOrder) {
    set(kQuote1, {{"ComboBox10", "A"}, {"ComboBox53", "B"}});
    set(kJob1, {{"ComboBox10", "A"}, {"ComboBox54", "D"}});
    set(kQuote2, {{"ComboBox54", "C"}});
    // Quote 2 is switched away from the costing that counts, so its company C has to drop out
    // although the slot is ticked.
    slot(kQuote2).setFlag("RadioButton1", false);
    slot(kQuote2).setFlag("RadioButton2", true);
    for (int s : {kQuote1, kQuote2, kJob1}) tick(s);
    // Slot 1 gives B from ComboBox53 and then A from ComboBox10. Slot 7 repeats A, which is
    // dropped, and adds D from ComboBox54.
    EXPECT_EQ(jobs::shippingCompanies(), (std::vector<std::string>{"B", "A", "D"}));
    Form2->outship_refresh();
    std::vector<std::string> lines;
    for (forms::TComboBox* c : companyFields()) lines.push_back(c->Text());
    EXPECT_EQ(lines, (std::vector<std::string>{"B", "A", "D", "N.A.", "N.A.", "N.A.", "N.A.", "N.A."}));

    // An item deleted from the sheet leaves its texts in the freed slot, but not its shipping.
    tick(kJob1, false);
    EXPECT_EQ(jobs::shippingCompanies(), (std::vector<std::string>{"B", "A"}));
}

TEST_F(ShippingLinesTest, CompaniesBeyondTheEighthLineAreNamedInOneWarning) {
    const char* names[] = {"C1", "C2", "C3", "C4", "C5", "C6", "C7", "C8", "C9", "C10"};
    // Each slot takes three companies in the order its lines are read: C1 to C3 fill slot 1, C9
    // ends slot 3 and C10 starts slot 4. The names therefore come out in numeric order, and the
    // ninth and tenth are left over.
    for (int k = 0; k < 10; ++k) {
        const int s = k / 3 + 1;
        set(s, {{k % 3 == 0 ? "ComboBox53" : k % 3 == 1 ? "ComboBox54" : "ComboBox10", names[k]}});
        tick(s);
    }
    Form2->outship_refresh();
    ASSERT_EQ(newBoxTexts().size(), 1u);
    EXPECT_EQ(newBoxTexts()[0],
              "The job window has shipping lines for eight outwork companies only. No shipping is costed for: C9, C10");
    EXPECT_EQ(host->boxes().back().request.kind, forms::TMsgDlgType::mtWarning);

    set(4, {{"ComboBox53", "N.A."}});
    // Counted from here, so the second refresh must raise exactly one new warning. With C10's line
    // freed, nine companies remain and C9 alone is named.
    const std::size_t before = host->boxes().size();
    Form2->outship_refresh();
    ASSERT_EQ(host->boxes().size(), before + 1);
    EXPECT_EQ(host->boxes().back().request.text,
              "The job window has shipping lines for eight outwork companies only. No shipping is costed for: C9");
}

}  // namespace
