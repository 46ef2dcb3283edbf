#pragma once

#include "jobs/item_slot.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace forms {
class TRichEdit;
}

// The graphic merge: the tokens of one text element of a published graphic report take the open
// job sheet's values, in place, through the element's own search and selection, so the text
// around a token and its formatting stay as they were and a value takes the format of its token's
// first character.
//
//   "<<name>>"  the value
//   "&&name&&"  label + ": " + value + five blanks, or nothing when the value means none
//   "[[name]]"  the value, or nothing when the report's items have no quantity the name needs
//   "||name||" and "%%name%%" stay as typed, as does any name the tables do not hold
//
// Matching is exact and case-sensitive. Every routine starts with the caret at 0; each search
// runs from the end of the selection, and the caret stands after what was written, so a value is
// never searched again by the routine that wrote it. A value that holds a later name's token is
// replaced by that later name.
//
// Before a pass the element's text is scanned once for delimited names and only the names found
// are offered (their values computed), the scan being redone after each replacement; the text
// comes out as if every name had been offered, and a value whose token the element does not hold
// is never computed. A value that cannot be formed raises rtl's error (merge_values.h): the pass
// stops at that name, the names before it stay replaced and the error goes to the caller.
//
// The report kind is the report's variable type: "Use Quote Variables", "Use Job Variables" or
// whatever else the report holds.
namespace paperwork {

extern const char* const kQuoteVariables;  // "Use Quote Variables"
extern const char* const kJobVariables;    // "Use Job Variables"

// --- Passes ---
// Header, Footer and a text added to the published page: the job-level names.
void replace1(forms::TRichEdit& edit, const std::string& reportKind);
// Copy k (1 to 6) of the Individual Jobs section: the job-level names, then, in a quote or job
// report that has a k-th ticked item of its kind, that item's names and the totals again.
void re_replace(forms::TRichEdit& edit, const std::string& reportKind, int copy);
// The names of one item, its number within its kind ("1" to "6") given, then the two literal
// tokens of envelopes and wide-format media.
void replaceall(forms::TRichEdit& edit, const std::string& reportKind, const std::string& number,
                const jobs::ItemSlot& item);
// The totals again, with the job-level values.
void replace222(forms::TRichEdit& edit, const std::string& reportKind);

// --- One name ---
// The plain, option and quantity tokens of the name, in that order; an empty name does nothing.
// The item description is the merged item's (empty at job level); it only changes option labels.
void stringreplace10(forms::TRichEdit& edit, const std::string& reportKind, const std::string& description,
                     const std::string& name, const std::string& value);
// The same with the value written in the user's decimal separator.
void stringreplace11(forms::TRichEdit& edit, const std::string& reportKind, const std::string& description,
                     const std::string& name, const std::string& value);

// --- One token, given with its delimiters ---
// Every occurrence becomes the value.
void StringReplace3(forms::TRichEdit& edit, const std::string& token, const std::string& value);
// The option rule.
void StringReplace5(forms::TRichEdit& edit, const std::string& description, const std::string& value,
                    const std::string& token);
// A literal token: every occurrence becomes the bare value; the kind letter ("e" envelope, "w"
// wide-format media) changes nothing that is written.
void StringReplace7(forms::TRichEdit& edit, const std::string& description, const std::string& token,
                    const std::string& value, const std::string& kindLetter);
// The quantity rule.
void StringReplace8(forms::TRichEdit& edit, const std::string& reportKind, const std::string& token,
                    const std::string& value);

// --- Rules, as pure functions ---
// The value of a decimal name in the user's separator: the first "." becomes the separator, the
// first after the currency prefix when the value begins with it, so "Rs.1234.50" reads
// "Rs.1234,50".
std::string decimalConverted(const std::string& value, const std::string& currencyPrefix, const std::string& separator);
// Label of an option token, its value, the merged item's description: "Keep Samples: Yes" + five
// blanks, with " hrs" for the pre-press time.
std::string optionText(std::string_view name, const std::string& value, const std::string& description);
// The quantity rule over all twelve slots' quantities, ticked or not: in a quote report a name
// counts when a run it names ("_1", "_2", "_3" anywhere in it) has a quote item whose quantity is
// not "0"; in any other report when some job item's quantity is not "0".
bool quantityCounts(const std::string& reportKind, std::string_view name);
// The slot number of the k-th ticked item of a quote or job report (slot order), if there is one.
std::optional<int> tickedSlot(bool quoteReport, int copy);
// Every text between "<<" and ">>", "&&" and "&&", "[[" and "]]", sorted, without repeats.
std::vector<std::string> delimitedNames(std::string_view text);

}  // namespace paperwork
