/*
 * Builds the PHP text of the costs export and holds the line formatting that the settings export
 * shares. Values pass through literal, which decides between a bare number and a quoted, escaped
 * string. The lines are complete before writeExportFile opens anything, so a failure while
 * building them leaves the previous file in place.
 */
#include "startup/web_export.h"

#include "forms/component.h"
#include "forms/form.h"
#include "rtl/text.h"
#include "rtl/text_file.h"
#include "startup/costs_file.h"
#include "startup/run_state.h"
#include "startup/web_export_php.h"

#include <cctype>

namespace startup {

namespace php {

// A control without an owner form still gets a name, one that starts with the underscore.
std::string entryName(const forms::TControl& control) {
    const forms::TForm* form = control.OwnerForm();
    return rtl::AnsiLowerCase((form ? form->Name() : std::string()) + "_" + control.Name());
}

// For example, "12.5" as a Number is written bare, while "12,5" falls through and is written in
// quotes.
std::string Lines::literal(const std::string& value, Kind kind) {
    if (kind == Kind::Number && isPhpNumber(value)) return value;
    return "\"" + strrep(value) + "\"";
}

void Lines::element(const std::string& name, const std::string& value, Kind kind, bool tight) {
    lines_.push_back("$" + name + (tight ? "[]= " : "[] = ") + literal(value, kind) + ";");
}

void Lines::scalar(const std::string& name, const std::string& value, Kind kind) {
    lines_.push_back("$" + name + " = " + literal(value, kind) + ";");
}

// Moves the lines out, so the object is spent afterwards.
std::vector<std::string> Lines::finish() {
    lines_.push_back("?>");
    return std::move(lines_);
}

void writeExportFile(const std::string& fileName, const std::vector<std::string>& lines) {
    rtl::atomicRewrite(run().DataFolder + fileName, [&](rtl::TextFileWriter& out) {
        for (const std::string& line : lines) out.writeLine(line);
    });
}

}  // namespace php

namespace {

bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

}  // namespace


std::string strrep(const std::string& value) {
    std::string escaped;
    escaped.reserve(value.size());
    for (char c : value) {
        // An unescaped "$" would start a variable inside PHP's double quotes.
        if (c == '\\' || c == '"' || c == '$') escaped += '\\';
        escaped += c;
    }
    return escaped;
}

// "0.50" passes; "007" fails, because after a leading "0" only "." or the end may follow.
bool isPhpNumber(const std::string& value) {
    std::size_t i = 0;
    if (i < value.size() && value[i] == '-') ++i;
    if (i >= value.size() || !isDigit(value[i])) return false;
    if (value[i++] != '0')
        while (i < value.size() && isDigit(value[i])) ++i;
    if (i == value.size()) return true;
    if (value[i++] != '.' || i == value.size()) return false;
    while (i < value.size() && isDigit(value[i])) ++i;
    return i == value.size();
}

// costs.dat's order without the repeated embossing line 114 and the wide-format cutting line 118.
std::vector<std::string> costsWebExportLines() {
    // Both lists run in the same order, so one index pairs a control with its value.
    const auto controls = costsFileControls();
    const auto values = costsFileLines();
    php::Lines out;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const std::size_t line = i + 1;
        if (line == 114 || line == 118) continue;
        out.scalar(php::entryName(*controls[i]), values[i], php::Kind::Number);
    }
    return out.finish();
}

void writeCostsWebExport() { php::writeExportFile("wexo_costs.php", costsWebExportLines()); }

}  // namespace startup
