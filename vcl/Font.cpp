// Font settings; the controls turn them into screen fonts.
#include "vcl/Font.h"

// Both setters and a successful Assign store their values and then run OnChange, even when nothing
// differs; a source that is no TFont goes to the base.
TFont::TFont() = default;

void TFont::SetName(String name)
{
    name_ = std::move(name);
    Changed();
}

void TFont::SetHeight(int height)
{
    height_ = height;
    Changed();
}

void TFont::Assign(TPersistent* source)
{
    auto* other = dynamic_cast<TFont*>(source);
    if (!other) return TPersistent::Assign(source);
    name_ = other->name_;
    height_ = other->height_;
    Changed();
}

void TFont::Changed()
{
    if (OnChange) OnChange();
}
