// Shared pixel storage of bitmaps and JPEG images.
#include "vcl/Graphic.h"

#include <QImage>

TGraphic::TGraphic() : image_(std::make_unique<QImage>()) {}
TGraphic::~TGraphic() = default;

bool TGraphic::Empty() const { return image_->isNull(); }
int TGraphic::GetWidth() const { return image_->width(); }
int TGraphic::GetHeight() const { return image_->height(); }
// Only a bitmap can be resized; other graphics keep the size their data gives them.
void TGraphic::SetWidth(int) {}
void TGraphic::SetHeight(int) {}

void TGraphic::Changed()
{
    if (OnChange) OnChange();
}
