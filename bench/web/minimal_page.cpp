// The baseline of the page benchmark: the least a page of this toolchain does to show a picture,
// one 300 x 300 canvas filled from the program's memory, and nothing else.
#include <emscripten.h>

#include <cstdint>
#include <vector>

EM_JS(void, draw_canvas, (const std::uint32_t* pixels, int width, int height), {
    var canvas = document.getElementById("canvas");
    var image = canvas.getContext("2d").createImageData(width, height);
    new Uint32Array(image.data.buffer).set(HEAPU32.subarray(pixels >> 2, (pixels >> 2) + width * height));
    canvas.getContext("2d").putImageData(image, 0, 0);
});

int main()
{
    constexpr int side = 300;
    std::vector<std::uint32_t> pixels(side * side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) pixels[y * side + x] = 0xFF000000u | static_cast<std::uint32_t>(x * 255 / side) << 8 | static_cast<std::uint32_t>(y * 255 / side);
    draw_canvas(pixels.data(), side, side);
}
