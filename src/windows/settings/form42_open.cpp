#include "windows/settings/form42.h"

// Opening the process dialog for an add or an edit: not yet built, nothing opens.
void TForm42::openAdd(const std::string&, bool) {}
void TForm42::openEdit(int, const std::string&, bool) {}
