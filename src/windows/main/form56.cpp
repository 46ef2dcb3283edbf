/*
 * Builds the settings recovery window and carries out the restore. Showing it fills the list with
 * the dated copies from the data folder and selects the first. OK only closes the window;
 * OKroutine is a separate step that reads the selection still held by the list, so the form must
 * outlive its modal run.
 */
#include "windows/main/form56.h"

#include "forms/dialogs.h"
#include "forms/ext_controls.h"
#include "forms/handler.h"
#include "forms/layout.h"
#include "forms/std_controls.h"
#include "rtl/file_system.h"
#include "startup/run_state.h"
#include "startup/settings_load.h"

TForm56* Form56 = nullptr;

namespace {

constexpr const char* kNothingChosenText =
    "No Recovery Settings File was chosen, so your settings file has not been restored";

}  // namespace

TForm56::TForm56(forms::TComponent* owner) : forms::TForm(owner, "TForm56", "Form56") {
    setCaption("Recover Settings");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    SetBounds(0, 0, 370, 330);

    // The message is lines of one column of text, each as wide as the column.
    const forms::layout::Builder ui(*this);
    constexpr int kTextWidth = 330;
    Label1 = ui.label(this, "Label1", "Your settings file has become damaged and cannot be used.", 16, 12, kTextWidth);
    Label1->setFontStyle(forms::fsBold);
    Label2 = ui.label(this, "Label2", "Every time your settings have been saved, a copy has been", 16, 36, kTextWidth);
    Label3 = ui.label(this, "Label3", "saved on your computer with the date and time recorded.", 16, 52, kTextWidth);
    Label4 =
        ui.label(this, "Label4", "Please close down all other copies of this software and use", 16, 76, kTextWidth);
    Label5 = ui.label(this, "Label5", "a settings file below to restore your settings:", 16, 92, kTextWidth);

    FileListBox1 = ui.place<forms::TFileListBox>(this, "FileListBox1", 16, 116, 330, 140);
    // The space in the mask matters: "settings.dat" has none, so the damaged file itself is not
    // offered as a copy.
    FileListBox1->setMask("settings *.dat");
    FileListBox1->setTabOrder(0);

    Button2 = ui.button(this, "Button2", "OK", 271, 266);
    Button2->setDefault(true);
    // Closes the window with the result that tells the opener to go on to OKroutine.
    Button2->setModalResult(forms::mrOk);
    Button2->setTabOrder(1);
    wire();
}

void TForm56::wire() {
    Button2->OnClick = forms::handler(this, &TForm56::Button2Click);
    OnShow = forms::handler(this, &TForm56::FormShow);
}

void TForm56::FormShow(forms::TObject*) {
    FileListBox1->setDirectory(rtl::ExcludeTrailingPathDelimiter(startup::run().DataFolder));
    // Reads the folder again, so copies written since the list was last filled appear.
    FileListBox1->Update();
    // With no copies nothing is selected, and OKroutine then reports that nothing was chosen.
    if (FileListBox1->Items().Count() > 0) FileListBox1->setItemIndex(0);
}

void TForm56::Button2Click(forms::TObject*) {}

void TForm56::OKroutine() {
    const int index = FileListBox1->ItemIndex();
    if (index < 0) {
        forms::MessageDlg(kNothingChosenText, forms::TMsgDlgType::mtInformation, forms::mbOK);
        return;
    }
    // The folder is joined to file names without a separator, so DataFolder must end in a path
    // delimiter; FormShow strips that delimiter for the list.
    const std::string& folder = startup::run().DataFolder;
    const std::string chosen = folder + FileListBox1->Items()[index];
    // The false argument lets the copy replace the settings.dat already there. On failure the
    // routine returns before any settings are read.
    if (!rtl::CopyFile(chosen, folder + "settings.dat", false)) {
        forms::MessageDlg("The Recovery Settings File '" + chosen +
                              "' could not be copied, so your settings file has not been restored",
                          forms::TMsgDlgType::mtError, forms::mbOK);
        return;
    }
    // Has to follow the copy, as it is the restored file that must be loaded.
    startup::settingsread2();
    forms::MessageDlg("Recovery Settings File has been restored", forms::TMsgDlgType::mtInformation, forms::mbOK);
}
