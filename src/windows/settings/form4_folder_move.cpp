// The Settings Details window's files location: the folder picker and the move of the data folder.

#include "forms/handler.h"
#include "forms/std_controls.h"
#include "startup/data_folder_move.h"
#include "startup/path_file.h"
#include "startup/run_state.h"
#include "windows/main/form1.h"
#include "windows/settings/form22.h"
#include "windows/settings/form4.h"

void TForm4::wireFolderMove() { Button75->OnClick = forms::handler(this, &TForm4::Button75Click); }

void TForm4::Button75Click(forms::TObject*) {
    startup::run().SettingsChanged = true;
    Form22->openAt(Edit1->Text());
    if (Form22->ShowModal() == forms::mrOk) Form22->OKroutine();
}

// A complete move ends the program through the main window's close, which asks about an open job
// sheet: a job saved afterwards would go to the old folder, which the next start no longer reads.
void TForm4::transferfiles() {
    if (startup::transferfiles() && Form1) Form1->Close();
}
