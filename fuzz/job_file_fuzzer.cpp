#include "fuzz_support.h"
#include "jobs/job_file_format.h"

#include <cstddef>
#include <cstdint>
#include <string>

// A job file's bytes parsed into a sheet as File > Open parses them (the first byte chooses the
// measurement system). A sheet read from any bytes must be written and read back as the same
// sheet, so a file once opened and saved keeps every value. job_open_fuzzer takes the same bytes
// through the whole opening, windows included.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const bool metric = size > 0 && (data[0] & 1) != 0;
    const jobs::JobFileSheet sheet = jobs::parseJobFile(fuzz::bytesOf(data, size), metric);
    const jobs::JobFileSheet again = jobs::parseJobFile(jobs::formatJobFile(sheet), metric);
    if (again.header != sheet.header) fuzz::fail("a job file header written back reads apart");
    if (again.slots != sheet.slots) fuzz::fail("a job file's item slots written back read apart");
    return 0;
}
