/*
 * Prepares the preview window's fields and scroll position, then has it read the template file of
 * the requested slot.
 */
#include "windows/graphic/publication_open.h"

#include "forms/dialogs.h"
#include "forms/ext_controls.h"
#include "forms/std_controls.h"
#include "windows/graphic/report1_p.h"
#include "startup/file_helpers.h"
#include "startup/run_state.h"

namespace publication {

void open(const Opening& opening) {
    report1_p->setCaption(opening.caption);
    report1_p->Edit1->setText(opening.title);
    report1_p->ComboBox1->setText(opening.type);
    if (opening.fromMainWindow) report1_p->CurrentElement = nullptr;
    report1_p->Frame31->HorzScrollBar().setPosition(0);
    report1_p->Frame31->VertScrollBar().setPosition(0);
    const std::string path = startup::run().DataFolder + "admin_" + std::to_string(opening.slot) + ".dat";
    // The caption, title and type are already changed by this point, so a missing file stops only
    // the reading: slot 3 without admin_3.dat still retitles the preview.
    if (!startup::fileexists2(path)) {
        if (opening.fromMainWindow)
            forms::MessageDlg("The report file \"" + path + "\" does not exist.", forms::TMsgDlgType::mtError,
                              forms::mbOK);
        return;
    }
    report1_p->readinput(path);
}

void enableEditing() { report1_p->buttonenabled(true); }

}  // namespace publication
