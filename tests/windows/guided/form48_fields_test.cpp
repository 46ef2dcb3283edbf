#include "costing/item_cells.h"
#include "costing/job_columns.h"
#include "forms/application.h"
#include "forms/dialogs.h"
#include "forms/ext_controls.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "windows/guided/guided_fixture.h"
#include "windows/job/form1b.h"
#include "windows/settings/form9.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

const char* const kQuoteNote =
    "Please note the costs for this quote have not been updated as these are set to manual costing, and changes "
    "are not automatically carried through";
const char* const kJobNote =
    "Please note the costs for this job have not been updated as these are set to manual costing, and changes are "
    "not automatically carried through";

// What a message box found on the guided editor when it came up.
struct BoxSeen {
    std::string text;
    std::string focused;
    bool operator==(const BoxSeen&) const = default;
    friend void PrintTo(const BoxSeen& b, std::ostream* os) { *os << "\"" << b.text << "\" at " << b.focused; }
};

std::string nameOf(const forms::TComponent* c) { return c ? c->Name() : "(none)"; }

// A new item open in the guided editor, which is the active form and holds the Run Details
// window's caption, with the costing mode asked for on both windows. The focus rests on "Next",
// the item is unchanged, and a planted Total Cost tells whether any row was priced since.
class FieldHandlersTest : public guided_test::GuidedTest {
protected:
    void open(bool quote, bool automatic) {
        openNew(quote);
        host->setAutoOk(true);
        Form48->setCaption(Form2->Caption());
        Form1->GuidedEditorShown = true;
        // A column of quantity "0" is zeroed by the totals whatever its costing; the show has
        // already copied the new item's quantities in, so both windows take these.
        for (const char* quantity : {"ComboBox40", "ComboBox42", "ComboBox43", "ComboBox21"})
            Form48->setBoth(quantity, "1000");
        for (forms::TForm* editor : std::vector<forms::TForm*>{Form2, Form48}) {
            const char* choice =
                quote ? (automatic ? "RadioButton1" : "RadioButton2") : (automatic ? "RadioButton7" : "RadioButton8");
            dynamic_cast<forms::TRadioButton*>(editor->FindComponent(choice))->setChecked(true);
        }
        host->onBox = [this](const forms::MessageRequest& r) {
            seen.push_back({r.text, nameOf(Form48->ActiveControl())});
        };
        settle();
    }
    void settle() {
        forms::atBoundary([] { Form48->Button1->SetFocus(); });
        Form2->Edit_e14->setText("planted");
        Form2->ItemChanged = false;
        seen.clear();
    }
    static bool repriced() { return Form2->Edit_e14->Text() != "planted"; }

    // The field's list holds these items (besides its own) and is enabled.
    static forms::TComboBox* choice(forms::TComboBox* c, const std::vector<std::string>& items) {
        for (const std::string& item : items)
            if (c->Items().IndexOfExact(item) < 0) c->Items().Add(item);
        c->setEnabled(true);
        return c;
    }
    static forms::TControl* twin(const forms::TControl* field) { return Form2->field(field->Name()); }

    // The user types into the field and moves on to "Next".
    void leave(forms::TWinControl* field, const std::string& typed) {
        forms::atBoundary([field] { field->SetFocus(); });
        field->setText(typed);
        Form2->ItemChanged = false;
        seen.clear();
        forms::atBoundary([] { Form48->Button1->SetFocus(); });
    }
    std::vector<std::string> seenTexts() const {
        std::vector<std::string> texts;
        for (const BoxSeen& b : seen) texts.push_back(b.text);
        return texts;
    }

    std::vector<BoxSeen> seen;
};

// The note follows the caption's kind and the costing choice, and shows only while the guided
// editor is the active form. Under manual costing the typed cells of the re-priced rows stay.
TEST_F(FieldHandlersTest, PerforateRepricesItsRowsAndTheNoteFollowsTheItemAndTheActiveForm) {
    struct Case {
        bool quote;
        bool automatic;
        bool active;
        std::vector<std::string> boxes;
    };
    const Case cases[] = {{true, false, true, {kQuoteNote}},
                          {false, false, true, {kJobNote}},
                          {true, true, true, {}},
                          {true, false, false, {}}};
    for (const Case& c : cases) {
        open(c.quote, c.automatic);
        SCOPED_TRACE(Form48->Caption() + (c.automatic ? " automatic" : " manual") + (c.active ? "" : " inactive"));
        if (!c.active) forms::Screen->setActiveForm(Form1b);
        const char column = c.quote ? 'e' : 'c';
        for (const char* row : {"8", "11"}) Form2->costCell(column, row)->setText("123.45");
        choice(Form48->ComboBox14, {"Yes", "No"})->userSetText("Yes");

        EXPECT_EQ(seenTexts(), c.boxes);
        EXPECT_TRUE(repriced());
        EXPECT_TRUE(Form2->ItemChanged);
        EXPECT_EQ(Form2->ComboBox14->Text(), "Yes");
        for (const char* row : {"8", "11"})
            EXPECT_EQ(Form2->costCell(column, row)->Text() == "123.45", !c.automatic) << row;
        EXPECT_TRUE(Form48->Edit12->Enabled());
        EXPECT_TRUE(Form48->Label200->Enabled());
        EXPECT_EQ(Form48->Label200->Caption(), "Position *:");
        EXPECT_EQ(Form48->Label200->Font().Color, forms::clRed);
    }
    Form48->ComboBox14->userSetText("No");
    EXPECT_FALSE(Form48->Edit12->Enabled());
    EXPECT_EQ(Form48->Label200->Caption(), "Position:");
    EXPECT_EQ(Form48->Label200->Font().Color, forms::clWindowText);
}

// A refused value stays in the field but never reaches the twin, the mark or the prices; the
// field takes the focus back before or after its box as its handler does. The quantities alone
// mark the item before their test.
TEST_F(FieldHandlersTest, ARefusedValueStaysInTheFieldAndNeverReachesTheItem) {
    open(true, false);
    choice(Form48->ComboBox10, {"N.A.", "Swift Finishing"})->userSetText("Swift Finishing");
    forms::TComboBox* lamination = choice(Form48->ComboBox61, {"None", "Gloss"});
    Form2->ComboBox61->setText("None");
    struct Case {
        forms::TWinControl* field;
        bool exit;
        const char* typed;
        const char* message;
        const char* focusAtBox;  // nullptr: focus stays on "Next"
        const char* focusAfter;
        bool changed;
    };
    const Case cases[] = {
        {Form48->Edit15, true, "", "Invalid Input for Computer Time", "Edit15", "Edit15", false},
        {Form48->Edit15, true, "1,5", "Invalid Input for Computer Time", "Edit15", "Edit15", false},
        {Form48->Edit16, true, "2 ", "Invalid Input for Proof Reading", "Edit16", "Edit16", false},
        {Form48->Edit18, true, "x", "Invalid Input for Miscellaneous", "Edit18", "Edit18", false},
        {Form48->ComboBox40, false, "abc", "Invalid Input for Run 1", "ComboBox40", "ComboBox40", true},
        {Form48->ComboBox11, false, "yes", "Invalid Input for Crease", nullptr, nullptr, false},
        {Form48->ComboBox59, false, "03", "Invalid Input for No. of Numbering Machines", nullptr, nullptr, false},
        {Form48->ComboBox59, false, "17", "Invalid Input for No. of Numbering Machines", nullptr, nullptr, false},
        {Form48->ComboBox59, false, " 1", "Invalid Input for No. of Numbering Machines", nullptr, nullptr, false},
        {Form48->ComboBox61, false, "gloss", "Invalid Input for Lamination", "Button1", "ComboBox61", false},
        {Form48->ComboBox25, false, "1.5", "Invalid Input for Leaves per Pad/Item", "ComboBox25", "ComboBox25", false},
        {Form48->ComboBox25, false, "$10", "Invalid Input for Leaves per Pad/Item", "ComboBox25", "ComboBox25", false},
        {Form48->Edit13, true, "", "Invalid Input for Die Cut Setup Cost", "Button1", "Edit13", false},
        {Form48->Edit14, true, "1e", "Invalid Input for Die Cut Cost per 1000", "Button1", "Edit14", false},
        // Values that pass a test of their form but no conversion the prices make.
        {Form48->Edit13, true, "1e5000", "Invalid Input for Die Cut Setup Cost", "Button1", "Edit13", false},
        {Form48->Edit20, true, "1e5000", "Invalid Input for Swift Finishing Cost", "Button1", "Edit20", false},
        {Form48->ComboBox35, false, "$10", "Invalid Input for no. of New Plates", "Button1", "ComboBox35", true},
        {Form48->ComboBox20, false, "2.5", "Invalid Input for No. of Printed Sheets out of Stock Sheet", "Button1",
         "Button1", true},
        {Form48->ComboBox20, false, "$10", "Invalid Input for No. of Printed Sheets out of Stock Sheet", "Button1",
         "Button1", true},
        {Form48->ComboBox58, false, "Spiral", "Invalid Input for Binding", "ComboBox58", "ComboBox58", false},
        {Form48->ComboBox8, false, "Maybe", "Invalid Input for Numbered", nullptr, nullptr, false},
        {Form48->ComboBox53, false, "Nobody", "Invalid Input for Outwork Company 2", nullptr, nullptr, false},
        {Form48->Edit20, true, "", "Invalid Input for Swift Finishing Cost", "Button1", "Edit20", false},
        {Form48->ComboBox9, false, "Crates", "Invalid Input for Packaging", nullptr, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field->Name() + " \"" + c.typed + "\"");
        if (auto* combo = dynamic_cast<forms::TComboBox*>(c.field)) choice(combo, {});
        const std::string before = twin(c.field)->Text();
        settle();
        if (c.exit) {
            leave(c.field, c.typed);
        } else {
            dynamic_cast<forms::TComboBox*>(c.field)->userSetText(c.typed);
        }
        EXPECT_EQ(seen, (std::vector<BoxSeen>{{c.message, c.focusAtBox ? c.focusAtBox : "Button1"}}));
        EXPECT_EQ(nameOf(Form48->ActiveControl()), c.focusAfter ? c.focusAfter : "Button1");
        EXPECT_EQ(c.field->Text(), c.typed);
        EXPECT_EQ(twin(c.field)->Text(), before);
        EXPECT_EQ(Form2->ItemChanged, c.changed);
        EXPECT_FALSE(repriced());
        // A refocused field gets a value its exit takes before the focus moves on.
        c.field->setText(before.empty() ? "0" : before);
    }

    // Lamination is matched against its items even when disabled; its exit takes a disabled field.
    settle();
    lamination->setEnabled(false);
    lamination->userSetText("Matt");
    EXPECT_EQ(seenTexts(), std::vector<std::string>{"Invalid Input for Lamination"});
    settle();
    lamination->setEnabled(true);
    lamination->setText("Matt");
    leave(lamination, "Matt");
    EXPECT_EQ(seen, (std::vector<BoxSeen>{{"Please select a Lamination from the Drop Down List.", "Button1"}}));
    EXPECT_EQ(Form48->ActiveControl(), lamination);
    settle();
    lamination->userSetText("Gloss");
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(Form2->ComboBox61->Text(), "Gloss");
}

// Every other step's choice is priced by its own rows once accepted, and sets the fields that
// depend on it on this window; a reset dependent is written on both windows.
TEST_F(FieldHandlersTest, FinishingChoicesSetTheirDependentsOnBothWindows) {
    open(true, true);
    // A binding of the settings, which the Run Details window lists.
    std::string bound;
    for (const std::string& item : Form2->ComboBox58->Items().items())
        if (item != "N.A." && bound.empty()) bound = item;
    ASSERT_FALSE(bound.empty());
    forms::TComboBox* binding = choice(Form48->ComboBox58, {"N.A.", bound});
    Form48->ComboBox25->setText("50");
    binding->setText(bound);
    binding->userSetText("N.A.");
    EXPECT_EQ(seenTexts(), std::vector<std::string>{});
    EXPECT_EQ(Form48->ComboBox25->Text(), "1");
    EXPECT_EQ(Form2->ComboBox25->Text(), "1");
    EXPECT_EQ(Form2->ComboBox58->Text(), "N.A.");
    EXPECT_FALSE(Form48->ComboBox25->Enabled());
    EXPECT_FALSE(Form48->Label45->Enabled());
    EXPECT_TRUE(repriced());
    binding->userSetText(bound);
    EXPECT_EQ(seenTexts(), std::vector<std::string>{});
    EXPECT_TRUE(Form48->ComboBox25->Enabled());
    EXPECT_TRUE(Form48->Label45->Enabled());

    settle();
    Form48->ComboBox59->setText("4");
    Form2->ComboBox59->setText("4");
    choice(Form48->ComboBox8, {"Yes", "No"})->setText("Yes");
    Form48->ComboBox8->userSetText("No");
    EXPECT_EQ(Form48->ComboBox59->Text(), "0");
    EXPECT_EQ(Form2->ComboBox59->Text(), "0");
    EXPECT_EQ(Form2->ComboBox8->Text(), "No");
    EXPECT_EQ(Form48->Label27->Caption(), "Numbered From:");
    EXPECT_EQ(Form48->Label31->Caption(), "Position of Number:");
    EXPECT_FALSE(Form48->Edit4->Enabled());
    EXPECT_TRUE(repriced());
    Form48->ComboBox8->userSetText("Yes");
    EXPECT_EQ(Form48->Label27->Caption(), "Numbered From *:");
    EXPECT_EQ(Form48->Label31->Font().Color, forms::clRed);
    EXPECT_TRUE(Form48->ComboBox59->Enabled());
    settle();
    Form48->ComboBox59->userSetText("16");
    EXPECT_EQ(Form2->ComboBox59->Text(), "16");
    EXPECT_TRUE(Form2->ItemChanged);
    EXPECT_FALSE(repriced());

    // A die-cut cost becomes money in the field and its twin, and prices row 8.
    settle();
    Form2->Edit_e8->setText("999.00");
    leave(Form48->Edit13, "25");
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(Form48->Edit13->Text(), "25.00");
    EXPECT_EQ(Form2->Edit13->Text(), "25.00");
    EXPECT_NE(Form2->Edit_e8->Text(), "999.00");

    forms::TComboBox* packaging = choice(Form48->ComboBox9, {"Other", "Box"});
    packaging->userSetText("Other");
    EXPECT_EQ(Form48->Label61->Caption(), "Packaging Other *:");
    EXPECT_TRUE(Form48->Edit19->Enabled());
    packaging->userSetText("Box");
    EXPECT_EQ(Form48->Label61->Caption(), "Packaging Other :");
    EXPECT_FALSE(Form48->Edit19->Enabled());
    EXPECT_EQ(Form2->ComboBox9->Text(), "Box");
}

// The drill tests the first custom process, which stands on another step: a refusal leaves the
// focus where it is. An accepted drill is priced at once.
TEST_F(FieldHandlersTest, DrillTestsTheCustomProcessFirstAndIsPricedAtOnce) {
    open(true, true);
    forms::TComboBox* drill = choice(Form48->ComboBox26, {"Yes", "No"});
    drill->setText("No");
    choice(Form48->ComboBox65, {"None"})->setText("Stapling?");
    drill->userSetText("Yes");
    EXPECT_EQ(seen, (std::vector<BoxSeen>{{"Please select a Custom Process from the Drop Down List.", "Button1"}}));
    EXPECT_EQ(Form48->ActiveControl(), Form48->Button1);
    EXPECT_FALSE(Form2->ItemChanged);
    EXPECT_FALSE(repriced());

    settle();
    Form48->ComboBox65->setText("None");
    Form48->spad->setText("Yes");
    drill->setText("No");
    drill->userSetText("Yes");
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(Form2->ComboBox26->Text(), "Yes");
    EXPECT_EQ(Form48->Label37->Caption(), "Position *:");
    EXPECT_TRUE(Form48->ComboBox27->Enabled());
    EXPECT_TRUE(Form2->ItemChanged);
    EXPECT_TRUE(repriced());
    drill->userSetText("Yess");
    EXPECT_EQ(seenTexts(), std::vector<std::string>{"Invalid Input for Drill"});
}

// A second quantity of "0" takes its column off the outwork grid and the cost page and moves the
// costing choice under run 1; a number brings them back.
TEST_F(FieldHandlersTest, QuantitiesShowTheirColumnsAndPlaceTheCostingChoice) {
    open(true, true);
    Form48->Label108->setVisible(true);
    Form48->Label130->setVisible(false);
    Form48->ComboBox43->userSetText("0");
    Form48->ComboBox42->userSetText("0");
    const auto columnF = [] {
        std::vector<forms::TControl*> controls = {Form48->Label128, Form48->Label140, Form48->Edit29, Form48->Edit30,
                                                  Form48->Edit34};
        for (std::size_t row = 0; row < costing::CostCells::kRowKeys.size(); ++row)
            controls.push_back(Form48->costCellAt(1, static_cast<int>(row)));
        return controls;
    }();
    for (forms::TControl* c : columnF) EXPECT_FALSE(c->Visible()) << c->Name();
    for (forms::TControl* c :
         std::vector<forms::TControl*>{Form48->RadioButton1, Form48->RadioButton2, Form48->Button15, Form48->Label250})
        EXPECT_EQ(c->Left(), 208) << c->Name();
    EXPECT_EQ(Form48->Bevel2->Width(), 425);
    EXPECT_EQ(Form2->ComboBox42->Text(), "0");

    Form48->ComboBox42->userSetText("750");
    for (forms::TControl* c : columnF) EXPECT_TRUE(c->Visible()) << c->Name();
    EXPECT_EQ(Form48->RadioButton1->Left(), 288);
    EXPECT_EQ(Form48->Bevel2->Width(), 489);
    EXPECT_EQ(Form48->Label71->Caption(), "750 Copies");
    EXPECT_EQ(Form48->Label140->Caption(), "750 Copies");
    EXPECT_TRUE(Form48->RadioButton1->Visible());
    EXPECT_FALSE(Form48->RadioButton7->Visible());

    // A number with a fraction is taken here; the step's own test refuses it later.
    settle();
    Form48->ComboBox64->setText("3");
    Form48->ComboBox40->userSetText("12.5");
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(Form2->ComboBox40->Text(), "12.5");
    EXPECT_EQ(Form48->Label68->Caption(), "12.5 Copies");
    EXPECT_EQ(Form48->Label250->Caption(), "No. of Originals: 3");
    EXPECT_TRUE(repriced());
}

// A job run takes the place of run 1 and puts the job's costing choice there.
TEST_F(FieldHandlersTest, AJobQuantityTakesThePlaceOfRunOne) {
    open(false, true);
    Form48->ComboBox21->userSetText("500");
    for (forms::TControl* c : std::vector<forms::TControl*>{Form48->Label130, Form48->Label142, Form48->Edit35,
                                                            Form48->Edit33, Form48->Edit37}) {
        EXPECT_TRUE(c->Visible()) << c->Name();
        EXPECT_EQ(c->Left(), 376) << c->Name();
    }
    for (forms::TControl* c : std::vector<forms::TControl*>{Form48->Label108, Form48->Label139, Form48->Edit20,
                                                            Form48->Edit21, Form48->Edit22})
        EXPECT_FALSE(c->Visible()) << c->Name();
    EXPECT_EQ(Form48->RadioButton7->Left(), 208);
    EXPECT_TRUE(Form48->RadioButton7->Visible());
    EXPECT_FALSE(Form48->RadioButton1->Visible());
    EXPECT_EQ(Form48->Bevel2->Width(), 425);
    EXPECT_EQ(Form48->Label68->Caption(), "500 Copies");
    EXPECT_EQ(Form48->Label142->Caption(), "500 Copies");
    EXPECT_EQ(Form2->ComboBox21->Text(), "500");
}

// Leaving one wastage field tests all four: each bad one shows its own box once, with the focus
// on it, and the last keeps the focus; the good ones reach their twins.
TEST_F(FieldHandlersTest, LeavingAWastageFieldTestsAllFourWithoutAStorm) {
    open(true, true);
    const std::string run2 = Form2->Edit26b->Text(), run3 = Form2->Edit26c->Text();
    Form48->Edit26b->setText("x");
    Form48->Edit26c->setText("y");
    Form48->Edit26d->setText("3");
    leave(Form48->Edit26, "5");
    EXPECT_EQ(seen, (std::vector<BoxSeen>{{"Invalid Input Wastage Percent (Run 2)", "Edit26b"},
                                          {"Invalid Input Wastage Percent (Run 3)", "Edit26c"}}));
    EXPECT_EQ(Form48->ActiveControl(), Form48->Edit26c);
    EXPECT_EQ(Form2->Edit26->Text(), "5");
    EXPECT_EQ(Form2->Edit26d->Text(), "3");
    EXPECT_EQ(Form2->Edit26b->Text(), run2);
    EXPECT_EQ(Form2->Edit26c->Text(), run3);
    EXPECT_TRUE(repriced());

    // Moving on from the refocused field tests again, once.
    seen.clear();
    forms::atBoundary([] { Form48->Button1->SetFocus(); });
    EXPECT_EQ(seenTexts(), (std::vector<std::string>{"Invalid Input Wastage Percent (Run 2)",
                                                     "Invalid Input Wastage Percent (Run 3)"}));
}

// "N.A." empties an outwork line on both windows and closes it; a company opens it and gets a
// shipping line. A cost becomes money.
TEST_F(FieldHandlersTest, OutworkLinesFollowTheirCompanies) {
    open(true, true);
    forms::TComboBox* company = choice(Form48->ComboBox53, {"N.A.", "Swift Finishing"});
    const std::vector<forms::TEdit*> line2 = {Form48->Edit21, Form48->Edit30, Form48->Edit31, Form48->Edit33};
    for (forms::TEdit* cost : line2) cost->setText("5.00");
    Form48->Edit24->setText("Foiling");
    for (int line = 1; line <= costing::kOutworkLines; ++line) costing::outworkLine(line).company->setText("N.A.");

    company->userSetText("Swift Finishing");
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(Form2->ComboBox53->Text(), "Swift Finishing");
    EXPECT_EQ(costing::outworkLine(1).company->Text(), "Swift Finishing");
    EXPECT_TRUE(Form48->Edit24->Enabled());
    EXPECT_TRUE(repriced());

    settle();
    company->userSetText("N.A.");
    for (forms::TEdit* cost : line2) {
        EXPECT_EQ(cost->Text(), "0.00") << cost->Name();
        EXPECT_EQ(twin(cost)->Text(), "0.00") << cost->Name();
        EXPECT_FALSE(cost->Enabled()) << cost->Name();
    }
    EXPECT_EQ(Form48->Edit24->Text(), "");
    EXPECT_EQ(Form2->Edit24->Text(), "");
    EXPECT_FALSE(Form48->Edit24->Enabled());
    EXPECT_EQ(Form2->ComboBox53->Text(), "N.A.");

    choice(Form48->ComboBox10, {"Swift Finishing"})->userSetText("Swift Finishing");
    settle();
    leave(Form48->Edit20, "7");
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(Form48->Edit20->Text(), "7.00");
    EXPECT_EQ(Form2->Edit20->Text(), "7.00");
    EXPECT_TRUE(repriced());
}

// An accepted hour reaches the twin as typed and prices the pre-press row, even unchanged.
TEST_F(FieldHandlersTest, AcceptedHoursReachTheTwinAndPriceThePrePressRow) {
    open(true, true);
    Form9->Edit7->setText("40.00");
    for (forms::TEdit* hours : {Form48->Edit16, Form48->Edit17, Form48->Edit18}) {
        hours->setText("0");
        twin(hours)->setText("0");
    }
    for (const char* typed : {"0", "0.0", "-1", "1e1", " 2"}) {
        SCOPED_TRACE(typed);
        Form2->Edit_e13g->setText("999.00");
        leave(Form48->Edit15, typed);
        EXPECT_TRUE(seen.empty());
        EXPECT_EQ(Form2->Edit15->Text(), typed);
        EXPECT_NE(Form2->Edit_e13g->Text(), "999.00");
    }
    leave(Form48->Edit15, "1.5");
    EXPECT_EQ(Form2->Edit_e13g->Text(), "60.00");
    EXPECT_EQ(Form48->Edit_e13g->Text(), "60.00");
}

// Each note counts down under itself, a line break as two characters, and marks the item; leaving
// it copies the whole text.
TEST_F(FieldHandlersTest, NotesCountTheirCharactersAndReachTheTwinWhenLeft) {
    open(true, true);
    const std::pair<forms::TRichEdit*, forms::TLabel*> notes[] = {
        {Form48->memo1, Form48->Label158}, {Form48->memo2, Form48->Label170}, {Form48->memo3, Form48->Label173},
        {Form48->memo4, Form48->Label161}, {Form48->memo5, Form48->Label166}, {Form48->memo6, Form48->Label168},
        {Form48->memo7, Form48->Label162}};
    for (const auto& [note, counter] : notes) {
        SCOPED_TRACE(note->Name());
        settle();
        // Typing stops at the 255 characters the item keeps.
        note->userSetText(std::string(260, 'n'));
        EXPECT_EQ(counter->Caption(), "Characters left: 0");
        EXPECT_TRUE(Form2->ItemChanged);
        note->userSetText("ab\r\ncd");
        EXPECT_EQ(counter->Caption(), "Characters left: 249");
        leave(note, std::string(300, 'w'));
        EXPECT_EQ(twin(note)->Text(), std::string(300, 'w'));
    }
}

// "File..." fills its slot on both windows, the Run Details window first; a cancel changes
// nothing. A click opens the path as a local file whatever it reads like; "Clear" empties both.
TEST_F(FieldHandlersTest, AttachedFilesAreChosenOpenedAsLocalFilesAndCleared) {
    open(true, true);
    host->answerFile("");
    Form48->Button27->userClick();
    EXPECT_EQ(Form48->Label185->Caption(), "");
    EXPECT_FALSE(Form48->Button32->Enabled());
    EXPECT_FALSE(Form2->ItemChanged);

    const std::string path = "/tmp/a b/plan \xBC.pdf";
    host->answerFile(path);
    Form48->Button27->userClick();
    ASSERT_EQ(host->fileRequests().size(), 2U);
    EXPECT_EQ(host->fileRequests().back().title, "Select File");
    EXPECT_EQ(host->fileRequests().back().filter, "PDF (*.pdf)|*.pdf|All Files (*.*)|*");
    EXPECT_EQ(Form48->Label185->Caption(), path);
    EXPECT_EQ(Form2->Label185->Caption(), path);
    EXPECT_EQ(Form48->Label184->Caption(), "");
    EXPECT_TRUE(Form48->Button32->Enabled());
    EXPECT_TRUE(Form2->ItemChanged);

    Form48->Label185->userClick();
    host->answerFile("/srv/http://x");
    Form48->Button29->userClick();
    Form48->Label187->userClick();
    EXPECT_EQ(host->openedFiles(), (std::vector<std::string>{path, "/srv/http://x"}));
    EXPECT_TRUE(host->opened().empty());

    Form2->ItemChanged = false;
    Form48->Button32->userClick();
    EXPECT_EQ(Form48->Label185->Caption(), "");
    EXPECT_EQ(Form2->Label185->Caption(), "");
    EXPECT_FALSE(Form48->Button32->Enabled());
    EXPECT_TRUE(Form2->ItemChanged);
    EXPECT_TRUE(host->allAnswersUsed());
}

// Plain fields mark the item and reach their twins: texts as typed, custom processes when left,
// check boxes when clicked.
TEST_F(FieldHandlersTest, PlainFieldsMarkTheItemAndReachTheirTwins) {
    open(true, true);
    Form48->Edit3->userSetText("12/05/2026");
    EXPECT_EQ(Form2->Edit3->Text(), "12/05/2026");
    EXPECT_TRUE(Form2->ItemChanged);

    settle();
    leave(Form48->ComboBox66, "Stapling");
    EXPECT_EQ(Form2->ComboBox66->Text(), "Stapling");
    EXPECT_TRUE(Form2->ItemChanged);

    settle();
    Form48->Toggle3->setEnabled(true);
    const bool ticked = Form48->Toggle3->Checked();
    Form48->Toggle3->userToggle();
    EXPECT_EQ(Form2->Toggle3->Checked(), !ticked);
    EXPECT_TRUE(Form2->ItemChanged);
    EXPECT_FALSE(repriced());
}

}  // namespace
