/*
 * Tests the graphic report designer, report1, from its pools of controls to the template and
 * settings files on disk. A template is parsed into a model, applied to the pools of three
 * sections, and gathered from them again when it is written. The fixture loads the default
 * settings, picks a free report slot and calls loadarrays, which parks the pools; the tests then
 * act on the form directly or through show(). Pressing OK in the designer only checks the entries
 * and closes it; OKroutine, called afterwards, writes the template and registers the slot. Many
 * tests therefore compare file contents with the state held in memory, and call settingsread2 to
 * bring memory back in line with the disk.
 */
#include "windows/graphic/report1.h"

#include "forms/canvas.h"
#include "forms/com_controls.h"
#include "forms/ext_controls.h"
#include "forms/menus.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "paperwork/graphic/graphic_template.h"
#include "windows/graphic/report12.h"
#include "windows/text/form3b.h"
#include "paperwork/text/report_save.h"
#include "rtl/file_system.h"
#include "rtl/text_file.h"
#include "startup/main_window_view.h"
#include "startup/settings_file.h"
#include "startup/settings_file_windows.h"
#include "startup/settings_load.h"
#include "startup/startup_fixture.h"

#include <algorithm>

#include <string>
#include <vector>

namespace {

using Section = Treport1::Section;

std::string fixtureBytes() {
    return rtl::readWholeFile(std::string(PRESSVANE_FIXTURES) + "/graphic_template/admin_1.dat");
}

// Names the first line that differs, not two files of 16,000 lines.
void expectSameBytes(const std::string& got, const std::string& want) {
    // The scan stops at the first difference or at the end of the shorter text, so at never
    // exceeds either size and both substr calls are valid even when one text is the beginning of
    // the other.
    if (got == want) return;
    std::size_t at = 0;
    while (at < got.size() && at < want.size() && got[at] == want[at]) ++at;
    const auto line = std::count(want.begin(), want.begin() + static_cast<std::ptrdiff_t>(at), '\n') + 1;
    ADD_FAILURE() << "differs at line " << line << ": \"" << got.substr(at, 40) << "\" where \"" << want.substr(at, 40)
                  << "\" was expected";
}

// Counts line endings, not lines: "a\r\nb" gives 1, so text after the last CRLF is not counted.
std::size_t lineCount(const std::string& bytes) {
    std::size_t n = 0;
    for (std::size_t at = bytes.find("\r\n"); at != std::string::npos; at = bytes.find("\r\n", at + 2)) ++n;
    return n;
}

// The designer of a program over the default shop's settings, opened on report slot 1.
class DesignerTest : public startup_test::StartupTest {
protected:
    // The settings file must be in the data folder before settingsread2 reads it, and the menus
    // must be filled before the search for a free slot. Slots count from 1 and rep from 0. The
    // search stops at 12 even if no slot is free.
    DesignerTest() {
        writeBytes(dataFolder() + "settings.dat", bytesOf(std::string(PRESSVANE_DEFAULT_DATA) + "/settings.dat"));
        startup::settingsread2();
        // The first slot the default shop leaves free.
        while (slot_ < 12 && startup::mainMenus().rep[static_cast<std::size_t>(slot_ - 1)]->Visible()) ++slot_;
        startup::run().CurrentReportSlot = slot_;
        report1->loadarrays();
    }
    // The text measure is shared by all canvases, so one installed by a test would otherwise still
    // be in force in the next.
    ~DesignerTest() override { forms::TCanvas::setTextMeasure(nullptr); }

    std::string templatePath() const { return templatePath(slot_); }
    std::string templatePath(int n) const { return dataFolder() + "admin_" + std::to_string(n) + ".dat"; }
    std::string bakPath() const { return dataFolder() + "admin_" + std::to_string(slot_) + ".bak"; }
    int slot_ = 1;
    // Sections[0] is the header, Sections[1] the Individual Jobs and Sections[2] the footer.
    Section& header() { return report1->Sections[0]; }
    Section& footer() { return report1->Sections[2]; }

    // Shows the designer modally; the script runs while it is open.
    int show(std::function<void()> script) {
        // Must be registered before ShowModal, which returns only once the form has a modal
        // result. If the script sets none, or its OK was refused, Button22 closes the designer and
        // show() returns mrCancel.
        host->onModal("report1", [script = std::move(script)](forms::TForm& form) {
            script();
            if (form.ModalResult() == forms::mrNone) report1->Button22->userClick();
        });
        return report1->ShowModal();
    }
    // Goes through the user calls rather than plain setters, so the handlers that react to typing
    // and picking run too.
    void nameAndType(const std::string& name, const std::string& type) {
        report1->Edit1->userSetText(name);
        report1->ComboBox1->userSelect(report1->ComboBox1->Items().IndexOf(type));
    }
};

TEST_F(DesignerTest, LoadArraysParksEverySlotAndStartsOnTheHeaderTab) {
    // The state is disturbed first, with slots in use, another tab and counters moved on, so the
    // expectations below can only be met by loadarrays itself.
    header().RichEdit[4]->setTop(100);
    footer().Shapec[19]->setTop(40);
    report1->PageControl1->setActivePage(report1->TabSheet3);
    report1->Label9->setCaption("4");
    report1->RuleMemberCursor = 7;
    report1->loadarrays();
    int parked = 0;
    for (const Section& s : report1->Sections) {
        // Each comparison adds 0 or 1. The total of 1050 covers the five pools of all three
        // sections, so a single slot left in place fails the test.
        for (const auto* c : s.Shape) parked += c->Top() == -3000;
        for (const auto* c : s.RichEdit) parked += c->Top() == -3000;
        // An image must pass isFreeSlot as well as lie at the parked position.
        for (const auto* c : s.Image) parked += c->Top() == -3000 && paperwork::isFreeSlot(*c);
        for (const auto* c : s.Shapec) parked += c->Top() == -3000;
        for (const auto* c : s.Labelc) parked += c->Top() == -3000;
    }
    EXPECT_EQ(parked, 1050);
    EXPECT_EQ(report1->Label9->Caption(), "0");
    EXPECT_EQ(report1->RuleMemberCursor, 1);
    EXPECT_EQ(report1->TextMemberCursor, 1);
    EXPECT_EQ(report1->PageControl1->ActivePage(), report1->TabSheet1);
}

TEST_F(DesignerTest, PositionsAreStoredUnscrolledThroughTheOriginMarker) {
    header().frame->VertScrollBar().setPosition(300);
    // Checked first because the numbers below mean nothing if the scroll bar did not take the
    // position.
    ASSERT_EQ(header().frame->VertScrollBar().Position(), 300);
    forms::TShape& line = *header().Shape[0];
    line.setTop(0);
    // A control's Top is relative to the visible part of the frame, while the marker scrolls along
    // with the canvas. With the frame scrolled by 300, Top 0 is stored as 300, and a stored 310
    // comes back as Top 10.
    EXPECT_EQ(paperwork::storedPosition(*header().Shapeend, line).Y, 300);
    paperwork::placeAtStored(*header().Shapeend, line, 50, 310);
    EXPECT_EQ(line.Top(), 10);
    EXPECT_EQ(line.Left(), 50);
}

// Free slots are written too, so even an empty design has a fixed number of lines. Only the texts
// vary, each adding as many lines as it holds.
TEST_F(DesignerTest, FreshPoolsSaveAsACompleteTemplate) {
    report1->writeoutput(templatePath());
    const std::string bytes = bytesOf(templatePath());
    std::size_t textLines = 0;
    for (const Section& s : report1->Sections)
        for (const auto* t : s.RichEdit) textLines += static_cast<std::size_t>(t->Lines().Count());
    EXPECT_EQ(lineCount(bytes), 15975u + textLines);
    EXPECT_EQ(bytes.substr(0, 3), "#\r\n");
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
}

// The file is read from one slot and written to the next, so the comparison is with a newly
// written file. Equal bytes mean that nothing was lost or reformatted on the way through the
// pools.
TEST_F(DesignerTest, TheFixtureThroughTheDesignerWritesBackIdentically) {
    writeBytes(templatePath(), fixtureBytes());
    ASSERT_TRUE(report1->readinput(templatePath()));
    EXPECT_EQ(report1->Label9->Caption(), "2");
    EXPECT_FALSE(report12->Visible());
    EXPECT_EQ(header().RichEdit[0]->Text(), "Quote Sheet");
    // memberListIndex takes the section, whether texts are meant, and the table number counted
    // from 1. The entry is a pointer to the control itself, here the footer's first text.
    EXPECT_EQ(report1->TableMemberLists[paperwork::memberListIndex(2, true, 2)][2], footer().RichEdit[0]);
    EXPECT_FALSE(report1->Sections[1].Labelc[5]->Visible());
    EXPECT_TRUE(report1->Sections[1].Labelc[0]->Visible());
    report1->writeoutput(templatePath(slot_ + 1));
    expectSameBytes(bytesOf(templatePath(slot_ + 1)), fixtureBytes());
}

TEST_F(DesignerTest, TextsAreAnchoredByTheirAlignment) {
    // Every line measures 82 pixels, so a 10-point text fits to Trunc(82 x 1.05) + 15 = 101.
    forms::TCanvas::setTextMeasure([](const forms::TFont&, const std::string&) { return forms::TPoint{82, 13}; });
    forms::TRichEdit& text = *header().RichEdit[0];
    text.setFontSize(10);
    text.setText("Total");
    // The anchors below are worked out from this width, so a wrong one ends the test here.
    ASSERT_EQ(text.Width(), 101);
    paperwork::placeAtStored(*header().Shapeend, text, 200, 40);
    for (const auto& [alignment, anchor] :
         {std::pair{"left", 200}, std::pair{"centre", 250}, std::pair{"right", 301}}) {
        // The anchor is the left edge, the middle or the right edge: 200, 200 + 101 / 2 = 250 with
        // the half dropped, or 200 + 101 = 301.
        header().TextAlignment[0] = alignment;
        EXPECT_EQ(report1->templateFromPools().sections[0].texts[0].anchor, anchor) << alignment;
    }
    paperwork::GraphicTemplate model = report1->templateFromPools();
    for (const auto& [alignment, left] : {std::pair{"centre", 350}, std::pair{"right", 299}, std::pair{"left", 400}}) {
        // The way back: from an anchor of 400 a centred text starts at 400 - 50 = 350, one aligned
        // right at 400 - 101 = 299 and one aligned left at 400.
        model.sections[0].texts[0].alignment = alignment;
        model.sections[0].texts[0].anchor = 400;
        report1->applyTemplate(model);
        EXPECT_EQ(text.Left(), left) << alignment;
        EXPECT_EQ(text.Width(), 101);
    }
}

TEST_F(DesignerTest, TheAutoSizeFollowsTheFontSizeAndKeepsTheAnchorOfItsAlignment) {
    // With 100 pixels measured for every line, a size of 10 gives Trunc(100 x 1.05) + 15 = 120,
    // and a size of 20 twice that. The height of a single line is the font size plus 9.
    forms::TCanvas::setTextMeasure([](const forms::TFont&, const std::string&) { return forms::TPoint{100, 13}; });
    forms::TRichEdit& text = *footer().RichEdit[3];
    struct Case {
        const char* alignment;
        int size;
        int width, height, left;
    } cases[] = {
        {"left", 10, 120, 19, 300},
        {"left", 20, 240, 29, 300},
        {"centre", 10, 120, 19, 300 + (200 - 120) / 2},
        {"right", 10, 120, 19, 200 + 300 - 120},
        {"left", 9, 0, 18, 300},
    };
    for (const Case& c : cases) {
        // The text is emptied before the bounds are set, so each case starts from the same box,
        // 200 wide at 300. Alignment and font size have to be in place before the new text
        // triggers the sizing.
        text.setText("");
        text.SetBounds(300, 10, 200, 50);
        footer().TextAlignment[3] = c.alignment;
        text.setFontSize(c.size);
        text.setText("Thank you");
        EXPECT_EQ(text.Width(), c.width) << c.alignment << c.size;
        EXPECT_EQ(text.Height(), c.height) << c.alignment << c.size;
        // A centred text keeps its middle, 400, and moves to 340; one aligned right keeps its
        // right edge, 500, and moves to 380.
        EXPECT_EQ(text.Left(), c.left) << c.alignment << c.size;
    }
    // The last case left the font size at 9, which the height below relies on.
    text.setText("one\r\ntwo\r\nthree");
    EXPECT_EQ(text.Height(), 46);  // Trunc(2 x 9 x 1.6 + 9 + 9)
}

// A system colour such as clBtnFace is a reference to the desktop's colour scheme, not a colour
// value. Written as it stands, it could look different on another machine.
TEST_F(DesignerTest, SystemColoursAreWrittenAsTheirRgbValue) {
    report1->Sections[1].Labelc[2]->setColor(forms::clBtnFace);
    const paperwork::TemplateShape shape = report1->templateFromPools().sections[1].shapes[2];
    EXPECT_EQ(shape.captionBackground, forms::ColorToRGB(forms::clBtnFace));
}

TEST_F(DesignerTest, OnlyTrueTicksAPageBreakAndMembersResolveInTheirSection) {
    paperwork::TemplateParse read = paperwork::parseGraphicTemplate(fixtureBytes());
    ASSERT_TRUE(read.ok);
    // Members are stored as numbers counted from 1, so 150 must come back as RichEdit[149], and in
    // the footer because the list belongs to section 2.
    read.model.members[paperwork::memberListIndex(2, true, 1)][0] = 150;
    std::string bytes = paperwork::writeGraphicTemplate(read.model);
    // The file ends with two flags, and their 4 + 2 + 5 + 2 = 13 bytes locate the first of them
    // from the end.
    bytes.replace(bytes.size() - 13, 4, "True");  // "true\r\nfalse\r\n" -> "True\r\nfalse\r\n"
    writeBytes(templatePath(), bytes);
    // Ticked beforehand, so that the cleared box is the work of readinput and not its starting
    // state.
    report1->CheckBox1->setChecked(true);
    ASSERT_TRUE(report1->readinput(templatePath()));
    EXPECT_FALSE(report1->CheckBox1->Checked());
    EXPECT_EQ(report1->TableMemberLists[paperwork::memberListIndex(2, true, 1)][0], footer().RichEdit[149]);
}

// Tables are numbered by the order of their old numbers, whichever gaps deletions left.
TEST_F(DesignerTest, RenumberingClosesTheGapsOfDeletedTables) {
    struct Case {
        std::vector<int> used;
        std::vector<int> expectedFrom;  // table k afterwards holds the lists of this old number, 0 empty
    } cases[] = {
        {{1, 3}, {1, 3, 0, 0, 0}}, {{1, 2, 5}, {1, 2, 5, 0, 0}},       {{2, 4}, {2, 4, 0, 0, 0}},
        {{3}, {3, 0, 0, 0, 0}},    {{1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        // Clears what the previous case left, since the lists belong to the form and outlive a
        // pass.
        for (auto& list : report1->TableMemberLists) list.fill(nullptr);
        // Old table t: rule entry t in every section and text entries in the Individual Jobs only.
        for (const int t : c.used) {
            // The old table number is also the index of the entry and of its rule, so a list can
            // still be recognised after it has moved.
            for (int s = 0; s < 3; ++s)
                report1->TableMemberLists[paperwork::memberListIndex(s, false, t)][t] = report1->Sections[s].Shape[t];
            report1->TableMemberLists[paperwork::memberListIndex(1, true, t)][t + 10] =
                report1->Sections[1].RichEdit[t + 10];
        }
        report1->renumberTables();
        for (int k = 1; k <= 5; ++k) {
            // For the used tables 2 and 4, table 1 must hold the lists of old table 2, table 2
            // those of old table 4, and tables 3 to 5 nothing.
            const int from = c.expectedFrom[k - 1];
            for (int s = 0; s < 3; ++s) {
                const auto& rules = report1->TableMemberLists[paperwork::memberListIndex(s, false, k)];
                const auto& texts = report1->TableMemberLists[paperwork::memberListIndex(s, true, k)];
                const int rulesHeld =
                    static_cast<int>(std::count_if(rules.begin(), rules.end(), [](auto* e) { return e; }));
                const int textsHeld =
                    static_cast<int>(std::count_if(texts.begin(), texts.end(), [](auto* e) { return e; }));
                EXPECT_EQ(rulesHeld, from ? 1 : 0) << "table " << k << " section " << s;
                // Texts were entered in section 1 only, so a list found elsewhere was moved to the
                // wrong section.
                EXPECT_EQ(textsHeld, from && s == 1 ? 1 : 0) << "table " << k << " section " << s;
                if (from) {
                    // The count alone would not show which list arrived; the rule at its old index
                    // does.
                    EXPECT_EQ(rules[from], report1->Sections[s].Shape[from]);
                }
            }
        }
    }
}

TEST_F(DesignerTest, ListCopiesKeepOnlyTheirKindAndNilsetEmptiesOneTableEverywhere) {
    // Starts with all entries null, then mixes rules and a text, with gaps and an entry at index
    // 39.
    Treport1::MemberEntries source{};
    source[0] = header().Shape[4];
    source[1] = header().RichEdit[4];
    source[39] = header().Shape[9];
    EXPECT_TRUE(Treport1::listcheck(source, 100));
    EXPECT_FALSE(Treport1::listcheck(Treport1::MemberEntries{}, 100));
    // The name gives the table and then the section counted from 1: "table2_3" is the rule list of
    // table 2 in the footer. Texts are left out as null and the rules keep their index, so the
    // list is not closed up.
    report1->listcopy(source, source, "table2_3");
    const auto& copied = report1->TableMemberLists[paperwork::memberListIndex(2, false, 2)];
    EXPECT_EQ(copied[0], header().Shape[4]);
    EXPECT_EQ(copied[1], nullptr);
    EXPECT_EQ(copied[39], header().Shape[9]);
    // The counterpart for texts: "table2a" is the text list of table 2 in the header, and here the
    // rules are dropped.
    report1->listcopy2(source, source, "table2a");
    EXPECT_EQ(report1->TableMemberLists[paperwork::memberListIndex(0, true, 2)][0], nullptr);
    EXPECT_EQ(report1->TableMemberLists[paperwork::memberListIndex(0, true, 2)][1], header().RichEdit[4]);

    // Every list gets entries, so those still filled after nilset show that it touched no other
    // table.
    for (auto& list : report1->TableMemberLists) list.fill(header().Shape[0]);
    report1->nilset("table3");
    // The lists run in groups of five, one for each table, so table 3 is at indexes 2, 7, 12 and
    // so on. Those must be empty in every section, for rules and texts alike.
    for (int list = 0; list < paperwork::kMemberLists; ++list)
        EXPECT_EQ(Treport1::listcheck(report1->TableMemberLists[list], 100), list % 5 != 2)
            << paperwork::memberListName(list);
}

TEST_F(DesignerTest, ADamagedTemplateKeepsTheDesignerClosedAndThePoolsAsTheyWere) {
    std::string bytes = fixtureBytes();
    // Half a file breaks off before the template is complete, so the parse fails.
    bytes.resize(bytes.size() / 2);
    writeBytes(templatePath(), bytes);
    host->setAutoOk(true);
    header().RichEdit[0]->setText("kept");
    // Calls ShowModal directly because the form must not open, and a script would never run. The
    // text set just before shows that the failed read left the pools alone.
    const auto boxes = host->boxTextsDuring([&] { EXPECT_EQ(report1->ShowModal(), forms::mrCancel); });
    ASSERT_EQ(boxes.size(), 1u);
    // rfind with position 0 is a test for the beginning. The line number in the message is left
    // open between the two checks.
    EXPECT_EQ(boxes[0].rfind("The report template \"" + templatePath() + "\" is damaged (line ", 0), 0u) << boxes[0];
    EXPECT_TRUE(boxes[0].ends_with(") and cannot be opened.")) << boxes[0];
    EXPECT_EQ(header().RichEdit[0]->Text(), "kept");
    EXPECT_FALSE(report12->Visible());
    EXPECT_EQ(bytesOf(templatePath()), bytes);
}

TEST_F(DesignerTest, AMissingTemplateIsReportedAndTheDesignerOpensEmpty) {
    // Entries from an earlier design, which must be gone although there was no file to replace
    // them.
    report1->TableRegistry.resize(2);
    host->setAutoOk(true);
    const auto boxes = host->boxTextsDuring([&] { show([] {}); });
    EXPECT_EQ(boxes, std::vector<std::string>{"The report file \"" + templatePath() + "\" does not exist."});
    EXPECT_TRUE(report1->TableRegistry.empty());
}

TEST_F(DesignerTest, OkChecksTheVariableTypeThenTheNameThenANewSlotsTitle) {
    // Gives slot 12 a title that the cases can clash with.
    startup::setReportMenuItems(12, "Quote Letter");
    report1->NewDesign = true;
    struct Case {
        std::string type, name;
        int slot;
        std::vector<std::string> boxes;
    } cases[] = {
        {"Please Select...", "", slot_, {"Please select a Variable Type"}},
        {"Use Job Variables", "", slot_, {"Please select a report name"}},
        {"Use Job Variables", "Quote Letter", slot_, {"There is currently a report title with the same name"}},
        {"Use Job Variables", "Quote Letter ", slot_, {}},
        {"Use Quote Variables", "Quote Letter", 12, {}},
    };
    host->setAutoOk(true);
    // The first case has both entries wrong and reports only the type, which shows the order of
    // the checks. Titles are compared exactly, so a trailing space makes a different name, and
    // slot 12 may keep its own title.
    for (const Case& c : cases) {
        startup::run().CurrentReportSlot = c.slot;
        int result = 0;
        const auto boxes = host->boxTextsDuring([&] {
            result = show([&] {
                report1->ComboBox1->setText(c.type);
                report1->Edit1->userSetText(c.name);
                report1->Button21->userClick();
            });
        });
        EXPECT_EQ(boxes, c.boxes) << c.name;
        // A refused OK leaves the designer open, and show() then cancels it.
        EXPECT_EQ(result, c.boxes.empty() ? forms::mrOk : forms::mrCancel) << c.name;
    }
    // Typing an incomplete type is refused at once, while picking one from the list is not. Name
    // and type are also copied to Form3b.
    const auto typed = host->boxTextsDuring([&] { report1->ComboBox1->userSetText("U"); });
    EXPECT_EQ(typed, std::vector<std::string>{"Please select a Variable Type"});
    const auto picked = host->boxTextsDuring([&] { nameAndType("A", "Use Job Variables"); });
    EXPECT_TRUE(picked.empty());
    EXPECT_EQ(Form3b->ComboBox1->Text(), "Use Job Variables");
    EXPECT_EQ(Form3b->Edit1->Text(), "A");
    report1->Edit1->userSetText("");
    EXPECT_EQ(report1->Caption(), "");
}

TEST_F(DesignerTest, PreviewChecksTheNameAndTypeBeforeAnyNoteAndNoSavesNothing) {
    host->setAutoOk(true);
    report1->NewDesign = true;
    report1->ComboBox1->setText("Please Select...");
    report1->Edit1->setText("");
    // Name and type are both invalid here, and the name is reported first, the reverse of the
    // order OK uses.
    EXPECT_EQ(host->boxTextsDuring([&] { report1->Button36->userClick(); }),
              std::vector<std::string>{"Invalid name for Report"});
    report1->Edit1->setText("Quote Sheet");
    report1->ComboBox1->setText("Use Quote");
    EXPECT_EQ(host->boxTextsDuring([&] { report1->Button36->userClick(); }),
              std::vector<std::string>{"Invalid name for Variable Type"});
    report1->ComboBox1->setText("Use Quote Variables");
    host->answerWhenAsked("To preview", forms::mrNo);
    const auto boxes = host->boxTextsDuring([&] { report1->Button36->userClick(); });
    // Other notes may come before the question, so only the last box is compared. The check that
    // there is one protects the call to back().
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back(), "To preview, this needs to be saved. Save Now?");
    EXPECT_FALSE(rtl::FileExists(templatePath()));
}

TEST_F(DesignerTest, SavingKeepsThePreviousTemplateInTheBakAndCancelTouchesNothing) {
    report1->NewDesign = true;
    host->setAutoOk(true);
    ASSERT_EQ(show([&] {
                  nameAndType("Quote Sheet", "Use Quote Variables");
                  header().RichEdit[0]->setText("first");
                  header().RichEdit[0]->setTop(30);
                  report1->Button21->userClick();
              }),
              forms::mrOk);
    // Closing with OK has written nothing yet; this call saves. There was no earlier template to
    // keep, so no .bak appears.
    report1->OKroutine();
    const std::string first = bytesOf(templatePath());
    EXPECT_FALSE(rtl::FileExists(bakPath()));
    EXPECT_TRUE(paperwork::parseGraphicTemplate(first).ok);

    header().RichEdit[0]->setText("second");
    // The second save moves the first template's content to the .bak, which must match it byte for
    // byte.
    report1->OKroutine();
    EXPECT_EQ(bytesOf(bakPath()), first);
    const std::string second = bytesOf(templatePath());
    EXPECT_NE(second, first);

    report1->NewDesign = false;
    // Parks the pools so that the next show starts from the saved template.
    report1->loadarrays();
    const std::string settings = bytesOf(dataFolder() + "settings.dat");
    // The script presses nothing, so show() cancels; template, .bak and settings must all keep
    // their bytes.
    EXPECT_EQ(show([&] { header().RichEdit[0]->setText("not saved"); }), forms::mrCancel);
    EXPECT_EQ(bytesOf(templatePath()), second);
    EXPECT_EQ(bytesOf(bakPath()), first);
    EXPECT_EQ(bytesOf(dataFolder() + "settings.dat"), settings);
}

TEST_F(DesignerTest, AFailedWriteSaysWhereAndWhyAndRegistersNothing) {
    report1->NewDesign = true;
    host->setAutoOk(true);
    nameAndType("Quote Sheet", "Use Quote Variables");
    const std::string settings = bytesOf(dataFolder() + "settings.dat");
    // A folder where the template should go: nothing can be written over it (root included).
    rtl::ForceDirectories(templatePath());
    const auto boxes = host->boxTextsDuring([&] { report1->OKroutine(); });
    ASSERT_FALSE(boxes.empty());
    // Only the beginning is compared, since the reason that follows comes from the system.
    EXPECT_EQ(boxes.back().rfind("The report \"" + templatePath() + "\" could not be saved: ", 0), 0u) << boxes.back();
    EXPECT_EQ(bytesOf(dataFolder() + "settings.dat"), settings);
    // The menu entry and the slot's kind must be untouched in memory as well, not just in
    // settings.dat.
    EXPECT_FALSE(startup::mainMenus().rep[static_cast<std::size_t>(slot_ - 1)]->Visible());
    EXPECT_EQ(startup::reportSlotTable().ReportSlotKind[static_cast<std::size_t>(slot_ - 1)], "");
}

// The registration is the shared report save's: the slot and kind come back through settings.dat.
TEST_F(DesignerTest, TheSaveRegistersTheSlotAsAGraphicReport) {
    report1->NewDesign = true;
    host->setAutoOk(true);
    nameAndType("Quote Sheet", "Use Quote Variables");
    report1->OKroutine();
    // Reads the file again, so the checks below see what was saved and not what memory still held.
    startup::settingsread2();
    const auto& slots = startup::reportSlotTable();
    const auto n = static_cast<std::size_t>(slot_ - 1);
    EXPECT_EQ(slots.ReportSlotTitle[n], "Quote Sheet");
    EXPECT_EQ(slots.ReportSlotKind[n], "Y");
    EXPECT_EQ(slots.ReportVariableType[n], "Use Quote Variables");
    EXPECT_TRUE(startup::mainMenus().rep[n]->Visible());
}

// Another copy registered a report in this new report's slot after this copy read the settings:
// the design is saved in the next slot, with the message, and both reports stay.
TEST_F(DesignerTest, ANewReportWhoseSlotAnotherCopyTookIsSavedInTheNextSlot) {
    const auto taken = static_cast<std::size_t>(slot_ - 1);
    // The other copy's entry is made in this copy's table just to produce the file content.
    // Reading the old file again drops it from memory, and only then is the new content written.
    // In any other order this copy would already know that the slot is taken.
    startup::reportSlotTable().ReportSlotTitle[taken] = "Delivery Note";
    startup::reportSlotTable().ReportSlotKind[taken] = "#";
    startup::reportSlotTable().ReportVariableType[taken] = "Use Job Variables";
    const std::string theirs = startup::settingsFileContent();
    startup::settingsread2();
    rtl::writeWholeFile(dataFolder() + "settings.dat", theirs);

    report1->NewDesign = true;
    host->setAutoOk(true);
    EXPECT_EQ(show([this] {
                  nameAndType("Quote Sheet", "Use Quote Variables");
                  report1->Button21->userClick();
              }),
              forms::mrOk);
    EXPECT_EQ(host->boxTextsDuring([] { report1->OKroutine(); }),
              std::vector<std::string>{paperwork::movedReportText(slot_, slot_ + 1)});
    EXPECT_TRUE(rtl::FileExists(templatePath(slot_ + 1)));
    // Nothing may be left under the old number, where the other report's template belongs.
    EXPECT_FALSE(rtl::FileExists(templatePath(slot_)));
    startup::settingsread2();
    const auto& slots = startup::reportSlotTable();
    EXPECT_EQ(slots.ReportSlotTitle[taken], "Delivery Note");
    EXPECT_EQ(slots.ReportSlotTitle[taken + 1], "Quote Sheet");
    EXPECT_EQ(slots.ReportSlotKind[taken + 1], "Y");
}

// Another user deleted or replaced the report while it was open in the designer: OK asks before
// saving over the slot. No writes neither the template nor settings.dat; Yes saves the design and
// registers it in the slot again.
TEST_F(DesignerTest, AReportWhoseSlotAnotherUserChangedIsSavedOnlyWhenTheUserSaysSo) {
    const auto n = static_cast<std::size_t>(slot_ - 1);
    // An empty title stands for a deleted report and a different one for a replaced report. With
    // both answers this makes four passes.
    for (const char* theirTitle : {"Price List", ""}) {
        for (const int answer : {forms::mrNo, forms::mrYes}) {
            SCOPED_TRACE(std::string(theirTitle) + (answer == forms::mrYes ? " Yes" : " No"));
            // Each pass first saves the report as new, so that the slot really is ours before
            // someone else changes it.
            report1->NewDesign = true;
            host->setAutoOk(true);
            ASSERT_EQ(show([this] {
                          nameAndType("Quote Sheet", "Use Quote Variables");
                          report1->Button21->userClick();
                      }),
                      forms::mrOk);
            report1->OKroutine();
            ASSERT_EQ(startup::reportSlotTable().ReportSlotTitle[n], "Quote Sheet");
            const std::string ours = bytesOf(templatePath());

            report1->NewDesign = false;
            report1->loadarrays();
            std::string theirs;
            const std::string marker = std::string("changed ") + theirTitle + std::to_string(answer);
            // The change happens inside the script, after the designer has opened. As above,
            // memory is read back from the old file before the changed content goes to disk.
            EXPECT_EQ(show([&] {
                          startup::ReportSlotTable& table = startup::reportSlotTable();
                          table.ReportSlotTitle[n] = theirTitle;
                          table.ReportSlotKind[n] = *theirTitle ? "#" : "";
                          theirs = startup::settingsFileContent();
                          startup::settingsread2();
                          rtl::writeWholeFile(dataFolder() + "settings.dat", theirs);
                          // The marker differs in every pass, so finding it in the template proves
                          // that this pass's design was saved.
                          header().RichEdit[0]->setText(marker);
                          header().RichEdit[0]->setTop(30);
                          report1->Button21->userClick();
                      }),
                      forms::mrOk);
            // Set only now, so that the answer is there for the question OKroutine asks.
            host->answer(answer);
            EXPECT_EQ(host->boxTextsDuring([] { report1->OKroutine(); }),
                      std::vector<std::string>{paperwork::slotChangedQuestion(slot_, theirTitle)});
            if (answer == forms::mrNo) {
                // Compared as a plain condition, so a failure does not print two whole templates.
                EXPECT_TRUE(bytesOf(templatePath()) == ours);
                EXPECT_EQ(bytesOf(dataFolder() + "settings.dat"), theirs);
            } else {
                EXPECT_NE(bytesOf(templatePath()).find(marker), std::string::npos);
                startup::settingsread2();
                EXPECT_EQ(startup::reportSlotTable().ReportSlotTitle[n], "Quote Sheet");
                EXPECT_EQ(startup::reportSlotTable().ReportSlotKind[n], "Y");
            }
            // The slot free again for the next case.
            startup::settingsread2();
            // Memory is read from disk, cleared and written back, so both agree that the slot is
            // free. Otherwise the next pass would start its new report in an occupied slot.
            startup::reportSlotTable().ReportSlotTitle[n] = "";
            startup::reportSlotTable().ReportSlotKind[n] = "";
            rtl::writeWholeFile(dataFolder() + "settings.dat", startup::settingsFileContent());
            startup::settingsread2();
        }
    }
}

}  // namespace
