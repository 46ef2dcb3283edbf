#pragma once

#include "paperwork/wizard/wizard_answers.h"

#include <optional>
#include <string>

// Finish: the wizard's sections become the three templates of CurrentReportSlot, and the slot is
// registered. Nothing is written to the data folder but the templates and settings.dat; the
// sections travel as strings.
namespace paperwork {

// The sections this run of the wizard built, as Rich Text: each is present only when its page
// was passed in this run. A chosen section the run did not build, and every section not chosen,
// is written fresh, never taken from an earlier run.
struct WizardSections {
    std::optional<std::string> header;   // the header summary as the user left it
    std::optional<std::string> heading;  // the top of the Individual Jobs table
    std::optional<std::string> items;    // the item summary as the user left it
    std::optional<std::string> footer;   // the footer summary as the user left it
};

// The three templates as the text editors write them.
struct WizardTemplates {
    std::string header, items, footer;
};

// The Header is the header with the top of the Individual Jobs table joined on when "Individual
// details" is chosen; an unchosen Header is an empty document, an unchosen Individual Jobs an
// empty document, and an unchosen Footer the footer without table or text (only the table's
// closing line when "Individual details" is chosen).
WizardTemplates wizardTemplates(const WizardAnswers& answers, const WizardSections& sections);

// Saves the templates into CurrentReportSlot through the text report save: under the settings
// lock, a slot another copy took moves the report on (with a message), the three files are
// replaced together, then the slot is registered with the answers' title and variable type
// and settings.dat written. The text report editor's bands take the templates. Returns the slot
// saved in, or 0 when nothing was saved (the user has been told why).
int wizardFinish(const WizardAnswers& answers, const WizardSections& sections);

// "Preview Report...": the text report viewer, captioned with the title, over the new slot.
void wizardPreview(const std::string& title);

}  // namespace paperwork
