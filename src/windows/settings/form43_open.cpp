#include "windows/settings/form43.h"

// Opening the outwork company dialog for an add or an edit: not yet built, nothing opens.
void TForm43::openAdd(const std::string&) {}
void TForm43::openEdit(int, const std::string&) {}
