#include "reliability/child_process.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using reliability::ChildProcess;
using Files = std::map<std::string, std::string>;

// The points a run kills at: all of them with PRESSVANE_CRASH_FULL set (PRESSVANE_CRASH_SHARD=k/n
// keeps the points p with p % n == k, for sweeps spread over several processes, and
// PRESSVANE_CRASH_FROM=m starts at point m); otherwise three
// spread over the run, the last among them, or for a slow scenario the middle one alone.
// PRESSVANE_CRASH_WRITER and PRESSVANE_KILL_SHIM name other builds of the two helpers.
std::vector<long> chosenPoints(long total, bool slow) {
    std::vector<long> points;
    if (std::getenv("PRESSVANE_CRASH_FULL")) {
        long shard = 0, shards = 1;
        if (const char* s = std::getenv("PRESSVANE_CRASH_SHARD")) std::sscanf(s, "%ld/%ld", &shard, &shards);
        const char* from = std::getenv("PRESSVANE_CRASH_FROM");
        for (long p = from ? std::atol(from) : 1; p <= total; ++p)
            if (shards <= 1 || p % shards == shard) points.push_back(p);
        return points;
    }
    if (slow) return {(total + 1) / 2};
    for (const long p : {total / 3, 2 * total / 3, total})
        if (p > 0 && (points.empty() || points.back() != p)) points.push_back(p);
    return points;
}

// The next user runs after every kill; a long sweep may set PRESSVANE_CRASH_RECOVER_EVERY=k to run
// it after every k-th kill only (the files are compared after every kill all the same).
int recoverEvery() {
    const char* every = std::getenv("PRESSVANE_CRASH_RECOVER_EVERY");
    return every && std::atoi(every) > 0 ? std::atoi(every) : 1;
}

// A lock left behind must still say who holds it: one whole line, or no one could break it.
bool isWholeLockLine(const std::string& bytes) {
    return bytes.rfind("The ", 0) == 0 && bytes.size() > 5 && bytes.substr(bytes.size() - 3) == ".\r\n";
}

bool isScratch(const std::string& name) { return name.find(".~") != std::string::npos; }
bool isLock(const std::string& name) { return name.size() > 4 && name.substr(name.size() - 4) == ".lok"; }

std::string replaced(std::string bytes, const std::string& from, const std::string& to) {
    for (std::size_t at = 0; (at = bytes.find(from, at)) != std::string::npos; at += to.size())
        bytes.replace(at, from.size(), to);
    return bytes;
}

// A home folder as the writer finds it: the default data folder and a path.dat naming it.
class Home {
public:
    Home(const std::string& root, const std::string& dataTemplate) : root_(root) {
        reliability::copyFiles(dataTemplate, data());
        rtl::ForceDirectories(config());
        std::string path = data() + "\r\nadmin\r\n";
        for (int column = 0; column < 14; ++column) path += "64\r\n";
        rtl::writeWholeFile(config() + "path.dat", path);
    }
    std::string data() const { return root_ + "data/"; }
    std::string config() const { return root_ + "wexoconfig/"; }
    const std::string& root() const { return root_; }
    // The data files and path.dat, path.dat under "wexoconfig/path.dat". The files name the data
    // folder by its full path, which is "<home>/" here, so that homes can be compared.
    Files files() const {
        Files all = reliability::filesOf(data());
        for (const auto& [name, bytes] : reliability::filesOf(config())) all["wexoconfig/" + name] = bytes;
        for (auto& [name, bytes] : all)
            for (std::size_t at; (at = bytes.find(root_)) != std::string::npos;) bytes.replace(at, root_.size(), "<home>/");
        return all;
    }

private:
    std::string root_;
};

// The writer's own scratch folders go inside the home, which goes when the test is done: a killed
// writer cannot remove them.
int runWriter(const std::string& scenario, const Home& home, const std::string& mode,
              std::vector<std::string> env, const std::string& output) {
    rtl::ForceDirectories(home.root() + "tmp");
    env.push_back("TMPDIR=" + home.root() + "tmp");
    ChildProcess child;
    const char* writer = std::getenv("PRESSVANE_CRASH_WRITER");
    child.start({writer ? writer : PRESSVANE_CRASH_WRITER, scenario, home.root(), mode}, env, output);
    return child.wait();
}

std::vector<std::string> shimEnv(long killAt) {
    const char* asan = std::getenv("ASAN_OPTIONS");
    const char* shim = std::getenv("PRESSVANE_KILL_SHIM");
    std::vector<std::string> env = {std::string("LD_PRELOAD=") + (shim ? shim : PRESSVANE_KILL_SHIM),
                                    std::string("ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0") + (asan ? std::string(":") + asan : "")};
    if (killAt > 0) env.push_back("PRESSVANE_KILL_AT=" + std::to_string(killAt));
    return env;
}

// What one kill left: every file as it was before the write or as the whole write made it.
struct Outcome {
    std::vector<std::string> torn;
    std::set<std::string> locks;
    std::set<std::string> scratch;
};

Outcome compare(const Files& before, const Files& after, const Files& now) {
    Outcome outcome;
    std::set<std::string> names;
    for (const Files* f : {&before, &after, &now})
        for (const auto& [name, bytes] : *f) names.insert(name);
    for (const std::string& name : names) {
        const auto found = now.find(name);
        if (found != now.end() && isLock(name)) {
            outcome.locks.insert(name);
            if (!isWholeLockLine(found->second)) outcome.torn.push_back(name);
            continue;
        }
        if (found != now.end() && isScratch(name)) {
            outcome.scratch.insert(name);
            continue;
        }
        const auto state = [&](const Files& f) { return f.count(name) ? f.at(name) : std::string("(absent)"); };
        const std::string current = found == now.end() ? "(absent)" : found->second;
        if (current != state(before) && current != state(after)) outcome.torn.push_back(name);
    }
    return outcome;
}

// The writer runs whole once to count its kill points and to give the files before and after it;
// then, from the same start, it is killed at each chosen point. Each kill leaves every file wholly
// old or wholly new, and the next user (answering Yes where a lock of the dead writer is left)
// saves again and reads every file back without error.
void sweep(const std::string& scenario, const std::function<std::vector<long>(long total, bool large)>& choose) {
    testing_support::TempFolder scratch;
    std::string dataTemplate = std::string(PRESSVANE_DEFAULT_DATA) + "/";
    const std::string output = scratch.path() + "out.txt";
    const bool large = scenario.rfind("job-large", 0) == 0;
    if (large) {
        const Home grown(scratch.path() + "grown/", dataTemplate);
        ASSERT_EQ(reliability::exitCode(runWriter("grow-lists", grown, "write", {}, output)), 0);
        dataTemplate = grown.data();
    }
    Home reference(scratch.path() + "reference/", dataTemplate);
    const Files start = reference.files();
    const std::string beforeCopy = scratch.path() + "before/";
    ASSERT_EQ(reliability::exitCode(runWriter(scenario, reference, "write",
                                              [&] {
                                                  auto env = shimEnv(0);
                                                  env.push_back("PRESSVANE_CRASH_BEFORE=" + beforeCopy);
                                                  return env;
                                              }(),
                                              output)),
              0);
    const long total = std::atol(rtl::readWholeFile(output).c_str());
    ASSERT_GT(total, 0);
    Files before = reliability::filesOf(beforeCopy);
    for (auto& [name, bytes] : before)
        for (std::size_t at; (at = bytes.find(reference.root())) != std::string::npos;)
            bytes.replace(at, reference.root().size(), "<home>/");
    before["wexoconfig/path.dat"] = start.at("wexoconfig/path.dat");
    const Files after = reference.files();
    EXPECT_TRUE(compare(before, after, after).locks.empty());

    int killed = 0;
    std::set<std::string> locksLeft;
    std::size_t scratchLeft = 0;
    for (const long point : choose(total, large)) {
        SCOPED_TRACE("kill point " + std::to_string(point) + " of " + std::to_string(total));
        Home home(scratch.path() + "kill" + std::to_string(point) + "/", dataTemplate);
        const int status = runWriter(scenario, home, "write", shimEnv(point), output);
        ASSERT_TRUE(reliability::killedBy(status, SIGKILL)) << status;
        const Outcome outcome = compare(before, after, home.files());
        EXPECT_EQ(outcome.torn, std::vector<std::string>{});
        locksLeft.insert(outcome.locks.begin(), outcome.locks.end());
        scratchLeft += outcome.scratch.size();
        ++killed;
        if ((killed - 1) % recoverEvery() == 0) {
            EXPECT_EQ(reliability::exitCode(runWriter(scenario, home, "recover", {}, output)), 0);
        }
        std::error_code ignored;
        std::filesystem::remove_all(home.root(), ignored);
    }
    std::string locks;
    for (const std::string& l : locksLeft) locks += " " + l;
    std::printf("[ crash    ] %s: %ld kill points, %d killed, locks left:%s, scratch files left: %zu\n",
                scenario.c_str(), total, killed, locks.empty() ? " none" : locks.c_str(), scratchLeft);
}

// A home whose data files came from another home's data folder, with that folder's path in them
// (the job lists' records) replaced by its own.
Home homeFrom(const std::string& root, const Home& origin) {
    Home home(root, origin.data());
    for (const auto& [name, bytes] : reliability::filesOf(home.data()))
        rtl::writeWholeFile(home.data() + name, replaced(bytes, origin.root(), root));
    return home;
}

// Every file of a home's data folder, configuration folder and the folder the data moves to, as
// "data/<name>", "wexoconfig/<name>" and "moved/<name>"; the home's path in them (homePath, where
// the files were written) reads "<home>/".
Files treeOf(const std::string& root, const std::string& homePath) {
    Files tree;
    for (const std::string folder : {"data/", "wexoconfig/", "moved/"})
        for (const auto& [name, bytes] : reliability::filesOf(root + folder))
            tree[folder + name] = replaced(bytes, homePath, "<home>/");
    return tree;
}

// The files of one folder of a tree, by name, without the scratch files of writes cut short
// where asked (a move tried again copies over the files, not over those).
Files folderOf(const Files& tree, const std::string& folder, bool scratchToo = true) {
    Files files;
    for (const auto& [name, bytes] : tree)
        if (name.rfind(folder, 0) == 0 && (scratchToo || !isScratch(name))) files[name.substr(folder.size())] = bytes;
    return files;
}

// A tree as two runs of the writer can agree on it: scratch files are named by the process and
// lock lines carry the minute.
Files comparable(Files tree) {
    for (auto it = tree.begin(); it != tree.end();) {
        if (isScratch(it->first)) {
            it = tree.erase(it);
            continue;
        }
        if (isLock(it->first)) it->second = "(lock)";
        ++it;
    }
    return tree;
}

// What the finished move gives, against which every kill is judged.
struct MoveOutcomes {
    Files before;    // the old folder as the move found it
    Files oldAfter;  // the old folder after the move (only locks come and go there)
    Files moved;     // the new folder after the move
    std::set<std::string> pathFiles;

    // path.dat whole, naming the old folder with every file there whole (as it was, or as the move
    // left it; a lock only with its whole line), or naming the new folder with every file the move
    // gave it. Returns the folder named, "data/" or "moved/".
    std::string check(const Files& tree) const {
        const std::string path = tree.count("wexoconfig/path.dat") ? tree.at("wexoconfig/path.dat") : "(absent)";
        EXPECT_EQ(pathFiles.count(path), 1u) << path;
        const std::string named = path.substr(0, path.find("\r\n"));
        if (named == "<home>/data/") {
            EXPECT_EQ(compare(before, oldAfter, folderOf(tree, "data/")).torn, std::vector<std::string>{});
            return "data/";
        }
        if (named != "<home>/moved/") {
            ADD_FAILURE() << "path.dat names " << named;
            return named;
        }
        EXPECT_EQ(folderOf(tree, "moved/", false), moved);
        return "moved/";
    }

    // After the next user tried the move again, from the folder path.dat named at the kill
    // (namedAtKill): path.dat names the new folder, which holds the files of the finished move.
    // That user's own OK in the Settings Details window wrote the settings files once more (they
    // join the user list, and the backups take the settings as the first OK left them), so those
    // are judged against the folder the move copied them from: the new folder holds the very bytes
    // of the old one when the move ran again; when it had already finished they were written in
    // place.
    void checkTriedAgain(const Files& tree, const std::string& namedAtKill) const {
        const std::string path = tree.count("wexoconfig/path.dat") ? tree.at("wexoconfig/path.dat") : "(absent)";
        EXPECT_EQ(pathFiles.count(path), 1u) << path;
        EXPECT_EQ(path.substr(0, path.find("\r\n")), "<home>/moved/");
        const Files now = folderOf(tree, "moved/", false), old = folderOf(tree, "data/", false);
        std::vector<std::string> names, expectedNames;
        for (const auto& [name, bytes] : now) names.push_back(name);
        for (const auto& [name, bytes] : moved) expectedNames.push_back(name);
        EXPECT_EQ(names, expectedNames);
        for (const auto& [name, bytes] : now) {
            if (!settingsFiles.count(name)) {
                EXPECT_TRUE(moved.count(name) && bytes == moved.at(name)) << name << " differs from the finished move";
            } else if (namedAtKill == "data/") {
                EXPECT_TRUE(old.count(name) && bytes == old.at(name)) << name << " differs from the old folder's";
            }
        }
    }

    // The files of the data folder that OK in the Settings Details window writes.
    std::set<std::string> settingsFiles;
};

// The data folder moved to an empty folder picked in the Settings Details window: OK saves the
// settings, and the progress window's tick copies every file and points path.dat at the new
// folder. Its every write is a crash point: one run of the writer leaves a snapshot of the home at
// each (what a kill there would leave), and each must pass MoveOutcomes::check. Real kills at the
// chosen points leave what the snapshot of their point shows, and the next user, who tries the
// move again, carries on: path.dat then names the new folder, which holds every file.
TEST(CrashPointsMoveTest, EveryWriteOfTheMoveLeavesPathFileNamingAFolderThatHoldsEveryFile) {
    testing_support::TempFolder scratch;
    const std::string output = scratch.path() + "out.txt";
    // A shop with one saved job, so that the job lists have records to point at the new folder.
    const Home seed(scratch.path() + "seed/", std::string(PRESSVANE_DEFAULT_DATA) + "/");
    ASSERT_EQ(reliability::exitCode(runWriter("job-new", seed, "write", {}, output)), 0);

    const Home reference = homeFrom(scratch.path() + "reference/", seed);
    const std::string pathBefore = treeOf(reference.root(), reference.root()).at("wexoconfig/path.dat");
    const std::string beforeCopy = scratch.path() + "before/", snapshots = scratch.path() + "snapshots";
    rtl::ForceDirectories(snapshots);
    std::vector<std::string> env = shimEnv(0);
    env.push_back("PRESSVANE_CRASH_BEFORE=" + beforeCopy);
    env.push_back("PRESSVANE_SNAPSHOT_OF=" + reference.root());
    env.push_back("PRESSVANE_SNAPSHOT_TO=" + snapshots);
    ASSERT_EQ(reliability::exitCode(runWriter("folder-move", reference, "write", env, output)), 0);
    const long total = std::atol(rtl::readWholeFile(output).c_str());
    ASSERT_GT(total, 0);

    MoveOutcomes outcomes;
    for (const auto& [name, bytes] : reliability::filesOf(beforeCopy))
        outcomes.before[name] = replaced(bytes, reference.root(), "<home>/");
    const Files after = treeOf(reference.root(), reference.root());
    outcomes.oldAfter = folderOf(after, "data/");
    outcomes.moved = folderOf(after, "moved/");
    ASSERT_EQ(outcomes.moved.size(), outcomes.oldAfter.size());
    // path.dat as it was, as OK wrote it (still naming the old folder) and as the move wrote it.
    const std::string pathAfter = after.at("wexoconfig/path.dat");
    ASSERT_EQ(pathAfter.rfind("<home>/moved/\r\n", 0), 0u);
    outcomes.pathFiles = {pathBefore, pathAfter, replaced(pathAfter, "<home>/moved/", "<home>/data/")};
    // What OK wrote before the move began: the files that differ from the seed's.
    const Files seedData = folderOf(treeOf(seed.root(), seed.root()), "data/");
    for (const auto& [name, bytes] : outcomes.before)
        if (!seedData.count(name) || seedData.at(name) != bytes) outcomes.settingsFiles.insert(name);
    ASSERT_EQ(outcomes.settingsFiles.count("settings.dat"), 1u);

    std::map<std::string, int> named;
    long lastOnOld = 0;
    for (long point = 1; point <= total; ++point) {
        SCOPED_TRACE("snapshot at point " + std::to_string(point) + " of " + std::to_string(total));
        const std::string folder =
            outcomes.check(treeOf(snapshots + "/" + std::to_string(point) + "/", reference.root()));
        ++named[folder];
        if (folder == "data/") lastOnOld = point;
    }
    EXPECT_GT(named["data/"], 0);
    EXPECT_GT(named["moved/"], 0);

    // Killed last just before path.dat names the new folder, the move tried again finds every file
    // of the new folder already there, as the first user's copy left it.
    std::set<long> points{lastOnOld};
    for (const long point : chosenPoints(total, false)) points.insert(point);
    for (const long point : points) {
        SCOPED_TRACE("kill point " + std::to_string(point) + " of " + std::to_string(total));
        const Home home = homeFrom(scratch.path() + "kill" + std::to_string(point) + "/", seed);
        ASSERT_TRUE(reliability::killedBy(runWriter("folder-move", home, "write", shimEnv(point), output), SIGKILL));
        const Files tree = treeOf(home.root(), home.root());
        EXPECT_EQ(comparable(tree),
                  comparable(treeOf(snapshots + "/" + std::to_string(point) + "/", reference.root())));
        const std::string namedAtKill = outcomes.check(tree);
        EXPECT_EQ(reliability::exitCode(runWriter("folder-move", home, "recover", {}, output)), 0);
        SCOPED_TRACE("after the move was tried again");
        outcomes.checkTriedAgain(treeOf(home.root(), home.root()), namedAtKill);
        std::error_code ignored;
        std::filesystem::remove_all(home.root(), ignored);
    }
    std::printf("[ crash    ] folder-move: %ld points, path.dat on the old folder at %d, on the new at %d\n", total,
                named["data/"], named["moved/"]);
}

class CrashPointsTest : public ::testing::TestWithParam<const char*> {};

TEST_P(CrashPointsTest, EveryKillLeavesEachFileOldOrNewAndTheNextUserCarriesOn) { sweep(GetParam(), chosenPoints); }

// The first points of a settings write are the taking of the settings lock: a lock file created
// empty and filled afterwards stayed empty (or half a line) when the writer died there, and the
// next user could neither break it nor save ("There is a fault with accessing ...").
TEST(CrashPointsLockTest, AKillWhileALockIsTakenLeavesNoLockWithoutItsWholeLine) {
    sweep("settings", [](long, bool) { return std::vector<long>{1, 2, 3, 4, 5, 6, 7, 8}; });
}

INSTANTIATE_TEST_SUITE_P(Writers, CrashPointsTest,
                         ::testing::Values("job-new", "job-large-new", "job-large-resave", "job-resave", "job-save-as", "job-second", "settings",
                                           "settings-again", "costs", "costs-again", "folders", "path", "history",
                                           "history-again", "address-book", "address-book-again"),
                         [](const auto& info) {
                             std::string name = info.param;
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

}  // namespace
