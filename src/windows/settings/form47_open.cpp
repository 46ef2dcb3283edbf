#include "windows/settings/form47.h"

// Opening the lamination roll dialog for an add or an edit: not yet built, nothing opens.
void TForm47::openAdd(const std::string&) {}
void TForm47::openEdit(int, const std::string&) {}
