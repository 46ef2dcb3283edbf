#include "startup/press_options.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

// The fuzzer's bytes as a press's packed options and as a click-rate column, as settings.dat
// brings them (a file edited by hand or written by another version). Read once, the options hold
// at most twelve modes, each with a name; written and read again they give the same options, and
// writing those gives the same text. A click-rate column read, written and read again is the same.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    const startup::PressOptionsPack read = startup::unpackPressOptions(text);
    if (read.modes.size() > startup::kMaxPrintingModes) std::abort();
    for (const startup::PrintingMode& mode : read.modes)
        if (mode.name.empty()) std::abort();
    const std::string packed = startup::packPressOptions(read);
    const startup::PressOptionsPack again = startup::unpackPressOptions(packed);
    if (!(again == read) || startup::packPressOptions(again) != packed) std::abort();

    const startup::ClickRateTier tier = startup::splitClickRateTier(text, "100");
    if (startup::splitClickRateTier(startup::joinClickRateTier(tier), "100") != tier) std::abort();
    if (startup::splitPacked(text, 7).size() != 7) std::abort();
    return 0;
}
