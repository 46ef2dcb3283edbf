#pragma once

#include <string>
#include <vector>

// The graphic reports a new data folder starts with: "Quote", "Job Sheet" and "Tax Invoice" in
// report slots 1 to 3, as data/default/settings.dat names them. Each is laid out here as a list of
// elements, put into the running program's designer (Treport1) through its model and written by
// the designer's own writer, so the files in data/default are exactly what the designer writes.
// The totals follow the tax mode of the settings read into the program.
//
// Regenerating data/default/admin_1.dat .. admin_3.dat after a change here or in the writer:
//   build/ci/tests/paperwork/default_templates_writer data/default/
// The test default_templates_test.cpp fails while the files differ from what this writes.
namespace default_templates {

struct DefaultReport {
    int slot;
    std::string title;
    std::string variableType;
};

// Slots 1 to 3 in order.
const std::vector<DefaultReport>& defaultReports();

// The file name of a slot's template, "admin_<N>.dat".
std::string templateFileName(int slot);

// Designs the report of the slot in the program's designer and writes its template into folder
// (ending in "/"). Needs a program with its windows and the settings read.
void writeDefaultTemplate(int slot, const std::string& folder);

}  // namespace default_templates
