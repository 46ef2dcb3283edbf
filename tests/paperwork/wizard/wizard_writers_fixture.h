#pragma once

#include "paperwork/text/text_report_editor_fixture.h"

#include "paperwork/wizard/wizard_answers.h"
#include "paperwork/wizard/wizard_finish.h"

#include <string>

namespace paperwork_test {

// A font of the wizard's font dialogs.
forms::TFont wizardFont(const std::string& name, int size, forms::TFontStyles style = 0);

// The sections a run through every chosen page leaves, the summaries as the editors write them.
paperwork::WizardSections builtSections(const paperwork::WizardAnswers& a);

// The answers a report type's tile presets, as a fresh wizard run over the default shop in the
// United Kingdom takes them to Finish with every page left as proposed (type 6 with the title
// "Delivery Note", job variables and one run column).
paperwork::WizardAnswers presetAnswers(int reportType);

// A program over the default shop, its short tax name "VAT", for the wizard's writers.
class WizardAnswersTest : public TextReportEditorTest {
protected:
    WizardAnswersTest();
    // The length field of "Description" set, so its padded token has that variable length.
    static void setDescriptionLength(const std::string& length);
};

}  // namespace paperwork_test
