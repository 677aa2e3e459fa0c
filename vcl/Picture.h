// What an image control shows: one graphic or nothing.
#pragma once

#include "vcl/Graphic.h"

#include <functional>
#include <memory>

class TPicture : public TPersistent {
    TGraphic* GetGraphic() const { return graphic_.get(); }

public:
    TPicture();
    ~TPicture() override;
    String ClassName() const override { return "TPicture"; }

    // The graphic shown, or nullptr when the picture is empty.
    ReadOnlyProperty<&TPicture::GetGraphic> Graphic{this};
    // nullptr empties the picture; anything else raises EConvertError.
    void Assign(TPersistent* source) override;
    // Takes a graphic made elsewhere, without copying it; nullptr empties the picture.
    void Adopt(std::unique_ptr<TGraphic> graphic);

    int Width() const;
    int Height() const;

    // Called after every change of the graphic or of its pixels.
    std::function<void()> OnChange;

private:
    void Changed();

    std::unique_ptr<TGraphic> graphic_;
};
