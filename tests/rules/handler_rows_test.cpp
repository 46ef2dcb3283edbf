// The handler tables of the six large windows: a row names the handler that its controls run, by
// member pointer (&TForm1::New1Click) or by name ("Edit15Exit"). A row copied and not quite
// edited leaves one handler named twice and another not at all, so that a control runs its
// neighbour's command, or a rule that is looked up by its handler is never reached. No two rows of
// one window name the same handler, save the main window's commands that several controls share
// by design (a menu item, its popup twin, its tool panel), each with the number of rows it has.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Window {
    const char* className;
    const char* folder;       // under src/windows
    const char* filePattern;  // the window's own files
};

const Window kWindows[] = {
    {"TForm1", "main", R"(form1(_\w+)?\.(cpp|h))"},     {"TForm1b", "job", R"(form1b(_\w+)?\.(cpp|h))"},
    {"TForm2", "run", R"(form2(_\w+)?\.(cpp|h))"},      {"TForm4", "settings", R"(form4(_\w+)?\.(cpp|h))"},
    {"TForm9", "settings", R"(form9(_\w+)?\.(cpp|h))"}, {"TForm48", "guided", R"(form48(_\w+)?\.(cpp|h))"},
};

// Commands of the main window that several controls run by design, with their number of rows.
const std::map<std::string, int> kSharedCommands = {
    {"New1Click", 2},         {"OpenFile1Click", 2},      {"SaveFile1Click", 2}, {"SaveAs1Click", 2},
    {"JobsPending1Click", 2}, {"General1Click", 2},       {"Help2Click", 2},     {"AddressBook2Click", 3},
    {"SpeedButton3Click", 2}, {"FolderRefresh1Click", 2}, {"but_AddClick", 2},   {"Rename1Click", 2},
    {"but_RemoveClick", 2},   {"Properties1Click", 2},
};

// The event names a handler's name ends in.
const char* const kEvents =
    "Click|DblClick|Change|Exit|Enter|KeyPress|KeyDown|KeyUp|MouseMove|MouseDown|MouseUp|"
    "MouseWheel|Timer|Show|Hide|Close|CloseQuery|Create|Destroy|Resize|Popup|Paint|DrawCell|"
    "SelectCell|Scroll|DragDrop|DragOver|StartDrag|EndDrag|Activate|Deactivate";

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The text with its comments, its character literals and the braces and semicolons of its string
// literals blanked, so that only the code's own count; the rest of a string literal is kept, since
// rows name handlers in them.
std::string codeOf(const std::string& text) {
    std::string code = text;
    for (std::size_t i = 0; i < code.size(); ++i) {
        if (code.compare(i, 2, "//") == 0) {
            for (; i < code.size() && code[i] != '\n'; ++i) code[i] = ' ';
        } else if (code.compare(i, 2, "/*") == 0) {
            const std::size_t end = std::min(code.find("*/", i + 2), code.size() - 2) + 2;
            for (; i < end; ++i)
                if (code[i] != '\n') code[i] = ' ';
        } else if (code[i] == '"' || code[i] == '\'') {
            const char quote = code[i];
            for (++i; i < code.size() && code[i] != quote; ++i) {
                if (code[i] == '\\') code[i++] = ' ';
                if (quote == '\'' || code[i] == ';' || code[i] == '{' || code[i] == '}') code[i] = ' ';
            }
        }
    }
    return code;
}

// A table row: the innermost brace pair around a position that holds no statement (no ';'),
// given as its opening offset, or npos.
std::size_t rowAround(const std::string& code, std::size_t at) {
    int depth = 0;
    for (std::size_t i = at; i-- > 0;) {
        if (code[i] == ';') return std::string::npos;
        if (code[i] == '}') ++depth;
        if (code[i] == '{' && depth-- == 0) {
            int inner = 0;
            for (std::size_t j = at; j < code.size(); ++j) {
                if (code[j] == ';') return std::string::npos;
                if (code[j] == '{') ++inner;
                if (code[j] == '}' && inner-- == 0) return i;
            }
            return std::string::npos;
        }
    }
    return std::string::npos;
}

struct Row {
    std::string file;
    std::size_t line;
};

// Every handler named by a table row of the window's files, with the rows that name it.
std::map<std::string, std::vector<Row>> handlerRows(const Window& window) {
    const fs::path folder = fs::path(PRESSVANE_SOURCE_DIR) / "src" / "windows" / window.folder;
    const std::regex ownFile(window.filePattern);
    const std::regex named("&" + std::string(window.className) + "::(\\w+(" + kEvents + "))\\b|\"(\\w+(" + kEvents +
                           "))\"");
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (std::regex_match(entry.path().filename().string(), ownFile)) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::map<std::string, std::vector<Row>> rows;
    for (const fs::path& file : files) {
        const std::string code = codeOf(readText(file));
        std::map<std::string, std::set<std::size_t>> seen;  // a row naming a handler twice is one row
        for (std::sregex_iterator it(code.begin(), code.end(), named), end; it != end; ++it) {
            const std::string handler = (*it)[1].matched ? (*it)[1].str() : (*it)[3].str();
            const std::size_t row = rowAround(code, std::size_t(it->position()));
            if (row == std::string::npos || !seen[handler].insert(row).second) continue;
            rows[handler].push_back(
                {file.filename().string(), std::size_t(std::count(code.begin(), code.begin() + long(row), '\n')) + 1});
        }
    }
    return rows;
}

TEST(HandlerRowsTest, NoTwoTableRowsOfAWindowNameTheSameHandler) {
    for (const Window& window : kWindows) {
        SCOPED_TRACE(window.className);
        const auto rows = handlerRows(window);
        const bool main = std::string(window.className) == "TForm1";
        std::map<std::string, int> perFile;
        for (const auto& [handler, where] : rows)
            for (const Row& row : where) ++perFile[row.file];
        std::string summary;
        for (const auto& [file, count] : perFile) summary += " " + file + " " + std::to_string(count);
        std::printf("[ rows     ] %s:%s\n", window.className, summary.empty() ? " none" : summary.c_str());
        // The tables are found at all: the main window's commands are rows.
        if (main) {
            EXPECT_GT(rows.size(), 100u);
        }
        for (const auto& [handler, where] : rows) {
            const auto shared = kSharedCommands.find(handler);
            const std::size_t allowed = main && shared != kSharedCommands.end() ? std::size_t(shared->second) : 1;
            if (where.size() == allowed) continue;
            std::string places;
            for (const Row& row : where) places += " " + row.file + ":" + std::to_string(row.line);
            ADD_FAILURE() << handler << " is named by " << where.size() << " rows (" << allowed
                          << " expected):" << places;
        }
        if (main) {
            for (const auto& [handler, count] : kSharedCommands)
                EXPECT_TRUE(rows.count(handler)) << handler << " is no longer a row of the main window's tables";
        }
    }
}

// The check itself: a row copied without its handler changed is found, in a table of either kind.
TEST(HandlerRowsTest, FindsTheRowsOfBothKindsAndSkipsStatements) {
    const std::string code = codeOf(R"(
        const Row rows[] = {
            {Button1, &TForm1::Button1Click},  // {Button9, &TForm1::Button1Click}
            {.handler = "Edit15Exit", .first = {Number, "Invalid Input for Edit15"}},
        };
        void TForm1::wire() { Button2->OnClick = forms::handler(this, &TForm1::Button1Click); }
    )");
    EXPECT_EQ(code.find("Button9"), std::string::npos);
    const std::size_t first = code.find("&TForm1::Button1Click"), second = code.find("\"Edit15Exit\"");
    EXPECT_EQ(code.substr(rowAround(code, first), 9), "{Button1,");
    EXPECT_EQ(code.substr(rowAround(code, second), 9), "{.handler");
    EXPECT_EQ(rowAround(code, code.rfind("&TForm1::Button1Click")), std::string::npos);
}

}  // namespace
