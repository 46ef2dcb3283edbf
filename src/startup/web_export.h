#pragma once

#include "forms/component.h"

#include <stdexcept>
#include <string>
#include <vector>

// The web export of the settings and costs: "wexo_settings.php" and "wexo_costs.php" in the data
// folder, PHP assignments that the shop's web site includes. Nothing in the program reads them.
// Each file is rewritten whole and atomically on every settings or costs write.
namespace startup {

// The control of that name on the window, as the exports and the costs file address the Settings
// Details controls. A control that the window lacks, or one of another kind, is a fault of the
// program, not of the data: std::logic_error naming it.
template <class T>
T* namedControl(const forms::TComponent* form, const std::string& name) {
    auto* control = dynamic_cast<T*>(form->FindComponent(name));
    if (!control) throw std::logic_error(form->Name() + " has no control " + name + " of the expected kind");
    return control;
}

// A value escaped for a PHP double-quoted string: one backslash before every backslash, double
// quote and dollar sign; nothing else changes.
std::string strrep(const std::string& value);

// The values a number entry writes bare: an optional "-", then "0" or a digit 1 to 9 followed by
// digits, then optionally "." and one or more digits.
bool isPhpNumber(const std::string& value);

// The lines of an export file, without their CR LF ends, from "<?php" to "?>".
std::vector<std::string> settingsWebExportLines();
std::vector<std::string> costsWebExportLines();

// Rewrite DataFolder + "wexo_settings.php" (after settings.dat has been written, before the
// snapshot) and DataFolder + "wexo_costs.php" (after costs.dat has been written). The costs
// export converts every cost as the costs file writer does, so it throws EConvertError before
// touching the file when a cost is not a number.
void writeSettingsWebExport();
void writeCostsWebExport();

}  // namespace startup
