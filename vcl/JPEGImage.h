// A picture decoded from JPEG data, such as the title picture of the window.
#pragma once

#include "vcl/Graphic.h"

#include <cstddef>
#include <vector>

class TJPEGImage : public TGraphic {
public:
    String ClassName() const override { return "TJPEGImage"; }

    // Replace the picture with decoded data; raise EJPEG and keep the old picture if the data
    // is damaged or truncated.
    void LoadFromData(const void* data, std::size_t size);
    void LoadFromData(const std::vector<unsigned char>& bytes) { LoadFromData(bytes.data(), bytes.size()); }
};
