// A picture owns the one graphic it shows and passes on its changes.
#include "vcl/Picture.h"

TPicture::TPicture() = default;
TPicture::~TPicture() = default;

void TPicture::Assign(TPersistent* source)
{
    if (source == this) return;
    if (source) return TPersistent::Assign(source);
    Adopt(nullptr);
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
