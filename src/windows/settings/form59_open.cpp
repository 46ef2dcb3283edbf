#include "windows/settings/form59.h"

// Opening the media dialog for an add or an edit: not yet built, nothing opens.
void TForm59::openAdd(const std::string&) {}
void TForm59::openEdit(int, const std::string&) {}
