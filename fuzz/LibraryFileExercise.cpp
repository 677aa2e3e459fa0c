// Writes an input where the module search finds it, then loads and uses it as the game would.
#include "fuzz/LibraryFileExercise.h"

#include "winapi/LibraryCalls.h"

#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view FolderPrefix = "tavelo-library-";

// A fuzzer stopped by a timeout or a crash leaves its folder behind; the next one removes the
// folders of processes that no longer exist (their ids are in the names).
void RemoveLeftFolders(const fs::path& parent)
{
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(parent, error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(FolderPrefix)) continue;
        const long owner = std::strtol(name.c_str() + FolderPrefix.size(), nullptr, 10);
        if (owner > 0 && kill(static_cast<pid_t>(owner), 0) == -1 && errno == ESRCH) fs::remove_all(entry.path(), error);
    }
}

fs::path MakeFolder()
{
    std::error_code error;
    // tmpfs keeps a file written for every input off the disk.
    const fs::path parent = fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
    RemoveLeftFolders(parent);
    std::string pattern = (parent / (std::string(FolderPrefix) + std::to_string(getpid()) + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a folder in " + parent.string());
    return pattern;
}

void WriteLibrary(const fs::path& file, const std::uint8_t* data, std::size_t size)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    out.close();
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

} // namespace

LibraryFolder::LibraryFolder() : folder_(MakeFolder())
{
    // Not the program's own folder: a library built beside the fuzzer would be found there.
    SetModuleSearchFolders({"", (folder_ / "missing").string(), folder_.string()});
}

LibraryFolder::~LibraryFolder()
{
    ResetModuleSearchFolders();
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

ExerciseReport LibraryFolder::Exercise(const std::uint8_t* data, std::size_t size)
{
    const fs::path file = folder_ / LibraryFileName;
    WriteLibrary(file, data, size);
    std::vector<std::string> faults;

    HMODULE module = LoadLibraryA(LibraryFileName);
    if (module == nullptr) {
        if (HMODULE fromMemory = LoadModuleFromBytes(std::vector<std::uint8_t>(data, data + size))) {
            FreeLibrary(fromMemory);
            faults.push_back("a file was refused whose bytes load from memory");
        }
    }
    ExerciseReport report = ExerciseLoadedModule(module, {data, size});

    // Cut short after loading, as a library rewritten while the game runs: the module reads its
    // resources' bytes when they are found, so whatever is found now must come from the part
    // the file still holds, and nothing may be read past it.
    if (HMODULE cut = LoadLibraryA(LibraryFileName)) {
        const std::size_t kept = size / 2;
        fs::resize_file(file, kept);
        const ExerciseReport afterCut = ExerciseLoadedModule(cut, {data, kept});
        for (const std::string& fault : afterCut.Faults) faults.push_back("after the file was cut short: " + fault);
    }

    // Sparse on tmpfs: the cap is checked without writing or reading 64 MiB.
    fs::resize_file(file, MaxModuleFileSize + 1);
    if (HMODULE oversized = LoadLibraryA(file.c_str())) {
        FreeLibrary(oversized);
        faults.push_back("a file larger than the size cap was loaded");
    }
    fs::remove(file);
    if (HMODULE gone = LoadLibraryA(LibraryFileName)) {
        FreeLibrary(gone);
        faults.push_back("a removed file was still loaded");
    }

    report.Faults.insert(report.Faults.end(), faults.begin(), faults.end());
    return report;
}
