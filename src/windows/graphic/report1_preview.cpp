// The designer's "Preview...": the saved design published with the open job sheet.
#include "windows/graphic/report1.h"

#include "forms/ext_controls.h"
#include "forms/std_controls.h"
#include "windows/graphic/publication_open.h"
#include "startup/run_state.h"

// The preview's own current element is left as it is: both windows keep theirs.
void Treport1::showPreview() {
    publication::open({startup::run().CurrentReportSlot, Caption(), Edit1->Text(), ComboBox1->Text(), false});
}
