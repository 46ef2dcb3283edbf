#pragma once

#include "forms/form.h"

#include <string>

namespace forms {
class TButton;
class TFileListBox;
class TLabel;
class TProgressBar;
}  // namespace forms

// "Regenerate Quote/Job List": rebuilds the job list and the work-in-progress list from the job
// files. Shown modally by the main window's File menu "Regenerate Job List..."; the exchange with
// another folder runs the same rebuild for either folder.
class TForm54 : public forms::TForm {
public:
    explicit TForm54(forms::TComponent* owner);

    // The five lines of explanation.
    forms::TLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr;
    forms::TProgressBar* ProgressBar1 = nullptr;
    // "Regenerate Job List" and "Close".
    forms::TButton *Button1 = nullptr, *Button2 = nullptr;
    // The job files; hidden.
    forms::TFileListBox* FileListBox1 = nullptr;

    void FormShow(forms::TObject* Sender);
    void Button1Click(forms::TObject* Sender);
    void Button2Click(forms::TObject* Sender);

    // The rebuild under its locks (jobs::jlistredraw); mode "l" the data folder, any other the
    // exchange window's folder.
    void jlistredraw(const std::string& mode);
    // The rebuild itself (jobs::joblistaction); the caller holds the locks.
    void joblistaction(const std::string& mode);

private:
    void wire();
};

extern TForm54* Form54;
