/*
 * Reads the ink section of settings.dat into the ink list and makes sure the list has an average
 * row. A process colour missing from the file is asked for once, and its answer is kept in the run
 * state, so a later read of a file that still lacks the colour adds it again without asking. The
 * caller gets the names in list order along with the default ink.
 */
#include "startup/settings_file.h"

#include "forms/dialogs.h"
#include "forms/std_controls.h"
#include "rtl/numbers.h"
#include "rtl/text.h"
#include "startup/run_state.h"
#include "startup/settings_file_reader.h"
#include "startup/settings_file_view.h"
#include "startup/settings_view.h"

namespace startup {

namespace {

std::array<ProcessColour, 4>& colourState() { return run().ProcessColours; }

void addInk(const std::string& name, const std::string& price, std::vector<std::string>& names) {
    settings().addInk(name, price);
    names.push_back(name);
}

// Only the list's item is trimmed, and case counts: " Black" matches "Black", "black" does not.
bool listHolds(const std::string& colour) {
    for (const std::string& item : startup::settings().inks().names.items())
        if (rtl::Trim(item) == colour) return true;
    return false;
}

// Asks until the answer is a number; cancelling the box gives its preset "0.00".
std::string askColourCost(const std::string& colour) {
    for (;;) {
        const std::string answer =
            forms::InputBox("Color " + colour + " Cost", "Please enter a cost for " + colour, "0.00");
        long double value = 0;
        if (rtl::TryStrToFloat(answer, value)) return answer;
        forms::MessageDlg("Invalid Input for " + colour + " Cost", forms::TMsgDlgType::mtError, forms::mbOK);
    }
}

}  // namespace

std::array<ProcessColour, 4>& processColours() { return colourState(); }

void clearProcessColours() { colourState() = {}; }

namespace settings_reading {

void readInkSection(SettingsLines& in, std::vector<std::string>& names, std::string& dflt) {
    const SettingsFileControls f = settingsFileControls();
    f.inks->Items().Add("N.A.");
    f.inkPrices->Items().Add("0.00");
    names.push_back("N.A.");

    long double sum = 0;
    int count = 0;
    bool average = false;
    for (std::string name = in.next(); !endsList(name); name = in.next()) {
        const std::string price = in.next();
        // Skipped only after its price line has been read, otherwise that price would be taken as
        // the next ink's name.
        if (name == "CMYK") continue;
        average = average || name == "Average Cost";
        sum += rtl::StrToFloat(price);
        ++count;
        addInk(name, price, names);
    }
    // Once stored, the average row reads back with its stored price like any ink.
    if (!average) addInk("Average Cost", rtl::MoneyText(count == 0 ? 0 : sum / count), names);

    std::array<bool, 4> found{};
    for (std::size_t i = 0; i < kProcessColours.size(); ++i) {
        found[i] = listHolds(kProcessColours[i]);
        ProcessColour& colour = colourState()[i];
        // A colour found here settles with its cost left empty, so if a later read no longer finds
        // it, it is neither asked for nor added.
        if (found[i]) colour.settled = true;
        if (!colour.settled) {
            colour.cost = askColourCost(kProcessColours[i]);
            colour.settled = true;
        }
    }
    // Added after the average was worked out, so the colours asked for do not change it in this
    // read.
    for (std::size_t i = 0; i < kProcessColours.size(); ++i) {
        const ProcessColour& colour = colourState()[i];
        if (!found[i] && !colour.cost.empty()) addInk(kProcessColours[i], rtl::MoneyText(colour.cost), names);
    }

    dflt = in.next();
    in.skip();
    if (dflt == "CMYK") dflt = "Black";
    f.inkDefault->setText(dflt);
}

}  // namespace settings_reading

}  // namespace startup
