#include "windows/settings/form27.h"

// Opening the film dialog for an add or an edit: not yet built, nothing opens.
void TForm27::openAdd(const std::string&) {}
void TForm27::openEdit(int, const std::string&) {}
