/*
 * Turns header clicks into sorts: a click takes its direction from a shared flag, flips that flag,
 * and passes the column and key type to the grid sort.
 */
#include "windows/main/header_sorts.h"

#include <stdexcept>

namespace headersort {

int flagOf(std::span<const SharedHeader> headers, std::string_view caption) {
    for (const SharedHeader& h : headers)
        if (h.caption == caption) return h.flag;
    return -1;
}

gridsort::Order nextOrder(Flags& flags, int flag) {
    // Thrown before the flag is read or turned.
    if (flag < 0 || flag >= kHeaderCount) throw std::out_of_range("header sort flag out of range");
    const bool ascending = flags[static_cast<std::size_t>(flag)];
    flags[static_cast<std::size_t>(flag)] = !ascending;
    return ascending ? gridsort::Order::Ascending : gridsort::Order::Descending;
}

void sortByHeader(forms::TStringGrid& grid, Flags& flags, int header) {
    // Runs first, so a bad header number throws before the grid is touched.
    const gridsort::Order order = nextOrder(flags, header);
    const MainHeader& h = kMainHeaders.at(static_cast<std::size_t>(header));
    gridsort::sortRows(grid, h.column, h.key, order);
}

}  // namespace headersort
