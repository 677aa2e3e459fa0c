// What an image control shows: one graphic or nothing.
#pragma once

#include "vcl/Bitmap.h"
#include "vcl/Graphic.h"

#include <functional>
#include <memory>

class TPicture : public TPersistent {
    TGraphic* GetGraphic() const { return graphic_.get(); }
    void SetGraphic(TGraphic* graphic) { Assign(graphic); }

public:
    TPicture();
    ~TPicture() override;
    String ClassName() const override { return "TPicture"; }

    // The graphic shown, or nullptr when the picture is empty. Setting it takes a copy.
    Property<&TPicture::GetGraphic, &TPicture::SetGraphic> Graphic{this};
    // Copies a bitmap, JPEG image or picture; nullptr empties the picture.
    void Assign(TPersistent* source) override;
    // Takes a graphic made elsewhere, without copying it.
    void Adopt(std::unique_ptr<TGraphic> graphic);

    int Width() const;
    int Height() const;

    // Called after every change of the graphic or of its pixels.
    std::function<void()> OnChange;

private:
    void Changed();

    std::unique_ptr<TGraphic> graphic_;
};
