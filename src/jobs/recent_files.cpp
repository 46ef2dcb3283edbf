#include "jobs/recent_files.h"

#include "forms/dialogs.h"
#include "forms/menus.h"
#include "rtl/text_file.h"
#include "startup/run_state.h"
#include "windows/main/form1.h"

#include <array>
#include <string>

namespace jobs {

void menusave() {
    const std::string saved = Form1->SaveDialog1->FileName;
    const std::array<std::string, 4> old = Form1->RecentFiles;
    std::array<std::string, 4> updated{};
    updated[0] = saved;
    // An entry equal to the saved file leaves its place; the gaps of missing files stay.
    std::size_t next = 1;
    for (const std::string& entry : old)
        if (entry != saved && next < updated.size()) updated[next++] = entry;
    Form1->RecentFiles = updated;
    showRecentFiles();
    rtl::atomicRewrite(startup::run().DataFolder + "history.dat", [&](rtl::TextFileWriter& w) {
        for (const std::string& entry : updated)
            if (!entry.empty()) w.writeLine(entry);
    });
}

void showRecentFiles() {
    forms::TMenuItem* const items[] = {Form1->Filename11, Form1->Filename21, Form1->Filename31, Form1->Filename41};
    bool anyShown = false;
    for (std::size_t k = 0; k < std::size(items); ++k) {
        const std::string& entry = Form1->RecentFiles[k];
        const std::string prefix = std::to_string(k + 1) + ". ";
        items[k]->setCaption(entry.empty() ? prefix : prefix + TForm1::filetrunc(entry));
        items[k]->setVisible(!entry.empty());
        anyShown = anyShown || !entry.empty();
    }
    Form1->N4->setVisible(anyShown);
}

}  // namespace jobs
