// The title picture decodes, and damaged JPEG data is an error of the layer, never a crash or exit.
#include "vcl/EmbeddedFile.h"
#include "vcl/Exception.h"
#include "vcl/JPEGImage.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// Returns a fresh copy, so a test can cut or damage its bytes without touching another's.
Bytes TitlePicture() { return ReadEmbeddedFile("title.jpg"); }

TEST(Jpeg, TheTitlePictureDecodesTo268By148)
{
    const Bytes bytes = TitlePicture();
    TJPEGImage decoded;
    decoded.LoadFromData(bytes);
    EXPECT_EQ(decoded.Width, 268);
    EXPECT_EQ(decoded.Height, 148);

    // Qt's own reader as an independent check of the pixels.
    QImage reference;
    ASSERT_TRUE(reference.loadFromData(bytes.data(), static_cast<int>(bytes.size()), "JPG"));
    ASSERT_EQ(reference.size(), QSize(268, 148));
    // The largest difference in any colour channel of any pixel. Two decoders may round
    // differently, so up to 2 steps out of 255 are accepted; a shifted picture or swapped channels
    // would go far beyond that.
    int worst = 0;
    for (int y = 0; y < 148; ++y)
        for (int x = 0; x < 268; ++x) {
            const QRgb a = decoded.Pixels().Pixel(x, y);
            const QRgb b = reference.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b))});
        }
    EXPECT_LE(worst, 2);
}

TEST(Jpeg, ATruncatedStreamIsAnError)
{
    // The cuts run from a single byte to the whole picture less its last two. JPEG decoders often
    // fill in a missing end and merely warn, but here even the shortest loss has to be an error.
    const Bytes whole = TitlePicture();
    for (const std::size_t length : {std::size_t{1}, std::size_t{2}, std::size_t{20}, std::size_t{300},
                                     whole.size() / 2, whole.size() - 100, whole.size() - 2}) {
        const Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_THROW(TJPEGImage().LoadFromData(cut.data(), cut.size()), EJPEG) << "cut at " << length;
    }
    // The pointer is valid and the data good, so the length alone must cause the error.
    EXPECT_THROW(TJPEGImage().LoadFromData(whole.data(), 0), EJPEG);
}

TEST(Jpeg, DamagedDataIsAnError)
{
    const Bytes whole = TitlePicture();
    std::vector<std::pair<const char*, Bytes>> damaged;

    Bytes noise(4000);
    // The same bytes on each run: 7, 138, 13 and so on, wrapping at 256. A JPEG stream starts with
    // 0xFF 0xD8, which these do not.
    for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<unsigned char>(i * 131 + 7);
    damaged.emplace_back("noise", noise);

    // A well-formed start of another picture format must be refused as well, although it is not
    // random data.
    const unsigned char png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    damaged.emplace_back("a PNG header", Bytes(std::begin(png), std::end(png)));

    // The frame header with a width of 0.
    Bytes zeroWidth = whole;
    // 0xFF 0xC0 marks a baseline frame header. After the marker come two bytes of length, one of
    // precision, two of height and then the width, at offsets 7 and 8. Without a match the picture
    // would stay whole and load, and the expectation below would fail.
    for (std::size_t i = 0; i + 9 < zeroWidth.size(); ++i)
        if (zeroWidth[i] == 0xFF && zeroWidth[i + 1] == 0xC0) {
            zeroWidth[i + 7] = zeroWidth[i + 8] = 0;
            break;
        }
    damaged.emplace_back("a zero width", zeroWidth);

    // Scrambled entropy-coded data in the middle of the picture.
    Bytes scrambled = whole;
    // XOR with a value other than zero changes each of the 400 bytes. The headers and the total
    // length stay as they were, so the error has to come from decoding the picture data itself.
    for (std::size_t i = whole.size() / 2; i < whole.size() / 2 + 400; ++i) scrambled[i] ^= 0x5A;
    damaged.emplace_back("scrambled picture data", scrambled);

    for (const auto& [what, bytes] : damaged) EXPECT_THROW(TJPEGImage().LoadFromData(bytes.data(), bytes.size()), EJPEG) << what;
}

TEST(Jpeg, AFailedLoadKeepsThePreviousPicture)
{
    const Bytes whole = TitlePicture();
    TJPEGImage image;
    image.LoadFromData(whole);
    // The first 1000 bytes hold too little for the whole picture. The load goes to the object that
    // already has one, and its size must outlast the exception.
    const Bytes cut(whole.begin(), whole.begin() + 1000);
    EXPECT_THROW(image.LoadFromData(cut), EJPEG);
    EXPECT_EQ(image.Width, 268);
    EXPECT_EQ(image.Height, 148);
}

}  // namespace
