#include "costing/number_memo.h"

#include "rtl/numbers.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace costing {

namespace {

// Direct-mapped: a new entry replaces whatever shared its place. Texts longer than a string holds
// without allocating are not kept.
constexpr std::size_t kEntries = 512;
constexpr std::size_t kLongestKeptText = 15;

std::size_t placeOfText(const std::string& text) {
    std::uint32_t h = 2166136261u;
    for (char c : text) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return (h ^ (h >> 15)) % kEntries;
}

// The bytes of the value without the padding of the 80-bit format.
constexpr std::size_t kValueBytes = std::numeric_limits<long double>::digits == 64 ? 10 : sizeof(long double);

std::size_t placeOfValue(long double value) {
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &value, sizeof value);
    std::uint32_t h = 2166136261u;
    for (std::size_t i = 0; i < kValueBytes; ++i) h = (h ^ bytes[i]) * 16777619u;
    return (h ^ (h >> 15)) % kEntries;
}

struct TextEntry {
    bool kept = false;
    std::string text;
    long double value = 0;
};

struct ValueEntry {
    bool kept = false;
    long double value = 0;
    std::string text;
};

}  // namespace

long double cachedStrToFloat(const std::string& text) {
    if (text.size() > kLongestKeptText) return rtl::StrToFloat(text);
    thread_local std::array<TextEntry, kEntries> memo;
    TextEntry& entry = memo[placeOfText(text)];
    if (entry.kept && entry.text == text) return entry.value;
    const long double value = rtl::StrToFloat(text);
    entry.kept = true;
    entry.text = text;
    entry.value = value;
    return value;
}

// Equal values of the same sign format alike; NaN equals nothing and is formatted every time.
std::string cachedMoneyText(long double value) {
    thread_local std::array<ValueEntry, kEntries> memo;
    ValueEntry& entry = memo[placeOfValue(value)];
    if (entry.kept && entry.value == value && std::signbit(entry.value) == std::signbit(value)) return entry.text;
    std::string text = rtl::MoneyText(value);
    entry.kept = true;
    entry.value = value;
    entry.text = text;
    return text;
}

long double roundedAsMoney(long double value) { return cachedStrToFloat(cachedMoneyText(value)); }

}  // namespace costing
