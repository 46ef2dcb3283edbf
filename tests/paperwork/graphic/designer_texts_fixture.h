#pragma once

#include "forms/canvas.h"
#include "forms/com_controls.h"
#include "forms/std_controls.h"
#include "windows/graphic/report1.h"
#include "startup/run_state.h"
#include "startup/settings_load.h"
#include "startup/startup_fixture.h"

#include <string>

namespace designer_texts {

// The designer over the default shop's settings, its pools parked, a report of quote variables,
// every line of text measuring lineWidth pixels in any font.
class DesignerTextsTest : public startup_test::StartupTest {
protected:
    DesignerTextsTest() {
        writeBytes(dataFolder() + "settings.dat", bytesOf(std::string(PRESSVANE_DEFAULT_DATA) + "/settings.dat"));
        startup::settingsread2();
        host->setAutoOk(true);
        report1->loadarrays();
        report1->ComboBox1->userSelect(report1->ComboBox1->Items().IndexOf("Use Quote Variables"));
        forms::TCanvas::setTextMeasure([this](const forms::TFont&, const std::string& text) {
            return forms::TPoint{text.empty() ? 0 : lineWidth, 13};
        });
    }
    ~DesignerTextsTest() override { forms::TCanvas::setTextMeasure(nullptr); }

    Treport1::Section& section(int s) { return report1->Sections[static_cast<std::size_t>(s)]; }
    void showTab(int s) { report1->PageControl1->setActivePageIndex(s); }

    int lineWidth = 100;
};

}  // namespace designer_texts
