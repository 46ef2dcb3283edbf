/*
 * Checks what the Qt host does for the program's dialogs, errors, clipboard, fonts, PDF names and
 * file filters. A test that opens a modal box first queues a callback with later(), since the
 * opening call blocks until the box is answered. The callback finds the box with topLevel(), reads
 * it into locals captured by reference and answers it, and the checks follow once the call
 * returns. Program strings hold one byte per character and are compared with Unicode text on the
 * Qt side. The last two suites call plain conversion functions and use no fixture.
 */
#include "forms/dialogs.h"
#include "gui/file_filter.h"
#include "gui/host_dialogs.h"
#include "gui/qt_host.h"
#include "gui_fixture.h"
#include "rtl/errors.h"
#include "test_forms.h"

#include <QClipboard>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace gui_testing {
namespace {

using namespace forms;

template <class T>
T* topLevel() {
    // Hidden widgets are passed over, so a box from an earlier case that is closed but not yet
    // destroyed is not taken for the current one.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<T*>(w); t && t->isVisible()) return t;
    return nullptr;
}

class HostTest : public GuiTest {};

TEST_F(HostTest, MessageBoxesShowTheKindAndButtonsAndReturnTheAnswer) {
    struct Case {
        const char* what;
        TMsgDlgType kind;
        TMsgDlgButtons buttons;
        QMessageBox::StandardButton press;  // NoButton: the box's close button
        int result;
        QMessageBox::Icon icon;
        int buttonCount;
    };
    // The close button gives mrCancel even for Yes/No, which has no Cancel button, but mrOk when
    // OK is the sole button.
    const Case cases[] = {
        {"yes", TMsgDlgType::mtConfirmation, mbYesNo, QMessageBox::Yes, mrYes, QMessageBox::Question, 2},
        {"no", TMsgDlgType::mtConfirmation, mbYesNoCancel, QMessageBox::No, mrNo, QMessageBox::Question, 3},
        {"closed with cancel", TMsgDlgType::mtWarning, mbYesNoCancel, QMessageBox::NoButton, mrCancel,
         QMessageBox::Warning, 3},
        {"closed yes/no", TMsgDlgType::mtConfirmation, mbYesNo, QMessageBox::NoButton, mrCancel, QMessageBox::Question,
         2},
        {"closed ok", TMsgDlgType::mtError, mbOK, QMessageBox::NoButton, mrOk, QMessageBox::Critical, 1},
        {"custom ok", TMsgDlgType::mtCustom, mbOKCancel, QMessageBox::Ok, mrOk, QMessageBox::NoIcon, 2},
        {"information", TMsgDlgType::mtInformation, mbOK, QMessageBox::Ok, mrOk, QMessageBox::Information, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        int buttonCount = 0;
        // Must be queued before MessageDlg, which does not return until the box is answered. The
        // captured locals outlive the callback because it runs inside that call.
        later([&] {
            QMessageBox* box = topLevel<QMessageBox>();
            ASSERT_NE(box, nullptr);
            text = box->text();
            icon = box->icon();
            buttonCount = static_cast<int>(box->buttons().size());
            if (c.press == QMessageBox::NoButton)
                box->close();
            else
                box->button(c.press)->click();
        });
        // The bytes 93 and 94 hex are the curly quotes of Windows-1252; the box has to show them
        // as the Unicode quotes expected below.
        const int result = MessageDlg("Delete job \x93Spring\x94?", c.kind, c.buttons);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(text, QString::fromUtf8("Delete job “Spring”?"));
        EXPECT_EQ(icon, c.icon);
        EXPECT_EQ(buttonCount, c.buttonCount);
    }
}

// Escape presses the box's cancel button, as the class library's boxes do: No in a Yes/No question,
// unlike the close box, which answers neither.
TEST_F(HostTest, EscapePressesCancelOrElseNo) {
    const std::pair<TMsgDlgButtons, int> cases[] = {{mbYesNo, mrNo}, {mbYesNoCancel, mrCancel}, {mbOK, mrOk}};
    for (const auto& [buttons, result] : cases) {
        SCOPED_TRACE(result);
        later([] {
            QMessageBox* box = topLevel<QMessageBox>();
            ASSERT_NE(box, nullptr);
            QTest::keyClick(box, Qt::Key_Escape);
        });
        EXPECT_EQ(MessageDlg("Delete job?", TMsgDlgType::mtConfirmation, buttons), result);
    }
}

TEST_F(HostTest, AnExceptionFromAHandlerShowsAnErrorBoxAndTheProgramGoesOn) {
    TControlsForm* form = nullptr;
    app->CreateForm(form);
    form->Show();
    form->OkButton->OnClick = [](TObject*) { throw rtl::Exception("'abc' is not a valid integer value"); };
    QString shown;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    later([&] {
        QMessageBox* box = topLevel<QMessageBox>();
        ASSERT_NE(box, nullptr);
        shown = box->text();
        icon = box->icon();
        box->button(QMessageBox::Ok)->click();
    });
    // click() runs the handler synchronously, and the error box with it, so shown and icon are
    // filled in by the time it returns.
    widget<QPushButton>(*form->OkButton)->click();
    // The exception's message has no full stop at the end; the box adds one.
    EXPECT_EQ(shown, "'abc' is not a valid integer value.");
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_TRUE(form->Visible());
}

TEST_F(HostTest, InputBoxGivesTheTypedTextOrKeepsThePresetWhenCancelled) {
    later([] {
        auto* dlg = topLevel<QInputDialog>();
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->textValue(), "A4");
        dlg->setTextValue(QString::fromUtf8("A3 ½"));
        dlg->accept();
    });
    // The typed one-half sign comes back as the single byte BD hex, its Windows-1252 code.
    EXPECT_EQ(InputBox("Size", "Paper size:", "A4"), "A3 \xBD");
    // Rejecting makes InputQuery return false and leave the caller's value untouched.
    later([] { topLevel<QInputDialog>()->reject(); });
    std::string value = "A4";
    EXPECT_FALSE(InputQuery("Size", "Paper size:", value));
    EXPECT_EQ(value, "A4");
}

TEST_F(HostTest, AddressesOpenAsThemselvesAndPathsAsFiles) {
    struct Case {
        const char* target;
        bool address;
    };
    // A scheme counts at the very start of the target and in either case. The same "://" or
    // "mailto:" further along a path leaves it a file.
    const Case cases[] = {
        {"https://www.pressvane.com/", true},
        {"mailto:ann@example.org?subject=Setup", true},
        {"MAILTO:ann@example.org", true},
        {"/home/ann/wexoconfig/wexohelp.chm", false},
        {"/tmp/a://b/wexoconfig/zalthelp.chm", false},
        {"/tmp/mailto:x/report.pdf", false},
    };
    for (const Case& c : cases) EXPECT_EQ(gui::opensAsAddress(c.target), c.address) << c.target;
}

TEST_F(HostTest, ClipboardCarriesTheProgramsTextAsUnicode) {
    Clipboard()->setAsText("\x80 12,50");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("€ 12,50"));
    // Windows-1252 has a byte for the i with diaeresis, EF hex, but none for the smiley, which
    // therefore arrives as a question mark.
    QGuiApplication::clipboard()->setText(QString::fromUtf8("naïve ☺"));
    EXPECT_EQ(Clipboard()->AsText(), "na\xEFve ?");
}

// Captions laid out for the narrow faces fit where those faces are missing.
TEST_F(HostTest, TheNarrowFacesTheWindowsNameAreDrawnCondensedWhereMissing) {
    // With the real face present nothing is substituted, so the widths below would say nothing
    // about condensing.
    if (QFontDatabase::hasFamily(QStringLiteral("Tahoma"))) GTEST_SKIP() << "the face itself is installed";
    const QString caption = QStringLiteral("Set to Work in Progress");
    // The yardstick is an uncondensed face at the same size. The limit is 95 percent in whole
    // numbers: a width of 120 gives 114, so the caption must measure 113 or less.
    const int wide = QFontMetrics(QFont(QStringLiteral("DejaVu Sans"), 8)).horizontalAdvance(caption);
    for (const char* face : {"Tahoma", "MS Sans Serif"})
        EXPECT_LT(QFontMetrics(QFont(QString::fromLatin1(face), 8)).horizontalAdvance(caption), wide * 95 / 100)
            << face;
}

// Slashes and control characters each become a hyphen, and dots and spaces at the ends go:
// "../../etc/passwd" loses its leading dots and ends as "-..-etc-passwd.pdf". A title with nothing
// left, such as "...", gives an empty name without the extension.
TEST(PdfFileNameTest, ADocumentsNameBecomesOneSafeFileInTheFolder) {
    const struct {
        QString title, file;
    } cases[] = {
        {QString::fromUtf8("Quote 12 - Harbour Caf\u00e9 Ltd"), QString::fromUtf8("Quote 12 - Harbour Caf\u00e9 Ltd.pdf")},
        {"Tax Invoice 7 - A/B Prints", "Tax Invoice 7 - A-B Prints.pdf"},
        {"../../etc/passwd", "-..-etc-passwd.pdf"},
        {" .hidden. ", "hidden.pdf"},
        {QString("Job\t1\n") + QChar(0x7f), "Job-1--.pdf"},
        {"J. Smith & Co.", "J. Smith & Co.pdf"},
        {"...", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(gui::pdfFileName(c.title), c.file) << c.title.toStdString();
    // The letter takes two bytes in UTF-8, so 150 of them make 300. The limit of 204 bytes less 4
    // for ".pdf" leaves room for 100 letters, and the last check shows that the cut does not split
    // one.
    const QString longName = gui::pdfFileName(QString(150, QChar(0x00e9)));
    EXPECT_LE(longName.toUtf8().size(), 204);
    EXPECT_TRUE(longName.endsWith(QString(QChar(0x00e9)) + ".pdf"));
}

TEST(FileFilterTest, TheClassLibrarysFiltersBecomeQtNameFilters) {
    struct Case {
        const char* filter;
        QStringList expected;
    };
    // Captions and patterns alternate between bars. A pattern list in the caption's brackets is
    // replaced by the real one, semicolons become spaces and "*.*" becomes "*". A missing caption
    // is filled with the pattern, and a closing bar adds no further entry.
    const Case cases[] = {
        {"PDF (*.pdf)|*.pdf|All Files (*.*)|*", {"PDF (*.pdf)", "All Files (*)"}},
        {"Job files|*.job;*.jb2", {"Job files (*.job *.jb2)"}},
        {"All (*.*)|*.*", {"All (*)"}},
        {"Text files (*.txt)|*.txt|", {"Text files (*.txt)"}},
        {"|*.csv", {"*.csv (*.csv)"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        EXPECT_EQ(gui::toQtNameFilters(c.filter), c.expected);
    }
}

}  // namespace
}  // namespace gui_testing
