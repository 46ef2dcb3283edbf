/*
 * Checks how a value from a job file is compared with the items of a combo box. checkcombo only
 * answers whether the value is acceptable, while checklist also tells the user with an error box
 * and writes errorreport1.er1 when the value is missing. The fixture puts a combo of its own on
 * Form1b, and each test refills it before asking. The path named in the box comes from
 * Form1->OpenDialog1, so it has to be set before any check runs.
 */
#include "startup/job_file_check.h"

#include "forms/std_controls.h"
#include "jobs/jobs_fixture.h"
#include "windows/job/form1b.h"
#include "windows/main/form1.h"
#include "windows/main/form1a.h"

#include <string>
#include <vector>

namespace {

std::string message(const std::string& path, const std::string& value, const std::string& kind) {
    // The separators are two LF CR pairs, in that order, and the value appears twice; the
    // comparison is byte for byte.
    return "The file \"" + path + "\" cannot load.\n\r\n\rThe value \"" + value + "\" has been removed from the " +
           kind + " settings. This file needs to access this information and cannot load unless the \"" + value +
           "\" setting is re-entered.";
}

class JobFileCheckTest : public jobs_test::JobsTest {
protected:
    JobFileCheckTest() {
        combo = Form1b->create<forms::TComboBox>("TestCombo");
        // Boxes are answered by the host itself, so a failing check does not need an answer queued
        // for it.
        host->setAutoOk(true);
        Form1->OpenDialog1->FileName = jobPath();
    }
    std::string report() const { return bytesOf(dataFolder() + "errorreport1.er1"); }
    forms::TComboBox* combo = nullptr;
};

// An enabled combo wants the exact item: case and blanks count, and an empty text passes only if
// the list has an empty item. A disabled combo accepts whatever it is given, even with an empty
// list.
TEST_F(JobFileCheckTest, AChoiceIsValidOnlyAsAnExactItemOrInADisabledCombo) {
    struct Case {
        std::vector<std::string> items;
        bool enabled;
        const char* text;
        bool valid;
    };
    const Case cases[] = {
        {{"Gloss", "Matt"}, true, "Matt", true},
        {{"Gloss", "Matt"}, true, "matt", false},
        {{"Gloss", "Matt"}, true, "Matt ", false},
        {{"Gloss", "Matt"}, true, " Matt", false},
        {{"Gloss", "Matt"}, true, "", false},
        {{"", "Matt"}, true, "", true},
        {{}, true, "Matt", false},
        {{}, false, "Matt", true},
        {{"Gloss"}, false, "", true},
    };
    for (const Case& c : cases) {
        combo->Items().Assign(c.items);
        combo->setEnabled(c.enabled);
        EXPECT_EQ(Form1a->checkcombo(c.text, *combo), c.valid) << '"' << c.text << '"';
    }
    EXPECT_TRUE(newBoxTexts().empty());
}

TEST_F(JobFileCheckTest, AMissingValueIsReportedAndRefused) {
    combo->Items().Assign(std::vector<std::string>{"Box", "Carton", "Shrink Wrap"});
    EXPECT_FALSE(Form1a->checklist("Crate", "Packaging", *combo));
    // One block for each item compared: a dash, the value, then the item. The bars make leading or
    // trailing blanks visible.
    EXPECT_EQ(report(), "-\r\n|Crate|\r\n|Box|\r\n-\r\n|Crate|\r\n|Carton|\r\n-\r\n|Crate|\r\n|Shrink Wrap|\r\n");
    EXPECT_EQ(newBoxTexts(), std::vector<std::string>{message(jobPath(), "Crate", "Packaging")});
    EXPECT_EQ(host->boxes().back().request.kind, forms::TMsgDlgType::mtError);
    EXPECT_EQ(host->boxes().back().request.buttons, forms::mbOK);

    std::vector<std::string> twenty;
    for (int k = 1; k <= 20; ++k) twenty.push_back("Item " + std::to_string(k));
    combo->Items().Assign(twenty);
    EXPECT_TRUE(Form1a->checklist("Item 20", "Packaging", *combo));
    EXPECT_EQ(newBoxTexts().size(), 1u);
    // A value that is found, here as the last of twenty items, leaves the report of the earlier
    // failure as it was.
    EXPECT_EQ(report(), "-\r\n|Crate|\r\n|Box|\r\n-\r\n|Crate|\r\n|Carton|\r\n-\r\n|Crate|\r\n|Shrink Wrap|\r\n");

    combo->Items().Clear();
    EXPECT_FALSE(Form1a->checklist("", "Delivery", *combo));
    // With no items there is nothing to compare, so the report comes out empty. It is written anew
    // at each failure, not appended to.
    EXPECT_EQ(report(), "");
}

// For the kind "Film" both the value and the items are compared with "computer" turned into
// "Computer", so either spelling finds the other. "Stock" gets no such treatment. The box and the
// report show the changed spelling, which is why looking up "computer" is reported as "Computer".
TEST_F(JobFileCheckTest, FilmNamesMatchWhateverTheCaseOfComputer) {
    combo->Items().Assign(std::vector<std::string>{"CTP (Computer to Plate)"});
    EXPECT_TRUE(startup::checklist("CTP (computer to Plate)", "Film", *combo));
    EXPECT_FALSE(startup::checklist("CTP (computer to Plate)", "Stock", *combo));
    combo->Items().Assign(std::vector<std::string>{"CTP (computer to Plate)"});
    EXPECT_TRUE(startup::checklist("CTP (Computer to Plate)", "Film", *combo));
    EXPECT_FALSE(startup::checklist("computer", "Film", *combo));
    EXPECT_EQ(newBoxTexts().back(), message(jobPath(), "Computer", "Film"));
    EXPECT_EQ(report(), "-\r\n|Computer|\r\n|CTP (Computer to Plate)|\r\n");
}

}  // namespace
