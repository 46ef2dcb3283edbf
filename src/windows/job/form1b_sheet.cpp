// The job window's commands that tie the open sheet to the main window: its close, and the customer e-mail.
#include "windows/job/form1b.h"

#include "jobs/email_link.h"
#include "jobs/sheet_commands.h"

void TForm1b::FormCloseQuery(forms::TObject*, bool& CanClose) { jobs::form1b::FormCloseQuery(CanClose); }

void TForm1b::FormClose(forms::TObject*, forms::TCloseAction&) { jobs::form1b::FormClose(); }

void TForm1b::BitBtn1Click(forms::TObject*) { jobs::email(); }
