// Drives module loading, resource lookup and bitmap decoding over one input, checking what comes back.
#include "fuzz/ModuleExercise.h"

#include "winapi/Dib.h"
#include "winapi/LibraryCalls.h"
#include "winapi/ModuleData.h"

#include <algorithm>
#include <set>
#include <utility>

namespace {

// Enough to reach every picture of a real library, few enough that a hostile directory of
// 65 535 names pointing at one large bitmap cannot turn one input into minutes of decoding.
constexpr std::size_t ListedNames = 64;
// Refusals count towards this as well as decoded images, so sixteen broken bitmaps use it up too.
constexpr int MaxDecodes = 16;
constexpr std::size_t LongestName = 256;

// Holds what one pass remembers between names. The report is the caller's own object, kept by
// reference, so counts and faults land there directly and it must outlive this one.
class Exercise {
public:
    Exercise(HMODULE module, std::span<const std::uint8_t> file, ExerciseReport& report)
        : module_(module), file_(file), report_(report)
    {
    }

    // A name that is not found is no fault. The byte checks run for each name that is found, even
    // when another name already led to the same bytes; only counting and decoding happen once.
    void Visit(LPCSTR name)
    {
        HRSRC resource = FindResourceA(module_, name, RT_BITMAP);
        if (resource == nullptr) return;
        if (FindResourceA(module_, name, RT_BITMAP) != resource) Fault("a second lookup gave another handle");
        const DWORD size = SizeofResource(module_, resource);
        const void* bytes = LockResource(LoadResource(module_, resource));
        if (bytes == nullptr) return Fault("a found resource has no bytes");
        const auto* first = static_cast<const std::uint8_t*>(bytes);
        if (size != resource->Size) return Fault("a resource's size changed between two calls");
        // An empty resource reads nothing, so its place may lie anywhere the directory says.
        if (size != 0) {
            // The offset is tested first so the subtraction cannot wrap. With a 100-byte file,
            // offset 90 and size 20, 20 is more than the 10 bytes left, which is a fault.
            if (resource->Offset > file_.size() || size > file_.size() - resource->Offset)
                return Fault("a resource's bytes lie outside the file");
            if (!std::equal(first, first + size, file_.begin() + static_cast<std::ptrdiff_t>(resource->Offset)))
                return Fault("a resource's bytes are not the file's");
        }
        // Keyed by address and size, so two names for one address with different sizes count as
        // two resources.
        if (!seen_.insert({first, size}).second) return;
        ++report_.Found;
        if (report_.Decoded + report_.Refused >= MaxDecodes) {
            ++report_.Skipped;
            return;
        }
        try {
            const DibImage image = DecodeDib(bytes, size);
            ++report_.Decoded;
            // The signs are tested before the casts, which would turn a negative side into a huge
            // count.
            if (image.Width <= 0 || image.Height <= 0 ||
                image.Pixels.size() != static_cast<std::size_t>(image.Width) * static_cast<std::size_t>(image.Height))
                Fault("a decoded image's size does not add up");
            for (std::uint32_t pixel : image.Pixels)
                if ((pixel >> 24) != 0xFF) return Fault("a decoded pixel is not opaque");
        } catch (const DibError& error) {
            // Refusing bad bytes with a DibError is an accepted result; an exception of another
            // type passes out of Visit.
            ++report_.Refused;
            if (std::string(error.what()).empty()) Fault("a refusal without a message");
        }
    }

private:
    void Fault(std::string what) { report_.Faults.push_back(std::move(what)); }

    HMODULE module_;
    std::span<const std::uint8_t> file_;
    ExerciseReport& report_;
    std::set<std::pair<const void*, DWORD>> seen_;
};

} // namespace

ExerciseReport ExerciseModule(const std::uint8_t* data, std::size_t size)
{
    return ExerciseLoadedModule(LoadModuleFromBytes(std::vector<std::uint8_t>(data, data + size)), {data, size});
}

ExerciseReport ExerciseLoadedModule(HMODULE module, std::span<const std::uint8_t> file)
{
    ExerciseReport report;
    // Input that does not load gives an empty report without faults.
    if (module == nullptr) return report;
    report.Loaded = true;
    {
        // Scoped to end before the module is freed, since seen_ holds addresses of its bytes.
        Exercise exercise(module, file, report);
        const std::string names[] = {"redo00", "redo01", "redo02", "redo03", "redo04", "redo05", "redo06", "redo07"};
        for (const std::string& name : names) exercise.Visit(name.c_str());
        exercise.Visit(MAKEINTRESOURCEA(1));
        // Win32 reads a name of this form as the number 2.
        exercise.Visit("#2");
        for (const PeImage::Entry& entry : module->Image.List(ResourceKey::Id(2), ListedNames)) {
            const auto name = module->Image.NameText(entry.NameField);
            if (name && name->size() <= LongestName) exercise.Visit(name->c_str());
        }
    }
    if (FreeLibrary(module) != 1) report.Faults.push_back("FreeLibrary refused a live module");
    // The second call is deliberate: a handle already released must be turned down.
    if (FreeLibrary(module) != 0) report.Faults.push_back("FreeLibrary released a module twice");
    return report;
}
