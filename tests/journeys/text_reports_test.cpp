#include "journey_fixture.h"
#include "journey_parts.h"

#include "forms/com_controls.h"
#include "forms/glyph_bit_btn.h"
#include "forms/rich_edit.h"
#include "forms/rtf_reader.h"
#include "forms/std_controls.h"
#include "windows/text/form13.h"
#include "windows/text/form14.h"
#include "windows/text/form30.h"
#include "windows/text/form3b.h"
#include "rtl/text.h"
#include "windows/job/form1b.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace journeys {
namespace {

using journey::Driver;
using journey::Journey;

std::string bandText(const std::string& path) {
    const std::u32string text = forms::readRtf(rtl::readWholeFile(path)).document.flatText();
    return std::string(text.begin(), text.end());
}

// The Insert Variable dialog: the name picked from its list, the padding ticked or not, "Ok".
Journey insertVariable(Driver& d, forms::TToolButton& button, const QString& name, bool padded) {
    d.click(button);
    co_await d.shown(*Form13);
    d.chooseFromList(Driver::widget(*Form13->ComboBox1), name);
    if (Form13->CheckBox2->Checked() != padded) d.click(*Form13->CheckBox2);
    co_await d.idle();
    d.click(*Form13->Button1);
    co_await d.hidden(*Form13);
}

// A box that may come (a note or a question about leaving), answered with the button.
Journey answerIfAsked(Driver& d, const QString& button) {
    co_await d.settle();
    if (Driver::boxShowing()) {
        d.answer(button);
        co_await d.settle();
    }
}

class TextReportsTest : public JourneyTest {
protected:
    std::string band(char b) const { return bandText(dataFolder() + "admin5" + b + ".rtf"); }

    // Slot 5's title, kind and variable type as settings.dat holds them: the slot block starts
    // with slot 1's title, its variable types follow the twelve title and kind pairs.
    std::array<std::string, 3> slot5InSettings() const {
        const std::vector<std::string> lines = rtl::readAllLines(dataFolder() + "settings.dat");
        for (std::size_t i = 0; i + 30 < lines.size(); ++i) {
            if (lines[i] != "Price Letter" || i < 8 || lines[i - 8] != "Quote") continue;
            return {lines[i], lines[i + 1], lines[i - 8 + 24 + 8]};
        }
        return {};
    }
};

// A point of an editor's text area at a character of its text, found as the editor lays it out.
QPoint pointAtText(QWidget* widget, const QString& text, int after = 0) {
    auto* editor = qobject_cast<QTextEdit*>(widget);
    if (!editor) return {};
    QTextCursor c = editor->document()->find(text);
    if (c.isNull()) return {};
    c.setPosition(c.selectionStart() + after);
    return editor->cursorRect(c).center();
}

// The default Quote Letter's header in the text report editor: a click in the middle of the
// letter puts the typing there, and the editor's Undo takes the word back at once; a double click
// picks a word, which the editor's own menu copies.
TEST_F(TextReportsTest, TheDefaultQuoteLetterTakesTypingWhereItIsClicked) {
    startProgram();
    Driver d = driver("typing_at_the_click");
    d.run([&](Driver& d) -> Journey {
        d.menu(*Form1, {"Reports", "Modify a Report", "Quote Letter..."});
        co_await answerIfAsked(d, "OK");
        co_await d.shown(*Form3b);
        co_await d.idle();
        QWidget* editor = Driver::widget(*Form3b->Editor);
        const std::string original = Form3b->Editor->Text();
        EXPECT_EQ(original.rfind("Morgan Print Works Ltd", 0), 0u) << original;
        // Positions count one per paragraph mark, as the document holds them.
        const int mill = static_cast<int>(Form3b->Editor->document().flatText().find(U"Mill Lane"));
        EXPECT_GT(mill, 0);
        d.clickAt(editor, pointAtText(editor, "Mill Lane"));
        co_await d.until([&] { return Form3b->Editor->SelStart() == mill; },
                         QString("the caret at the click (%1, %2)").arg(mill).arg(Form3b->Editor->SelStart()));
        d.typeAtCaret(editor, "Old ");
        co_await d.until([] { return Form3b->Editor->Text().find("Unit 4, Old Mill Lane") != std::string::npos; },
                         "the typing at the click");
        d.step("typed at the click");
        EXPECT_EQ(Form3b->Editor->Text().rfind("Morgan Print Works Ltd", 0), 0u);

        d.click(*Form3b->UndoButton);
        co_await d.until([&] { return Form3b->Editor->Text() == original; }, "the typed word taken back at once");
        EXPECT_EQ(Form3b->Editor->SelStart(), mill);

        d.doubleClick(qobject_cast<QTextEdit*>(editor)->viewport(), pointAtText(editor, "Harbour", 2));
        co_await d.until([] { return Form3b->Editor->SelText() == "Harbour"; }, "the word picked");
        d.popupMenuItemAt(*Form3b->Editor, pointAtText(editor, "Harbour", 2), "Copy To Clipboard");
        co_await d.until([] { return QGuiApplication::clipboard()->text() == "Harbour"; }, "the word copied");
        d.click(*Form3b->Button2);
        co_await d.hidden(*Form3b);
        co_await exitProgram(d);
    });
    EXPECT_TRUE(programEnded());
}

TEST_F(TextReportsTest, AQuoteLetterWrittenByHandPrintsForTheOpenQuoteAndIsTouchedUpThroughItsPreview) {
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    startProgram();
    Driver d = driver("text_reports");
    d.run([&](Driver& d) -> Journey {
        // 1. Reports > Add a Report > "Create Manually...".
        d.menu(*Form1, {"Reports", "Add a Report", "Create Manually..."});
        co_await answerIfAsked(d, "OK");
        co_await d.shown(*Form3b);
        d.type(*Form3b->Edit1, "Price Letter");
        d.chooseFromList(Driver::widget(*Form3b->ComboBox1), "Use Quote Variables");
        d.type(*Form3b->Editor, "Dear ", false);
        co_await insertVariable(d, *Form3b->ToolButton3, "First Name", false);
        d.chooseTab(*Form3b->PageControl1, "Individual Jobs");
        co_await d.idle();
        co_await insertVariable(d, *Form3b->ToolButton25, "QTY 1", true);
        d.chooseTab(*Form3b->PageControl1, "Footer");
        co_await d.idle();
        d.click(*Form3b->ToolButton21);
        co_await d.shown(*Form30);
        d.click(*Form30->BitBtn1);
        co_await d.hidden(*Form30);
        d.step("the three bands");
        d.click(*Form3b->Button1);
        co_await d.hidden(*Form3b);
        EXPECT_NE(band('a').find("Dear <<First_Name>>"), std::string::npos) << band('a');
        EXPECT_NE(band('b').find("||QTY_1||"), std::string::npos) << band('b');
        EXPECT_EQ(slot5InSettings(), (std::array<std::string, 3>{"Price Letter", "#", "Use Quote Variables"}));

        // 2. A quote for Ann, saved and reopened, printed through File > "Print/Edit Price Letter...".
        co_await quoteForCornerBakery(d, kLetterheads, QStringLiteral("corner.pjf"));
        co_await openFromList(d, "Corner Bakery");
        d.menu(*Form1, {"File", "Print/Edit Price Letter..."});
        co_await d.shown(*Form14);
        d.step("the merged letter");
        const QString pdf = QString::fromStdString(dataFolder() + "letter.pdf");
        co_await printViewEditToPdf(d, pdf);
        QProcess run;
        run.start(pdftotext, {"-layout", pdf, "-"});
        run.waitForFinished();
        const QString printed = QString::fromUtf8(run.readAllStandardOutput());
        EXPECT_TRUE(printed.contains("Dear Ann")) << printed.toStdString();
        EXPECT_TRUE(printed.contains("1000")) << printed.toStdString();
        d.click(*Form14->Button3);
        co_await answerIfAsked(d, "Yes");
        co_await d.hidden(*Form14);

        // 3. Reports > Modify a Report > "Price Letter...": a word added, previewed after saving.
        d.menu(*Form1, {"Reports", "Modify a Report", "Price Letter..."});
        co_await d.shown(*Form3b);
        EXPECT_NE(Form3b->Editor->Text().find("Dear <<First_Name>>"), std::string::npos);
        EXPECT_NE(Form3b->Editor1->Text().find("||QTY_1||"), std::string::npos);
        d.type(*Form3b->Editor, "Kindly ", false);
        d.click(*Form3b->Button4);
        co_await d.box();
        EXPECT_EQ(d.boxText(), "To preview, this needs to be saved. Save Now?");
        d.answer("Yes");
        co_await d.shown(*Form14);
        d.step("the preview");
        EXPECT_EQ(Form14->Caption(), "Price Letter");
        EXPECT_NE(Form14->RichEdit1->Text().find("Ann"), std::string::npos) << Form14->RichEdit1->Text();
        EXPECT_NE(Form14->RichEdit1->Text().find("Kindly"), std::string::npos) << Form14->RichEdit1->Text();
        d.click(*Form14->Button3);
        co_await answerIfAsked(d, "Yes");
        co_await d.hidden(*Form14);
        EXPECT_NE(band('a').find("Kindly"), std::string::npos) << band('a');
        d.click(*Form3b->Button2);
        co_await d.hidden(*Form3b);
        d.click(*Form1b->Button29);
        co_await answerIfAsked(d, "No");
        co_await d.hidden(*Form1b);
        co_await exitProgram(d);
    });
    EXPECT_TRUE(programEnded());
}

}  // namespace
}  // namespace journeys
