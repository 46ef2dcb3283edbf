#include "windows/run/form2.h"

#include "forms/dialogs.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "jobs/item_attachments.h"
#include "windows/guided/form48.h"
#include "windows/run/twin_rows.h"

namespace {

using twin_rows::AttachmentRow;
using twin_rows::kAttachmentRows;
using twin_rows::kNoteRows;
using twin_rows::NoteRow;

template <class Member>
const AttachmentRow* attachmentRow(const TForm2& editor, Member AttachmentRow::*part, const forms::TObject* control) {
    return twin_rows::rowOf(kAttachmentRows, editor, part, control);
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
