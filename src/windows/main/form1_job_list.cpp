// The main window's job list: its grid, column-header sorts, button bar and popup, and the refresh timer.
#include "windows/main/form1.h"

// The grid's popup does nothing of its own; its commands and the button bar's are in
// form1_open_delete.cpp, form1_status.cpp and form1_folder_drag.cpp.
void TForm1::PopupMenu1Popup(forms::TObject*) {}
