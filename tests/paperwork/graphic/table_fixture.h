#pragma once

#include "forms/com_controls.h"
#include "forms/ext_controls.h"
#include "forms/glyph_bit_btn.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "forms/timer.h"
#include "windows/graphic/report1.h"
#include "windows/graphic/report14c.h"
#include "windows/graphic/report7.h"
#include "startup/settings_file.h"
#include "startup/settings_load.h"
#include "startup/startup_fixture.h"

#include <functional>
#include <string>
#include <vector>

namespace table_test {

// The designer of a program over the default shop's settings, a new report of quote variables,
// with the table dialogs ready to be scripted.
class TableTest : public startup_test::StartupTest {
protected:
    TableTest() {
        writeBytes(dataFolder() + "settings.dat", bytesOf(std::string(PRESSVANE_DEFAULT_DATA) + "/settings.dat"));
        startup::settingsread2();
        report1->loadarrays();
        report1->ComboBox1->setText("Use Quote Variables");
        host->setAutoOk(true);
    }

    Treport1::Section& section(int s) { return report1->Sections[static_cast<std::size_t>(s)]; }
    void showTab(int s) {
        forms::TTabSheet* const tabs[] = {report1->TabSheet1, report1->TabSheet2, report1->TabSheet3};
        report1->PageControl1->setActivePage(tabs[s]);
    }

    // "Insert Table..." of the active tab: the chooser's spanning choice or its single-section
    // one, then `fill` on page 1, "Next >", `cells` on page 2 and "Finish" (Cancel when Finish
    // refused). `fill` may also press Cancel itself.
    void insertTable(bool spanning, const std::function<void(Treport7&)>& fill = {},
                     const std::function<void(Treport7&)>& cells = {}) {
        host->onModal("report14c", [spanning](forms::TForm&) {
            if (!spanning) report14c->BitBtn2->userClick();
            report14c->Button1->userClick();
        });
        host->onModal("report7", [fill, cells](forms::TForm& form) { finishDialog(form, fill, cells); });
        report1->Button4->userMouseDown(forms::TMouseButton::mbLeft, {}, 2, 2);
    }

    // "Edit Table..." of table `number`, scripted the same way.
    void editTable(int number, const std::function<void(Treport7&)>& fill = {},
                   const std::function<void(Treport7&)>& cells = {}) {
        report1->CurrentTableNumber = number;
        host->onModal("report7", [fill, cells](forms::TForm& form) { finishDialog(form, fill, cells); });
        report1->EditTable1Click(nullptr);
    }

    static void finishDialog(forms::TForm& form, const std::function<void(Treport7&)>& fill,
                             const std::function<void(Treport7&)>& cells) {
        Treport7& t = *report7;
        if (fill) fill(t);
        if (form.ModalResult() != forms::mrNone) return;
        t.Button1->userClick();
        if (cells) cells(t);
        if (form.ModalResult() != forms::mrNone) return;
        t.Button41->userClick();
        if (form.ModalResult() == forms::mrNone) t.Button42->userClick();
    }

    // The stored (unscrolled) position of a pool element.
    forms::TPoint stored(int s, const forms::TControl& c) { return paperwork::storedPosition(*section(s).Shapeend, c); }

    // The elements named in the first `count` entries of a member list, by slot name ("" empty).
    std::vector<std::string> members(int s, bool texts, int table, int count = 20) {
        std::vector<std::string> names;
        const auto& list =
            report1->TableMemberLists[static_cast<std::size_t>(paperwork::memberListIndex(s, texts, table))];
        for (int k = 0; k < count; ++k) {
            const forms::TControl* c = list[static_cast<std::size_t>(k)];
            names.push_back(c ? c->Name() : "");
        }
        return names;
    }

    int usedLines(int s) {
        int n = 0;
        for (const forms::TShape* c : section(s).Shape) n += !paperwork::isFreeSlot(*c);
        return n;
    }
    int usedTexts(int s) {
        int n = 0;
        for (const forms::TRichEdit* c : section(s).RichEdit) n += !paperwork::isFreeSlot(*c);
        return n;
    }
};

}  // namespace table_test
