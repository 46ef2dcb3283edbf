#include "windows/run/form2.h"

#include "costing/tallies.h"

// Until the field-by-field check lands, OK re-prices the item and closes the window.
void TForm2::form2check() {
    costing::est_tallytot2();
    setModalResult(forms::mrOk);
}
