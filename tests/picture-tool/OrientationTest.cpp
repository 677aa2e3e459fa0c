// Phone photos: the EXIF orientation tag is applied before the centre crop, so each of the
// eight ways a camera may store the same scene packs to the same upright picture.
#include "picture-tool/BmpReader.h"
#include "picture-tool/ImageFile.h"
#include "picture-tool/PictureError.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

namespace {

using Pixel = std::array<int, 3>;
struct Spot {
    int X;
    int Y;
};
constexpr Pixel Red{220, 30, 30}, Green{30, 190, 50}, Blue{40, 50, 220}, Yellow{230, 220, 40}, Margin{200, 0, 200};

// The scene as it should look: wide, magenta margins left and right that the crop must cut
// away, and a square of four coloured quarters, so every turn and mirror shows.
RgbImage Scene()
{
    RgbImage image(480, 320);
    for (int y = 0; y < 320; ++y)
        for (int x = 0; x < 480; ++x) {
            const Pixel& c = x < 80 || x >= 400 ? Margin : y < 160 ? (x < 240 ? Red : Green) : (x < 240 ? Blue : Yellow);
            for (int k = 0; k < 3; ++k) image.At(x, y)[k] = static_cast<std::uint8_t>(c[k]);
        }
    return image;
}

// The plain geometric steps, written out here rather than taken from the code under test.
RgbImage Remap(const RgbImage& in, int width, int height, Spot (*from)(const RgbImage&, int, int))
{
    RgbImage out(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Spot p = from(in, x, y);
            std::copy_n(in.At(p.X, p.Y), 3, out.At(x, y));
        }
    return out;
}
RgbImage MirrorLeftRight(const RgbImage& i)
{
    return Remap(i, i.Width, i.Height, [](const RgbImage& s, int x, int y) { return Spot{s.Width - 1 - x, y}; });
}
RgbImage MirrorTopBottom(const RgbImage& i)
{
    return Remap(i, i.Width, i.Height, [](const RgbImage& s, int x, int y) { return Spot{x, s.Height - 1 - y}; });
}
RgbImage Transpose(const RgbImage& i)
{
    return Remap(i, i.Height, i.Width, [](const RgbImage&, int x, int y) { return Spot{y, x}; });
}
// A quarter turn clockwise: the left column becomes the top row.
RgbImage TurnClockwise(const RgbImage& i)
{
    return Remap(i, i.Height, i.Width, [](const RgbImage& s, int x, int y) { return Spot{y, s.Height - 1 - x}; });
}

// How a camera stores the scene when it writes orientation `tag`: the tag says how to turn
// the stored picture to show it, so the stored one is the scene turned back.
RgbImage StoredForTag(int tag)
{
    const RgbImage scene = Scene();
    switch (tag) {
    case 1: return scene;
    case 2: return MirrorLeftRight(scene);                                 // shown mirrored
    case 3: return TurnClockwise(TurnClockwise(scene));                    // shown turned 180
    case 4: return MirrorTopBottom(scene);                                 // shown flipped
    case 5: return Transpose(scene);                                       // shown transposed
    case 6: return TurnClockwise(TurnClockwise(TurnClockwise(scene)));     // shown turned clockwise
    case 7: return TurnClockwise(TurnClockwise(Transpose(scene)));         // shown transversed
    case 8: return TurnClockwise(scene);                                   // shown turned anticlockwise
    }
    throw std::runtime_error("no such tag");
}

struct OrientationCase {
    int Tag;
    bool BigEndian;
};

void PrintTo(const OrientationCase& c, std::ostream* out) { *out << c.Tag << (c.BigEndian ? " Motorola" : " Intel"); }

class TaggedPhoto : public testing::TestWithParam<OrientationCase> {};

void ExpectColour(const RgbImage& image, int x, int y, const Pixel& colour, const std::string& where)
{
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(image.At(x, y)[k], colour[k], 14) << where << " at " << x << "," << y;
}

void ExpectUprightScene(const RgbImage& picture)
{
    ASSERT_EQ(picture.Width, 300);
    ASSERT_EQ(picture.Height, 300);
    for (int at : {10, 75, 140}) {
        ExpectColour(picture, at, at, Red, "top left");
        ExpectColour(picture, 299 - at, at, Green, "top right");
        ExpectColour(picture, at, 299 - at, Blue, "bottom left");
        ExpectColour(picture, 299 - at, 299 - at, Yellow, "bottom right");
    }
    // No margin colour near the square's edges: the crop was taken from the upright scene.
    // (The outermost pixel may hold a trace of the margin's colour: libjpeg smooths colour
    // across one pixel.)
    for (int y = 5; y < 300; y += 10) {
        if (y > 130 && y < 170) continue;
        ExpectColour(picture, 3, y, y < 150 ? Red : Blue, "left edge");
        ExpectColour(picture, 296, y, y < 150 ? Green : Yellow, "right edge");
    }
}

TEST_P(TaggedPhoto, PacksAsTheUprightScene)
{
    TempFolder folder;
    const auto& c = GetParam();
    const auto path = folder / "photo.jpg";
    WriteBytes(path, EncodeTestJpeg(StoredForTag(c.Tag), 95, false, ExifOrientationBlock(c.Tag, c.BigEndian)));
    ExpectUprightScene(ImportPicture(path, 300));
}

std::vector<OrientationCase> AllTags()
{
    std::vector<OrientationCase> cases;
    for (bool bigEndian : {true, false})
        for (int tag = 1; tag <= 8; ++tag) cases.push_back({tag, bigEndian});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Orientation, TaggedPhoto, testing::ValuesIn(AllTags()), [](const auto& info) {
    return "Tag" + std::to_string(info.param.Tag) + (info.param.BigEndian ? "Motorola" : "Intel");
});

// Blocks a viewer would show as stored: no EXIF, another APP1 block, an unknown value,
// a damaged EXIF block.
struct UntaggedCase {
    std::string Name;
    std::vector<std::uint8_t> App1;
};

void PrintTo(const UntaggedCase& c, std::ostream* out) { *out << c.Name; }

class UntaggedPhoto : public testing::TestWithParam<UntaggedCase> {};

TEST_P(UntaggedPhoto, PacksAsStored)
{
    TempFolder folder;
    const auto path = folder / "photo.jpg";
    WriteBytes(path, EncodeTestJpeg(Scene(), 95, false, GetParam().App1));
    ExpectUprightScene(ImportPicture(path, 300));
}

std::vector<UntaggedCase> Untagged()
{
    std::vector<std::uint8_t> damaged = ExifOrientationBlock(6, true);
    damaged.resize(damaged.size() / 2);
    std::vector<std::uint8_t> garbage = {'E', 'x', 'i', 'f', 0, 0};
    for (int i = 0; i < 200; ++i) garbage.push_back(static_cast<std::uint8_t>(i * 91 + 7));
    return {
        {"NoExif", {}},
        {"OtherApp1Block", {'h', 't', 't', 'p', ':', '/', '/', 'n', 's', 0}},
        {"ValueZero", ExifOrientationBlock(0, false)},
        {"ValueNine", ExifOrientationBlock(9, true)},
        {"CutExifBlock", damaged},
        {"GarbageAfterTheSignature", garbage},
    };
}

INSTANTIATE_TEST_SUITE_P(Orientation, UntaggedPhoto, testing::ValuesIn(Untagged()),
                         [](const auto& info) { return info.param.Name; });

TEST(Orientation, ATurnedPhotoPacksUprightThroughTheWholeTool)
{
    TempFolder folder;
    std::vector<std::string> arguments = {"--export-bmp", (folder / "out").string()};
    for (int i = 0; i < 8; ++i) {
        const int tag = i + 1;
        const auto path = folder / ("photo" + std::to_string(tag) + ".jpg");
        WriteBytes(path, EncodeTestJpeg(StoredForTag(tag), 95, false, ExifOrientationBlock(tag, i % 2 == 0)));
        arguments.push_back(path.string());
    }
    const CommandResult r = RunProgram(TAVELO_PICTURES_TOOL, arguments);
    ASSERT_EQ(r.ExitCode, 0) << r.Errors;
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE("tag " + std::to_string(i + 1));
        ExpectUprightScene(DecodeBmp(ReadBytes(folder / ("out/redo0" + std::to_string(i) + ".bmp"))));
    }
}

}
