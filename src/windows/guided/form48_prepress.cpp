// The guided editor's notes and attached files. The hours of the pre-press step are checked
// fields of their own rows (form48_fields_table.cpp).
#include "windows/guided/form48.h"

#include "forms/dialogs.h"
#include "forms/handler.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "jobs/item_attachments.h"
#include "windows/run/form2.h"
#include "windows/run/twin_rows.h"

namespace {

using twin_rows::AttachmentRow;
using twin_rows::kAttachmentRows;
using twin_rows::kNoteRows;
using twin_rows::NoteRow;

template <class Member>
const AttachmentRow* attachmentRow(const TForm48& editor, Member AttachmentRow::*part, const forms::TObject* control) {
    return twin_rows::rowOf(kAttachmentRows, editor, part, control);
}

// The Run Details window's label is the item's field, so it is written first.
void showPath(TForm48& editor, const AttachmentRow& row, const std::string& path) {
    forms::TLabel& label = *(editor.*row.guidedPath);
    editor.twin(label)->setCaption(path);
    label.setCaption(path);
}

}  // namespace

void TForm48::wirePrePress() {
    for (const NoteRow& row : kNoteRows) {
        (this->*row.guidedNote)->OnChange = forms::handler(this, &TForm48::memo1Change);
        (this->*row.guidedNote)->OnExit = forms::handler(this, &TForm48::memo1Exit);
    }
    for (const AttachmentRow& row : kAttachmentRows) {
        (this->*row.guidedFile)->OnClick = forms::handler(this, &TForm48::Button26Click);
        (this->*row.guidedClear)->OnClick = forms::handler(this, &TForm48::Button31Click);
        (this->*row.guidedPath)->OnClick = forms::handler(this, &TForm48::Label184Click);
    }
}

// Typing past 255 characters is not stopped: the counter goes below zero, and the store keeps the
// first 255.
void TForm48::memo1Change(forms::TObject* Sender) {
    for (const NoteRow& row : kNoteRows) {
        if (this->*row.guidedNote != Sender) continue;
        Form2->ItemChanged = true;
        (this->*row.guidedCounter)->setCaption(jobs::noteCounterCaption((this->*row.guidedNote)->Text()));
        return;
    }
}

// The whole text goes over; the twin's own handler marks the item and counts.
void TForm48::memo1Exit(forms::TObject* Sender) {
    for (const NoteRow& row : kNoteRows)
        if (this->*row.guidedNote == Sender) copyToTwin(*(this->*row.guidedNote));
}

// A cancelled dialog changes nothing.
void TForm48::Button26Click(forms::TObject* Sender) {
    const AttachmentRow* row = attachmentRow(*this, &AttachmentRow::guidedFile, Sender);
    if (row == nullptr) return;
    forms::TOpenDialog& dialog = *(this->*row->guidedDialog);
    if (!dialog.Execute()) return;
    showPath(*this, *row, dialog.FileName);
    (this->*row->guidedClear)->setEnabled(true);
    Form2->ItemChanged = true;
}

// The file on disk is not touched.
void TForm48::Button31Click(forms::TObject* Sender) {
    const AttachmentRow* row = attachmentRow(*this, &AttachmentRow::guidedClear, Sender);
    if (row == nullptr) return;
    showPath(*this, *row, "");
    (this->*row->guidedClear)->setEnabled(false);
    Form2->ItemChanged = true;
}

// The path is opened as a local file whatever it reads like, and a program is refused; what the
// desktop makes of the file is not examined.
void TForm48::Label184Click(forms::TObject* Sender) {
    const AttachmentRow* row = attachmentRow(*this, &AttachmentRow::guidedPath, Sender);
    if (row == nullptr) return;
    jobs::openAttachedFile((this->*row->guidedPath)->Caption());
}
