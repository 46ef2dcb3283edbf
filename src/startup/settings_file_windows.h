#pragma once

#include <string>
#include <vector>

// What a settings read sets in the dialogs, the paperwork windows and the main window besides
// the Settings Details window.
namespace startup {

// The choice lists of the item dialogs that offer a settings list: the packaging dialog's job
// types ("N.A." first, section 7), the search window's initiated-by (an empty item first, section
// 12), the size choices of the stock, film and plate dialogs (section 28) and of the envelope
// dialog (section 29), the latter two also taking the default of their list.
void fillDialogChoiceLists(int section, const std::vector<std::string>& names,
                           const std::vector<std::string>& defaults);

// The default report font: the font boxes and base fonts of the text report editor and the
// View/Edit Report window, and the size boxes and their up-downs.
void setReportFontName(const std::string& font);
void setReportFontSize(const std::string& text, int size);

// Report slot N's two menu items of the main window: "title..." under Reports and "Print/Edit
// title..." under File, shown exactly while the title is not empty.
void setReportMenuItems(int slot, const std::string& title);

// The welcome texts of the installation's country and the contact window's VAT field, which
// only "sa" offers.
void applyCountryCode(const std::string& code);

// The edition's line in the main window's status bar.
void setEditionNotice();

}  // namespace startup
