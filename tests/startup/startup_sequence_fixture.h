#pragma once

#include "forms/application.h"
#include "program/program.h"
#include "rtl/file_system.h"
#include "rtl/text_file.h"
#include "startup_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace startup_test {

// A user's installation as a new user gets it: the configuration folder with a path.dat that names
// a fresh copy of the default data folder. start() runs the program block as the program does:
// Application->Run shows the main window, whose show handler brings the program up; with the
// scripted host the message loop returns at once.
class StartupSequenceTest : public StartupTest {
protected:
    StartupSequenceTest() {
        std::filesystem::copy(
            defaultDataFolder(), dataFolder(),
            std::filesystem::copy_options::overwrite_existing | std::filesystem::copy_options::recursive);
        writePathDat({dataFolder(), "anna"});
    }

    static std::string defaultDataFolder() { return PRESSVANE_DEFAULT_DATA; }
    std::string pathDat() const { return configFolder() + "/path.dat"; }
    std::string dataFile(const std::string& name) const { return dataFolder() + name; }

    void writePathDat(const std::vector<std::string>& lines) {
        std::string bytes;
        for (const auto& line : lines) bytes += line + "\r\n";
        writeBytes(pathDat(), bytes);
    }
    void writeLines(const std::string& path, const std::vector<std::string>& lines) {
        std::string bytes;
        for (const auto& line : lines) bytes += line + "\r\n";
        writeBytes(path, bytes);
    }

    // A new program on the same folders: the creation handler reads the edition markers again.
    void restart() {
        program.reset();
        program = std::make_unique<program::Program>(host);
    }
    void start() { program->run(); }
    bool ended() const { return forms::Application->Terminated(); }

    std::vector<std::string> boxTexts() const { return host->boxTexts(); }
};

}  // namespace startup_test
