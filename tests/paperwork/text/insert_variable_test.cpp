/*
 * Covers how a variable name chosen in a dialog becomes a merge token in an editor.
 * InsertVariableTarget decides which names convert and which editor receives the token, so it has
 * to be set before the conversion. The text editors go through Form13, whose OKroutine inserts the
 * token after OK; the designer calls cconv and takes the token kind from its own radio buttons.
 * Some tests play the modal dialog by script, while others set the combo box text and call the
 * routine directly, which also lets them try names that do not convert.
 */
#include "windows/text/form13.h"

#include "forms/rich_edit.h"
#include "paperwork/text/insert_variable_fixture.h"
#include "windows/graphic/report6.h"
#include "paperwork/text/variable_lists.h"
#include "windows/wizard/form50.h"
#include "startup/run_state.h"

#include <functional>

namespace insert_variable_test {
namespace {

class InsertVariableDialogTest : public InsertVariableTest {
protected:
    // Quote variables are the starting report type because several cases use quote names such as
    // "Total Quote 2 Price"; the designer test sets the type for each case.
    InsertVariableDialogTest() { setReportType("Use Quote Variables"); }

    // The text report editor's road: the target, the list of its band, the dialog with the name
    // picked from the list and the options set, OKroutine on OK. The script may change the dialog
    // before OK.
    void insertThroughDialog(const std::string& target, const std::string& name,
                             const std::function<void()>& options = {}) {
        // The target is set first because OKroutine reads it to find the editor. Tabsheet2 is the
        // run-level band and gets the list from variableset2a; the other targets get the one from
        // variableset1a.
        startup::run().InsertVariableTarget = target;
        if (target == "Tabsheet2")
            paperwork::variableset2a();
        else
            paperwork::variableset1a();
        // The script is registered before ShowModal, which plays it while the dialog is open. It
        // captures locals by reference, which holds because ShowModal returns before this function
        // does.
        host->onModal("Form13", [&](forms::TForm&) {
            if (options) options();
            // The name is picked by its index, so it must be an item of the list built just above.
            Form13->ComboBox1->userSelect(Form13->ComboBox1->Items().IndexOf(name));
            Form13->Button1->userClick();
        });
        // Closing the dialog inserts nothing by itself; the token is made here, and only after
        // mrOk.
        if (Form13->ShowModal() == forms::mrOk) Form13->OKroutine();
    }
    // An editor holding "Dear Sir," with "Sir" selected.
    static void selectSir(forms::TRichEdit* editor) {
        // "Dear " is five characters long, so offset 5 with length 3 covers "Sir" and leaves the
        // comma outside the selection.
        editor->setText("Dear Sir,");
        editor->select(5, 3);
    }
};

// The four token kinds of the options, in the header band, and the padded kinds in the run band.
TEST_F(InsertVariableDialogTest, TheOptionsChooseTheDelimiters) {
    struct Case {
        bool normal;
        bool padded;
        const char* target;
        const char* name;
        const char* inserted;
    } cases[] = {
        {true, false, "Tabsheet1", "Address Line 2", "<<Address2>>"},
        {true, true, "Tabsheet1", "Job No.", "||Job_No.||"},
        {false, true, "Tabsheet1", "Job No.", "%%Job_No.%%"},
        {false, false, "Tabsheet1", "Job No.", "&&Job_No.&&"},
        {true, false, "Tabsheet3", "Total Quote 2 Price (excluding VAT)", "<<Total_Quote_2_Price_excluding_tax>>"},
        {true, true, "Tabsheet2", "Total Quote 2 Price (excluding VAT)", "||Total_Quote_2_Price_excluding_tax||"},
        {true, true, "Tabsheet2", "No. of Dark Color Wash ups", "||No._of_Dark_Color_Washups||"},
        {true, false, "Tabsheet2", "QTY 1", "<<QTY_1>>"},
    };
    for (const Case& c : cases) {
        // The target is a C string, so one side is made a std::string to compare the characters
        // and not the pointers.
        forms::TRichEdit* editor = c.target == std::string("Tabsheet2")   ? Form3b->Editor1
                                   : c.target == std::string("Tabsheet3") ? Form3b->Editor2
                                                                          : Form3b->Editor;
        editor->setText("");
        insertThroughDialog(c.target, c.name, [&] {
            (c.normal ? Form13->RadioButton1 : Form13->RadioButton2)->userCheck();
            // The dialog keeps its options between cases, so the box is toggled only when it
            // differs from what this case wants.
            if (Form13->CheckBox2->Checked() != c.padded) Form13->CheckBox2->userToggle();
        });
        EXPECT_EQ(editor->Text(), c.inserted) << c.name;
    }
}

TEST_F(InsertVariableDialogTest, TheTokenReplacesTheSelectionOfTheTargetsEditorOnly) {
    // A null editor means that none of the five editors may change. Tabsheet8 is a target of the
    // designer, whose tokens are inserted by cconv.
    struct Case {
        const char* target;
        forms::TRichEdit* editor;
    } cases[] = {
        {"Tabsheet1", Form3b->Editor},  {"Tabsheet3", Form3b->Editor2}, {"Tabsheet4", Form50->Editor4},
        {"Tabsheet6", Form50->editor6}, {"Tabsheet7", nullptr},         {"Tabsheet8", nullptr},
    };
    for (const Case& c : cases) {
        // Every editor is reset for every case, so a token left by the previous target cannot be
        // taken for this one's.
        for (forms::TRichEdit* e : {Form3b->Editor, Form3b->Editor2, Form50->Editor4, Form50->editor5, Form50->editor6})
            selectSir(e);
        // No options are passed, so the dialog's starting choice applies, normal and unpadded,
        // which gives the << >> form.
        insertThroughDialog(c.target, "First Name");
        for (forms::TRichEdit* e :
             {Form3b->Editor, Form3b->Editor2, Form50->Editor4, Form50->editor5, Form50->editor6}) {
            EXPECT_EQ(e->Text(), e == c.editor ? "Dear <<First_Name>>," : "Dear Sir,") << c.target;
        }
    }
}

// The wizard's Individual Details summary becomes the Individual Jobs band: it offers and converts
// the run-level names, as that band does.
TEST_F(InsertVariableDialogTest, TheWizardsDetailsSummaryConvertsRunLevelNames) {
    startup::run().InsertVariableTarget = "Tabsheet5";
    for (const auto& [name, inserted] :
         {std::pair{"Job No.", ""}, std::pair{"QTY 1", "<<QTY_1>>"}, std::pair{"Computer Time", "<<Computer_Time>>"},
          std::pair{"Run Notes", "<<Run_Notes>>"}}) {
        Form50->editor5->setText("");
        // The text is set without the list, so "Job No.", which is not a run-level name, still
        // reaches the lookup; it converts to nothing and the editor stays empty.
        Form13->ComboBox1->setText(name);
        Form13->OKroutine();
        EXPECT_EQ(Form50->editor5->Text(), inserted) << name;
    }
}

// A name without a token leaves the user's selection as it was.
TEST_F(InsertVariableDialogTest, TheSeparatorAndYourTaxNumberLeaveTheSelectionAsItWas) {
    for (const auto& [target, name, editor] : {std::tuple{"Tabsheet2", "-----------", Form3b->Editor1},
                                               std::tuple{"Tabsheet1", "Your VAT No.", Form3b->Editor},
                                               std::tuple{"Tabsheet6", "Your VAT No.", Form50->editor6}}) {
        selectSir(editor);
        insertThroughDialog(target, name);
        // Inserting an empty token would have deleted the selected word and left "Dear ,", so an
        // unchanged text shows that the insert was skipped altogether.
        EXPECT_EQ(editor->Text(), "Dear Sir,") << name;
        EXPECT_EQ(editor->SelText(), "Sir") << name;
    }
}

TEST_F(InsertVariableDialogTest, OkWantsAListItemAndTypingAnythingElseIsRefused) {
    startup::run().InsertVariableTarget = "Tabsheet1";
    paperwork::variableset1a();
    selectSir(Form3b->Editor);
    std::vector<std::string> typed, ok;
    int afterFirstOk = forms::mrNone;
    host->onModal("Form13", [&](forms::TForm& form) {
        ok = host->boxTextsDuring([&] { Form13->Button1->userClick(); });
        // A modal result of mrNone keeps a form open, so the refused OK leaves the dialog up for
        // the rest of the script.
        afterFirstOk = form.ModalResult();
        typed = host->boxTextsDuring([&] { Form13->ComboBox1->userSetText("Job N"); });
        Form13->Button1->userClick();
        Form13->ComboBox1->userSetText("Job No.");
        Form13->Button2->userClick();
    });
    EXPECT_EQ(Form13->ShowModal(), forms::mrCancel);
    EXPECT_EQ(ok, std::vector<std::string>{"Invalid Input"});
    EXPECT_EQ(afterFirstOk, forms::mrNone);
    EXPECT_EQ(typed, std::vector<std::string>{"Invalid Input for Variable Name"});
    // Two boxes were captured above, so the second OK, the typing of a listed name and Cancel
    // raise just one more between them.
    EXPECT_EQ(host->boxTexts().size(), 3U);
    EXPECT_EQ(Form3b->Editor->Text(), "Dear Sir,");
}

TEST_F(InsertVariableDialogTest, TheOptionsOfTheLastUseStayForTheNext) {
    EXPECT_TRUE(Form13->RadioButton1->Checked());
    EXPECT_FALSE(Form13->CheckBox2->Checked());
    Form3b->Editor->setText("");
    insertThroughDialog("Tabsheet1", "Job", [] {
        Form13->RadioButton2->userCheck();
        Form13->CheckBox2->userToggle();
    });
    // No options are passed this time, so the %% form can only come from the previous use. The
    // first insert left the caret after its token, which is why the second token follows it
    // directly.
    insertThroughDialog("Tabsheet1", "Date");
    EXPECT_EQ(Form3b->Editor->Text(), "%%Job%%%%Date%%");
    EXPECT_TRUE(Form13->RadioButton2->Checked());
    EXPECT_TRUE(Form13->CheckBox2->Checked());
}

// The tax price names read the short tax name when the token is made, not when the list was.
TEST_F(InsertVariableDialogTest, TheTaxPriceNamesReadTheShortTaxNameAtTheLookup) {
    startup::run().InsertVariableTarget = "Tabsheet1";
    paperwork::variableset1a();
    // The list was built while the short name was still "VAT". After this change the VAT wording
    // no longer converts, although the list was made with it, and the GST wording does.
    Form4->Edit8->setText("GST");
    for (const auto& [name, inserted] :
         {std::pair{"Total Quote 2 Price (excluding VAT)", ""},
          std::pair{"Total Quote 2 Price (excluding GST)", "<<Total_Quote_2_Price_excluding_tax>>"},
          std::pair{"Total Quote 3 Price GST Component", "<<Total_Quote_3_Price_tax_component>>"}}) {
        Form3b->Editor->setText("");
        Form13->ComboBox1->setText(name);
        Form13->OKroutine();
        EXPECT_EQ(Form3b->Editor->Text(), inserted) << name;
    }
}

// The designer's road: its own token kinds win over the dialog's, and it knows its own names.
TEST_F(InsertVariableDialogTest, TheDesignerConvertsWithItsOwnKindIntoItsEditor) {
    // These two settings would give the %% form, so a result such as [[QTY_1]] shows that cconv
    // does not read them.
    Form13->RadioButton2->setChecked(true);
    Form13->CheckBox2->setChecked(true);
    struct Case {
        const char* target;
        const char* type;
        // A pointer to member names the designer's radio button without touching the form; it is
        // resolved against report6 in the loop. RadioButton1 gives << >>, RadioButton2 && && and
        // RadioButton3 [[ ]].
        forms::TRadioButton* Treport6::*kind;
        const char* name;
        const char* inserted;
    } cases[] = {
        {"Tabsheet9", "Use Quote Variables", &Treport6::RadioButton3, "QTY 1", "[[QTY_1]]"},
        {"Tabsheet9", "Use Quote Variables", &Treport6::RadioButton1, "Markup % Quote 1", "<<Markup_%_Quote_1>>"},
        {"Tabsheet9", "Use Job Variables", &Treport6::RadioButton1, "Markup % Quote 1", ""},
        {"Tabsheet8", "Use Job Variables", &Treport6::RadioButton2, "Your VAT No.", "&&Your_Tax_No.&&"},
        {"Tabsheet10", "Use Job Variables", &Treport6::RadioButton1, "Your Website Address",
         "<<Your_Website_Address>>"},
        {"Tabsheet10", "Use Job Variables", &Treport6::RadioButton1, "Total Quote 1 Price", ""},
        {"Tabsheet8", "Use Quote Variables", &Treport6::RadioButton1, "-----------", ""},
    };
    for (const Case& c : cases) {
        startup::run().InsertVariableTarget = c.target;
        // The report type matters to the lookup: "Markup % Quote 1" converts under quote variables
        // but gives nothing under job variables.
        setReportType(c.type);
        (report6->*c.kind)->setChecked(true);
        selectSir(report6->Editor);
        Form13->ComboBox1->setText(c.name);
        Form13->cconv();
        // An empty expected token stands for a name that must leave the sentence and its selection
        // alone.
        EXPECT_EQ(report6->Editor->Text(), *c.inserted ? std::string("Dear ") + c.inserted + "," : "Dear Sir,")
            << c.name;
    }
}

}  // namespace
}  // namespace insert_variable_test
