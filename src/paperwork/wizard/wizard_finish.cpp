/*
 * Turns the wizard's answers and its section documents into the three templates: header, items and
 * footer. A section counts only when the answers ask for it and its document is present; otherwise
 * a default takes its place.
 */
#include "paperwork/wizard/wizard_finish.h"

#include "forms/rich_document.h"
#include "forms/rtf_reader.h"
#include "forms/rtf_writer.h"
#include "paperwork/text/rtf_join.h"
#include "paperwork/wizard/wizard_writers.h"

#include <utility>

namespace paperwork {

namespace {

// A document as a text editor holds and writes it.
std::string asWritten(const std::string& rtf) { return forms::writeRtf(forms::readRtf(rtf).document); }

std::string emptyDocument() { return forms::writeRtf(forms::RichDocument{}); }

}  // namespace

WizardTemplates wizardTemplates(const WizardAnswers& answers, const WizardSections& sections) {
    WizardTemplates out;
    const bool header = answers.header && sections.header;
    if (answers.individual) {
        // The table heading goes into the header template, even when the header section is off.
        // Without a ready heading it is built from the answers.
        const std::string heading = sections.heading ? *sections.heading : wizardTableHeading(answers);
        if (header) {
            RtfJoinParts parts;
            parts.header = *sections.header;
            parts.fontSource = heading;
            parts.copies[0] = heading;
            out.header = asWritten(rtfJoin(std::move(parts)));
        } else {
            // An empty header joined with the heading would only add an empty first line.
            out.header = asWritten(heading);
        }
    } else {
        out.header = header ? asWritten(*sections.header) : emptyDocument();
    }
    out.items = answers.individual && sections.items ? asWritten(*sections.items) : emptyDocument();
    if (answers.footer && sections.footer) {
        out.footer = asWritten(*sections.footer);
    } else {
        // Works on a copy, as answers is const. A footer left out is still built by
        // wizardFooterDocument, with the table off and no text.
        WizardAnswers bare = answers;
        bare.footerTable = false;
        bare.footerText.clear();
        out.footer = asWritten(wizardFooterDocument(bare));
    }
    return out;
}

}  // namespace paperwork
