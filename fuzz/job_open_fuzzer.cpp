#include "forms/dialogs.h"
#include "fuzz_support.h"
#include "jobs/item_load.h"
#include "jobs/item_slot.h"
#include "jobs/item_store.h"
#include "jobs/job_file.h"
#include "jobs/job_sheet.h"
#include "windows/main/form1.h"
#include "windows/run/form2.h"

#include <cstddef>
#include <cstdint>
#include <string>

// A job file opened as File > Open does: read whole with its line ends repaired, checked against
// the settings (a refused file brings a new sheet) and put into the windows. Then each item on the
// sheet is opened in the Run Details window as "Edit..." opens it, shown (the host closes it at
// once) and cancelled, so the show sequence meets whatever the file held; then opened again and
// stored back, as OK on an unchanged item does. A damaged number in an item is an error the
// program reports, as it would in a handler.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Environment& environment = fuzz::Environment::get();
    static const std::string path = environment.dataFile("fuzzed.pjf");
    fuzz::putFile(path, fuzz::bytesOf(data, size));
    Form1->OpenDialog1->FileName = path;
    bool accepted = false;
    fuzz::expectingReportedErrors([&] { accepted = jobs::OpenFile3(); });
    if (!accepted) return 0;
    for (int s = 1; s <= jobs::kSlotCount; ++s) {
        if (!jobs::slotPresent(s)) continue;
        fuzz::expectingReportedErrors([s] {
            jobs::loadSlot(s);
            Form2->ShowModal();
            Form2->Cancelroutine();
        });
        if (Form1->RunEditorShown || Form2->ItemChanged) fuzz::fail("an item shown and cancelled stays open");
        fuzz::expectingReportedErrors([s] { jobs::loadSlot(s); });
        fuzz::expectingReportedErrors([] { jobs::form2exitroutine(); });
    }
    return 0;
}
