#include "jobs/new_job_number.h"

#include "forms/std_controls.h"
#include "rtl/text_file.h"
#include "startup/lock_file.h"
#include "startup/run_flags_view.h"
#include "startup/run_state.h"
#include "windows/job/form1b.h"
#include "windows/main/form29.h"

#include <string>

namespace jobs {

void incrr_read() {
    const std::string folder = startup::run().DataFolder;
    std::string number;
    startup::withLock(startup::kJobNumberLock, folder + startup::kJobNumberLock.file,
                      [&](bool) { number = rtl::TextFileReader(folder + "jobnofile.dat").readLine(); });
    if (startup::runFlags().UnsavedNewSheet) Form1b->Edit14->setText(number);
    Form29->Edit1->setText(number);
}

}  // namespace jobs
