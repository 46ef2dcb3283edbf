// The designer's tables: inserting, editing and deleting a table as a whole.
#include "paperwork/graphic/report1.h"

void Treport1::wireTables() {}

void Treport1::EditTable1Click(forms::TObject*) {}

void Treport1::DeleteTable1Click(forms::TObject*) {}
