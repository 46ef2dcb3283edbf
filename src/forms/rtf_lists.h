#pragma once

#include <map>
#include <string_view>
#include <vector>

namespace forms {

// What a word processor's list tables say about each list ("\ls" number): the numbering kind of
// each level ("\levelnfc"; 23 is a bullet, 255 no number at all).
class RtfListKinds {
public:
    explicit RtfListKinds(std::string_view listSource);
    // The kind of a level, or nullptr when the tables do not define it.
    const int* kind(int listOverride, int level) const;

private:
    std::map<int, std::vector<int>> levelsOfList_;  // list id -> level kinds
    std::map<int, int> listOfOverride_;             // "\ls" number -> list id
};

constexpr int kRtfBulletLevel = 23;

}  // namespace forms
