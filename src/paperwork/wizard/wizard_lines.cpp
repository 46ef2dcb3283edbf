#include "paperwork/wizard/wizard_lines.h"

#include "forms/rtf_writer.h"
#include "paperwork/text/variable_lengths.h"
#include "paperwork/wizard/wizard_token_name.h"
#include "rtl/numbers.h"
#include "rtl/text.h"

#include <algorithm>
#include <array>

namespace paperwork {

namespace {

constexpr const char* kColourOption = "Total_no._of_Colors_(both_sides)/Digital_Printer_Color_Option";

// The one variable that a row merges as an option token, whatever the case of its name.
void markColourOption(std::string& line) {
    const std::string name = kColourOption;
    line = rtl::StringReplaceAllIgnoreCase(line, "||" + name + "||", "%%" + name + "%%");
}

// The table that gives a padded variable's width once merged: the padded token's own, but for the
// colour option, which the rows merge as an option line of label and value that is as long as its
// master length (37) whatever the value names.
LengthTable mergedTable(const std::string& name) {
    return rtl::SameText(name, kColourOption) ? LengthTable::Master : LengthTable::PaddedToken;
}

// The token's name: the token without its two delimiter characters on each side.
std::string nameOf(const std::string& token) { return token.size() >= 4 ? token.substr(2, token.size() - 4) : ""; }

// The characters the merge gives a padded variable at least: its value padded to its length.
int mergedLength(const std::string& name) { return variableLength(mergedTable(name), name).value_or(0); }

std::string blanks(int count) { return rtl::StringOfChar(' ', count); }

std::string repeated(const std::string& piece, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += piece;
    return out;
}

int textLength(const std::string& s) { return static_cast<int>(s.size()); }

// Run columns 1 to 3 by RunColumnCount, compared as text.
bool runPresent(const WizardAnswers& answers, int run) {
    const std::string& n = answers.runColumnCount;
    switch (run) {
        case 1:
            return n == "1" || n == "2" || n == "3";
        case 2:
            return n == "2" || n == "3";
        default:
            return n == "3";
    }
}

int tokenLength(const std::string& displayName, const std::string& shortTaxName) {
    return displayName.empty() ? 0 : mergedLength(wizard::tokenName(displayName, shortTaxName));
}

// What column k (0 details, 1 to 3 the runs) must hold so that every row's borders stand under the
// heading's: its title, and in each row the prefix with the merged length of the variable. The
// merge pads a value to its variable's length and never cuts it, so a narrower column would push
// the rest of the row to the right.
int neededWidth(const WizardAnswers& answers, const std::string& selector, int column) {
    const std::size_t k = static_cast<std::size_t>(column);
    const std::string& tax = answers.shortTaxName;
    int need = 0;
    auto atLeast = [&](int n) { need = std::max(need, n); };
    if (selector != "m") {
        for (const WizardFooterLine& l : answers.footerLines)
            atLeast(column == 0 ? textLength(l.prefix) : tokenLength(l.runs[k - 1], tax));
        return need;
    }
    atLeast(textLength(answers.columnTitles[k]));
    int runs = 0;
    // Pair rows (no run columns) are not laid out in columns.
    if (!rtl::TryStrToInt(answers.runColumnCount, runs) || runs < 1) return need;
    if (column == 0) {
        for (const WizardDetailLine& d : answers.detailLines)
            atLeast(textLength(d.prefix) + tokenLength(d.variable, tax));
    } else {
        for (const std::string& v : answers.runVariables[k - 1]) atLeast(tokenLength(v, tax));
    }
    return need;
}

// Column k's width as drawn: the width typed on the page, widened to what the column holds. Read
// now, so every line of a table gets the same widths.
int widthOf(const WizardAnswers& answers, const std::string& selector, int column) {
    const auto& widths = selector == "m" ? answers.columnWidths : answers.footerWidths;
    return std::max(rtl::StrToInt(widths[static_cast<std::size_t>(column)]), neededWidth(answers, selector, column));
}

struct BoldMarks {
    std::string on, off;
};
BoldMarks boldMarks(const std::string& flag) {
    if (flag == "b") return {"\\b ", "\\b0 "};
    return {};
}

std::string escaped(const std::string& text) { return forms::rtfEscapeText(text); }

}  // namespace

std::string StringReplace2a(const std::string& paddedToken, int width) {
    const int shortfall = width - mergedLength(nameOf(paddedToken));
    return shortfall >= 1 && shortfall <= 50 ? blanks(shortfall) : std::string();
}

std::string StringReplace2b(const std::string& paddedToken) {
    const std::string name = nameOf(paddedToken);
    return isLeftAligned(mergedTable(name), name) ? "before" : "after";
}

namespace {

// The padded token of a display name with its fill on the side the merge leaves free; the fill
// alone for an empty name.
std::string withFill(const std::string& displayName, const std::string& token, const std::string& fill) {
    if (displayName.empty()) return fill;
    const std::string written = escaped(token);
    return StringReplace2b(token) == "before" ? written + fill : fill + written;
}

std::string paddedTokenOf(const std::string& displayName, const std::string& shortTaxName) {
    return "||" + wizard::tokenName(displayName, shortTaxName) + "||";
}

// A table cell: the blanks make up the column's width however many it takes (the 50 of sr serve
// the header's halves), so every cell is as wide as its column.
std::string cell(const std::string& displayName, int width, const std::string& shortTaxName) {
    const std::string token = paddedTokenOf(displayName, shortTaxName);
    return withFill(displayName, token, blanks(std::max(width - mergedLength(nameOf(token)), 0)));
}

}  // namespace

std::string sr(const std::string& displayName, int width, const std::string& shortTaxName) {
    const std::string token = paddedTokenOf(displayName, shortTaxName);
    return withFill(displayName, token, StringReplace2a(token, width));
}

std::string sr2(const std::string& displayName, const std::string& shortTaxName) {
    if (displayName.empty()) return {};
    return escaped("<<" + wizard::tokenName(displayName, shortTaxName) + ">>");
}

std::string rtfline(const WizardAnswers& answers, const std::string& left, const std::string& fill,
                    const std::string& junction, const std::string& right, const std::string& selector) {
    std::string line;
    if (runPresent(answers, 1)) line += left;
    line += repeated(fill, widthOf(answers, selector, 0));
    for (int run = 1; run <= 3; ++run)
        if (runPresent(answers, run)) line += junction + repeated(fill, widthOf(answers, selector, run));
    return line + right + kTableLineEnd;
}

std::string rtfline3(const WizardAnswers& answers, const std::string& left, const std::string& separator,
                     const std::string& right, const std::string& t1, const std::string& t2, const std::string& t3,
                     const std::string& t4, const std::string& bold, const std::string& selector) {
    const BoldMarks b = boldMarks(bold);
    const std::array<const std::string*, 4> titles = {&t1, &t2, &t3, &t4};
    auto cell = [&](int column) {
        const std::string& t = *titles[static_cast<std::size_t>(column)];
        return b.on + escaped(t) + b.off + blanks(widthOf(answers, selector, column) - textLength(t));
    };
    std::string line;
    if (runPresent(answers, 1)) line += left;
    line += cell(0);
    for (int run = 1; run <= 3; ++run)
        if (runPresent(answers, run)) line += separator + cell(run);
    return line + right + kTableLineEnd;
}

std::string rtfline2(const WizardAnswers& answers, const std::string& left, const std::string& separator,
                     const std::string& right, const std::string& prefix, const std::string& variable,
                     const std::string& run1, const std::string& run2, const std::string& run3, const std::string& bold,
                     const std::string& selector) {
    const BoldMarks b = boldMarks(bold);
    const std::string& tax = answers.shortTaxName;
    std::string line = left + b.on;
    if (answers.runColumnCount == "0") {
        if (!prefix.empty()) line += escaped("<<" + wizard::tokenName(prefix, tax) + ">>");
    } else {
        line += escaped(prefix) + cell(variable, widthOf(answers, selector, 0) - textLength(prefix), tax);
    }
    line += b.off;
    const std::array<const std::string*, 3> runs = {&run1, &run2, &run3};
    for (int run = 1; run <= 3; ++run) {
        if (!runPresent(answers, run)) continue;
        line += separator + b.on + cell(*runs[static_cast<std::size_t>(run - 1)], widthOf(answers, selector, run), tax) +
                b.off;
    }
    line += right + kTableLineEnd;
    markColourOption(line);
    return line;
}

std::string rtfline4(const WizardAnswers& answers, const std::string& left, const std::string& separator,
                     const std::string& right, const std::string& label1, const std::string& variable1,
                     const std::string& label2, const std::string& variable2, const std::string& bold,
                     const std::string&) {
    const BoldMarks b = boldMarks(bold);
    const std::string& tax = answers.shortTaxName;
    std::string line = left + b.on + escaped(label1) + b.off + separator + sr2(variable1, tax) + separator + b.on +
                       escaped(label2) + b.off + separator + sr2(variable2, tax) + right + kTableLineEnd;
    markColourOption(line);
    return line;
}

}  // namespace paperwork
