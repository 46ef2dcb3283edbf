#include "costing/press_type.h"
#include "costing/shared_rules.h"
#include "forms/std_controls.h"
#include "startup/settings_load.h"
#include "startup_fixture.h"
#include "windows/settings/form4.h"
#include "windows/settings/form4_name_lists.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

namespace {

// The costing and layout rules compare a setting's entries with their own words, letter for
// letter: an entry spelt otherwise is priced and laid out as an entry they do not know.
struct RuleWords {
    const char* list;
    forms::TListBox* TForm4::*entries;
    std::vector<std::string> words;
    // The rule's own test of a word, where the rule has one to ask: it ties the words above to the
    // code that compares them.
    std::function<bool(const std::string&)> knows;
    // Every entry must be one of the words: any other text is priced as nothing.
    bool closed = false;
    // Words the default settings must offer, since the program relies on finding them.
    std::vector<std::string> required = {};
};

int docketParts(const std::string& kind) {
    const costing::ItemLeaves book{"Docket Books", "N.A.", "10", "", kind, "", "1"};
    return static_cast<int>(costing::LeavesPerItem(costing::LeavesRow::Numbering, book) / 10);
}

bool unbound(const std::string& binding) {
    const costing::ItemLeaves flyer{"Flyers", binding, "50", "", "", "", ""};
    return costing::LeavesPerItem(costing::LeavesRow::Paper, flyer) == 1;
}

// The items of the descriptions that the Settings Details window protects from renaming.
std::vector<std::string> protectedDescriptions() {
    std::vector<std::string> names;
    for (const name_lists::NameList& list : name_lists::nameLists())
        if (list.names == &TForm4::ListBox2)
            for (const name_lists::ProtectedItem& item : list.protectedItems) names.emplace_back(item.text);
    return names;
}

std::vector<RuleWords> ruleWords() {
    const std::vector<std::string> descriptions = protectedDescriptions();
    auto isDescriptionWord = [descriptions](const std::string& d) {
        return costing::isDocketKind(d) || costing::isBookKind(d) || costing::isEnvelope(d) ||
               std::find(descriptions.begin(), descriptions.end(), d) != descriptions.end();
    };
    return {
        {"Type of Paper",
         &TForm4::ListBox19,
         {"Duplicate CB and CF", "Triplicate CB, CBF and CF", "Quad CB, CBF, CBF and CF"},
         [](const std::string& kind) { return docketParts(kind) > 1; },
         true},
        {"Description",
         &TForm4::ListBox2,
         {"Business Cards", "Envelopes", "Fancy Envelopes", "Docket Books", "Invoice Books", "NCR", "Booklet",
          "Booklets", "Book (Without Cover)", "Books (Without Cover)", "Magazine", "Magazines",
          "Books, Booklets and Magazines"},
         isDescriptionWord,
         false,
         descriptions},
        {"Binding", &TForm4::ListBox28, {"N.A."}, unbound, false, {"N.A."}},
        {"Printing Method",
         &TForm4::ListBox6e,
         {"Mechanical Press", "Digital Printing", "Wide Format Printing"},
         [](const std::string& m) {
             return costing::isMechanicalPress(m) || costing::isWideFormat(m) || m == "Digital Printing";
         },
         true},
        {"Delivery", &TForm4::ListBox3, {"Ship by Courier", "Other"}, nullptr, false, {"Ship by Courier", "Other"}},
        {"Outwork Delivery", &TForm4::ListBox27a, {"Ship by Courier"}, nullptr},
        {"Outwork Trip", &TForm4::ListBox27d, {"One Way", "Return (There and Back)"}, nullptr, true},
    };
}

// Letters and digits only, in capitals and in order: two texts that agree here and differ
// otherwise are one word spelt two ways.
std::string letters(const std::string& text) {
    std::string kept;
    for (const char c : text)
        if (std::isalnum(static_cast<unsigned char>(c))) kept += static_cast<char>(std::toupper(c));
    std::sort(kept.begin(), kept.end());
    return kept;
}

class DefaultSettingsWordsTest : public startup_test::StartupTest {};

TEST_F(DefaultSettingsWordsTest, EveryEntryARuleComparesIsSpeltAsTheRuleSpellsIt) {
    writeBytes(dataFolder() + "settings.dat", bytesOf(std::string(PRESSVANE_DEFAULT_DATA) + "/settings.dat"));
    startup::settingsread2();
    for (const RuleWords& rule : ruleWords()) {
        SCOPED_TRACE(rule.list);
        if (rule.knows) {
            for (const std::string& word : rule.words) EXPECT_TRUE(rule.knows(word)) << "no rule knows " << word;
        }
        const std::vector<std::string> entries = (Form4->*rule.entries)->Items().items();
        ASSERT_FALSE(entries.empty());
        for (const std::string& entry : entries) {
            const bool word = std::find(rule.words.begin(), rule.words.end(), entry) != rule.words.end();
            if (rule.closed) {
                EXPECT_TRUE(word) << "\"" << entry << "\" is none of the rule's words";
            }
            if (word) continue;
            for (const std::string& spelt : rule.words)
                EXPECT_NE(letters(entry), letters(spelt))
                    << "\"" << entry << "\" where the rule spells \"" << spelt << "\"";
        }
        for (const std::string& needed : rule.required)
            EXPECT_NE(std::find(entries.begin(), entries.end(), needed), entries.end()) << "no " << needed;
    }
}

}  // namespace
