#include "windows/settings/form37.h"

// Opening the packaging dialog for an add or an edit: not yet built, nothing opens.
void TForm37::openAdd(const std::string&) {}
void TForm37::openEdit(int, const std::string&) {}
