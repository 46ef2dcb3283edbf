/*
 * Runs lists of merge variables over one buffer, in list order, each variable working on the text
 * as the earlier ones left it. A variable that yields no value is skipped and its tokens are left
 * alone by that pass, whereas an empty string counts as a value and is substituted.
 */
#include "paperwork/text/merge_passes.h"

#include "paperwork/text/merge_buffer.h"
#include "paperwork/text/merge_values.h"
#include "paperwork/text/token_substitution.h"

#include <optional>
#include <utility>

namespace paperwork {

void replaceJobVariables(MergeBuffer& buffer, const std::vector<JobMergeVariable>& variables) {
    for (const JobMergeVariable& variable : variables)
        if (const std::optional<std::string> value = variable.value())
            stringreplace10(buffer, std::string(variable.name), *value);
}

void replaceRunVariables(MergeBuffer& buffer, const std::vector<RunMergeVariable>& variables,
                         const std::string& section, jobs::ItemSlot slot) {
    // The slot is moved into the input that every variable reads, so code below must use
    // input.slot, not slot.
    const RunMergeInput input{section, std::move(slot)};
    for (const RunMergeVariable& variable : variables) {
        const std::optional<std::string> value = variable.value(input);
        if (!value) continue;
        stringreplace10(buffer, std::string(variable.name), *value);
        // For an envelope description, the text of ComboBox28 goes into the && and %% tokens of
        // this name, after the general substitution has run with the variable's own value.
        if (variable.name == "Stock/Envelope_Stock" && isEnvelopeDescription(input.slot.text("ComboBox1"))) {
            const std::string& envelope = input.slot.text("ComboBox28");
            StringReplace7(buffer, "&&Stock/Envelope_Stock&&", envelope, "e");
            StringReplace4(buffer, "%%Stock/Envelope_Stock%%", envelope, "e");
        }
    }
}

void replaceTotalsVariables(MergeBuffer& buffer, const std::vector<JobMergeVariable>& variables) {
    // Each value is computed once, as the padded pass reaches its name, and used again for the
    // plain tokens.
    std::vector<std::optional<std::string>> values;
    values.reserve(variables.size());
    for (const JobMergeVariable& variable : variables) {
        // Missing values are stored too, so that values[i] still belongs to variables[i] in the
        // second loop.
        values.push_back(variable.value());
        if (values.back()) StringReplace2(buffer, "||" + std::string(variable.name) + "||", *values.back());
    }
    // A second loop, so every padded token is handled before the first plain one.
    for (std::size_t i = 0; i < variables.size(); ++i)
        if (values[i]) StringReplace3(buffer, "<<" + std::string(variables[i].name) + ">>", *values[i]);
}

}  // namespace paperwork
