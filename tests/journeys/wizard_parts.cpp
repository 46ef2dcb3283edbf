/*
 * Drives the report wizard through its widgets on behalf of the journeys. openWizard takes the
 * menu path and nextTo presses on to a given page; both answer notes through passNote and check
 * that the title of the page on show stays clear of the step indicator.
 */
#include "wizard_parts.h"

#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "windows/wizard/form50.h"
#include "windows/main/form1.h"

#include <gtest/gtest.h>
#include <QPoint>
#include <QRect>
#include <QWidget>

namespace journeys {

using journey::Driver;
using journey::Journey;

namespace {

// Window coordinates put widgets with different parents in one frame, so their rectangles can be
// compared.
QRect inWindow(const QWidget& w) { return {w.mapTo(w.window(), QPoint(0, 0)), w.size()}; }

// The page on show and the step indicator where the window draws them: the indicator's lines end
// above the page's title (the page's first control), so that each is seen whole.
void expectTitleClearOfSteps() {
    const QWidget* steps = Driver::widget(*Form50->RichEdit7);
    ASSERT_NE(steps, nullptr);
    int pages = 0;
    for (int i = 0; i < Form50->ControlCount(); ++i) {
        auto* page = dynamic_cast<forms::TPanel*>(Form50->Controls(i));
        if (!page || !page->Visible()) continue;
        ++pages;
        // A missing or non-label first control leaves label null, so the assertion below returns
        // before title is read.
        auto* title = page->ControlCount() > 0 ? dynamic_cast<forms::TLabel*>(page->Controls(0)) : nullptr;
        const QWidget* label = title ? Driver::widget(*title) : nullptr;
        ASSERT_NE(label, nullptr) << page->Name();
        EXPECT_TRUE(label->isVisible()) << page->Name();
        EXPECT_FALSE(inWindow(*label).intersects(inWindow(*steps)))
            << page->Name() << " \"" << title->Caption() << "\" runs into the step indicator";
    }
    EXPECT_EQ(pages, 1);
}

}  // namespace

// The text is held by reference across suspensions, so await the call in the expression that makes
// the string. A note with other words fails the test but is still answered, and the journey goes
// on.
Journey passNote(Driver& d, const std::string& text) {
    co_await d.settle();
    if (Driver::boxShowing()) {
        EXPECT_EQ(d.boxText(), text);
        d.answer("OK");
        co_await d.until([] { return !Driver::boxShowing(); }, "the note to close");
    }
}

Journey openWizard(Driver& d) {
    d.menu(*Form1, {"Reports", "Add a Report", "Create Using Wizard..."});
    co_await passNote(d, "Please note it is best to have a sample job open if possible, when previewing reports.");
    co_await d.shown(*Form50);
    expectTitleClearOfSteps();
}

Journey nextTo(Driver& d, const forms::TPanel& page) {
    // No press is made when the page already shows; the limit of 20 ends the loop if it never
    // does.
    for (int i = 0; i < 20 && !page.Visible(); ++i) {
        d.click(*Form50->Button1);
        co_await passNote(d,
                          "Please note on the following dialog box the columns on the right hand side will not line up "
                          "due to the differing variable widths. This is perfectly normal.");
        expectTitleClearOfSteps();
    }
    EXPECT_TRUE(page.Visible()) << page.Name();
}

}  // namespace journeys
