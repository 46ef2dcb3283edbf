// The guided editor's notes and attached files. The hours of the pre-press step are checked
// fields of their own rows (form48_fields_table.cpp).
#include "windows/guided/form48.h"

#include "forms/dialogs.h"
#include "forms/handler.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "jobs/item_attachments.h"
#include "windows/run/form2.h"

#include <array>

namespace {

// Each note and the counter under it.
struct NoteRow {
    forms::TRichEdit* TForm48::*note;
    forms::TLabel* TForm48::*counter;
};

const std::array<NoteRow, 7> kNoteRows = {{
    {&TForm48::memo1, &TForm48::Label158},
    {&TForm48::memo2, &TForm48::Label170},
    {&TForm48::memo3, &TForm48::Label173},
    {&TForm48::memo4, &TForm48::Label161},
    {&TForm48::memo5, &TForm48::Label166},
    {&TForm48::memo6, &TForm48::Label168},
    {&TForm48::memo7, &TForm48::Label162},
}};

// One attached-file slot: its "File..." and "Clear" buttons, its dialog and its path label, whose
// twin on the Run Details window is the item's field.
struct AttachmentRow {
    forms::TButton* TForm48::*file;
    forms::TButton* TForm48::*clear;
    forms::TOpenDialog* TForm48::*dialog;
    forms::TLabel* TForm48::*path;
};

const std::array<AttachmentRow, 5> kAttachmentRows = {{
    {&TForm48::Button26, &TForm48::Button31, &TForm48::OpenDialog1, &TForm48::Label184},
    {&TForm48::Button27, &TForm48::Button32, &TForm48::OpenDialog2, &TForm48::Label185},
    {&TForm48::Button28, &TForm48::Button33, &TForm48::OpenDialog3, &TForm48::Label186},
    {&TForm48::Button29, &TForm48::Button34, &TForm48::OpenDialog4, &TForm48::Label187},
    {&TForm48::Button30, &TForm48::Button35, &TForm48::OpenDialog5, &TForm48::Label188},
}};

template <class Member>
const AttachmentRow* attachmentRow(const TForm48& editor, Member AttachmentRow::*part, const forms::TObject* control) {
    for (const AttachmentRow& row : kAttachmentRows)
        if (editor.*(row.*part) == control) return &row;
    return nullptr;
}

// The Run Details window's label is the item's field, so it is written first.
void showPath(TForm48& editor, const AttachmentRow& row, const std::string& path) {
    forms::TLabel& label = *(editor.*row.path);
    editor.twin(label)->setCaption(path);
    label.setCaption(path);
}

}  // namespace

void TForm48::wirePrePress() {
    for (const NoteRow& row : kNoteRows) {
        (this->*row.note)->OnChange = forms::handler(this, &TForm48::memo1Change);
        (this->*row.note)->OnExit = forms::handler(this, &TForm48::memo1Exit);
    }
    for (const AttachmentRow& row : kAttachmentRows) {
        (this->*row.file)->OnClick = forms::handler(this, &TForm48::Button26Click);
        (this->*row.clear)->OnClick = forms::handler(this, &TForm48::Button31Click);
        (this->*row.path)->OnClick = forms::handler(this, &TForm48::Label184Click);
    }
}

// Typing past 255 characters is not stopped: the counter goes below zero, and the store keeps the
// first 255.
void TForm48::memo1Change(forms::TObject* Sender) {
    for (const NoteRow& row : kNoteRows) {
        if (this->*row.note != Sender) continue;
        Form2->ItemChanged = true;
        (this->*row.counter)->setCaption(jobs::noteCounterCaption((this->*row.note)->Text()));
        return;
    }
}

// The whole text goes over; the twin's own handler marks the item and counts.
void TForm48::memo1Exit(forms::TObject* Sender) {
    for (const NoteRow& row : kNoteRows)
        if (this->*row.note == Sender) copyToTwin(*(this->*row.note));
}

// A cancelled dialog changes nothing.
void TForm48::Button26Click(forms::TObject* Sender) {
    const AttachmentRow* row = attachmentRow(*this, &AttachmentRow::file, Sender);
    if (row == nullptr) return;
    forms::TOpenDialog& dialog = *(this->*row->dialog);
    if (!dialog.Execute()) return;
    showPath(*this, *row, dialog.FileName);
    (this->*row->clear)->setEnabled(true);
    Form2->ItemChanged = true;
}

// The file on disk is not touched.
void TForm48::Button31Click(forms::TObject* Sender) {
    const AttachmentRow* row = attachmentRow(*this, &AttachmentRow::clear, Sender);
    if (row == nullptr) return;
    showPath(*this, *row, "");
    (this->*row->clear)->setEnabled(false);
    Form2->ItemChanged = true;
}

// The path is opened as a local file whatever it reads like, and a program is refused; what the
// desktop makes of the file is not examined.
void TForm48::Label184Click(forms::TObject* Sender) {
    const AttachmentRow* row = attachmentRow(*this, &AttachmentRow::path, Sender);
    if (row == nullptr) return;
    jobs::openAttachedFile((this->*row->path)->Caption());
}
