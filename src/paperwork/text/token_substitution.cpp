/*
 * Replaces the tokens of one merge variable in the buffer with its value, shaped by the kind of
 * token. stringreplace10 builds four tokens from the bare name and passes each to its own routine;
 * these normalise the value, look up a length or build a label from the name inside the token, and
 * hand plain text to replaceWithText, which escapes it and starts the scan. Lengths and alignment
 * come from the tables in variable_lengths, and the padded colours line also depends on the shop's
 * country.
 */
#include "paperwork/text/token_substitution.h"

#include "forms/rtf_writer.h"
#include "forms/std_controls.h"
#include "jobs/sheet_view.h"
#include "paperwork/text/merge_buffer.h"
#include "paperwork/text/variable_lengths.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace paperwork {

namespace {

constexpr std::string_view kColours = "Total_no._of_Colors_(both_sides)/Digital_Printer_Color_Option";
constexpr int kMostBlanks = 50;
constexpr std::size_t kOptionFill = 5;

std::string normalised(const std::string& value) { return value == "Black & White" ? "B & W" : value; }

std::string_view nameOf(const std::string& token) {
    // Two delimiter characters stand on each side, so "||Job||" gives "Job". Anything shorter than
    // four characters gives an empty name instead of letting the subtraction wrap round. The view
    // points into the token, which must outlive it.
    if (token.size() < 4) return {};
    return std::string_view(token).substr(2, token.size() - 4);
}

void replaceWithText(MergeBuffer& buffer, const std::string& token, const std::string& text) {
    buffer.replaceEach(token, forms::rtfEscapeText(text));
}

// A padded routine reads its length only for a token that the template holds, so a damaged length
// stops only the merges of templates that use it.
bool holds(const MergeBuffer& buffer, const std::string& token) {
    return buffer.find(token, 0, buffer.text().size()) >= 0;
}

// A shortfall of 1 to 50 is filled with blanks, after a left-aligned value and before any other;
// a value that fills its length is never cut, and a larger shortfall adds nothing at all.
std::string padded(LengthTable table, std::string_view name, const std::string& value) {
    const std::optional<int> length = variableLength(table, name);
    if (!length) return value;
    // Signed 64-bit arithmetic gives a value longer than its length a negative shortfall instead
    // of wrapping round. With length 10, "Smith" gets five blanks; with length 60 the shortfall is
    // 55 and it gets none.
    const std::int64_t shortfall = std::int64_t{*length} - static_cast<std::int64_t>(value.size());
    if (shortfall < 1 || shortfall > kMostBlanks) return value;
    const std::string blanks(static_cast<std::size_t>(shortfall), ' ');
    return isLeftAligned(table, name) ? value + blanks : blanks + value;
}

void optionRoutine(MergeBuffer& buffer, const std::string& token, const std::string& value) {
    const std::string shown = normalised(value);
    if (isEmptyOptionValue(shown)) {
        buffer.replaceEach(token, "");
        return;
    }
    const std::string_view name = nameOf(token);
    // "Ink_3_-_Side_2" becomes "Ink 3 - Side 2" and then "Ink 3"; the padded routine keeps the
    // long label.
    std::string label = inkShortened(OptionLabel(name));
    // One name serves two meanings, told apart by the value: "4" prints as a number of colours, "B
    // & W" as a printer option.
    if (name == kColours)
        label = isColourCount(shown) ? "Total no. of Colors (both sides)" : "Digital Printer Color Option";
    replaceWithText(buffer, token, label + ": " + shown + std::string(kOptionFill, ' '));
}

// The colours option line is 37 characters for every value it names; its own label and value
// depend on the spelling of the shop's country ("Color" for "us", "Colour" elsewhere).
void colourOptionLine(const std::string& t, std::string& label, std::string& value) {
    const bool us = jobs::SheetView::countryCode().Caption() == "us";
    const std::string word = us ? "Color" : "Colour";
    if (isColourCount(t)) {
        label = "Total no. of " + word + "s (both sides)";
        // The US label is one character shorter, so its value takes one more blank: "4" gets two
        // and "12" one, against one and none elsewhere. That makes 32 + 2 + 3 or 33 + 2 + 2, 37
        // both times. The count never wraps, because isColourCount admits at most two digits.
        value = t + std::string((us ? 2u : 1u) - (t.size() - 1), ' ');
        return;
    }
    static constexpr std::array<std::string_view, 5> kOptions = {"Color", "Colour", "B & W", "B/W", "Black & White"};
    if (std::find(kOptions.begin(), kOptions.end(), t) == kOptions.end()) return;
    label = "Digital Printer " + word + " Option";
    if (t == "Colour" && !us) value = "Colour";
    if (t == "Color" && us) value = "Color  ";
    if (t == "B & W") value = us ? "B & W  " : "B & W ";
}

void paddedOptionRoutine(MergeBuffer& buffer, const std::string& token, const std::string& value) {
    if (!holds(buffer, token)) return;
    const std::string_view name = nameOf(token);
    std::string shown = padded(LengthTable::PaddedOptionToken, name, normalised(value));
    // Padding may have put blanks after "0", which the exact comparison in isEmptyOptionValue
    // would miss. So the tests use the trimmed text, while shown keeps its padding for the output.
    const std::string t = trimmedBlanks(shown);
    if (isEmptyOptionValue(t)) {
        buffer.replaceEach(token, "");
        return;
    }
    std::string label = OptionLabel(name);
    if (name == kColours) colourOptionLine(t, label, shown);
    replaceWithText(buffer, token, label + ": " + shown);
}

}  // namespace

bool isColourCount(std::string_view value) {
    // Whole texts are compared, so "04" and "13" are no counts. colourOptionLine relies on the
    // limit of two digits.
    for (int n = 0; n <= 12; ++n)
        if (value == std::to_string(n)) return true;
    return false;
}

std::string trimmedBlanks(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string inkShortened(std::string label) {
    for (char side : {'1', '2'})
        for (char ink = '1'; ink <= '6'; ++ink) {
            const std::string longForm = std::string("Ink ") + ink + " - Side " + side;
            // Each replacement shortens the label, so searching again from the same position comes
            // to an end.
            for (std::size_t at = label.find(longForm); at != std::string::npos; at = label.find(longForm, at))
                label.replace(at, longForm.size(), std::string("Ink ") + ink);
        }
    return label;
}

bool isEmptyOptionValue(std::string_view value) {
    static constexpr std::array<std::string_view, 9> kNone = {"No",   "None",  "N.A.",   "0", "0.0",
                                                              "0.00", "0.000", "0.0000", ""};
    return std::find(kNone.begin(), kNone.end(), value) != kNone.end();
}

std::string OptionLabel(std::string_view name) {
    std::string label(name);
    std::replace(label.begin(), label.end(), '_', ' ');
    return label;
}

void stringreplace10(MergeBuffer& buffer, const std::string& name, const std::string& value) {
    // An empty name would make tokens of bare delimiters, such as "||||".
    if (name.empty()) return;
    StringReplace2(buffer, "||" + name + "||", value);
    StringReplace3(buffer, "<<" + name + ">>", value);
    StringReplace5(buffer, "&&" + name + "&&", value);
    StringReplace6(buffer, "%%" + name + "%%", value);
}

void StringReplace2(MergeBuffer& buffer, const std::string& token, const std::string& value) {
    // padded runs before the scan starts, so without this test a template lacking the token would
    // still read the length and could fail on it.
    if (!holds(buffer, token)) return;
    replaceWithText(buffer, token, padded(LengthTable::PaddedToken, nameOf(token), normalised(value)));
}

void StringReplace3(MergeBuffer& buffer, const std::string& token, const std::string& value) {
    replaceWithText(buffer, token, normalised(value));
}

void StringReplace5(MergeBuffer& buffer, const std::string& token, const std::string& value) {
    optionRoutine(buffer, token, value);
}

void StringReplace6(MergeBuffer& buffer, const std::string& token, const std::string& value) {
    paddedOptionRoutine(buffer, token, value);
}

void StringReplace4(MergeBuffer& buffer, const std::string& token, const std::string& value, const std::string&) {
    paddedOptionRoutine(buffer, token, value);
}

void StringReplace7(MergeBuffer& buffer, const std::string& token, const std::string& value, const std::string&) {
    optionRoutine(buffer, token, value);
}

}  // namespace paperwork
