// A control's font: a family name and a height in pixels (negative: the character height).
#pragma once

#include "vcl/Component.h"

#include <functional>

class TFont : public TPersistent {
    String GetName() const { return name_; }
    void SetName(String name);
    int GetHeight() const { return height_; }
    void SetHeight(int height);

public:
    TFont();
    String ClassName() const override { return "TFont"; }

    Property<&TFont::GetName, &TFont::SetName> Name{this};
    Property<&TFont::GetHeight, &TFont::SetHeight> Height{this};
    void Assign(TPersistent* source) override;

    std::function<void()> OnChange;

    // The look's own font; controls without a font of their own use it.
    static constexpr const char* DefaultName = "MS Sans Serif";
    static constexpr int DefaultHeight = -11;

private:
    void Changed();

    String name_ = DefaultName;
    int height_ = DefaultHeight;
};
