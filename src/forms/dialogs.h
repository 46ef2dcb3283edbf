#pragma once

#include "forms/component.h"
#include "forms/host.h"

#include <string>

namespace forms {

// Message box with the kind's title ("Error", "Warning", "Information", "Confirm"); returns the
// modal result of the button pressed.
int MessageDlg(const std::string& text, TMsgDlgType kind, TMsgDlgButtons buttons, int helpContext = 0);
void ShowMessage(const std::string& text);
// The one-line input box: the text typed, or the preset when cancelled.
std::string InputBox(const std::string& caption, const std::string& prompt, const std::string& preset);
bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value);
// Opens a file, web page or "mailto:" address with the desktop's handler.
bool OpenDocument(const std::string& target);
// Opens a local file with the desktop's handler; the path is never taken for an address.
bool OpenLocalFile(const std::string& path);

class TClipboard {
public:
    std::string AsText() const;
    void setAsText(const std::string& s);
};
TClipboard* Clipboard();

class TOpenDialog : public TComponent {
public:
    explicit TOpenDialog(TComponent* owner, std::string name = {}) : TComponent(owner, std::move(name)) {}
    std::string ClassName() const override { return "TOpenDialog"; }
    virtual bool Execute();

    std::string FileName, Filter, InitialDir, DefaultExt, Title;
    int FilterIndex = 1;
    bool MultiSelect = false, OverwritePrompt = false, FileMustExist = false;

protected:
    bool save_ = false;
};

class TSaveDialog : public TOpenDialog {
public:
    explicit TSaveDialog(TComponent* owner, std::string name = {}) : TOpenDialog(owner, std::move(name)) { save_ = true; }
    std::string ClassName() const override { return "TSaveDialog"; }
};

class TPrintDialog : public TComponent {
public:
    explicit TPrintDialog(TComponent* owner, std::string name = {}) : TComponent(owner, std::move(name)) {}
    std::string ClassName() const override { return "TPrintDialog"; }
    bool Execute();
    int Copies = 1;
};

class TPrinterSetupDialog : public TComponent {
public:
    explicit TPrinterSetupDialog(TComponent* owner, std::string name = {}) : TComponent(owner, std::move(name)) {}
    std::string ClassName() const override { return "TPrinterSetupDialog"; }
    bool Execute();
};

class TFontDialog : public TComponent {
public:
    explicit TFontDialog(TComponent* owner, std::string name = {}) : TComponent(owner, std::move(name)) {}
    std::string ClassName() const override { return "TFontDialog"; }
    bool Execute();
    TFont Font;
};

class TColorDialog : public TComponent {
public:
    explicit TColorDialog(TComponent* owner, std::string name = {}) : TComponent(owner, std::move(name)) {}
    std::string ClassName() const override { return "TColorDialog"; }
    bool Execute();
    TColor Color = clBlack;
};

}  // namespace forms
