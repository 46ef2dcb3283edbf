/*
 * Defines a form that sets only its own caption.
 */
#include "paperwork/text/report15.h"

TReport15* Report15 = nullptr;

TReport15::TReport15(forms::TComponent* owner) : forms::TForm(owner, "TReport15", "Report15") {
    setCaption("Report Setup");
}
