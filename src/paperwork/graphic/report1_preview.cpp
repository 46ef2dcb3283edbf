// The designer's "Preview...": the saved design published with the open job sheet.
#include "paperwork/graphic/report1.h"

#include "forms/ext_controls.h"
#include "forms/std_controls.h"
#include "paperwork/graphic/report1_p.h"
#include "startup/file_helpers.h"
#include "startup/run_state.h"

// The preview's own current element is left as it is: both windows keep theirs.
void Treport1::showPreview() {
    report1_p->setCaption(Caption());
    report1_p->Frame31->HorzScrollBar().setPosition(0);
    report1_p->Frame31->VertScrollBar().setPosition(0);
    report1_p->Edit1->setText(Edit1->Text());
    report1_p->ComboBox1->setText(ComboBox1->Text());
    const std::string path =
        startup::run().DataFolder + "admin_" + std::to_string(startup::run().CurrentReportSlot) + ".dat";
    if (startup::fileexists2(path)) report1_p->readinput(path);
}
