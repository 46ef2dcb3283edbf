#include "windows/settings/form12.h"

// Opening the envelope dialog for an add or an edit: not yet built, nothing opens.
void TForm12::openAdd(const std::string&) {}
void TForm12::openEdit(int, const std::string&) {}
