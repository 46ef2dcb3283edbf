#include "windows/run/form2.h"

#include "forms/dialogs.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "jobs/item_attachments.h"
#include "windows/guided/form48.h"

#include <array>

namespace {

// One attached-file row of the Pre Press page: its "File..." and "Clear" buttons, its dialog and
// its path label, which the guided editor shows under the same name.
struct AttachmentRow {
    forms::TButton* TForm2::*file;
    forms::TButton* TForm2::*clear;
    forms::TOpenDialog* TForm2::*dialog;
    forms::TLabel* TForm2::*path;
    forms::TLabel* TForm48::*guidedPath;
};

const std::array<AttachmentRow, 5> kAttachmentRows = {{
    {&TForm2::Button26, &TForm2::Button17, &TForm2::OpenDialog1, &TForm2::Label184, &TForm48::Label184},
    {&TForm2::Button16, &TForm2::Button18, &TForm2::OpenDialog2, &TForm2::Label185, &TForm48::Label185},
    {&TForm2::Button28, &TForm2::Button19, &TForm2::OpenDialog3, &TForm2::Label186, &TForm48::Label186},
    {&TForm2::Button29, &TForm2::Button20, &TForm2::OpenDialog4, &TForm2::Label187, &TForm48::Label187},
    {&TForm2::Button30, &TForm2::Button23, &TForm2::OpenDialog5, &TForm2::Label188, &TForm48::Label188},
}};

// Each note and its counter; the guided editor counts its notes under labels of its own.
struct NoteRow {
    forms::TRichEdit* TForm2::*note;
    forms::TLabel* TForm2::*counter;
};

const std::array<NoteRow, 7> kNoteRows = {{
    {&TForm2::memo1, &TForm2::Label148},
    {&TForm2::memo2, &TForm2::Label158},
    {&TForm2::memo3, &TForm2::Label160},
    {&TForm2::memo4, &TForm2::Label161},
    {&TForm2::memo5, &TForm2::Label166},
    {&TForm2::memo6, &TForm2::Label168},
    {&TForm2::memo7, &TForm2::Label155},
}};

template <class Member>
const AttachmentRow* attachmentRow(const TForm2& editor, Member AttachmentRow::*part, const forms::TObject* control) {
    for (const AttachmentRow& row : kAttachmentRows)
        if (editor.*(row.*part) == control) return &row;
    return nullptr;
}

// Both editors show the row's path.
void showPath(TForm2& editor, const AttachmentRow& row, const std::string& path) {
    (editor.*row.path)->setCaption(path);
    if (Form48 != nullptr) (Form48->*row.guidedPath)->setCaption(path);
}

}  // namespace

// A cancelled dialog changes nothing.
void TForm2::Button26Click(forms::TObject* Sender) {
    const AttachmentRow* row = attachmentRow(*this, &AttachmentRow::file, Sender);
    if (row == nullptr) return;
    forms::TOpenDialog& dialog = *(this->*row->dialog);
    if (!dialog.Execute()) return;
    showPath(*this, *row, dialog.FileName);
    (this->*row->clear)->setEnabled(true);
    ItemChanged = true;
}

// The file on disk is not touched; the slot loses the path when OK stores the item.
void TForm2::Button17Click(forms::TObject* Sender) {
    const AttachmentRow* row = attachmentRow(*this, &AttachmentRow::clear, Sender);
    if (row == nullptr) return;
    showPath(*this, *row, "");
    (this->*row->clear)->setEnabled(false);
    ItemChanged = true;
}

void TForm2::Label184Click(forms::TObject* Sender) {
    const AttachmentRow* row = attachmentRow(*this, &AttachmentRow::path, Sender);
    if (row == nullptr) return;
    jobs::openAttachedFile((this->*row->path)->Caption());
}

// Runs on every change of a note, text written by the loaders and the show handler included.
void TForm2::memo1Change(forms::TObject* Sender) {
    for (const NoteRow& row : kNoteRows) {
        if (this->*row.note != Sender) continue;
        ItemChanged = true;
        (this->*row.counter)->setCaption(jobs::noteCounterCaption((this->*row.note)->Text()));
        return;
    }
}
