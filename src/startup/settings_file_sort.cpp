/*
 * Sorts a list box by its names and carries its parallel columns along. The row counts are checked
 * first, then the names are trimmed, and a list of row indexes is sorted in place of the rows.
 * That one index order is then applied to the names and to each column, which keeps them aligned.
 */
#include "startup/settings_file_sort.h"

#include "forms/std_controls.h"
#include "rtl/errors.h"
#include "rtl/text.h"

#include <algorithm>
#include <numeric>

namespace startup {

namespace {

constexpr std::size_t kNumberWidth = 7;

// "90" gets five blanks and "100" four; a blank sorts before "1", so 90 comes before 100. Names of
// seven characters or more pass unchanged.
std::string padded(const std::string& name) {
    return name.size() < kNumberWidth ? std::string(kNumberWidth - name.size(), ' ') + name : name;
}

// Rewrites the rows of a list from `first` on in the given order of their old indexes.
void permute(forms::TStringList& items, const std::vector<int>& order, int first) {
    // The rows are copied out first because a target row may still be needed as a source.
    std::vector<std::string> moved;
    moved.reserve(order.size());
    for (int from : order) moved.push_back(items[from]);
    std::vector<std::string> all = items.items();
    std::copy(moved.begin(), moved.end(), all.begin() + first);
    items.Assign(all);
}

}  // namespace

bool settingsTextLess(const std::string& a, const std::string& b) { return rtl::AnsiCompareText(a, b) < 0; }

bool settingsNumberLess(const std::string& a, const std::string& b) {
    return rtl::AnsiCompareText(padded(a), padded(b)) < 0;
}

void sortSettingsList(forms::TListBox& names, const std::vector<forms::TListBox*>& columns, SortOrder order,
                      int firstSorted) {
    forms::TStringList& items = names.Items();
    const int count = items.Count();
    for (forms::TListBox* column : columns)
        if (column->Items().Count() != count)
            throw rtl::EListError(column->Name() + " holds " + rtl::IntToStr(column->Items().Count()) +
                                  " rows for the " + rtl::IntToStr(count) + " items of " + names.Name());
    // Also covers the empty list and keeps the index count below positive.
    if (firstSorted >= count) return;

    for (int i = firstSorted; i < count; ++i) {
        const std::string trimmed = rtl::Trim(items[i]);
        if (trimmed != items[i]) items.setStrings(i, trimmed);
    }
    std::vector<int> indexes(static_cast<std::size_t>(count - firstSorted));
    std::iota(indexes.begin(), indexes.end(), firstSorted);
    const auto less = order == SortOrder::Number ? settingsNumberLess : settingsTextLess;
    std::stable_sort(indexes.begin(), indexes.end(), [&](int a, int b) { return less(items[a], items[b]); });

    // The comparisons read `items`, so the names may move only once the indexes are sorted.
    permute(items, indexes, firstSorted);
    for (forms::TListBox* column : columns) permute(column->Items(), indexes, firstSorted);
}

}  // namespace startup
