/*
 * Keeps an ordered vector of texts and converts it to and from line text, comma text and files.
 * Each operation that changes items_ finishes its edit first and then calls notify, so an OnChange
 * handler sees the completed list. Between BeginUpdate and EndUpdate, notify only records that
 * something changed, and the outermost EndUpdate reports it once. Indexed access checks its range
 * before touching the vector.
 */
#include "forms/strings.h"

#include "rtl/errors.h"
#include "rtl/text.h"
#include "rtl/text_file.h"

#include <algorithm>

namespace forms {

const std::string& TStringList::Strings(int i) const {
    if (i < 0 || i >= Count()) rtl::throwListIndexError(i);
    return items_[static_cast<size_t>(i)];
}

void TStringList::setStrings(int i, const std::string& s) {
    if (i < 0 || i >= Count()) rtl::throwListIndexError(i);
    items_[static_cast<size_t>(i)] = s;
    notify();
}

int TStringList::Add(const std::string& s) {
    items_.push_back(s);
    notify();
    return Count() - 1;
}

void TStringList::Insert(int i, const std::string& s) {
    // Count itself is a valid position here and appends, unlike in Delete or setStrings.
    if (i < 0 || i > Count()) rtl::throwListIndexError(i);
    items_.insert(items_.begin() + i, s);
    notify();
}

void TStringList::Delete(int i) {
    if (i < 0 || i >= Count()) rtl::throwListIndexError(i);
    items_.erase(items_.begin() + i);
    notify();
}

void TStringList::Clear() {
    // Clearing an empty list tells nobody, as nothing changed.
    if (items_.empty()) return;
    items_.clear();
    notify();
}

void TStringList::Exchange(int i, int j) {
    if (i < 0 || i >= Count()) rtl::throwListIndexError(i);
    if (j < 0 || j >= Count()) rtl::throwListIndexError(j);
    std::swap(items_[static_cast<size_t>(i)], items_[static_cast<size_t>(j)]);
    notify();
}

void TStringList::Move(int from, int to) {
    if (from == to) return;
    // The copy must be taken before the erase; Strings also checks the range of from.
    std::string s = Strings(from);
    if (to < 0 || to >= Count()) rtl::throwListIndexError(to);
    items_.erase(items_.begin() + from);
    // The target is the final index, counted after the removal: moving 0 to 2 in a, b, c gives b,
    // c, a.
    items_.insert(items_.begin() + to, s);
    notify();
}

int TStringList::IndexOf(const std::string& s) const {
    for (int i = 0; i < Count(); ++i)
        if (rtl::AnsiCompareText(items_[static_cast<size_t>(i)], s) == 0) return i;
    return -1;
}

int TStringList::IndexOfExact(const std::string& s) const {
    auto it = std::find(items_.begin(), items_.end(), s);
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

void TStringList::Assign(const TStringList& other) {
    if (&other == this) return;
    items_ = other.items_;
    notify();
}

void TStringList::Assign(const std::vector<std::string>& items) {
    items_ = items;
    notify();
}

void TStringList::Sort() {
    CustomSort([](const std::string& a, const std::string& b) { return rtl::AnsiCompareText(a, b) < 0; });
}

void TStringList::CustomSort(const std::function<bool(const std::string&, const std::string&)>& less) {
    // Stable, so items that compare equal, such as those differing only in case, keep their
    // relative order.
    std::stable_sort(items_.begin(), items_.end(), less);
    notify();
}

std::string TStringList::Text() const {
    std::string out;
    for (const auto& s : items_) {
        out += s;
        out += "\r\n";
    }
    return out;
}

// Reverses Text for items without line breaks. A final break ends the last line and adds no empty
// one: "a\r\n\r\nb" gives a, an empty item and b.
void TStringList::setText(const std::string& s) {
    items_.clear();
    size_t i = 0;
    while (i < s.size()) {
        size_t j = s.find_first_of("\r\n", i);
        if (j == std::string::npos) {
            items_.push_back(s.substr(i));
            break;
        }
        items_.push_back(s.substr(i, j - i));
        i = j + 1;
        if (s[j] == '\r' && i < s.size() && s[i] == '\n') ++i;
    }
    notify();
}

std::string TStringList::CommaText() const {
    std::string out;
    for (size_t k = 0; k < items_.size(); ++k) {
        const std::string& s = items_[k];
        if (k) out += ',';
        // An empty item is written as "" so that a list holding one empty text differs from an
        // empty list.
        bool quote = s.empty() || s.find_first_of(" ,\"") != std::string::npos ||
                     std::any_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < ' '; });
        if (!quote) {
            out += s;
            continue;
        }
        out += '"';
        for (char c : s) {
            if (c == '"') out += '"';
            out += c;
        }
        out += '"';
    }
    return out;
}

// Blanks outside quotes separate items just as commas do, so 'a b,"c d"' gives a, b and c d.
// Inside quotes a doubled quote stands for one, and a missing closing quote lets the item run to
// the end.
void TStringList::setCommaText(const std::string& s) {
    items_.clear();
    size_t i = 0;
    auto skipBlanks = [&] {
        while (i < s.size() && static_cast<unsigned char>(s[i]) <= ' ') ++i;
    };
    skipBlanks();
    while (i < s.size()) {
        std::string item;
        if (s[i] == '"') {
            ++i;
            while (i < s.size()) {
                if (s[i] == '"') {
                    if (i + 1 < s.size() && s[i + 1] == '"') {
                        item += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += s[i++];
            }
        } else {
            while (i < s.size() && s[i] != ',' && static_cast<unsigned char>(s[i]) > ' ') item += s[i++];
        }
        items_.push_back(item);
        skipBlanks();
        if (i < s.size() && s[i] == ',') {
            ++i;
            skipBlanks();
            // A comma at the end still announces an item: "a," gives a and an empty text.
            if (i >= s.size()) items_.push_back("");
        }
    }
    notify();
}

void TStringList::LoadFromFile(const std::string& path) {
    rtl::TextFileReader reader(path);
    // Cleared only once the reader exists, so an exception while constructing it leaves the old
    // items.
    items_.clear();
    while (!reader.eof()) items_.push_back(reader.readLine());
    notify();
}

void TStringList::SaveToFile(const std::string& path) const {
    rtl::atomicRewrite(path, [this](rtl::TextFileWriter& w) {
        for (const auto& s : items_) w.writeLine(s);
    });
}

void TStringList::EndUpdate() {
    // Calls may nest; only the one that brings the count to zero reports, and a surplus call does
    // nothing. pending_ is reset before the handler runs, so changes made there start afresh.
    if (updating_ > 0 && --updating_ == 0 && pending_) {
        pending_ = false;
        if (OnChange) OnChange();
    }
}

void TStringList::notify() {
    if (updating_) {
        pending_ = true;
        return;
    }
    if (OnChange) OnChange();
}

}  // namespace forms
