/*
 * Fetches the next job number under the job-number lock and shows it on screen; the fields are
 * written only after the read has returned, so a read that throws leaves both as they were.
 */
#include "jobs/new_job_number.h"

#include "forms/std_controls.h"
#include "jobs/sheet_view.h"
#include "rtl/text_file.h"
#include "startup/lock_file.h"
#include "startup/run_flags_view.h"
#include "startup/run_state.h"

#include <string>

namespace jobs {

void incrr_read() {
    const std::string folder = startup::run().DataFolder;
    std::string number;
    startup::withLock(startup::kJobNumberLock, folder + startup::kJobNumberLock.file,
                      [&](bool) { number = rtl::TextFileReader(folder + "jobnofile.dat").readLine(); });
    if (startup::runFlags().UnsavedNewSheet) SheetView::jobNumber().setText(number);
    nextNumberField().setText(number);
}

}  // namespace jobs
