#include "paperwork/wizard/wizard_lines.h"

#include "forms/rtf_writer.h"
#include "paperwork/text/variable_lengths.h"
#include "paperwork/wizard/wizard_token_name.h"
#include "rtl/numbers.h"
#include "rtl/text.h"

#include <array>

namespace paperwork {

namespace {

// The one variable that a run column merges as an option token, whatever the case of its name.
void markColourOption(std::string& line) {
    line = rtl::StringReplaceAllIgnoreCase(line, "||Total_no._of_Colors_(both_sides)/Digital_Printer_Color_Option||",
                                           "%%Total_no._of_Colors_(both_sides)/Digital_Printer_Color_Option%%");
}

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

// Column k's width (0 details, 1 to 3 the runs), read now.
int widthOf(const WizardAnswers& answers, const std::string& selector, int column) {
    const auto& widths = selector == "m" ? answers.columnWidths : answers.footerWidths;
    return rtl::StrToInt(widths[static_cast<std::size_t>(column)]);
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
    const int shortfall = width - getspaceno(paddedToken);
    return shortfall >= 1 && shortfall <= 50 ? blanks(shortfall) : std::string();
}

std::string StringReplace2b(const std::string& paddedToken) { return testtyp(paddedToken) ? "after" : "before"; }

std::string sr(const std::string& displayName, int width, const std::string& shortTaxName) {
    const std::string token = "||" + wizard::tokenName(displayName, shortTaxName) + "||";
    const std::string fill = StringReplace2a(token, width);
    if (displayName.empty()) return fill;
    const std::string written = escaped(token);
    return StringReplace2b(token) == "before" ? written + fill : fill + written;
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
        line += escaped(prefix) + sr(variable, widthOf(answers, selector, 0) - textLength(prefix), tax);
    }
    line += b.off;
    const std::array<const std::string*, 3> runs = {&run1, &run2, &run3};
    for (int run = 1; run <= 3; ++run) {
        if (!runPresent(answers, run)) continue;
        line += separator + b.on + sr(*runs[static_cast<std::size_t>(run - 1)], widthOf(answers, selector, run), tax) +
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
