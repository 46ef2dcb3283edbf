#pragma once

#include <string>
#include <vector>

// The choice combos of the item editors (Run Details and the guided editor), the ink dialog and
// the job window that offer a settings list, and the job window's fields that follow the settings.
namespace startup {

// After section `section` of settings.dat has been read: the combos that offer its list get its
// names in the order read (replacing what they held), and those that take its default get it.
// Sections 37, 38 and 40 are the impressions per hour, the custom processes and the media.
void fillChoiceLists(int section, const std::vector<std::string>& names, const std::vector<std::string>& defaults);

// The job window's shipping destinations: the names that are not empty, in file order; the
// choice is offered while the shipping method asks for a destination.
void fillJobDestinations(const std::vector<std::string>& destinations);

// The installation's country code, kept in a hidden label of the job window; "sa" offers the
// customer's VAT number there.
std::string jobCountryCode();
void setJobCountryCode(const std::string& code);

// The job window's invoice-number caption: mandatory (red) while the settings require it.
void setJobInvoiceCaption(bool required);

// The bleed captions of the two item editors that follow the measurement system.
void setEditorUnitCaptions(bool metric);

}  // namespace startup
