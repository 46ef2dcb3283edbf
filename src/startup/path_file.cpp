#include "startup/path_file.h"

#include "forms/dialogs.h"
#include "forms/std_controls.h"
#include "rtl/file_system.h"
#include "rtl/numbers.h"
#include "rtl/text.h"
#include "rtl/text_file.h"
#include "startup/file_helpers.h"
#include "startup/settings_view.h"
#include "startup/tool_windows_view.h"

namespace startup {

namespace {

constexpr const char* kDigitalMarker = "sys-dll2689.dat";
constexpr const char* kResellerMarker = "qm562955778.dll";

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

int widthFromLine(const std::string& line, int fallback) {
    int width = 0;
    if (line.empty() || !rtl::TryStrToInt(line, width) || width < 0) return fallback;
    return width;
}

std::string firstLine(const std::string& path) { return rtl::TextFileReader(path).readLine(); }

// The answer of the "Missing information" window replaces path.dat with the folder and the name,
// the folder with a final "/"; folder names keep their case, since the file system tells it apart.
void writeMissingInformation(const std::string& folder, const std::string& name) {
    const std::string line1 = endsWith(folder, "/") ? folder : folder + "/";
    rtl::atomicRewrite(pathFilePath(), [&](rtl::TextFileWriter& out) {
        out.writeLine(line1);
        out.writeLine(name);
    });
}

// Asks until line 1 of path.dat names an existing folder; false when the user ends the program.
bool askForDataFolder() {
    while (!rtl::DirectoryExists(firstLine(pathFilePath()))) {
        if (!askMissingInformation()) return false;
        writeMissingInformation(missingInformationFolder(), missingInformationName());
    }
    return true;
}

}  // namespace

std::string configFolderPath() { return rtl::homeFolder() + "/wexoconfig"; }

std::string pathFilePath() { return configFolderPath() + "/path.dat"; }

PathFileContent readPathFile(const std::string& path) {
    rtl::TextFileReader reader(path);
    PathFileContent content;
    content.dataFolderLine = reader.readLine();
    content.userName = reader.readLine();
    content.columnWidths = defaultColumnWidths();
    for (std::size_t column = 0; column < kDefaultColumnWidths.size(); ++column)
        content.columnWidths[column] = widthFromLine(reader.readLine(), kDefaultColumnWidths[column]);
    return content;
}

std::string normaliseDataFolder(const std::string& line) {
    std::string folder = rtl::Trim(line);
    if (endsWith(folder, "//")) folder.pop_back();
    if (!endsWith(folder, "/")) folder += "/";
    return folder;
}

bool readpath() {
    RunState& state = run();
    state.ConfigFolder = configFolderPath();
    const std::string path = pathFilePath();
    if (!fileexists2(path)) {
        forms::MessageDlg("The '" + path + "' file could not be found. This program will terminate.",
                          forms::TMsgDlgType::mtError, forms::mbOK);
        return false;
    }
    if (!askForDataFolder()) return false;
    const PathFileContent content = readPathFile(path);
    state.DataFolder = normaliseDataFolder(content.dataFolderLine);
    state.UserName = content.userName;
    state.JobListColumnWidths = content.columnWidths;
    if (settings().available()) {
        settings().setDataFolder(state.DataFolder);
        settings().setDefaultUserName(state.UserName);
    }
    return true;
}

void writepath() {
    RunState& state = run();
    std::string folder = settings().available() ? settings().dataFolder() : std::string();
    // While a move of the data folder is pending, path.dat keeps naming the folder that holds the
    // data; the move points it at the new one once every file arrived there.
    const bool movePending = state.DataFolderChanged && !state.PreviousDataFolder.empty();
    if (movePending) folder = state.PreviousDataFolder;
    if (folder.empty()) folder = state.DataFolder;
    std::string user = settings().available() ? settings().defaultUserName() : std::string();
    if (user.empty()) user = state.UserName;
    rtl::atomicRewrite(pathFilePath(), [&](rtl::TextFileWriter& out) {
        out.writeLine(folder);
        out.writeLine(user);
        for (const int width : state.JobListColumnWidths) out.writeLine(rtl::IntToStr(width));
    });
    if (settings().available() && !movePending) settings().setDataFolder(folder);
}

bool DigitalEdition() { return fileexists2(configFolderPath() + "/" + kDigitalMarker); }

void readResellerEdition() { run().ResellerEdition = fileexists2(configFolderPath() + "/" + kResellerMarker); }

}  // namespace startup
