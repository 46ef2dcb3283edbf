#pragma once

// The pick lists of merge variables offered by the Insert Variable dialogs under their display
// names, built afresh at every fill and copied to every combo that offers them.
namespace paperwork {

// The job-level list: Header and Footer texts of every editor.
void variableset1a();
// The quote run-level list: Individual Jobs texts of a report using quote variables.
void variableset2a();
// The job run-level list: Individual Jobs texts of a report using job variables.
void variableset2b();

}  // namespace paperwork
