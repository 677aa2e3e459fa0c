// Both routes of the atomic write, the unnamed temporary file and the mkstemp one kept for file
// systems without O_TMPFILE: a complete file, or on a full disk the old file and nothing else.
#include "picture-tool/AtomicFile.h"
#include "picture-tool/PictureError.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <ostream>
#include <string>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Bytes = std::vector<std::uint8_t>;
using Writer = void (*)(const std::filesystem::path&, std::span<const std::uint8_t>);

struct Route {
    std::string Name;
    Writer Write;
};

void PrintTo(const Route& r, std::ostream* out) { *out << r.Name; }

class AtomicWrite : public testing::TestWithParam<Route> {};

// Runs the write in a child process whose files may not grow past `limit` bytes, with SIGXFSZ
// left to its default (ending the process) so only the writer's own care can prevent that.
// Returns the child's exit code: 0 written, 1 refused with PictureError, -1 killed.
int WriteInChild(Writer write, const std::filesystem::path& path, const Bytes& bytes, rlim_t limit)
{
    const pid_t child = fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit files{limit, limit}, noCore{0, 0};
        setrlimit(RLIMIT_FSIZE, &files);
        setrlimit(RLIMIT_CORE, &noCore);
        try {
            write(path, bytes);
            _exit(0);
        } catch (const PictureError&) {
            _exit(1);
        }
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_P(AtomicWrite, ReplacesTheFileWhole)
{
    TempFolder folder;
    const auto path = folder / "redo_dll.dll";
    WriteBytes(path, Bytes{'o', 'l', 'd'});
    const Bytes fresh(200000, 0x5A);
    ASSERT_EQ(WriteInChild(GetParam().Write, path, fresh, RLIM_INFINITY), 0);
    EXPECT_TRUE(ReadBytes(path) == fresh);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"redo_dll.dll"});
}

TEST_P(AtomicWrite, AFullDiskLeavesTheOldFileAndNoTemporary)
{
    TempFolder folder;
    const auto path = folder / "redo_dll.dll";
    WriteBytes(path, Bytes{'o', 'l', 'd'});
    const int result = WriteInChild(GetParam().Write, path, Bytes(200000, 0x5A), 50000);
    // The unnamed route may be ended by SIGXFSZ (nothing named exists then); the named route
    // holds the signal back, so it must fail cleanly instead.
    if (GetParam().Name == "NamedTemporary")
        EXPECT_EQ(result, 1);
    else
        EXPECT_NE(result, 0);
    EXPECT_TRUE(ReadBytes(path) == (Bytes{'o', 'l', 'd'}));
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"redo_dll.dll"});
}

INSTANTIATE_TEST_SUITE_P(AtomicFile, AtomicWrite,
                         testing::Values(Route{"UnnamedTemporary", WriteFileAtomically},
                                         Route{"NamedTemporary", WriteFileThroughNamedTemporary}),
                         [](const auto& info) { return info.param.Name; });

}
