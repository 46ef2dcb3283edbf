#include "windows/settings/form7.h"

// Opening the stock dialog for an add or an edit: not yet built, nothing opens.
void TForm7::openAdd(const std::string&) {}
void TForm7::openEdit(int, const std::string&) {}
