#pragma once

#include <string>

// Opening a graphic report's publication in the preview: the one way in for the main window's
// paperwork commands and the designer's "Preview...", so that neither the designer nor the main
// window reaches into the preview's controls. The preview takes the caption, the report's title
// and variable type into its hidden fields, is scrolled to its top-left corner, and publishes
// admin_<slot>.dat of the data folder; it stays open until the user closes it.
namespace publication {

struct Opening {
    int slot = 0;
    std::string caption;  // the designer's caption
    std::string title;
    std::string type;  // ReportVariableType
    // The main window's commands start with no current element and tell a missing template; the
    // designer's "Preview..." leaves the preview's current element as it is and passes over a
    // missing template in silence.
    bool fromMainWindow = false;
};

void open(const Opening& opening);

// The preview's editing tools (save, print, the tool buttons) made usable, as the designer's
// "Preview..." does before anything else.
void enableEditing();

}  // namespace publication
