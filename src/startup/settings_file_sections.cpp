/*
 * Turns an item's stored column values into the name its list shows, with one composition rule per
 * kind of item.
 */
#include "startup/settings_file_sections.h"

#include "rtl/text.h"

namespace startup {

std::string filmTypeShown(const std::string& filmType) {
    return rtl::StringReplaceAll(filmType, "computer", "Computer");
}

// `stored` must hold at least five values for Stock, four for Envelope, three for PlateSize and
// two for Film.
std::string rebuiltName(NameRule rule, const std::vector<std::string>& stored) {
    switch (rule) {
        case NameRule::Film:
            return filmTypeShown(stored[1]) + " " + stored[0];
        case NameRule::PlateSize:
            return stored[2] == "Yes" ? stored[0] + " CTP" : stored[0];
        case NameRule::Stock:
            return stored[0] + " " + stored[4] + "gsm " + stored[2];
        case NameRule::Envelope:
            return stored[0] + " " + stored[3] + " " + stored[2];
        case NameRule::Stored:
            break;
    }
    return stored[0];
}

}  // namespace startup
