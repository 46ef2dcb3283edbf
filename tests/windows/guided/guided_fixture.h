#pragma once

#include "../../jobs/jobs_fixture.h"
#include "forms/application.h"
#include "windows/guided/form48.h"
#include "windows/main/form1.h"
#include "windows/run/form2.h"

#include <array>
#include <cstddef>

// A new item open in the guided editor as its handlers meet it: a new job sheet, the first free
// position of the kind loaded and given the new item's defaults, the editor shown (without its
// modal loop) and the active form.
namespace guided_test {

using Loader = void (TForm1::*)();
inline constexpr std::array<Loader, 6> kQuoteLoaders = {&TForm1::qq1, &TForm1::qq2, &TForm1::qq3,
                                                        &TForm1::qq4, &TForm1::qq5, &TForm1::qq6};
inline constexpr std::array<Loader, 6> kJobLoaders = {&TForm1::jj1, &TForm1::jj2, &TForm1::jj3,
                                                      &TForm1::jj4, &TForm1::jj5, &TForm1::jj6};

// Loads position `position` (1 to 6) of the quote or job items into the Run Details window.
inline void load(bool quote, int position) {
    (Form1->*(quote ? kQuoteLoaders : kJobLoaders)[static_cast<std::size_t>(position - 1)])();
}

class GuidedTest : public jobs_test::JobsTest {
protected:
    // Opens position `position` (1 to 6) of the quote or job items of a new sheet.
    void openNew(bool quote, int position = 1) {
        loadNew(quote, position);
        showEditor();
    }
    // The first half of openNew: the position loaded into the Run Details window with the new
    // item's defaults, the editor not shown yet, so a test can set what the slot holds.
    void loadNew(bool quote, int position = 1) {
        Form1->datedropdown();
        Form1->newjob();
        load(quote, position);
        Form1->presets48();
    }
    // The second half: the editor's showing, as the active form.
    static void showEditor() {
        Form48->FormShow(Form48);
        forms::Screen->setActiveForm(Form48);
    }
};

}  // namespace guided_test
