// The common base of pictures that can be shown: a bitmap or a decoded JPEG.
#pragma once

#include "vcl/Component.h"

#include <functional>
#include <memory>

class QImage;

class TGraphic : public TPersistent {
protected:
    virtual int GetWidth() const;
    virtual void SetWidth(int width);
    virtual int GetHeight() const;
    virtual void SetHeight(int height);

public:
    TGraphic();
    ~TGraphic() override;
    String ClassName() const override { return "TGraphic"; }

    Property<&TGraphic::GetWidth, &TGraphic::SetWidth> Width{this};
    Property<&TGraphic::GetHeight, &TGraphic::SetHeight> Height{this};
    bool Empty() const;

    // The pixels, always 32-bit RGB.
    const QImage& Image() const { return *image_; }
    // Called after every change of the pixels or the size.
    std::function<void()> OnChange;

protected:
    void Changed();

    std::unique_ptr<QImage> image_;
};
