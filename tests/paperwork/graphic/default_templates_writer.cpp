// Writes the default graphic reports' templates into a data folder, as the designer saves them.
//   default_templates_writer <data folder>
// Run on data/default after changing a report's layout or the template writer; see
// default_templates.h. Exits 0 when every template is written.
#include "paperwork/graphic/default_templates.h"
#include "jobs/jobs_fixture.h"

#include <cstdio>
#include <exception>
#include <string>

namespace {

// The program with the default settings read, on a home of its own.
class TemplateWriter : public jobs_test::JobsTest {
public:
    void write(std::string folder) {
        if (folder.empty() || folder.back() != '/') folder += '/';
        for (const default_templates::DefaultReport& r : default_templates::defaultReports()) {
            default_templates::writeDefaultTemplate(r.slot, folder);
            std::printf("%s%s (%s)\n", folder.c_str(), default_templates::templateFileName(r.slot).c_str(),
                        r.title.c_str());
        }
    }

private:
    void TestBody() override {}
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: default_templates_writer <data folder>\n");
        return 2;
    }
    try {
        TemplateWriter writer;
        writer.write(argv[1]);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
