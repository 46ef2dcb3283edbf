/*
 * Gives start-up and the settings commands the controls of several small windows, and runs two of
 * those windows as modal questions. The progress windows and the folder choice come back as null
 * pointers while their window is missing, so callers test before use.
 */
#include "startup/tool_windows_view.h"

#include "forms/com_controls.h"
#include "forms/std_controls.h"
#include "windows/main/form64.h"
#include "windows/main/form69.h"
#include "windows/settings/form26.h"
#include "windows/settings/form62.h"
#include "windows/settings/form63.h"
#include "windows/settings/form9.h"

namespace startup {

MoveProgressWindow dataFolderMoveWindow() {
    if (!Form26) return {nullptr, nullptr, nullptr};
    return {Form26, Form26->ProgressBar1, Form26->Timer1};
}

ScanProgressWindow settingsScanWindow() {
    if (!Form62) return {nullptr, nullptr};
    return {Form62, Form62->ProgressBar1};
}

forms::TStringGrid& settingsScanGrid() { return *Form63->StringGrid1; }

SettingsInUseWindow settingsInUseWindow() { return {Form63, Form63->Label1, Form63->Label2, Form63->Label4}; }

// Clears the flag before showing the window, since a confirmation left from an earlier delete
// would otherwise be returned after a cancel.
bool confirmDeleteInUse() {
    TForm63& window = *Form63;
    window.DeleteConfirmed = false;
    if (window.ShowModal() == forms::mrOk) window.OKroutine();
    return window.DeleteConfirmed;
}

forms::TComboBox* searchFolderChoice() {
    if (!Form64) return nullptr;
    return dynamic_cast<forms::TComboBox*>(Form64->FindComponent("ComboBox2"));
}

// The two text readers below dereference Form69 unchecked, so call them only after this returned
// true.
bool askMissingInformation() { return Form69 && Form69->ShowModal() == forms::mrOk; }
std::string missingInformationFolder() { return Form69->Edit2->Text(); }
std::string missingInformationName() { return Form69->Edit1->Text(); }

forms::TEdit* prepressHourlyField() { return Form9 ? Form9->Edit7 : nullptr; }
forms::TButton* costDetailsOkButton() { return Form9 ? Form9->Button7 : nullptr; }
forms::TLabel* costDetailsTaxNote() { return Form9->Label7; }

}  // namespace startup
