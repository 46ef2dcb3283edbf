/*
 * Composes the shown name of a wide-format medium and supplies two starting media, both in metric
 * or imperial units.
 */
#include "startup/settings_file_singles.h"

namespace startup {

std::string mediaDisplayName(const std::string& type, const std::string& width, const std::string& length,
                             bool metric) {
    if (metric) return type + ", " + width + "mm x " + length + "m";
    return type + ", " + width + "\" x " + length + "'";
}

// Each row follows the column order of mediaColumns(), five values in all.
std::array<std::vector<std::string>, 2> defaultMedia(bool metric) {
    if (metric) return {{{"Vinyl", "1200", "50", "329.00", "200"}, {"Vinyl", "1800", "50", "349.00", "250"}}};
    return {{{"Vinyl", "48", "10", "329.00", "200"}, {"Vinyl", "60", "100", "349.00", "250"}}};
}

}  // namespace startup
