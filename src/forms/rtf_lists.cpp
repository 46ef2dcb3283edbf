/*
 * Walks the source of the list tables once and fills two maps: list id to level kinds, and
 * override number to list id. A stack remembers what each open group is, values are gathered while
 * a group is open, and its closing brace files them. Lookups then go from override to list to
 * level.
 */
#include "forms/rtf_lists.h"

#include "forms/rtf_lexer.h"

#include <cstddef>

namespace forms {

namespace {

enum class Group { Other, List, Level, Override };

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

RtfListKinds::RtfListKinds(std::string_view in) {
    std::vector<Group> stack{Group::Other};
    // True only right after an opening brace, or after "\*" there, so a word such as "list" names
    // a group only when it stands first in it.
    bool fresh = false;
    std::vector<int> levels;
    int listId = 0;
    int overrideList = 0, overrideNumber = 0;
    std::size_t pos = 0;
    while (pos < in.size()) {
        const char c = in[pos++];
        if (c == '{') {
            if (stack.size() < 64) stack.push_back(Group::Other);
            fresh = true;
            continue;
        }
        if (c == '}') {
            if (stack.size() > 1) {
                // The first definition of an id wins; later ones are ignored.
                if (stack.back() == Group::List && !levelsOfList_.count(listId)) levelsOfList_[listId] = levels;
                if (stack.back() == Group::Override && !listOfOverride_.count(overrideNumber))
                    listOfOverride_[overrideNumber] = overrideList;
                stack.pop_back();
            }
            fresh = false;
            continue;
        }
        if (c != '\\' || pos >= in.size()) {
            fresh = false;
            continue;
        }
        if (!isLetter(in[pos])) {
            fresh = fresh && in[pos] == '*';
            ++pos;
            continue;
        }
        const RtfWord w = lexRtfWord(in, pos);
        pos = w.word == "bin" ? skipRtfBinary(in, w.end, w.value) : w.end;
        Group& top = stack.back();
        if (fresh && w.word == "list") {
            top = Group::List;
            levels.clear();
            listId = 0;
        } else if (fresh && w.word == "listlevel") {
            top = Group::Level;
            // At most nine levels are kept, each 0 until its "\levelnfc" comes.
            if (levels.size() < 9) levels.push_back(0);
        } else if (fresh && w.word == "listoverride") {
            top = Group::Override;
            overrideList = overrideNumber = 0;
        } else if (w.word == "levelnfc" && top == Group::Level && !levels.empty()) {
            // Runs only directly inside a level group, so the value goes to the level just added.
            levels.back() = w.value;
        } else if (w.word == "listid" && top == Group::List) {
            listId = w.value;
        } else if (w.word == "listid" && top == Group::Override) {
            overrideList = w.value;
        } else if (w.word == "ls" && top == Group::Override) {
            overrideNumber = w.value;
        }
        fresh = false;
    }
}

const int* RtfListKinds::kind(int listOverride, int level) const {
    auto o = listOfOverride_.find(listOverride);
    if (o == listOfOverride_.end()) return nullptr;
    auto l = levelsOfList_.find(o->second);
    if (l == levelsOfList_.end() || level < 0 || level >= static_cast<int>(l->second.size())) return nullptr;
    // Points into the map, so it is valid only as long as this object lives.
    return &l->second[static_cast<std::size_t>(level)];
}

}  // namespace forms
