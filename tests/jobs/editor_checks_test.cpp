/*
 * Checks the small helpers that the job editors use to judge typed text, find a text among list
 * items and warn about costs. The text tests take plain strings, while the lookup tests first fill
 * a combo on Form2 or the press list on Form4 and then compare the index returned. The note tests
 * set an editor's caption, costing choice and the active form, call the helper, and read the
 * message boxes that the fixture's host has recorded.
 */
#include "jobs/editor_checks.h"

#include "forms/application.h"
#include "forms/std_controls.h"
#include "jobs_fixture.h"
#include "rtl/numbers.h"
#include "windows/guided/form48.h"
#include "windows/run/form2.h"
#include "windows/settings/form4.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using jobs_test::JobsTest;

// Gives the tests their starting state by writing straight into the real windows' controls, since
// the helpers under test read those controls themselves.
class EditorChecksTest : public JobsTest {
protected:
    // A combo on the Run Details window with its items, its text set from code.
    static forms::TComboBox& combo(const std::vector<std::string>& items, const std::string& text) {
        // Enabled at each call because isValidChoice accepts any text from a disabled combo, which
        // would hide a failed match.
        forms::TComboBox& c = *Form2->ComboBox70;
        c.setEnabled(true);
        c.Items().Assign(items);
        c.setText(text);
        return c;
    }
    // PressIndex takes no list argument; it searches these items, so they have to be set before it
    // is called.
    static void presses(const std::vector<std::string>& names) { Form4->ListBox6->Items().Assign(names); }
    // Sets a costing choice without its click handler: only the note's reading of it is tested.
    static void setChoice(forms::TForm& editor, const char* name) {
        // The name has to be that of a radio button on the given editor, as the result of the cast
        // is used directly.
        auto* radio = dynamic_cast<forms::TRadioButton*>(editor.FindComponent(name));
        const auto handler = radio->OnClick;
        radio->OnClick = nullptr;
        radio->setChecked(true);
        radio->OnClick = handler;
    }
};

// A blank is accepted in front of a number but not after it. Whole numbers stop at the 32-bit
// limit, so 2147483647 passes and 2147483648 fails, and 1e5000 lies beyond the floating-point
// range. The placeholder is matched against exact spellings: other capitals, two dots or an outer
// blank make it an ordinary text.
TEST_F(EditorChecksTest, ValueTestsAcceptWholeTextsOnly) {
    const struct Case {
        const char* test;
        bool (*passes)(const std::string&);
        std::vector<std::string> pass, fail;
    } cases[] = {
        {"whole number",
         jobs::isWholeNumber,
         {" 12", "-12", "+7", "2147483647"},
         {"12 ", "", " ", "2147483648", "1.5", "x", "1e3", "$10", "x1F", "0x1f"}},
        {"number",
         jobs::isNumber,
         {"1.5", "-1", "1e1", ".5", "2E3", " 3"},
         {"1,5", "E3", "-", "7.5 ", "", ".", "$10", "1e5000"}},
        {"placeholder",
         jobs::isPlaceholder,
         {"Please Select...", "Please select...", "please select...", "Please Select", "Please select",
          "please select"},
         {"PLEASE SELECT...", "Please Select... ", "Please Select..", " please select", ""}},
    };
    for (const Case& c : cases) {
        for (const std::string& text : c.pass) EXPECT_TRUE(c.passes(text)) << c.test << " \"" << text << "\"";
        for (const std::string& text : c.fail) EXPECT_FALSE(c.passes(text)) << c.test << " \"" << text << "\"";
    }
    // The runtime's own conversion does read these hexadecimal forms, so isWholeNumber has to be
    // stricter than StrToInt to refuse them.
    EXPECT_EQ(rtl::StrToInt("$10"), 16);
    EXPECT_EQ(rtl::StrToInt("x1F"), 31);
}

TEST_F(EditorChecksTest, ChoiceTestsFollowTheComboItems) {
    forms::TComboBox& c = combo({"Gloss", "Matt"}, "Matt");
    EXPECT_TRUE(jobs::isValidChoice("Matt", c));
    EXPECT_TRUE(jobs::hasListSelection(c));
    // Case counts in the match.
    EXPECT_FALSE(jobs::isValidChoice("matt", c));
    c.setText("Silk");
    EXPECT_FALSE(jobs::hasListSelection(c));
    c.setEnabled(false);
    EXPECT_TRUE(jobs::isValidChoice("Silk", c)) << "a disabled combo takes any text";
}

// With items A, B, A the text "A" gives 2, the later of the two, and a text that differs in case
// or by a trailing blank gives -1. The empty text is matched like any other: it is found at 2 in a
// list that has empty items, and gives -1 where there are none.
TEST_F(EditorChecksTest, GetindexFindsTheLastEqualItemAndLeavesTheComboAlone) {
    const struct Case {
        std::vector<std::string> items;
        std::string text;
        int found;
    } cases[] = {
        {{"A", "B", "A"}, "A", 2},
        {{"A", "B", "A"}, "B", 1},
        {{"A", "B", "A"}, "a", -1},
        {{"A", "B", "A"}, "A ", -1},
        {{}, "A", -1},
        {{}, "", -1},
        {{"", "A", ""}, "", 2},
        {{"A", "B"}, "", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\" in " + std::to_string(c.items.size()) + " items");
        forms::TComboBox& box = combo(c.items, c.text);
        // Kept to show that the search does not move the combo's own selection.
        const int selected = box.ItemIndex();
        EXPECT_EQ(jobs::getindex(box), c.found);
        // Asked a second time, because a search that altered the combo could answer differently on
        // the next call.
        EXPECT_EQ(jobs::getindex(box), c.found);
        EXPECT_EQ(jobs::getindex2(c.text, box), c.found);
        EXPECT_EQ(box.Text(), c.text);
        EXPECT_EQ(box.ItemIndex(), selected);
    }
    forms::TComboBox& box = combo({"A", "B", "A"}, "B");
    EXPECT_EQ(jobs::getindex2("A", box), 2) << "the given text, not the combo's";
}

// A result of 0 has two meanings, the first press or no match at all. The flag makes "Color" and
// "Colour" equal in either direction, so "Colour Press" finds "Color Press" at 1 and "Digital
// Color" finds "Digital Colour" at 2. Other differences still count, including capitals.
TEST_F(EditorChecksTest, PressIndexTakesTheLastEqualPressOrTheFirst) {
    presses({"Offset Press", "Color Press", "Digital Colour", "Offset Press"});
    const struct Case {
        std::string press;
        int exact, colourBlind;
    } cases[] = {
        {"Colour Press", 0, 1},
        {"Color Press", 1, 1},
        {"Digital Color", 0, 2},
        {"Offset Press", 3, 3},
        {"colour press", 0, 0},
        {"Nowhere", 0, 0},
        {"", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.press);
        EXPECT_EQ(jobs::PressIndex(c.press, false), c.exact);
        EXPECT_EQ(jobs::PressIndex(c.press, true), c.colourBlind);
    }
    // Even an empty list gives 0, so the result does not prove that an item exists at that index.
    presses({});
    EXPECT_EQ(jobs::PressIndex("Offset Press", true), 0);
    EXPECT_EQ(jobs::PressIndex("Offset Press", false), 0);
}

TEST_F(EditorChecksTest, ManualCostingNoteNamesTheSlotKindOnlyWhileItsEditorIsActive) {
    const std::string quote =
        "Please note the costs for this quote have not been updated as these are set to manual costing, and changes "
        "are not automatically carried through";
    const std::string job =
        "Please note the costs for this job have not been updated as these are set to manual costing, and changes "
        "are not automatically carried through";
    host->setAutoOk(true);
    // The caption decides between quote and job, and "Quote Detail" is too short to count as
    // either. For a quote the note depends on RadioButton1 being off, not on RadioButton2 being
    // on: with RadioButton7 chosen it still appears. No note appears while another window is the
    // active one.
    const struct Case {
        forms::TForm* editor;
        forms::TForm* active;
        std::string caption;
        const char* chosen;  // the one costing choice on: the eight form one group
        std::vector<std::string> shown;
    } cases[] = {
        {Form2, Form2, "Job Sheet Details - Job 2", "RadioButton8", {job}},
        {Form2, Form1b, "Job Sheet Details - Job 2", "RadioButton8", {}},
        {Form2, Form2, "Job Sheet Details - Job 2", "RadioButton7", {}},
        {Form2, Form2, "Quote Details - Job 1", "RadioButton2", {quote}},
        {Form2, Form2, "Quote Details - Job 1", "RadioButton7", {quote}},
        {Form2, Form2, "Quote Details - Job 1", "RadioButton1", {}},
        {Form2, Form2, "Quote Detail", "RadioButton2", {}},
        {Form48, Form48, "Quote Details - Job 4", "RadioButton2", {quote}},
        {Form48, Form48, "Job Sheet Details - Job 6", "RadioButton8", {job}},
        {Form48, Form2, "Job Sheet Details - Job 6", "RadioButton8", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.editor->Name() + " " + c.caption + " " + c.chosen);
        c.editor->setCaption(c.caption);
        setChoice(*c.editor, c.chosen);
        forms::Screen->setActiveForm(c.active);
        // The host keeps the boxes of earlier cases, so only those added from this index on belong
        // to the current call.
        const std::size_t before = host->boxes().size();
        jobs::ManualCostingNote(*c.editor);
        std::vector<std::string> shown;
        for (std::size_t i = before; i < host->boxes().size(); ++i) {
            EXPECT_EQ(host->boxes()[i].request.kind, forms::TMsgDlgType::mtWarning);
            EXPECT_EQ(host->boxes()[i].request.buttons, forms::mbOK);
            shown.push_back(host->boxes()[i].request.text);
        }
        // Comparing whole lists also catches a note shown twice, or one shown where none is due.
        EXPECT_EQ(shown, c.shown);
    }
}

TEST_F(EditorChecksTest, RemovedSettingNoteQuotesTheChoice) {
    host->setAutoOk(true);
    // The percent sign has to come out unchanged, so the choice must be inserted as plain text and
    // not be read as a format.
    jobs::RemovedSettingNote("Matt 100% Recycled");
    ASSERT_EQ(newBoxTexts(), std::vector<std::string>{"Please note the 'Matt 100% Recycled' has been removed from the "
                                                      "settings. Please add this if the costing is to be included and "
                                                      "this is a genuine selection."});
    EXPECT_EQ(host->boxes().back().request.kind, forms::TMsgDlgType::mtWarning);
    EXPECT_EQ(host->boxes().back().request.buttons, forms::mbOK);
}

TEST_F(EditorChecksTest, EditorMessagesAreFoundByTheirHandlerOnly) {
    // The first 38 characters reach past the word "job", the point where this text parts from the
    // one for quotes.
    EXPECT_EQ(jobs::editorMessage("ManualCostingNote.Job").substr(0, 38), "Please note the costs for this job hav");
    // The key must be complete and in the right case; the handler's name without its ".Job" part
    // is refused with an exception, not answered with an empty text.
    EXPECT_THROW(jobs::editorMessage("ManualCostingNote"), std::invalid_argument);
    EXPECT_THROW(jobs::editorMessage("manualcostingnote.job"), std::invalid_argument);
    EXPECT_THROW(jobs::editorMessage("Zzz"), std::invalid_argument);
}

}  // namespace
