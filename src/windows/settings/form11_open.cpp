#include "windows/settings/form11.h"

// Opening the press dialog for an add or an edit: not yet built, nothing opens.
void TForm11::openAdd(const std::string&) {}
void TForm11::openEdit(int, const std::string&) {}
