/*
 * Turns dialog, message box, clipboard and open-document calls into requests to the running
 * application's host. The file, print, font and colour dialogs hand the host a local copy of their
 * settings and take results back only when it reports acceptance, so a cancelled dialog keeps its
 * fields as they were.
 */
#include "forms/dialogs.h"

#include "forms/application.h"
#include "forms/printer.h"
#include "rtl/errors.h"

namespace forms {

namespace {

Host& host() {
    // Callers get an exception they can catch instead of a null dereference when a dialog is asked
    // for too early or too late.
    if (!Application) throw rtl::Exception("No application is running");
    return Application->host();
}

std::string kindCaption(TMsgDlgType kind) {
    switch (kind) {
        case TMsgDlgType::mtWarning: return "Warning";
        case TMsgDlgType::mtError: return "Error";
        case TMsgDlgType::mtInformation: return "Information";
        case TMsgDlgType::mtConfirmation: return "Confirm";
        // A custom box has no title of its own and falls through to the application's, or to an
        // empty one without an application.
        case TMsgDlgType::mtCustom: break;
    }
    return Application ? Application->Title() : std::string();
}

}  // namespace

int MessageDlg(const std::string& text, TMsgDlgType kind, TMsgDlgButtons buttons, int) {
    MessageRequest r;
    r.kind = kind;
    r.caption = kindCaption(kind);
    r.text = text;
    r.buttons = buttons;
    // Application is tested here because host(), which throws when there is none, is reached only
    // on the next line. The count is already raised while the box is open.
    if (kind == TMsgDlgType::mtError && Application) Application->countErrorBox();
    return host().messageBox(r);
}

void ShowMessage(const std::string& text) {
    MessageRequest r;
    r.kind = TMsgDlgType::mtCustom;
    r.caption = Application ? Application->Title() : std::string();
    r.text = text;
    r.buttons = mbOK;
    host().messageBox(r);
}

std::string InputBox(const std::string& caption, const std::string& prompt, const std::string& preset) {
    std::string value = preset;
    // Returns preset itself, whatever the host left in value. A caller that must tell a cancel
    // from an unchanged answer needs InputQuery.
    if (!host().inputQuery(caption, prompt, value)) return preset;
    return value;
}

bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value) {
    // The host edits a copy, so the caller's value survives a cancel.
    std::string answer = value;
    if (!host().inputQuery(caption, prompt, answer)) return false;
    value = answer;
    return true;
}

bool OpenDocument(const std::string& target) { return host().openDocument(target); }

bool OpenLocalFile(const std::string& path) { return host().openLocalFile(path); }

std::string TClipboard::AsText() const { return host().clipboardText(); }
void TClipboard::setAsText(const std::string& s) { host().setClipboardText(s); }

TClipboard* Clipboard() {
    // Made on the first call and shared by all callers, who must not delete it.
    static TClipboard clipboard;
    return &clipboard;
}

bool TOpenDialog::Execute() {
    FileDialogRequest r;
    // TSaveDialog sets save_ in its constructor, so this one method serves both opening and
    // saving.
    r.save = save_;
    r.title = Title;
    r.filter = Filter;
    r.filterIndex = FilterIndex;
    r.initialDir = InitialDir;
    r.defaultExt = DefaultExt;
    r.fileName = FileName;
    r.allowMultiSelect = MultiSelect;
    r.overwritePrompt = OverwritePrompt;
    r.fileMustExist = FileMustExist;
    if (!host().fileDialog(r)) return false;
    FileName = r.fileName;
    // The filter chosen is kept along with the name, so the next Execute starts from both.
    FilterIndex = r.filterIndex;
    return true;
}

bool TPrintDialog::Execute() {
    PrinterInfo p;
    p.copies = Copies;
    if (!host().printDialog(p)) return false;
    Copies = p.copies;
    // The printer prints what was chosen here, as many copies as were asked for.
    Printer().setInfo(p);
    return true;
}

bool TPrinterSetupDialog::Execute() {
    PrinterInfo p;
    return host().printerSetupDialog(p);
}

bool TFontDialog::Execute() {
    TFont f = Font;
    if (!host().fontDialog(f)) return false;
    Font = f;
    return true;
}

bool TColorDialog::Execute() {
    TColor c = Color;
    if (!host().colorDialog(c)) return false;
    Color = c;
    return true;
}

}  // namespace forms
