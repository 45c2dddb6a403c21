// The starter run from its own folder, wherever that lies: in the folder's "Resources" it
// runs "sh script" and exits 0 whatever the script ends with, even when the folder's path
// holds characters that a shell command line would read as its own.
#include "tests/support/temp_home.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// Runs the program by its path with no arguments and no shell; its exit status.
int Run_Program(const std::string& program) {
    const pid_t child = fork();
    if (child == 0) {
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(126);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A starter copied into `folder` (made with its parents) with the given script, or none.
std::string Install(const fs::path& folder, const std::string* script) {
    fs::create_directories(folder / "Resources");
    const fs::path starter = folder / "quarneth-start";
    fs::copy_file(QV_STARTER_PROGRAM, starter, fs::copy_options::overwrite_existing);
    if (script) qvtest::WriteFile((folder / "Resources" / "script").string(), *script);
    return starter.string();
}

std::string Real(const fs::path& p) {
    return fs::canonical(p).string();
}

TEST(Starter, RunsTheScriptInItsResourcesWhateverItsFolderIsCalled) {
    qvtest::TempDir dir;
    const std::string names[] = {
        "plain",
        "with spaces in it",
        "quotes ' and \" both",
        "dollar $HOME and $(echo no)",
        "back`echo quote`d",
        "all ' \" $x `y` \\ ; & | * ? end",
    };
    // The script leaves where it ran, then fails: the starter does not look.
    const std::string script = "pwd -P > ran\nexit 3\n";
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        const fs::path folder = fs::path(dir.Path()) / name / "game";
        const std::string starter = Install(folder, &script);
        EXPECT_EQ(Run_Program(starter), 0);
        EXPECT_EQ(qvtest::ReadFileText((folder / "Resources" / "ran").string()), Real(folder / "Resources") + "\n");
        // Nothing of the name was run or expanded anywhere else.
        EXPECT_FALSE(fs::exists(fs::path(dir.Path()) / "ran"));
    }
}

TEST(Starter, AMissingScriptOrResourcesFolderStillEndsQuietly) {
    qvtest::TempDir dir;
    const fs::path folder = fs::path(dir.Path()) / "no script";
    const std::string starter = Install(folder, nullptr);
    EXPECT_EQ(Run_Program(starter), 0);
    fs::remove_all(folder / "Resources");
    EXPECT_EQ(Run_Program(starter), 0);
}

} // namespace
