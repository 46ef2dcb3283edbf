#include "windows/settings/form31.h"

// Opening the ink dialog for an add or an edit: not yet built, nothing opens.
void TForm31::openAdd(const std::string&) {}
void TForm31::openEdit(int, const std::string&) {}
