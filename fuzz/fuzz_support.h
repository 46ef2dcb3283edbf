#pragma once

#include "forms/form.h"
#include "forms/host.h"
#include "forms/types.h"
#include "program/program.h"
#include "rtl/clock.h"
#include "rtl/errors.h"
#include "rtl/file_system.h"
#include "rtl/text_file.h"
#include "startup/run_state.h"
#include "startup/settings_load.h"
#include "support/scripted_host.h"
#include "support/temp_folder.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <memory>
#include <string>

// What the fuzz targets of the data-file readers share. A target hands the fuzzer's bytes to a
// reader as the file it reads, through the same code the program runs. The errors a reader
// reports for a bad file (rtl::Exception and its kin: a value that is not a number, a file that
// cannot be read) are answers, not faults; anything else that escapes a reader, a sanitizer
// report, a hang or a broken invariant is a finding.
namespace fuzz {

// A host that answers every message box with OK and every input box with OK on its preset; it
// cancels the common dialogs and modal windows, so no reader waits on a user. Nothing is recorded,
// so memory stays flat over millions of inputs.
class OkHost : public testing_support::ScriptedHost {
public:
    int messageBox(const forms::MessageRequest&) override { return forms::mrOk; }
    bool inputQuery(const std::string&, const std::string&, std::string&) override { return true; }
    bool fileDialog(forms::FileDialogRequest&) override { return false; }
    bool printDialog(forms::PrinterInfo&) override { return false; }
    bool printerSetupDialog(forms::PrinterInfo&) override { return false; }
    bool fontDialog(forms::TFont&) override { return false; }
    bool colorDialog(forms::TColor&) override { return false; }
    void formShown(forms::TForm&) override {}
    void runModal(forms::TForm& form) override { form.setModalResult(forms::mrCancel); }
};

inline std::string bytesOf(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// Replaces a file with exactly these bytes (no line-end rule applied).
inline void putFile(const std::string& path, const std::string& bytes) {
    rtl::TextFileWriter out(path);
    out.write(bytes);
    out.close();
}

// Runs a reader; the errors it is allowed to report end the input quietly.
template <class Reader>
void expectingReportedErrors(Reader&& read) {
    try {
        read();
    } catch (const rtl::Exception&) {
    }
}

// A broken invariant: reported like a crash, with the input saved by the fuzzer.
[[noreturn]] inline void fail(const std::string& what) {
    std::fprintf(stderr, "fuzz invariant broken: %s\n", what.c_str());
    std::abort();
}

// The program with all its windows, built once per process on a virtual clock, with a temporary
// home holding the configuration folder and a data folder that starts as the default one with
// its settings and costs read, as a new installation starts.
class Environment {
public:
    static Environment& get() {
        static Environment environment;
        return environment;
    }

    const std::string& dataFolder() const { return dataFolder_; }
    std::string dataFile(const std::string& name) const { return dataFolder_ + name; }
    std::string configFolder() const { return rtl::ExcludeTrailingPathDelimiter(home_.path()) + "/wexoconfig"; }
    // The default data folder's copy of a file, for targets that put a data file back.
    static std::string defaultFile(const std::string& name) { return std::string(PRESSVANE_DEFAULT_DATA) + "/" + name; }

    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

private:
    Environment() : dataFolder_(home_.path() + "data/") {
        rtl::setHomeFolderForTests(home_.path());
        rtl::setClock(clock_);
        program_ = std::make_unique<program::Program>(host_);
        rtl::ForceDirectories(configFolder());
        rtl::ForceDirectories(dataFolder_);
        for (const std::string& file : rtl::ListFiles(PRESSVANE_DEFAULT_DATA, "*"))
            rtl::CopyFile(defaultFile(file), dataFolder_ + file, false);
        startup::run().DataFolder = dataFolder_;
        startup::run().UserName = "admin";
        startup::settingsread();
    }
    ~Environment() {
        program_.reset();
        rtl::setClock(nullptr);
        rtl::setHomeFolderForTests("");
    }

    testing_support::TempFolder home_;
    std::string dataFolder_;
    std::shared_ptr<rtl::VirtualClock> clock_ = std::make_shared<rtl::VirtualClock>(1709647620000);
    std::shared_ptr<OkHost> host_ = std::make_shared<OkHost>();
    std::unique_ptr<program::Program> program_;
};

}  // namespace fuzz
