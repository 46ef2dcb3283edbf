/*
 * Tests how Form2's digenab opens and locks two opposite groups of controls according to the kind
 * of press chosen. The kind comes from two parallel lists on Form4, press names in ListBox6 and
 * their types in ListBox6e, matched by index. A test fills these lists through settings(), then
 * choose() sets press and plate and runs digenab, and the expect helpers or a state() snapshot
 * read the outcome from the controls. The standing plate's date is checked apart from the groups,
 * since it depends on both press and plate.
 */
#include "forms/com_controls.h"
#include "forms/std_controls.h"
#include "program/program.h"
#include "support/scripted_host.h"
#include "windows/run/form2.h"
#include "windows/settings/form4.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class PressOptionGroupsTest : public ::testing::Test {
protected:
    PressOptionGroupsTest() {
        // "Offset Press" is listed twice with different types, digital at index 2 and mechanical
        // at index 3, so a lookup that stopped at the first match would give the wrong group.
        settings({"Digital Press", "Offset Color Press", "Offset Press", "Offset Press"},
                 {"Digital Printing", "Mechanical Press", "Digital Printing", "Mechanical Press"});
        // A nonzero start makes the zeroing visible: a count that reads "0" later was changed by
        // digenab.
        for (forms::TComboBox* count : counts()) count->setText("3");
    }

    static void settings(const std::vector<std::string>& presses, const std::vector<std::string>& types) {
        Form4->ListBox6->Items().Assign(presses);
        Form4->ListBox6e->Items().Assign(types);
    }
    // Both texts must be in place before digenab runs, because it judges press and plate together.
    static void choose(const std::string& press, const std::string& plate = "New Plate") {
        Form2->ComboBox41->setText(press);
        Form2->ComboBox31->setText(plate);
        Form2->digenab();
    }

    static std::vector<forms::TControl*> digitalOptions() {
        return {Form2->Label118, Form2->ComboBox56, Form2->Label204,  Form2->ComboBox31a,
                Form2->Label132, Form2->SpinEdit1,  Form2->ScrollBar1};
    }
    // The press options but the standing plate's date, which follows the plate too.
    static std::vector<forms::TControl*> pressOptions() {
        return {Form2->Label174,   Form2->Label175,   Form2->Label176,   Form2->Label177,   Form2->Label9,
                Form2->ComboBox31, Form2->Label199,   Form2->ComboBox52, Form2->Label42,    Form2->ComboBox35,
                Form2->Label192,   Form2->ComboBox47, Form2->Label29,    Form2->ComboBox23, Form2->Label67,
                Form2->ComboBox3,  Form2->Label190,   Form2->ComboBox29, Form2->Label100,   Form2->ComboBox44,
                Form2->Label104,   Form2->ComboBox45, Form2->Label143,   Form2->Edit158};
    }
    // These four also belong to pressOptions(), so their enabled state is checked there and their
    // text here.
    static std::vector<forms::TComboBox*> counts() {
        return {Form2->ComboBox35, Form2->ComboBox47, Form2->ComboBox44, Form2->ComboBox45};
    }
    static std::vector<std::string> countTexts() {
        std::vector<std::string> texts;
        for (forms::TComboBox* count : counts()) texts.push_back(count->Text());
        return texts;
    }
    // Everything digenab may change, as text.
    static std::vector<std::string> state() {
        std::vector<std::string> s = countTexts();
        for (const auto& group : {digitalOptions(), pressOptions()})
            for (forms::TControl* c : group) s.push_back(c->Name() + (c->Enabled() ? " on" : " off"));
        s.push_back(Form2->Edit3->Enabled() ? "date on" : "date off");
        s.push_back(Form2->Label38->Caption() + " " + std::to_string(Form2->Label38->Font().Color));
        return s;
    }
    static void expectGroups(bool mechanical) {
        for (forms::TControl* c : digitalOptions()) EXPECT_EQ(c->Enabled(), !mechanical) << c->Name();
        for (forms::TControl* c : pressOptions()) EXPECT_EQ(c->Enabled(), mechanical) << c->Name();
    }
    // The date is asked for when a mechanical press meets a standing plate; the caption's asterisk
    // and the red font go with the enabled field.
    static void expectDate(bool asked) {
        EXPECT_EQ(Form2->Edit3->Enabled(), asked);
        EXPECT_EQ(Form2->Label38->Enabled(), asked);
        EXPECT_EQ(Form2->Label38->Caption(), asked ? "Standing Plate Date*:" : "Standing Plate Date:");
        EXPECT_EQ(Form2->Label38->Font().Color, asked ? forms::clRed : forms::clWindowText);
    }

    // Being a member, the program is built before the constructor body runs, which already uses
    // Form2 and Form4. GoogleTest creates a new fixture for each test, so settings changed in one
    // test do not reach the next.
    program::Program program_{std::make_shared<testing_support::ScriptedHost>()};
};

TEST_F(PressOptionGroupsTest, APrinterZeroesThePlateAndWashUpCountsForGood) {
    choose("Digital Press", "Standing Plate");
    expectGroups(false);
    expectDate(false);
    EXPECT_EQ(countTexts(), std::vector<std::string>(4, "0"));

    choose("Offset Press", "Standing Plate");
    expectGroups(true);
    expectDate(true);
    // Pins the number behind clRed: colours are stored with red in the lowest byte, so pure red is
    // 255.
    EXPECT_EQ(Form2->Label38->Font().Color, 255);
    EXPECT_EQ(countTexts(), std::vector<std::string>(4, "0")) << "a press does not bring the counts back";

    // The plate alone changes here, so the press options stay open while the date closes.
    choose("Offset Press", "New Plate");
    expectGroups(true);
    expectDate(false);
}

TEST_F(PressOptionGroupsTest, ThePressIsFoundColourBlindAndTheLastOfANameDecides) {
    const struct Case {
        std::string press;
        bool mechanical;
    } cases[] = {
        {"Offset Colour Press", true},  // spelt "Color" in the settings
        {"Offset Press", true},         // the later of two presses of that name
        {"offset press", false},        // no match: the first press
        {"Digital Press", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.press);
        choose(c.press, "Standing Plate");
        expectGroups(c.mechanical);
        // The plate is a standing one in these cases, so the date follows the press type alone.
        expectDate(c.mechanical);
    }
}

TEST_F(PressOptionGroupsTest, WithoutPressesInTheSettingsNothingChanges) {
    // Starts with the date open, so that the later switch to "New Plate" would close it and show
    // up in state() if digenab still acted.
    choose("Offset Press", "Standing Plate");
    const std::vector<std::string> before = state();
    // The last case has a press but no type for it: "Offset Press" is at index 1, while the type
    // list ends at index 0.
    const struct Case {
        std::vector<std::string> presses, types;
        std::string press;
    } cases[] = {
        {{}, {}, "Offset Press"},
        {{}, {"Digital Printing"}, "Offset Press"},
        {{"Digital Press", "Offset Press"}, {"Mechanical Press"}, "Offset Press"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.presses.size()) + " presses, " + std::to_string(c.types.size()) + " types");
        settings(c.presses, c.types);
        choose(c.press, "New Plate");
        EXPECT_EQ(state(), before);
    }
}

}  // namespace
