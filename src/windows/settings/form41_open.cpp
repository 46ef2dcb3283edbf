#include "windows/settings/form41.h"

// Opening the delivery dialog for an add or an edit: not yet built, nothing opens.
void TForm41::openAdd(const std::string&) {}
void TForm41::openEdit(int, const std::string&) {}
