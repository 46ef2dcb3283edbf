/*
 * Builds a table that spans Header, Individual Jobs and Footer, changes it through one of its
 * rules, then adds a second table and deletes it. The dialogs are passed in the order report14c,
 * report7 and, for a cell, report6; drawing starts with Button41 on page 2. The designer's member
 * lists tie each table to its rules and texts by section, and they are used to find a rule to
 * click. The saved template is finally read through the same lists to show that one complete table
 * remains.
 */
#include "journey_fixture.h"

#include "designer_table_parts.h"

#include "forms/com_controls.h"
#include "forms/ext_controls.h"
#include "forms/glyph_bit_btn.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "paperwork/graphic/graphic_template.h"
#include "windows/graphic/report1.h"
#include "windows/graphic/report14c.h"
#include "windows/graphic/report6.h"
#include "windows/graphic/report7.h"
#include "rtl/file_system.h"
#include "startup/run_state.h"

#include <gtest/gtest.h>

#include <string>

namespace journeys {
namespace {

using journey::Driver;
using journey::Journey;

class DesignerTablesTest : public JourneyTest {};

// A placed rule of table k in section s (0 Header), long enough to be pointed at; none: nullptr.
forms::TControl* placedRule(int s, int k) {
    // The list can hold null entries and parked controls, both passed over. The width test leaves
    // out upright rules and guarantees that the point 10 pixels in, where the callers click, lies
    // on the rule.
    for (forms::TControl* c :
         report1->TableMemberLists[static_cast<std::size_t>(paperwork::memberListIndex(s, false, k))])
        if (c && !paperwork::isFreeSlot(*c) && c->Width() > 20) return c;
    return nullptr;
}

TEST_F(DesignerTablesTest, ASpanningTableIsBuiltOnTheThreeTabsAndSaved) {
    startProgram();
    std::string dat;
    auto d = driver("designer_tables");
    d.run([&](Driver& d) -> Journey {
        co_await newQuoteReport(d, "Quote Table");
        dat = dataFolder() + "admin_" + std::to_string(startup::run().CurrentReportSlot) + ".dat";

        d.clickAt(*report1->Button4, QPoint(20, 10));
        co_await d.shown(*report14c);
        // No kind is picked in the chooser, so the table keeps the preset one, kSpanningTable, as
        // the saved record confirms at the end.
        d.click(*report14c->Button1);
        co_await d.shown(*report7);
        d.click(*report7->Button1);
        co_await d.until([] { return report7->Panel1->Left() == 8; }, "page 2");
        EXPECT_EQ(report7->cellButton(1, 1)->Caption(), "Add/Edit Text");
        d.click(*report7->cellButton(1, 1));
        co_await d.shown(*report6);
        d.type(*report6->Editor, "Description");
        co_await d.idle();
        if (forms::TButton* ok = textPropertiesOk()) {
            d.click(*ok);
            co_await d.hidden(*report6);
        } else {
            // Until "Text Properties" has its buttons the cell is filled as its OK fills it.
            report7->cell(1, 1)->setText("Description");
            d.closeWindow(*report6);
            co_await d.hidden(*report6);
        }
        co_await d.idle();
        d.step("cells");
        d.click(*report7->Button41);
        // A spanning table reports twice, once before drawing and once after. The first box must
        // be answered before the second can be awaited.
        co_await d.box();
        EXPECT_EQ(d.boxText(), "Please wait a few seconds for the table to be drawn/redrawn");
        d.answer("OK");
        // The text is compared as well as the box being there, so that a box with other words does
        // not end the wait.
        co_await d.until(
            [&d] { return Driver::boxShowing() && d.boxText() == "The table is finished being drawn/redrawn"; },
            "the table to be drawn", 10000, true);
        d.answer("OK");
        co_await d.hidden(*report7);
        co_await d.idle();
        // Drawing goes over the three tabs and has to finish with the Header in front.
        EXPECT_EQ(report1->PageControl1->ActivePage(), report1->TabSheet1);
        d.step("header");
        d.chooseTab(*report1->PageControl1, "Individual Jobs");
        co_await d.idle();
        d.step("individual jobs");
        d.chooseTab(*report1->PageControl1, "Footer");
        co_await d.idle();
        d.step("footer");

        // A right click on one of the table's rules on the Individual Jobs tab edits the whole table.
        d.chooseTab(*report1->PageControl1, "Individual Jobs");
        co_await d.idle();
        forms::TControl* rule = placedRule(1, 1);
        // A fatal ASSERT would return in the ordinary way, which a coroutine cannot do. The
        // failure is recorded here and co_return then leaves before the null pointer is used.
        EXPECT_NE(rule, nullptr);
        if (!rule) co_return;
        d.popupMenuItemAt(*rule, QPoint(10, 0), "Edit Table...");
        co_await d.shown(*report7);
        // The second heading still has its preset text. The new one typed here is looked for in
        // the saved Header section.
        EXPECT_EQ(report7->headerEdit(2)->Text(), "Run 1");
        d.type(*report7->headerEdit(2), "Qty 1");
        d.click(*report7->Button1);
        co_await d.until([] { return report7->Panel1->Left() == 8; }, "page 2");
        d.click(*report7->Button41);
        co_await d.box();
        d.answer("OK");
        co_await d.until(
            [&d] { return Driver::boxShowing() && d.boxText() == "The table is finished being drawn/redrawn"; },
            "the table to be redrawn", 10000, true);
        d.answer("OK");
        co_await d.hidden(*report7);
        co_await d.idle();
        d.step("edited");

        // A "Header Only" table added and deleted again through one of its rules.
        d.chooseTab(*report1->PageControl1, "Header");
        co_await d.idle();
        d.clickAt(*report1->Button4, QPoint(20, 10));
        co_await d.shown(*report14c);
        d.click(*report14c->BitBtn2);
        d.click(*report14c->Button1);
        co_await d.shown(*report7);
        d.click(*report7->Button1);
        co_await d.until([] { return report7->Panel1->Left() == 8; }, "page 2 of the second table");
        // Only a table spanning the sections tells its drawing.
        d.click(*report7->Button41);
        co_await d.hidden(*report7);
        co_await d.idle();
        // Two entries, not three: redrawing the edited table must not register it a second time.
        EXPECT_EQ(report1->TableRegistry.size(), 2u);
        // The table just added has number 2, and being "Header Only" its rules are sought in
        // section 0.
        forms::TControl* rule2 = placedRule(0, 2);
        EXPECT_NE(rule2, nullptr);
        if (!rule2) co_return;
        d.step("second table");
        d.popupMenuItemAt(*rule2, QPoint(10, 0), "Delete Table...");
        co_await d.box();
        EXPECT_EQ(d.boxText(), "Are you sure you want to delete this table?");
        d.answer("Yes");
        co_await d.idle();
        // Deleting parks the control and does not destroy it, so the pointer found before can
        // still be examined.
        EXPECT_TRUE(paperwork::isFreeSlot(*rule2));

        d.click(*report1->Button21);
        co_await d.hidden(*report1);
        co_await d.until([&] { return rtl::FileExists(dat); }, "the template to be written");
        co_await d.idle();
        const paperwork::TemplateParse saved = paperwork::parseGraphicTemplate(rtl::readWholeFile(dat));
        EXPECT_TRUE(saved.ok);
        EXPECT_EQ(saved.model.tables.size(), 1u);
        // The checks below index the first table and its lists, so they are skipped unless exactly
        // one table was read.
        if (!saved.ok || saved.model.tables.size() != 1) co_return;
        EXPECT_EQ(saved.model.tables[0][0], paperwork::kSpanningTable);
        // Looks for a text among the members of one table in one section. Member numbers count
        // from 1 and 0 marks an unused entry, so member 3 is texts[2]. Parked texts are passed
        // over, and only the first line of a text is compared.
        const auto placedText = [&](int s, int list, const std::string& text) {
            for (int slot : saved.model.members[static_cast<std::size_t>(list)]) {
                if (slot == 0) continue;
                const auto& t =
                    saved.model.sections[static_cast<std::size_t>(s)].texts[static_cast<std::size_t>(slot - 1)];
                if (t.top >= -1999 && !t.lines.empty() && t.lines[0] == text) return true;
            }
            return false;
        };
        // Headings belong to the Header and cells to Individual Jobs, so each text is sought in
        // its own section. "Description" was typed before the edit and must have survived the
        // redraw.
        EXPECT_TRUE(placedText(0, paperwork::memberListIndex(0, true, 1), "Qty 1"));
        EXPECT_TRUE(placedText(1, paperwork::memberListIndex(1, true, 1), "Description"));
        for (int s = 0; s < 3; ++s) {
            // Each comparison adds 1 or 0. The test for 0 comes first, because such a member would
            // otherwise index lines at -1.
            int rules = 0;
            for (int slot : saved.model.members[static_cast<std::size_t>(paperwork::memberListIndex(s, false, 1))])
                rules +=
                    slot != 0 &&
                    saved.model.sections[static_cast<std::size_t>(s)].lines[static_cast<std::size_t>(slot - 1)].top >=
                        -1999;
            EXPECT_EQ(rules, 6) << "section " << s;
        }
        // The lists for tables 2 to 5 must be blank in all three sections, for rules and texts
        // alike: 4 * 3 * 2 = 24 lists. Number 2 was in use until the deletion, so this also shows
        // that its members were cleared.
        for (int t = 2; t <= 5; ++t)
            for (int s = 0; s < 3; ++s)
                for (bool texts : {false, true})
                    EXPECT_EQ(saved.model.members[static_cast<std::size_t>(paperwork::memberListIndex(s, texts, t))],
                              paperwork::MemberList{});
    });
}

}  // namespace
}  // namespace journeys
