#pragma once

#include "paperwork/wizard/wizard_answers.h"

#include <string>

// The report wizard writes its sections as raw Rich Text, piece by piece, in one vocabulary shared
// by all its writers. Every text that comes from the user or the settings (titles, prefixes, the
// header and footer text, font names) is escaped, so typed "\", "{", "}" or bytes from 0x80 never
// change the document's structure; plain ASCII passes unchanged. "As a line" means followed by CR
// LF.
namespace paperwork {

inline constexpr const char* kWizardDocumentStart =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fmodern\\fprq1\\fcharset0 ";
inline constexpr const char* kWizardSecondFont = "{\\f1\\fmodern\\fprq1\\fcharset0 ";
inline constexpr const char* kWizardThirdFont = "{\\f2\\fmodern\\fprq1\\fcharset0 ";
inline constexpr const char* kWizardFontTableEnd = "}";
inline constexpr const char* kWizardBodyStart = "{\\*\\generator Pressvane;}\\viewkind4\\uc1\\pard";
inline constexpr const char* kWizardParagraphEnd = "\\par";
inline constexpr const char* kWizardLineEnd = "\r\n";

// "\ql ", "\qc " or "\qr ".
std::string wizardAlignment(forms::TAlignment alignment);
// "\b", "\i", "\ul", "\cf1\strike" for the font's styles, then one blank when any was written.
std::string wizardStyleOn(const forms::TFont& font);
std::string wizardStyleOff(const forms::TFont& font);

// The header: the title, then the nine lines of two halves (the right half starts in column 51
// after the merge), then for the quote letters and the tax invoice the header text.
std::string wizardHeaderDocument(const WizardAnswers& answers);
// The top of the Individual Jobs table: its first rule and the heading row.
std::string wizardTableHeading(const WizardAnswers& answers);
// The block printed for every item: its opening rule and the rows of the detail lines. A
// RunColumnCount that is not a whole number raises rtl::EConvertError.
std::string wizardItemDocument(const WizardAnswers& answers);
// The footer: the Individual Jobs table's closing line when that section is chosen, the footer
// table when it is on, then the footer text.
std::string wizardFooterDocument(const WizardAnswers& answers);

}  // namespace paperwork
