/*
 * Runs the quote-letter editor modally with a short RTF letter loaded. A timer that fires inside
 * the modal loop selects some bold text, reads the Bold button of the tool bar and photographs the
 * window.
 */
#include "program_fixture.h"

#include "forms/com_controls.h"
#include "forms/rich_edit.h"
#include "forms/rtf_reader.h"
#include "forms/std_controls.h"
#include "windows/text/form14.h"

#include <QApplication>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

namespace gui_testing {
namespace {

constexpr const char* kSample =
    "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs24{\\b Corner Bakery}\\par 12 High Street\\par\\par "
    "Dear Ms Baker,\\par Thank you for your enquiry. We are pleased to quote for 1,000 leaflets, A5, "
    "printed full colour both sides.\\par\\par Yours Sincerely\\par}";

TEST_F(ProgramTest, TheViewEditWindowShowsAMergedSampleUnderItsToolBar) {
    start();
    Form14->setCaption("Print/Edit Quote Letter");
    Form14->RichEdit1->setPlainText(false);
    Form14->RichEdit1->setDocument(forms::readRtf(kSample).document);
    bool taken = false;
    bool boldShown = false;
    QTimer::singleShot(200, [&] {
        gui::FormView* view = host_->viewOf(*Form14);
        if (view && view->window()->isVisible()) {
            // The selection falls inside "Corner Bakery", the 13 bold characters that open the
            // sample.
            Form14->RichEdit1->userSelect(2, 3);
            QApplication::processEvents();
            if (auto* bold = view->window()->findChild<QToolButton*>("BoldButton")) boldShown = bold->isChecked();
            taken = photograph(*Form14, "program_Form14_view_edit.png");
        }
        // Clicked even when the view check above fails, because ShowModal would otherwise not
        // return and the test would hang instead of failing.
        Form14->Button3->userClick();
    });
    EXPECT_EQ(Form14->ShowModal(), forms::mrOk);
    EXPECT_TRUE(taken);
    EXPECT_TRUE(boldShown);
}

}  // namespace
}  // namespace gui_testing
