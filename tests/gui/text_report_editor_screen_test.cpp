/*
 * Fills the report editor's three rich-text bands, runs it as a modal dialog and photographs each
 * page. The content and the report slot are set first; the timer is armed before ShowModal(),
 * which blocks until the lambda, having stepped through the pages, clicks Button2.
 */
#include "program_fixture.h"

#include "forms/com_controls.h"
#include "forms/rich_edit.h"
#include "forms/rtf_reader.h"
#include "forms/std_controls.h"
#include "windows/text/form3b.h"
#include "startup/run_state.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

namespace gui_testing {
namespace {

// The text report editor holding a quote letter with tokens in its three bands, photographed on
// each tab, then cancelled.
TEST_F(ProgramTest, TheTextReportEditorShowsItsThreeBandsWithTokens) {
    start();
    startup::run().CurrentReportSlot = 11;
    Form3b->Edit1->setText("Quote Letter");
    Form3b->ComboBox1->setText("Use Quote Variables");
    Form3b->Editor->setDocument(
        forms::readRtf(
            "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 <<Company>>\\par\\par Dear <<First_Name>>,\\par}")
            .document);
    // Tokens in this band are written between double bars, unlike the angle brackets of the other
    // two.
    Form3b->Editor1->setDocument(
        forms::readRtf("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20{\\b ||QTY_1||}\\tab ||Price_1||\\par}")
            .document);
    Form3b->Editor2->setDocument(
        forms::readRtf("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Yours Sincerely\\par <<User_Name>>\\par}")
            .document);
    int photographs = 0;
    QTimer::singleShot(200, [&] {
        // Names are in page order, since the loop index picks both the page and the file.
        const char* files[] = {"program_Form3b_header.png", "program_Form3b_items.png", "program_Form3b_footer.png"};
        for (int page = 0; page < 3; ++page) {
            Form3b->PageControl1->userSelectPage(page);
            QApplication::processEvents();
            if (photograph(*Form3b, files[page])) ++photographs;
        }
        Form3b->Button2->userClick();
    });
    EXPECT_EQ(Form3b->ShowModal(), forms::mrCancel);
    EXPECT_EQ(photographs, 3);
}

}  // namespace
}  // namespace gui_testing
