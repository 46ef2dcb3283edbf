/*
 * Checks the changes that turn the windows into those of a digital-only edition. Two tests reach
 * them through start() with marker files in the config folder, one runs start() without a marker
 * to show the usual texts, and the others call rdsetup directly, which needs no marker. Costing
 * rows are taken out and the remaining ones close up, pages and menus are hidden and captions
 * change. Controls are hidden or moved to Left 1000 instead of being destroyed, so their values
 * remain.
 */
#include "startup/digital_edition.h"

#include "forms/com_controls.h"
#include "forms/menus.h"
#include "forms/std_controls.h"
#include "startup/run_state.h"
#include "startup_sequence_fixture.h"
#include "windows/guided/form48.h"
#include "windows/job/form1b.h"
#include "windows/main/form1.h"
#include "windows/main/form18.h"
#include "windows/main/form5.h"
#include "windows/run/form2.h"
#include "windows/settings/form11.h"
#include "windows/settings/form4.h"
#include "windows/settings/form9.h"

#include <string>

namespace {

using startup_test::StartupSequenceTest;

class DigitalEditionTest : public StartupSequenceTest {
protected:
    // The file is empty, so its presence alone counts.
    void addDigitalMarker() { writeBytes(configFolder() + "/sys-dll2689.dat", ""); }
    void addResellerMarker() { writeBytes(configFolder() + "/qm562955778.dll", ""); }

    static forms::TControl* cell(forms::TForm& form, char column, const std::string& key) {
        // Column 'e' and key "5" give Edit_e5. The result is null when the form has no such
        // control, and the row helpers below use it unchecked, so their keys must exist on the
        // form passed in.
        return dynamic_cast<forms::TControl*>(form.FindComponent(std::string("Edit_") + column + key));
    }
    // The label and its four cells have separate tops because the cells stand 2 pixels lower.
    static void expectRowAt(forms::TForm& form, forms::TLabel* label, const std::string& key, int labelTop,
                            int cellTop) {
        SCOPED_TRACE(form.ClassName() + " row " + key);
        EXPECT_EQ(label->Top(), labelTop);
        for (const char column : {'e', 'f', 'g', 'c'}) EXPECT_EQ(cell(form, column, key)->Top(), cellTop);
    }
    static void expectRowRemoved(forms::TForm& form, forms::TLabel* label, const std::string& key) {
        SCOPED_TRACE(form.ClassName() + " row " + key);
        // The label of row 3 is moved away like its cells, while the other removed rows have their
        // labels hidden.
        if (key == "3")
            EXPECT_EQ(label->Left(), 1000);
        else
            EXPECT_FALSE(label->Visible());
        for (const char column : {'e', 'f', 'g', 'c'}) EXPECT_EQ(cell(form, column, key)->Left(), 1000);
    }
};

TEST_F(DigitalEditionTest, TheMarkerRelabelsTheWindowsAtStartUp) {
    // The marker has to exist before start(), which applies the changes.
    addDigitalMarker();
    start();
    EXPECT_TRUE(boxTexts().empty());
    EXPECT_EQ(Form1->Caption(), "Digivane - [Untitled]");
    EXPECT_EQ(Form2->Label44->Caption(), "Digital Printer");
    EXPECT_EQ(Form18->Caption(), "Welcome to Digivane");
    EXPECT_EQ(Form18->Label1->Caption(), "Welcome to Digivane");
    EXPECT_EQ(Form5->Label5->Caption(), "Digivane");
    EXPECT_EQ(Form1->PressvaneWebsite1->Caption(), "Digivane Website");
    expectRowAt(*Form2, Form2->Label78, "5", 44, 46);
    expectRowAt(*Form2, Form2->Label106, "13h", 434, 436);
}

TEST_F(DigitalEditionTest, WithTheQuellvaneMarkerTooTheProductIsNamedQuellvane) {
    addDigitalMarker();
    addResellerMarker();
    restart();
    start();
    // Of the texts checked here, the main window's caption and Form5's label take the second name,
    // while the welcome window and the website menu item stay with Digivane.
    EXPECT_EQ(Form1->Caption(), "Quellvane - [Untitled]");
    EXPECT_EQ(Form5->Label5->Caption(), "Quellvane");
    EXPECT_EQ(Form18->Caption(), "Welcome to Digivane");
    EXPECT_EQ(Form1->PressvaneWebsite1->Caption(), "Digivane Website");
}

TEST_F(DigitalEditionTest, WithoutTheMarkerNothingIsRelabelled) {
    start();
    EXPECT_EQ(Form1->Caption(), "Pressvane - [Untitled]");
    EXPECT_EQ(Form2->Label44->Caption(), "Press/Digital Printer:");
    EXPECT_EQ(Form18->Caption(), "Welcome To Pressvane");
    // rdsetup hides both of these, so seeing them shows that it did not run.
    EXPECT_TRUE(Form1->Ink1->Visible());
    EXPECT_TRUE(Form4->TabSheet5->TabVisible());
}

TEST_F(DigitalEditionTest, TheRunDetailsCostingPageStacksSixteenRows26PixelsApart) {
    startup::rdsetup();
    TForm2& f = *Form2;
    // The list type is spelt out because nested braces give the loop no type to deduce. The same
    // six keys leave the guided editor's panel.
    for (const auto& [label, key] : std::initializer_list<std::pair<forms::TLabel*, const char*>>{{f.Label63, "1"},
                                                                                                  {f.Label66, "2"},
                                                                                                  {f.Label69, "3"},
                                                                                                  {f.Label209, "13b"},
                                                                                                  {f.Label75, "4"},
                                                                                                  {f.Label84, "7"}})
        expectRowRemoved(f, label, key);
    struct Row {
        forms::TLabel* label;
        const char* key;
        int labelTop;
    };
    // Counted from 0, row i has its label at 44 + 26 * i: "15" is row 7 at 44 + 182 = 226, and
    // "13h" is row 15, the last, at 434. Nine of the sixteen rows are checked.
    const Row rows[] = {{f.Label78, "5", 44},     {f.Label90, "9", 70},     {f.Label81, "6", 96},
                        {f.Label172, "11", 122},  {f.Label144, "15", 226},  {f.Label4, "12", 252},
                        {f.Label212, "13d", 356}, {f.Label201, "13a", 408}, {f.Label106, "13h", 434}};
    for (const Row& r : rows) expectRowAt(f, r.label, r.key, r.labelTop, r.labelTop + 2);
    // The keys 13g, 14m and 14 are not in the table above, so this also reaches rows whose
    // position is not checked.
    for (const char* key : {"13g", "5", "14m", "14"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(cell(f, 'e', key)->Height(), 21);
        EXPECT_EQ(cell(f, 'c', key)->Font().Size, 8);
    }
    EXPECT_EQ(f.Label78->Caption(), "Paper");
}

TEST_F(DigitalEditionTest, TheGuidedEditorsCostingPanelStacksSixteenRows25PixelsApart) {
    startup::rdsetup();
    TForm48& f = *Form48;
    for (const auto& [label, key] : std::initializer_list<std::pair<forms::TLabel*, const char*>>{{f.Label63, "1"},
                                                                                                  {f.Label66, "2"},
                                                                                                  {f.Label69, "3"},
                                                                                                  {f.Label209, "13b"},
                                                                                                  {f.Label75, "4"},
                                                                                                  {f.Label84, "7"}})
        expectRowRemoved(f, label, key);
    // Here the labels start at 52 and step by 25, so "15" is at 52 + 7 * 25 = 227 and "13h" at 52
    // + 15 * 25 = 427. Label numbers differ between the forms: row "15" has Label138 here but
    // Label144 on Form2.
    expectRowAt(f, f.Label78, "5", 52, 54);
    expectRowAt(f, f.Label138, "15", 227, 229);
    expectRowAt(f, f.Label72, "12", 252, 254);
    expectRowAt(f, f.Label73, "13", 302, 304);
    expectRowAt(f, f.Label106, "13h", 427, 429);
    EXPECT_EQ(f.Label28->Caption(), "Digital Printer");
    EXPECT_EQ(f.Toggle8->Left(), 32);
    EXPECT_EQ(f.Toggle8->Top(), 136);
    EXPECT_FALSE(f.Edit158->Visible());
    EXPECT_EQ(f.GroupBox1->Height(), 223);
}

TEST_F(DigitalEditionTest, PagesMenusAndDialogsOfOffsetPrintingAreHidden) {
    startup::rdsetup();
    for (forms::TMenuItem* item : {Form1->Ink2, Form1->Ink1, Form1->Plates1, Form1->Film1})
        EXPECT_FALSE(item->Visible()) << item->Name();
    EXPECT_EQ(Form1->PressDigitalPrinters1->Caption(), "Digital Printers...");
    EXPECT_FALSE(Form2->TabSheet3->TabVisible());
    EXPECT_FALSE(Form4->TabSheet5->TabVisible());
    for (forms::TTabSheet* page : {Form9->TabSheet1, Form9->TabSheet2, Form9->TabSheet7})
        EXPECT_FALSE(page->TabVisible()) << page->Name();
    // This page stays and is renamed, unlike the three hidden above.
    EXPECT_EQ(Form9->TabSheet6->Caption(), "Digital Printer");
    EXPECT_EQ(Form9->Button6->Caption(), "Delete Digital Printer");
    EXPECT_EQ(Form4->GroupBox13->Caption(), "Edit Stock Sizes");
    EXPECT_FALSE(Form4->GroupBox7->Visible());
    EXPECT_EQ(Form4->GroupBox9->Left(), 376);
    EXPECT_EQ(Form4->GroupBox9->Top(), 4);
    EXPECT_FALSE(Form1b->ComboBox6->Visible());
    EXPECT_EQ(Form1b->GroupBox9->Height(), 111);
    EXPECT_EQ(Form1b->Label55->Top(), 123);
    EXPECT_EQ(Form1b->Label56->Top(), 139);
    // In a window 457 wide, Left 1000 puts the group box out of sight.
    EXPECT_EQ(Form11->Width(), 457);
    EXPECT_EQ(Form11->GroupBox1->Left(), 1000);
}

// The variable lengths close up in one column, labels at Left 272 and lengths at 416.
TEST_F(DigitalEditionTest, TheVariableLengthsCloseUp) {
    startup::rdsetup();
    TForm4& f = *Form4;
    struct Place {
        forms::TControl* control;
        int left;
        int top;
    };
    // A length stands 4 pixels above its one-line label, as 124 against 128. Label53 and Label163
    // are stacked 16 pixels apart beside Edit21.
    const Place places[] = {{f.Label43, 272, 128}, {f.Edit11, 416, 124},  {f.Label53, 272, 192}, {f.Label163, 272, 208},
                            {f.Edit21, 416, 196},  {f.Label42, 272, 272}, {f.Edit10, 416, 268}};
    for (const Place& p : places) {
        EXPECT_EQ(p.control->Left(), p.left) << p.control->Name();
        EXPECT_EQ(p.control->Top(), p.top) << p.control->Name();
    }
    // Label54 and Edit22 line up with Label43 and Edit11, the first pair in the table.
    EXPECT_EQ(f.Label54->Top(), 128);
    EXPECT_EQ(f.Edit22->Top(), 124);
    // Labels and edits are different types, so the list has to name their common base.
    for (forms::TControl* c : std::initializer_list<forms::TControl*>{f.Label46, f.Edit14, f.Label67, f.Edit35})
        EXPECT_FALSE(c->Visible()) << c->Name();
    EXPECT_EQ(f.Label45->Caption(), "Digital Printer");
}

// Hidden controls and cells moved off the page keep their values; only the press dialog's printing
// method changes, and it is locked.
TEST_F(DigitalEditionTest, NoValueChangesButThePrintingMethod) {
    // Row "1" is moved off the page and Edit14 is hidden, so texts set before the call would
    // reveal a reset.
    auto* filmCost = dynamic_cast<forms::TEdit*>(cell(*Form2, 'e', "1"));
    ASSERT_NE(filmCost, nullptr);
    filmCost->setText("12.50");
    Form4->Edit14->setText("30");
    Form2->ComboBox3->setText("Computer to Plate");
    startup::rdsetup();
    EXPECT_EQ(filmCost->Text(), "12.50");
    EXPECT_EQ(Form4->Edit14->Text(), "30");
    EXPECT_EQ(Form2->ComboBox3->Text(), "Computer to Plate");
    // Both Form2 and Form11 have a ComboBox3: the one on Form2 keeps its text, and the one on
    // Form11 is set and disabled.
    EXPECT_EQ(Form11->ComboBox3->Text(), "Digital Printing");
    EXPECT_FALSE(Form11->ComboBox3->Enabled());
}

}  // namespace
