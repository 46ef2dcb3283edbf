/*
 * Clicks the guided editor's own Next and Previous handlers and checks which step appears, what
 * leaving a step computes and what the trail labels read. A test loads a new item into Form2,
 * shows Form48 over it, then either walks the whole route or jumps to one step with showOnly() and
 * clicks from there. Expected orders come from guided::route(), which the first test pins against
 * written-out lists. Values that both windows hold are checked in both, and the message boxes
 * recorded by the host show which rows were priced.
 */
#include "forms/com_controls.h"
#include "forms/dialogs.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "guided_fixture.h"
#include "windows/guided/form48_route.h"
#include "windows/settings/form4.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using guided::Step;
using guided_test::GuidedTest;

// These texts go both into ComboBox41 and into guided::route(), where the press steps follow from
// the text alone, so a changed spelling here can change the expected route.
const char* const kDigital = "Digital Colour Press";
const char* const kMechanical = "Offset Press SRA2 (4 Colour)";
const char* const kWide = "Wide Format Printer";

class GuidedStepsTest : public GuidedTest {
protected:
    // Some clicks raise message boxes, such as the removed-setting notes in the last test, so the
    // answer is arranged before any test body runs.
    GuidedStepsTest() { host->setAutoOk(true); }

    // A new quote item of that description on that press, open on its first step.
    void open(const std::string& description, const std::string& press) {
        loadNew(true);
        Form2->ComboBox1->setText(description);
        Form2->ComboBox41->setText(press);
        // The editor is shown last because the trails, which tests read right after opening,
        // already depend on the product and press set above.
        showEditor();
    }
    // Joins the words of all visible step panels, so comparing the result with a single word also
    // proves that no second panel is showing: with Film and Ink both visible the text would hold
    // both words and a comma. It is empty when no panel is visible.
    static std::string shown() {
        std::string words;
        for (const guided::StepInfo& s : guided::kSteps)
            if ((Form48->*s.panel)->Visible()) words += (words.empty() ? "" : ", ") + std::string(s.word);
        return words;
    }
    // Jumps to a step without running a Next or Previous handler, so the work of the steps in
    // between is not done. The panels are hidden first, as otherwise shown() would report the old
    // step beside the new one.
    static void showOnly(Step step) {
        Form48->panelhide();
        (Form48->*guided::info(step).panel)->setVisible(true);
    }
    // Steps are compared by their words, so that a failed expectation prints readable names
    // instead of enum values.
    static std::vector<std::string> words(const std::vector<Step>& steps) {
        std::vector<std::string> out;
        for (Step s : steps) out.emplace_back(guided::info(s).word);
        return out;
    }
    // The four trail labels of a step: a | b | c | d.
    static std::string trail(Step step) {
        // The suffix picks the label set: a suffix of 9 reads bc1_a9, bc1_b9, bc1_c9 and bc1_d9.
        // The joining bar must not contain ">", because the test of a removed press searches the
        // joined text for that sign.
        const std::string suffix(guided::info(step).suffix);
        std::string out;
        for (const char* part : {"a", "b", "c", "d"})
            out += (out.empty() ? "" : " | ") + caption(std::string("bc1_") + part + suffix);
        return out;
    }
    // The name must belong to a TLabel on Form48, as the result of the cast is used directly. The
    // cost page has no trail labels, which is why loops over the steps leave out Step::Finish
    // before calling trail().
    static std::string caption(const std::string& name) {
        return dynamic_cast<forms::TLabel*>(Form48->FindComponent(name))->Caption();
    }
};

// Calls guided::route() with plain texts and opens no item, so it pins the order of steps
// independently of the windows.
TEST_F(GuidedStepsTest, TheRouteFollowsProductAndPress) {
    using V = std::vector<std::string>;
    struct Case {
        const char* description;
        const char* press;
        V steps;
    };
    // The six steps that close each route listed below; only the part before them varies with
    // product and press.
    const V tail = {"Special Req 1", "Special Req 2", "Finishing", "Outwork", "Packaging", "Finish"};
    // The head is taken by value, so appending the tail changes only this case's own copy.
    auto with = [&](V head) {
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    // The press steps stand directly after "General". "Docket Books" comes before "Stock", while
    // "Books and Magazines" comes after it. "Book" gets neither, although "Magazine" on the same
    // press gets the extra step. An unknown press simply adds no step of its own.
    const Case cases[] = {
        {"NCR", kDigital, with({"Run", "Pre-Press", "General", "Digital Printer", "Docket Books", "Stock"})},
        {"Magazine", kMechanical,
         with({"Run", "Pre-Press", "General", "No. of Colors", "Film", "Ink", "Stock", "Books and Magazines"})},
        {"Book", kMechanical, with({"Run", "Pre-Press", "General", "No. of Colors", "Film", "Ink", "Stock"})},
        {"Flyers", kWide, with({"Run", "Pre-Press", "General", "Wide Format Printer", "Stock"})},
        // "Colour" and "Color" are one spelling when the press is looked up.
        {"Flyers", "Digital Color Press", with({"Run", "Pre-Press", "General", "Digital Printer", "Stock"})},
        {"Flyers", "Removed Press", with({"Run", "Pre-Press", "General", "Stock"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.description) + " on " + c.press);
        EXPECT_EQ(words(guided::route(c.description, c.press)), c.steps);
    }
    // Six steps in the head of the NCR case and six in the tail give 12.
    EXPECT_EQ(guided::route("NCR", kDigital).size(), 12u);
}

// Next walks the route and Previous walks it back, whatever the way in.
TEST_F(GuidedStepsTest, NextAndPreviousWalkTheRouteOfTheItem) {
    // open() is not used here because the further fields below must also be filled before the
    // editor is shown.
    loadNew(true);
    Form2->ComboBox1->setText("Docket Books");
    Form2->ComboBox41->setText(kDigital);
    // Values every step accepts: a run quantity, and where the numbering starts and stands.
    Form2->ComboBox40->setText("1000");
    Form2->Edit4->setText("1");
    Form2->Edit7->setText("Top right");
    showEditor();
    const std::vector<Step> route = guided::route("Docket Books", kDigital);
    // Each step is checked before it is left. The last one is not clicked, since Next on the cost
    // page ends the window instead of moving on.
    for (std::size_t k = 0; k < route.size(); ++k) {
        EXPECT_EQ(shown(), guided::info(route[k]).word);
        EXPECT_EQ(Form48->Button1->Caption(), k + 1 == route.size() ? "Finish" : "Next >");
        EXPECT_EQ(Form48->Button2->Enabled(), k > 0);
        if (k + 1 < route.size()) Form48->Button1Click(nullptr);
    }
    // Starts on the last step and checks after each click, so k - 1 runs down to 0 and the final
    // click lands on the first step.
    for (std::size_t k = route.size() - 1; k > 0; --k) {
        Form48->Button2Click(nullptr);
        EXPECT_EQ(shown(), guided::info(route[k - 1]).word);
        // Also covers the first click back from the cost page, where the caption has to change
        // from "Finish" again.
        EXPECT_EQ(Form48->Button1->Caption(), "Next >");
    }
    EXPECT_FALSE(Form48->Button2->Enabled());
}

TEST_F(GuidedStepsTest, PreviousFromDocketBooksGoesToThePressStep) {
    for (const char* press : {kMechanical, kDigital, kWide}) {
        SCOPED_TRACE(press);
        open("Invoice Books", press);
        showOnly(Step::DocketBooks);
        Form48->Button2Click(nullptr);
        // The comparisons are of pointers, not of texts. They work because the loop runs over
        // these very constants. On the mechanical press the expected step is "Ink", the last of
        // its three press steps.
        EXPECT_EQ(shown(), press == kMechanical ? "Ink"
                           : press == kDigital  ? "Digital Printer"
                                                : "Wide Format Printer");
    }
}

TEST_F(GuidedStepsTest, LeavingTheColourCountsDerivesPlatesAndWashUps) {
    struct Case {
        const char *side1, *side2, *method, *plates, *washUps;
    };
    // With 4 and 1 colours, Sheetwork needs 4 + 1 = 5 plates, while Work and Turn needs 4, the
    // larger side. The last case swaps the sides to show that the larger count is used whichever
    // side has it. The wash-ups equal the larger side in all three cases.
    const Case cases[] = {
        {"4", "1", "Sheetwork", "5", "4"},
        {"4", "1", "Work and Turn", "4", "4"},
        {"1", "4", "Work and Tumble", "4", "4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.side1) + "/" + c.side2 + " " + c.method);
        open("Flyers", kMechanical);
        Form48->spaca->setText(c.side1);
        Form48->spacb->setText(c.side2);
        Form48->ComboBox29->setText(c.method);
        showOnly(Step::Colors);
        Form48->Button1Click(nullptr);
        EXPECT_EQ(shown(), "Film");
        // The result must reach both windows. The cast gives the two list entries one common type,
        // which the braced list needs.
        for (forms::TControl* plates : {static_cast<forms::TControl*>(Form48->ComboBox35), Form2->field("ComboBox35")})
            EXPECT_EQ(plates->Text(), c.plates);
        for (forms::TControl* washUps : {static_cast<forms::TControl*>(Form48->ComboBox45), Form2->field("ComboBox45")})
            EXPECT_EQ(washUps->Text(), c.washUps);
        // The step was reached by a jump, so Previous must have been enabled by the click on Next.
        EXPECT_TRUE(Form48->Button2->Enabled());
    }
}

TEST_F(GuidedStepsTest, NumberingOnTheDocketStepPresetsTheSpecialRequirements) {
    open("Docket Books", kDigital);
    // The step accepts only a paper type of the settings' list.
    for (forms::TComboBox* paper : {Form2->ComboBox7, Form48->ComboBox7})
        paper->Items().Add("Triplicate CB, CBF and CF");
    Form48->ComboBox7->setText("Triplicate CB, CBF and CF");
    Form48->spacd->setText("Yes");
    showOnly(Step::DocketBooks);
    Form48->Button1Click(nullptr);
    EXPECT_EQ(shown(), "Stock");
    EXPECT_EQ(Form48->ComboBox59->Text(), "3");
    EXPECT_EQ(Form2->ComboBox59->Text(), "3");
    EXPECT_EQ(Form48->ComboBox8->Text(), "Yes");
    EXPECT_EQ(Form2->ComboBox8->Text(), "Yes");
    EXPECT_EQ(Form48->space->Text(), "Yes");
    // GroupBox1 starts disabled in the design, so these checks show that answering "Yes" opened
    // the numbering fields for input.
    for (forms::TControl* c : std::vector<forms::TControl*>{Form48->GroupBox1, Form48->Edit4, Form48->Edit7,
                                                            Form48->ComboBox59, Form48->memo4})
        EXPECT_TRUE(c->Enabled()) << c->Name();
    // The asterisk marks a mandatory field; Label31 is designed as "Position of Number(s):" and
    // changes its wording as well.
    EXPECT_EQ(Form48->Label27->Caption(), "Numbered From *:");
    EXPECT_EQ(Form48->Label27->Font().Color, forms::clRed);
    EXPECT_EQ(Form48->Label31->Caption(), "Position of Number *:");

    // "No" changes nothing.
    open("Docket Books", kDigital);
    Form48->spacd->setText("No");
    // Read after reopening and before the click, so the comparison holds whatever value a new item
    // starts with.
    const std::string machines = Form48->ComboBox59->Text();
    showOnly(Step::DocketBooks);
    Form48->Button1Click(nullptr);
    EXPECT_EQ(Form48->ComboBox59->Text(), machines);
    EXPECT_EQ(Form48->space->Text(), "No");
}

// The road is read afresh at each click: a press changed on "General" leads to its own step, and
// the trail names it everywhere.
TEST_F(GuidedStepsTest, AChangedPressTakesItsOwnStep) {
    open("Flyers", kMechanical);
    // Confirms that the old trail does name "Ink"; without this, its absence later would prove
    // nothing.
    EXPECT_NE(trail(Step::Outwork).find("Ink"), std::string::npos);
    showOnly(Step::General);
    // The press is changed only in the guided editor, not in Form2, so the click must work from
    // what the user sees here.
    Form48->ComboBox41->setText(kDigital);
    Form48->breadcrumbs();
    Form48->Button1Click(nullptr);
    EXPECT_EQ(shown(), "Digital Printer");
    for (Step s : guided::route("Flyers", kDigital)) {
        if (s == Step::Finish) continue;
        SCOPED_TRACE(guided::info(s).word);
        EXPECT_NE(trail(s).find("Digital Printer"), std::string::npos);
        EXPECT_EQ(trail(s).find("Ink"), std::string::npos);
    }
    // The flag is still set on arrival at the press step and is cleared by the next click, which
    // leads to "Stock" on this route.
    EXPECT_TRUE(Form1->GuidedEarlyStep);
    Form48->Button1Click(nullptr);
    EXPECT_FALSE(Form1->GuidedEarlyStep);
}

// On the cost page Next only closes the window: nothing is tested or priced again.
TEST_F(GuidedStepsTest, NextOnTheCostPageEndsWithOk) {
    open("Flyers", kDigital);
    showOnly(Step::Packaging);
    // Cleared first, so that finding it set afterwards is due to the click that leaves
    // "Packaging".
    Form1->JobSheetModified = false;
    Form48->Button1Click(nullptr);
    EXPECT_EQ(shown(), "Finish");
    EXPECT_EQ(Form48->Button1->Caption(), "Finish");
    EXPECT_TRUE(Form1->JobSheetModified);
    // Reaching the cost page must not close the window yet; only the second click sets a result.
    EXPECT_EQ(Form48->ModalResult(), forms::mrNone);
    // A text that no pricing would produce: if the second click priced the item again, it would be
    // overwritten.
    Form2->Edit_e20->setText("planted");
    Form48->Button1Click(nullptr);
    EXPECT_EQ(Form48->ModalResult(), forms::mrOk);
    EXPECT_EQ(Form2->Edit_e20->Text(), "planted");
    EXPECT_EQ(shown(), "Finish");
}

TEST_F(GuidedStepsTest, TrailsReadAsTheRoute) {
    struct Case {
        const char* description;
        const char* press;
        const char *a, *b, *c, *d;  // names of the labels, then their captions
        const char *aText, *bText, *cText, *dText;
        // True when the current step stands on the upper line, which then reads a, b, c with d
        // below. When false, a fills the upper line and the lower one reads c, b, d. For "Outwork"
        // the lower line is thus "Special Req 2 > Finishing >", "Outwork", "> Packaging > Finish".
        bool firstLine;
    };
    const Case cases[] = {
        {"Flyers", kMechanical, "bc1_a3", "bc1_b3", "bc1_c3", "bc1_d3", "Run > Pre-Press >", "General",
         "> No. of Colors > Film > Ink > Stock > Special Req 1 > Special Req 2 >",
         "Finishing > Outwork > Packaging > Finish", true},
        {"Flyers", kMechanical, "bc1_a9", "bc1_b9", "bc1_c9", "bc1_d9",
         "Run > Pre-Press > General > No. of Colors > Film > Ink > Stock >", "Special Req 1", "> Special Req 2 >",
         "Finishing > Outwork > Packaging > Finish", true},
        {"Booklets", kDigital, "bc1_a12", "bc1_b12", "bc1_c12", "bc1_d12",
         "Run > Pre-Press > General > Digital Printer > Stock > Books and Magazines > Special Req 1 >", "Outwork",
         "Special Req 2 > Finishing >", "> Packaging > Finish", false},
        {"NCR", kWide, "bc1_a13", "bc1_b13", "bc1_c13", "bc1_d13",
         "Run > Pre-Press > General > Wide Format Printer > Docket Books > Stock > Special Req 1 >", "Packaging",
         "Special Req 2 > Finishing > Outwork >", "> Finish", false},
        {"Magazines", kMechanical, "bc1_a10", "bc1_b10", "bc1_c10", "bc1_d10",
         "Run > Pre-Press > General > No. of Colors > Film > Ink > Stock > Books and Magazines > Special Req 1 >",
         "Special Req 2", "", "> Finishing > Outwork > Packaging > Finish", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.description) + " " + c.b);
        open(c.description, c.press);
        EXPECT_EQ(caption(c.a), c.aText);
        EXPECT_EQ(caption(c.b), c.bText);
        EXPECT_EQ(caption(c.c), c.cText);
        EXPECT_EQ(caption(c.d), c.dText);
        // The parts of each line stand side by side without overlapping, the current step in red.
        auto* a = dynamic_cast<forms::TLabel*>(Form48->FindComponent(c.a));
        auto* b = dynamic_cast<forms::TLabel*>(Form48->FindComponent(c.b));
        auto* cc = dynamic_cast<forms::TLabel*>(Form48->FindComponent(c.c));
        auto* d = dynamic_cast<forms::TLabel*>(Form48->FindComponent(c.d));
        EXPECT_EQ(b->Font().Color, forms::clRed);
        EXPECT_EQ(b->Top(), c.firstLine ? a->Top() : d->Top());
        EXPECT_LT(a->Top(), d->Top());
        // Lists the labels from left to right as they stand on the line of the current step, so
        // that neighbours can be compared in pairs.
        const std::vector<forms::TLabel*> line =
            c.firstLine ? std::vector<forms::TLabel*>{a, b, cc} : std::vector<forms::TLabel*>{cc, b, d};
        for (std::size_t k = 1; k < line.size(); ++k) {
            // An empty left part takes no room in the text, as on "Special Req 2", where c is
            // empty and b opens the line.
            if (line[k - 1]->Caption().empty()) continue;
            // The right edge must lie strictly before the next label; the added 1 lets the edges
            // touch when that next label is empty.
            EXPECT_LT(line[k - 1]->Left() + line[k - 1]->Width(),
                      line[k]->Left() + (line[k]->Caption().empty() ? 1 : 0))
                << line[k]->Name();
        }
        for (forms::TLabel* l : {a, b, cc, d}) EXPECT_LE(l->Left() + l->Width(), l->Parent()->ClientWidth());
    }
}

// A press that is not in the settings has no trail; the "General" step's test stops Next there.
TEST_F(GuidedStepsTest, ARemovedPressHasNoTrail) {
    open("Flyers", "Removed Press");
    for (const guided::StepInfo& s : guided::kSteps) {
        if (s.step == Step::Finish) continue;
        EXPECT_EQ(trail(s.step).find(">"), std::string::npos) << s.word;
    }
}

// Leaving "Ink" prices the ink, paper, printing and row 9 again; leaving "Packaging" prices every
// row in key order, which the order of the removed-setting notes shows.
TEST_F(GuidedStepsTest, LeavingInkAndPackagingPricesTheirRows) {
    open("Flyers", kMechanical);
    // Each name below is absent from its settings list, so pricing the row that uses it raises a
    // note. The notes therefore act as a trace of which rows were priced and in what order.
    Form2->ComboBox40->setText("1000");
    Form2->ComboBox2->setText("Removed Stock");
    Form2->ComboBox3->setText("Removed Film");
    Form2->ComboBox58->setText("Removed Binding");
    Form2->ComboBox9->setText("Removed Box");
    auto note = [](const std::string& name, const std::string& kind) {
        return "Please note the " + name + " " + kind +
               " has been removed from the settings. Please add this again so the cost can be calculated";
    };
    // Remembers how many boxes exist before the click and returns only the later ones, so notes
    // from earlier steps do not leak into the result.
    auto notesOf = [&](Step leaving) {
        const std::size_t before = host->boxes().size();
        showOnly(leaving);
        Form48->Button1Click(nullptr);
        std::vector<std::string> texts;
        for (std::size_t i = before; i < host->boxes().size(); ++i) texts.push_back(host->boxes()[i].request.text);
        return texts;
    };
    // Only the stock note appears: the film, binding and packaging rows are not priced on leaving
    // "Ink", although their settings are missing too.
    EXPECT_EQ(notesOf(Step::Ink), std::vector<std::string>{note("Removed Stock", "stock")});
    // Leaving "Film" raises nothing even with a removed film chosen, so that click does not price
    // the film row.
    EXPECT_EQ(notesOf(Step::Film), std::vector<std::string>{});
    EXPECT_EQ(notesOf(Step::Packaging),
              (std::vector<std::string>{note("Removed Film", "film"), note("Removed Stock", "stock"),
                                        note("Removed Binding", "binding"), note("Removed Box", "packaging")}));
}

}  // namespace
