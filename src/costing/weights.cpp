/*
 * Turns a name into a weight figure by way of parallel settings lists: entryOf finds the name's
 * position, and the value is read at that same position in a second list. For sheet stock and
 * media that value is the grammage itself; for envelopes it is a size code, which
 * envelopeSizeWeight then looks up in a fixed table.
 */
#include "costing/weights.h"

#include "costing/job_columns.h"
#include "forms/std_controls.h"
#include "rtl/numbers.h"
#include "startup/settings_view.h"

#include <array>
#include <string>
#include <utility>

namespace costing {

namespace {

// The last entry equal to the name, the first when none is; -1 for an empty list.
int entryOf(const forms::TStringList& names, const std::string& name) {
    // Without this, an empty list would report entry 0, which does not exist.
    if (names.Count() == 0) return -1;
    for (int i = names.Count() - 1; i >= 0; --i)
        if (names[i] == name) return i;
    return 0;
}

double gsmOf(const forms::TStringList& names, const forms::TStringList& gsm, const std::string& name) {
    const int entry = entryOf(names, name);
    // With five names and three gsm entries, a match at position 4 gives 0 instead of reading past
    // the list.
    if (entry < 0 || entry >= gsm.Count()) return 0.0;
    return static_cast<double>(rtl::StrToFloat(gsm[entry]));
}

// "No. 6\xBE" ends in the three-quarters sign of Windows-1252.
const std::array<std::pair<const char*, double>, 19> kEnvelopeWeights = {{
    {"E35", 0.023612856},   {"DL", 0.0059048},      {"DLE", 0.0062586},   {"C7/C6", 0.003201768},
    {"C6", 0.004506192},    {"C6/C5", 0.006369864}, {"C5", 0.009051912},  {"C4", 0.018103824},
    {"C3", 0.0362047},      {"B6", 0.005368},       {"B5", 0.010736},     {"B4", 0.021533},
    {"E3", 0.027328},       {"A2", 0.003899722},    {"A6", 0.00478407},   {"A7", 0.00589777},
    {"No. 6\xBE", 0.00371019}, {"No. 9", 0.005419667}, {"No. 10", 0.00607501},
}};

}  // namespace

double getdensity(const std::string& stock) {
    const startup::StockList list = startup::settings().stock();
    return gsmOf(list.names, list.gsm, stock);
}

double getdensity2(const std::string& media) {
    const startup::MediaList list = startup::settings().media();
    return gsmOf(list.names, list.gsm, media);
}

double getenvweight(const std::string& envelope) {
    const startup::EnvelopeList list = startup::settings().envelopes();
    return envelopeSizeWeight(itemAt(list.size, entryOf(list.names, envelope)));
}

// Codes are compared exactly, letter case included, so "dl" weighs 0.
double envelopeSizeWeight(const std::string& sizeCode) {
    for (const auto& [code, kilograms] : kEnvelopeWeights)
        if (sizeCode == code) return kilograms;
    return 0.0;
}

}  // namespace costing
