/*
 * Answers the small questions the item editors ask about a value or a choice, and shows the two
 * costing warnings. Warning texts come from one sorted table, looked up by key and shown through a
 * single message helper. The tests and look-ups change neither the controls nor the settings they
 * read. Matching against lists is left to the costing and startup helpers, whose "not found"
 * result is turned here into -1 or row 0.
 */
#include "jobs/editor_checks.h"

#include "costing/press_type.h"
#include "costing/shared_rules.h"
#include "forms/application.h"
#include "forms/dialogs.h"
#include "forms/form.h"
#include "forms/std_controls.h"
#include "rtl/numbers.h"
#include "startup/job_file_check.h"
#include "startup/settings_view.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

namespace jobs {

namespace {

struct EditorMessage {
    std::string_view key;
    std::string_view text;
};

// Sorted by key, so that a look-up is a binary search. A "%s" marks where the helper that shows the
// text puts its subject.
constexpr std::array kEditorMessages = {
    EditorMessage{"CostCellCheck", "Invalid Input"},
    EditorMessage{"ManualCostingNote.Job",
                  "Please note the costs for this job have not been updated as these are set to manual costing, and "
                  "changes are not automatically carried through"},
    EditorMessage{"ManualCostingNote.Quote",
                  "Please note the costs for this quote have not been updated as these are set to manual costing, "
                  "and changes are not automatically carried through"},
    EditorMessage{"RemovedSettingNote",
                  "Please note the '%s' has been removed from the settings. Please add this if the costing is to be "
                  "included and this is a genuine selection."},
};
// The binary search in editorMessage relies on this order, so a new entry put in the wrong place
// stops the build instead of making keys unfindable.
static_assert(std::is_sorted(kEditorMessages.begin(), kEditorMessages.end(),
                             [](const EditorMessage& a, const EditorMessage& b) { return a.key < b.key; }));

bool startsWith(const std::string& text, std::string_view head) { return text.compare(0, head.size(), head) == 0; }

// An absent component and one of another type both end as a null pointer here, so either raises
// the exception.
const forms::TRadioButton& costingChoice(const forms::TForm& editor, const char* name) {
    const auto* radio = dynamic_cast<const forms::TRadioButton*>(editor.FindComponent(name));
    if (radio == nullptr) throw std::invalid_argument(editor.Name() + " has no costing choice " + name);
    return *radio;
}

void warning(const std::string& text) { forms::MessageDlg(text, forms::TMsgDlgType::mtWarning, forms::mbOK); }

}  // namespace

bool isPlaceholder(const std::string& text) {
    // Compared letter by letter: "please Select" or an empty text is not a placeholder.
    static constexpr std::array<std::string_view, 6> kPlaceholders = {
        "Please Select...", "Please select...", "please select...", "Please Select", "Please select", "please select"};
    return std::find(kPlaceholders.begin(), kPlaceholders.end(), text) != kPlaceholders.end();
}

bool isValidChoice(const std::string& text, const forms::TComboBox& combo) { return startup::checkcombo(text, combo); }

bool hasListSelection(const forms::TComboBox& combo) { return combo.ItemIndex() != -1; }

bool isWholeNumber(const std::string& text) {
    int value = 0;
    // Both tests must pass: "1.5" is a number text but no integer. The converted value is not
    // kept.
    return rtl::isNumberText(text) && rtl::TryStrToInt(text, value);
}

bool isNumber(const std::string& text) { return rtl::isNumberText(text); }

void ManualCostingNote(const forms::TForm& editor) {
    // `editor` is compared by identity, so another window on top, even one of the same kind, keeps
    // the note from showing.
    if (forms::Screen == nullptr || forms::Screen->ActiveForm() != &editor) return;
    const std::string& caption = editor.Caption();
    // The button is looked up only once the caption matches, so an editor with any other caption
    // needs neither button.
    if (startsWith(caption, "Quote Details") && !costingChoice(editor, "RadioButton1").Checked())
        warning(editorMessage("ManualCostingNote.Quote"));
    if (startsWith(caption, "Job Sheet Details") && !costingChoice(editor, "RadioButton7").Checked())
        warning(editorMessage("ManualCostingNote.Job"));
}

void RemovedSettingNote(const std::string& choice) {
    // A copy, so that filling in the choice leaves the shared text intact. The text must keep its
    // "%s": without it, replace would throw std::out_of_range.
    std::string text = editorMessage("RemovedSettingNote");
    warning(text.replace(text.find("%s"), 2, choice));
}

const std::string& editorMessage(std::string_view key) {
    // The texts as strings, made once, so that callers may keep the reference.
    static const std::array<std::string, kEditorMessages.size()> kTexts = [] {
        std::array<std::string, kEditorMessages.size()> texts;
        std::transform(kEditorMessages.begin(), kEditorMessages.end(), texts.begin(),
                       [](const EditorMessage& m) { return std::string(m.text); });
        return texts;
    }();
    const auto found = std::lower_bound(kEditorMessages.begin(), kEditorMessages.end(), key,
                                        [](const EditorMessage& m, std::string_view k) { return m.key < k; });
    // The search stops at the first key not less than the wanted one, which may be a different
    // key, so equality is tested too.
    if (found == kEditorMessages.end() || found->key != key)
        throw std::invalid_argument("no item editor message \"" + std::string(key) + "\"");
    // kTexts was filled in table order, so a position in the table is also the position of its
    // string.
    return kTexts[static_cast<std::size_t>(found - kEditorMessages.begin())];
}

int PressIndex(const std::string& press, bool colourBlind) {
    const int found = colourBlind ? costing::findPress(press)
                                  : costing::findSetting(startup::settings().pressNames(), press, true).value_or(-1);
    // Row 0 therefore means either the first press or no match; callers cannot tell the two apart
    // from the result.
    return std::max(found, 0);
}

int getindex(const forms::TComboBox& combo) { return getindex2(combo.Text(), combo); }

int getindex2(const std::string& text, const forms::TComboBox& combo) {
    return costing::findSetting(combo.Items(), text, true).value_or(-1);
}

}  // namespace jobs
