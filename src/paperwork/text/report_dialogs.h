#pragma once

// The two dialogs the View/Edit Report window opens from its tool bar and buttons; the dialogs'
// own files define them.
//
// Page Margins: the four margins and the unit note from the settings, shown modally; OK stores
// what was typed.
void openPageMarginsForReport();
// Table Element: inserts into the View/Edit Report window's document at its caret ("preview").
void openTableElementForReport();
