#pragma once

#include "forms/component.h"
#include "windows/guided/form48.h"
#include "windows/run/form2.h"

#include <array>
#include <cstddef>
#include <iterator>

// Rows that name the twin members of both item editors, the Run Details window and the guided
// editor, so that a row added for one editor is there for the other. The cost columns' kinds and
// totals, which both cost pages walk, are costing::kColumnRules (costing/editor_totals.h).
namespace twin_rows {

// One attached-file row of the pre-press page: its "File..." and "Clear" buttons, its dialog and
// its path label in each editor. The Run Details window's label is the item's field.
struct AttachmentRow {
    forms::TButton* TForm2::*file;
    forms::TButton* TForm2::*clear;
    forms::TOpenDialog* TForm2::*dialog;
    forms::TLabel* TForm2::*path;
    forms::TButton* TForm48::*guidedFile;
    forms::TButton* TForm48::*guidedClear;
    forms::TOpenDialog* TForm48::*guidedDialog;
    forms::TLabel* TForm48::*guidedPath;
};

inline const std::array<AttachmentRow, 5> kAttachmentRows = {{
    {&TForm2::Button26, &TForm2::Button17, &TForm2::OpenDialog1, &TForm2::Label184, &TForm48::Button26,
     &TForm48::Button31, &TForm48::OpenDialog1, &TForm48::Label184},
    {&TForm2::Button16, &TForm2::Button18, &TForm2::OpenDialog2, &TForm2::Label185, &TForm48::Button27,
     &TForm48::Button32, &TForm48::OpenDialog2, &TForm48::Label185},
    {&TForm2::Button28, &TForm2::Button19, &TForm2::OpenDialog3, &TForm2::Label186, &TForm48::Button28,
     &TForm48::Button33, &TForm48::OpenDialog3, &TForm48::Label186},
    {&TForm2::Button29, &TForm2::Button20, &TForm2::OpenDialog4, &TForm2::Label187, &TForm48::Button29,
     &TForm48::Button34, &TForm48::OpenDialog4, &TForm48::Label187},
    {&TForm2::Button30, &TForm2::Button23, &TForm2::OpenDialog5, &TForm2::Label188, &TForm48::Button30,
     &TForm48::Button35, &TForm48::OpenDialog5, &TForm48::Label188},
}};

// Each note (memo1 to memo7, the same names in both editors) and the counter each editor shows
// under it.
struct NoteRow {
    forms::TRichEdit* TForm2::*note;
    forms::TLabel* TForm2::*counter;
    forms::TRichEdit* TForm48::*guidedNote;
    forms::TLabel* TForm48::*guidedCounter;
};

inline const std::array<NoteRow, 7> kNoteRows = {{
    {&TForm2::memo1, &TForm2::Label148, &TForm48::memo1, &TForm48::Label158},
    {&TForm2::memo2, &TForm2::Label158, &TForm48::memo2, &TForm48::Label170},
    {&TForm2::memo3, &TForm2::Label160, &TForm48::memo3, &TForm48::Label173},
    {&TForm2::memo4, &TForm2::Label161, &TForm48::memo4, &TForm48::Label161},
    {&TForm2::memo5, &TForm2::Label166, &TForm48::memo5, &TForm48::Label166},
    {&TForm2::memo6, &TForm2::Label168, &TForm48::memo6, &TForm48::Label168},
    {&TForm2::memo7, &TForm2::Label155, &TForm48::memo7, &TForm48::Label162},
}};

// The row whose member `part` of the editor is the control, or nullptr.
template <class Row, std::size_t N, class Editor, class Member>
const Row* rowOf(const std::array<Row, N>& rows, const Editor& editor, Member Row::*part,
                 const forms::TObject* control) {
    for (const Row& row : rows)
        if (editor.*(row.*part) == control) return &row;
    return nullptr;
}

// The rule of a checked-field table bound to this event of the control, or nullptr: the first row
// of that event naming the control, as its own or, where rows have one, as the second control
// bound to the same handler (alsoBound).
template <class Rules, class Event>
auto ruleFor(const Rules& rules, const forms::TObject* control, Event event) -> decltype(&*std::begin(rules)) {
    const auto* component = dynamic_cast<const forms::TComponent*>(control);
    if (component == nullptr) return nullptr;
    for (const auto& rule : rules) {
        if (rule.event != event) continue;
        if (rule.control == component->Name()) return &rule;
        if constexpr (requires { rule.alsoBound; })
            if (rule.alsoBound == component->Name()) return &rule;
    }
    return nullptr;
}

}  // namespace twin_rows
