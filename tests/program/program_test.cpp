/*
 * Builds the whole program on a scripted host and checks the state it is in before anything is
 * shown or clicked. The windows are reachable in two ways, through the application's list of forms
 * and through global pointers such as Form1, and the tests check that both agree. Those pointers
 * are shared by the whole process, so a Program must be destroyed before the next one is built.
 * The last test checks that building a Program also installs the decoder for pictures.
 */
#include "program/program.h"

#include "forms/canvas.h"
#include "forms/form.h"
#include "support/scripted_host.h"
#include "windows/main/form1.h"
#include "windows/run/form2.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The expected identity of one window. Class and instance names are compared exactly, including
// case, so "Tform1d" and "TForm1c" are both spelt as the program reports them.
struct WindowName {
    const char* className;
    const char* instance;
    // An empty string leaves the caption unchecked; it does not require the window to have none.
    const char* caption;
};

// The windows in their order of creation; an empty caption is one set when the window is shown.
const WindowName kWindows[] = {
    {"TForm1", "Form1", "Pressvane"},
    {"TForm4", "Form4", "Settings Details"},
    {"TForm5", "Form5", "About this Software"},
    {"TForm6", "Form6", "Work In Progress"},
    {"TForm7", "Form7", ""},
    {"TForm2", "Form2", "Run Details"},
    {"TForm9", "Form9", "Cost Details"},
    {"TForm10", "Form10", "Copy Quote Details Across to Job Sheets"},
    {"TForm3a", "Form3a", ""},
    {"TForm11", "Form11", ""},
    {"TForm12", "Form12", ""},
    {"TForm3b", "Form3b", ""},
    {"TForm13", "Form13", "Insert Variable"},
    {"TForm14", "Form14", "View/Edit Report"},
    {"TForm15", "Form15", "Delete Report"},
    {"TForm18", "Form18", "Welcome To Pressvane"},
    {"TForm19", "Form19", "Address Book"},
    {"TForm20", "Form20", "Contact Details"},
    {"TForm21", "Form21", "Address Book"},
    {"TForm22", "Form22", "Folder Location"},
    {"TForm23", "Form23", "Export Address Book to CSV File"},
    {"TForm24", "Form24", ""},
    {"TForm25", "Form25", "Import CSV File to Address Book"},
    {"TForm26", "Form26", "Transferring Files Across"},
    {"TForm27", "Form27", ""},
    {"TForm28", "Form28", ""},
    {"TForm29", "Form29", "Next Available Number"},
    {"TForm30", "Form30", "Table Element"},
    {"TForm31", "Form31", ""},
    {"TForm32", "Form32", ""},
    {"TForm33", "Form33", "Imperial Paper Basic Weights"},
    {"TForm34", "Form34", ""},
    {"TForm35", "Form35", ""},
    {"TForm36", "Form36", "Page Margins"},
    {"TForm37", "Form37", ""},
    {"TForm38", "Form38", "Labor Cost Calculator"},
    {"TForm39", "Form39", "Export Jobs Details"},
    {"TForm40", "Form40", "Exporting Jobs"},
    {"TForm41", "Form41", ""},
    {"TForm42", "Form42", ""},
    {"TForm1a", "Form1a", ""},
    {"TForm43", "Form43", ""},
    {"TForm44", "Form44", ""},
    {"TForm46", "Form46", ""},
    {"TForm47", "Form47", ""},
    {"TForm48", "Form48", ""},
    {"TForm49", "Form49", "Ink Coverage for CMYK Colors"},
    {"TForm50", "Form50", "Report Wizard"},
    {"TForm13a", "Form13a", "Insert Variable"},
    {"TForm1b", "Form1b", "Job/Quote Details"},
    {"TForm51", "Form51", "Custom Size"},
    {"TForm52", "Form52", "Feedback Form"},
    {"TForm53", "Form53", ""},
    {"TForm54", "Form54", "Regenerate Quote/Job List"},
    {"TForm55", "Form55", ""},
    {"TForm26a", "Form26a", "Transferring Files"},
    {"Treport1", "report1", "Report Editor"},
    {"Treport3", "report3", ""},
    {"Treport4", "report4", "Line Properties"},
    {"Treport5", "report5", "Image Properties"},
    {"Treport6", "report6", "Text Properties"},
    {"Treport7", "report7", "Table Properties"},
    {"Treport10", "report10", "Variable Type"},
    {"Treport14", "report14", ""},
    {"Treport12", "report12", "Loading Report"},
    {"Treport14c", "report14c", "Insert Table"},
    {"Treport1a", "report1a", ""},
    {"TReport15", "Report15", "Report Setup"},
    {"Treport16", "report16", ""},
    {"Treport17", "report17", "Shape Properties"},
    {"Treport1_p", "report1_p", "Report Editor"},
    {"TForm1c", "Form1c", "Please Select Date"},
    {"Tform1d", "form1d", "Confirm"},
    {"TForm25a", "Form25a", "Stock Import"},
    {"TForm56", "Form56", "Recover Settings"},
    {"Treport6p", "report6p", "Text Properties"},
    {"Treport5p", "report5p", "Image Properties"},
    {"Treport17p", "report17p", "Shape Properties"},
    {"Treport4p", "report4p", "Line Properties"},
    {"TForm57", "Form57", "Edit Report"},
    {"TForm58", "Form58", "Print Reports"},
    {"TForm59", "Form59", ""},
    {"TForm60", "Form60", "Calculate Wide Format Media Density in gsm"},
    {"TForm61", "Form61", ""},
    {"TForm62", "Form62", "Checking Files"},
    {"TForm63", "Form63", "Deleting Item"},
    {"TForm64", "Form64", "Search Quotes and Jobs"},
    {"TForm65", "Form65", "Print Table Options"},
    {"TForm66", "Form66", "Search Jobs Progress"},
    {"TForm67", "Form67", "Statistics"},
    {"TForm68", "Form68", "About Quellvane"},
    {"TForm69", "Form69", "Missing information for this software"},};

// The table is compared position by position, so a window added to the program needs its row at
// the same place in the order of creation. Adding it at the end of the table would make the rows
// after the new window fail as well.
TEST(ProgramTest, CreatesEveryWindowOnceInOrderWithTheMainWindowFirst) {
    program::Program p(std::make_shared<testing_support::ScriptedHost>());
    const auto& forms = p.app().forms();
    // Has to stop the test on a mismatch, because the loop below uses one index for both lists and
    // would run past the table if the program had more windows than rows.
    ASSERT_EQ(forms.size(), std::size(kWindows));
    for (size_t i = 0; i < forms.size(); ++i) {
        // Adds the class name to the failure messages of this pass, which otherwise would not tell
        // which of the many windows failed.
        SCOPED_TRACE(kWindows[i].className);
        EXPECT_EQ(forms[i]->ClassName(), kWindows[i].className);
        EXPECT_EQ(forms[i]->Name(), kWindows[i].instance);
        // Tests the first character: an empty caption begins with the terminating zero and is
        // skipped.
        if (*kWindows[i].caption) {
            EXPECT_EQ(forms[i]->Caption(), kWindows[i].caption);
        }
        // Building the program shows nothing, and that includes the main window.
        EXPECT_FALSE(forms[i]->Visible());
    }
    // Compares pointers, so the main form must be the very object that the global Form1 points to,
    // not merely one of the same class.
    EXPECT_EQ(p.app().MainForm(), Form1);
    EXPECT_EQ(p.app().Title(), "Pressvane");
    // The lookup goes by instance name, the second column of the table, and not by class name.
    EXPECT_EQ(p.app().findForm("Form2"), Form2);
}

TEST(ProgramTest, EachProgramHasFreshWindows) {
    {
        // Lives in a block of its own so that its destructor has run before the checks that
        // follow.
        program::Program first(std::make_shared<testing_support::ScriptedHost>());
        Form2->setCaption("changed by the first program");
        // Together with the caption this leaves two visible traces. If a window or its state were
        // carried over, the second program would show them.
        Form2->setLeft(333);
    }
    // Destroying the program resets the global pointers, so later code finds null instead of the
    // address of a destroyed window.
    EXPECT_EQ(Form1, nullptr);
    EXPECT_EQ(Form2, nullptr);
    program::Program second(std::make_shared<testing_support::ScriptedHost>());
    EXPECT_EQ(Form2->Caption(), "Run Details");
    // Checks just that the changed value is gone, so the window's normal position can be altered
    // without touching this test. It would fail wrongly only if that position became 333.
    EXPECT_NE(Form2->Left(), 333);
}

TEST(ProgramTest, PicturesAreDecodedOnceTheProgramIsBuilt) {
    // The loader belongs to the class, not to one picture, and an earlier test in the same process
    // may have left one behind. Clearing it first means that a picture can load below only because
    // building the program installed a loader.
    forms::TPicture::setLoader(nullptr);
    program::Program p(std::make_shared<testing_support::ScriptedHost>());
    forms::TPicture picture;
    picture.LoadFromFile(std::string(PRESSVANE_FIXTURES) + "/pictures/bits24.bmp");
    EXPECT_EQ(picture.Width(), 5);
    // Columns count from 0, so x = 4 is the last of the five. Red and blue differ in this pixel,
    // so a decoder that swapped the two channels would fail here, as would one that read the
    // columns in the wrong order unless both ends matched.
    EXPECT_EQ(picture.Bitmap().Pixel(4, 0), forms::RGB(200, 0, 95));
}

}  // namespace
