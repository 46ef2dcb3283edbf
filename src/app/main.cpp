#include "program/program.h"
#include "startup/path_file.h"

#ifdef PRESSVANE_GUI
#include "gui/qt_host.h"

#include <QApplication>
#endif

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>

namespace {

// "--config-folder" prints the configuration folder this program reads path.dat from and ends:
// scripts/run prepares a first start there, so the script and the program never disagree about
// which home is meant.
bool printedConfigFolder(int argc, char** argv) {
    if (argc != 2 || std::strcmp(argv[1], "--config-folder") != 0) return false;
    std::printf("%s\n", startup::configFolderPath().c_str());
    return true;
}

}  // namespace

#ifdef PRESSVANE_GUI
namespace {

// Qt aborts when it cannot open a display, so look first.
bool displayAvailable() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value && *value) return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (printedConfigFolder(argc, argv)) return 0;
    if (!displayAvailable()) {
        std::fprintf(stderr,
                     "Pressvane needs a display. Start it from a desktop session, or without one as:\n"
                     "  xvfb-run -a scripts/run\n");
        return 1;
    }
    QApplication qt(argc, argv);
    QApplication::setApplicationName("Pressvane");
    try {
        auto host = std::make_shared<gui::QtHost>();
        program::Program program(host);
        // The windows let go of their controls before the program's windows are destroyed.
        struct ReleaseViews {
            gui::QtHost& host;
            ~ReleaseViews() { host.releaseViews(); }
        } release{*host};
        program.run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Pressvane: %s\n", e.what());
        return 1;
    }
    return 0;
}
#else
int main(int argc, char** argv) {
    if (printedConfigFolder(argc, argv)) return 0;
    std::fprintf(stderr, "Pressvane was built without its front end.\n");
    return 1;
}
#endif
