// Pictures copy what is assigned to them, so the source may go away afterwards.
#include "vcl/Picture.h"

#include "vcl/JPEGImage.h"

TPicture::TPicture() = default;
TPicture::~TPicture() = default;

void TPicture::Assign(TPersistent* source)
{
    if (source == this) return;
    std::unique_ptr<TGraphic> copy;
    if (auto* picture = dynamic_cast<TPicture*>(source)) {
        if (picture->graphic_) source = picture->graphic_.get();
        else source = nullptr;
    }
    if (!source) {
        copy = nullptr;
    } else if (dynamic_cast<TBitmap*>(source)) {
        copy = std::make_unique<TBitmap>();
    } else if (dynamic_cast<TJPEGImage*>(source)) {
        copy = std::make_unique<TJPEGImage>();
    } else {
        TPersistent::Assign(source);
    }
    if (copy) copy->Assign(source);
    Adopt(std::move(copy));
}

void TPicture::Adopt(std::unique_ptr<TGraphic> graphic)
{
    graphic_ = std::move(graphic);
    if (graphic_) graphic_->OnChange = [this] { Changed(); };
    Changed();
}

int TPicture::Width() const { return graphic_ ? static_cast<int>(graphic_->Width) : 0; }
int TPicture::Height() const { return graphic_ ? static_cast<int>(graphic_->Height) : 0; }

void TPicture::Changed()
{
    if (OnChange) OnChange();
}
