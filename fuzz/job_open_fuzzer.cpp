#include "fuzz_support.h"
#include "forms/dialogs.h"
#include "jobs/job_file.h"
#include "windows/main/form1.h"

#include <cstddef>
#include <cstdint>
#include <string>

// A job file opened as File > Open does: read whole with its line ends repaired, checked against
// the settings (a refused file brings a new sheet) and put into the windows.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Environment& environment = fuzz::Environment::get();
    static const std::string path = environment.dataFile("fuzzed.pjf");
    fuzz::putFile(path, fuzz::bytesOf(data, size));
    Form1->OpenDialog1->FileName = path;
    fuzz::expectingReportedErrors([] { jobs::OpenFile3(); });
    return 0;
}
