#include "paperwork/text/report_dialogs.h"

#include "paperwork/text/form30.h"
#include "paperwork/text/form36.h"

// The dialogs show with what they hold until they fill and store their own values.
void openPageMarginsForReport() { Form36->ShowModal(); }

void openTableElementForReport() { Form30->ShowModal(); }
