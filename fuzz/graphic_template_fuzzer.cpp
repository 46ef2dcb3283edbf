#include "fuzz_support.h"
#include "paperwork/graphic/graphic_template.h"
#include "forms/ext_controls.h"
#include "forms/std_controls.h"
#include "jobs/item_slot.h"
#include "jobs/job_sheet.h"
#include "windows/graphic/report1.h"
#include "windows/graphic/report1_p.h"
#include "windows/job/form1b.h"
#include "windows/main/form1.h"

#include <cstddef>
#include <cstdint>
#include <string>

// A graphic report's template as arbitrary bytes: the pure parser, and the designer opening it
// as slot 1 (the show handler's read, the damaged-file message, the pools filled). A template
// that reads writes, reads and writes again to the same bytes, and what the designer wrote after
// opening it reads again. Then the bytes are published for two ticked quotes (the host closes the
// preview): every element made on the page is one of the preview's list entries.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Environment& environment = fuzz::Environment::get();
    const std::string bytes = fuzz::bytesOf(data, size);
    const paperwork::TemplateParse read = paperwork::parseGraphicTemplate(bytes);
    if (read.ok) {
        const std::string once = paperwork::writeGraphicTemplate(read.model);
        const paperwork::TemplateParse again = paperwork::parseGraphicTemplate(once);
        if (!again.ok) fuzz::fail("a written template does not read");
        if (paperwork::writeGraphicTemplate(again.model) != once) fuzz::fail("a second write differs from the first");
    } else if (read.damagedLine < 1) {
        fuzz::fail("a damaged template names no line");
    }

    const std::string path = environment.dataFile("admin_1.dat");
    fuzz::putFile(path, bytes);
    startup::run().CurrentReportSlot = 1;
    report1->NewDesign = false;
    report1->loadarrays();
    fuzz::expectingReportedErrors([] { report1->ShowModal(); });
    if (read.ok) {
        const std::string written = environment.dataFile("admin_2.dat");
        report1->writeoutput(written);
        if (!paperwork::parseGraphicTemplate(rtl::readWholeFile(written)).ok)
            fuzz::fail("the designer's write does not read");
    }

    Form1->RetallyEnabled = false;
    for (int k = 1; k <= 2; ++k) jobs::itemControls(jobs::SlotNumber(true, k)).includeBox->setChecked(true);
    report1_p->ComboBox1->setText("Use Quote Variables");
    fuzz::expectingReportedErrors([&path] { report1_p->readinput(path); });
    for (int i = 0; i < report1_p->Frame31->ControlCount(); ++i) {
        const forms::TControl* c = report1_p->Frame31->Controls(i);
        if (c->Owner() == nullptr && !report1_p->holds(c)) fuzz::fail("a published element is in no list");
    }
    return 0;
}
