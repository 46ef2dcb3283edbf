#include "windows/settings/form46.h"

// Opening the plate size dialog for an add or an edit: not yet built, nothing opens.
void TForm46::openAdd(const std::string&) {}
void TForm46::openEdit(int, const std::string&) {}
