#include "paperwork/text/report_save.h"

#include "startup/settings_change.h"

namespace paperwork {

int saveReport(const ReportToSave& report, const std::function<bool(int slot)>& writeFiles) {
    const bool saved = startup::saveSettingsChange([&] { return writeFiles(report.slot); });
    return saved ? report.slot : 0;
}

}  // namespace paperwork
