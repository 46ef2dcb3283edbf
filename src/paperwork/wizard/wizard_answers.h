#pragma once

#include "forms/types.h"

#include <array>
#include <string>
#include <vector>

// The report wizard's answers as plain values: what its writers read from the window's pages when
// "Next >" leaves a font page and at Finish. The window copies its controls into this struct
// (form50_writers.cpp); the writers never look at the window.
namespace paperwork {

// The four style buttons of a table group. With none selected the window's first choice, Table,
// stands.
enum class WizardTableStyle { Table, SingleRule, DoubleRule, None };

// One line of the header's left and right halves: a prefix typed by the user and a variable's
// display name from the pick list, on each side.
struct WizardHeaderLine {
    std::string leftPrefix, leftVariable, rightPrefix, rightVariable;
};

// One detail line of the Individual Jobs table, and its run variables (lines 1 to 4 only).
struct WizardDetailLine {
    std::string prefix, variable;
};

// One footer table line: its "Details" text and its variables in Run 1, Run 2 and Run 3.
struct WizardFooterLine {
    std::string prefix;
    std::array<std::string, 3> runs;
};

struct WizardAnswers {
    int reportType = 1;  // 1 to 6, the report-type tile
    std::string title;   // the report title, which becomes the slot's title
    std::string variableType = "Use Job Variables";
    // RunColumnCount as typed: "0" to "3", compared as text and converted as a whole number.
    std::string runColumnCount = "1";
    std::string shortTaxName = "VAT";  // the settings' short tax name, part of some display names

    bool header = true, individual = true, footer = true;  // the Structure page's three sections

    // Header.
    std::string headerTitle;
    forms::TAlignment titleAlignment = forms::TAlignment::taCenter;
    forms::TFont titleFont;  // header title
    forms::TFont lineFont;   // header lines and header text
    forms::TAlignment lineAlignment = forms::TAlignment::taLeftJustify;
    std::array<WizardHeaderLine, 9> headerLines;
    std::vector<std::string> headerText;  // the header text box, line by line, as plain text

    // Individual Jobs table.
    WizardTableStyle tableStyle = WizardTableStyle::Table;
    forms::TAlignment tableAlignment = forms::TAlignment::taLeftJustify;
    forms::TFont tableFont;
    std::array<std::string, 4> columnTitles;
    std::array<std::string, 4> columnWidths;  // as typed; read as whole numbers by the line builders
    std::array<WizardDetailLine, 10> detailLines;
    std::array<std::array<std::string, 4>, 3> runVariables;  // [run][line] for detail lines 1 to 4

    // Footer.
    bool footerTable = true;
    WizardTableStyle footerStyle = WizardTableStyle::Table;
    forms::TAlignment footerAlignment = forms::TAlignment::taLeftJustify;
    forms::TFont footerTableFont;
    std::array<std::string, 4> footerWidths;
    std::array<WizardFooterLine, 9> footerLines;
    std::vector<std::string> footerText;
    forms::TAlignment footerTextAlignment = forms::TAlignment::taLeftJustify;
    forms::TFont footerTextFont;
};

// The style of a group from its four buttons, in the order Table, single rule, double rule, None.
WizardTableStyle wizardTableStyle(bool table, bool singleRule, bool doubleRule, bool none);

}  // namespace paperwork
