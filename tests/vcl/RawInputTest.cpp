// What the neutral part works out from the raw facts a backend reports: clicks and double-clicks
// from presses and releases by the desktop's rules, the font every control shows, a change of
// scale passed down the window, and the part of an image to show anew.
#include "tests/support/RecordingPlatform.h"
#include "vcl/Bitmap.h"
#include "vcl/Forms.h"
#include "vcl/ImageControl.h"
#include "vcl/Label.h"
#include "vcl/Panels.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// What the handlers of an image saw, in order: "down", "down double", "dblclick", "click".
struct Seen {
    std::vector<String> Calls;
};

class RawInput : public ::testing::Test {
protected:
    void SetUp() override
    {
        image.SetBounds(0, 0, 100, 80);
        image.OnMouseDown = [this](TObject*, TMouseButton, TShiftState shift, int, int) {
            seen.Calls.push_back(shift.Contains(ssDouble) ? "down double" : "down");
        };
        image.OnDblClick = [this](TObject*) { seen.Calls.push_back("dblclick"); };
        image.OnClick = [this](TObject*) { seen.Calls.push_back("click"); };
    }

    NativeEvents& Native() { return *platform.Made(NativeKind::Image).Events; }

    RecordingPlatformInPlace place;
    RecordingPlatform& platform = place.Platform;
    TImage image{nullptr};
    Seen seen;
};

struct Step {
    bool Press;  // else a release
    TMouseButton Button;
    int X, Y;
    std::int64_t Milliseconds;
};

struct ClickCase {
    const char* Why;
    std::vector<Step> Steps;
    std::vector<String> Expected;
};

// The desktop's rules in these cases: 500 ms, 4 pixels either way.
const ClickCase ClickCases[] = {
    {"a left press and release inside is a click",
     {{true, mbLeft, 10, 10, 0}, {false, mbLeft, 12, 11, 80}}, {"down", "click"}},
    {"let go outside, dragged off first: no click",
     {{true, mbLeft, 10, 10, 0}, {false, mbLeft, 100, 10, 80}}, {"down"}},
    {"let go left of the image: no click", {{true, mbLeft, 10, 10, 0}, {false, mbLeft, -1, 10, 80}}, {"down"}},
    {"the right button makes no click", {{true, mbRight, 10, 10, 0}, {false, mbRight, 10, 10, 80}}, {"down"}},
    {"a release without a press on the image is no click", {{false, mbLeft, 10, 10, 0}}, {}},
    {"two left presses in time and close: a double-click, each release a click",
     {{true, mbLeft, 10, 10, 0}, {false, mbLeft, 10, 10, 50}, {true, mbLeft, 14, 6, 499}, {false, mbLeft, 14, 6, 520}},
     {"down", "click", "dblclick", "down double", "click"}},
    {"too slow: two presses",
     {{true, mbLeft, 10, 10, 0}, {false, mbLeft, 10, 10, 50}, {true, mbLeft, 10, 10, 500}}, {"down", "click", "down"}},
    {"too far: two presses",
     {{true, mbLeft, 10, 10, 0}, {false, mbLeft, 10, 10, 50}, {true, mbLeft, 15, 10, 100}}, {"down", "click", "down"}},
    {"another button second: two presses",
     {{true, mbLeft, 10, 10, 0}, {false, mbLeft, 10, 10, 50}, {true, mbRight, 10, 10, 100}}, {"down", "click", "down"}},
    {"a right double-click's second press is double, but no double-click of the image",
     {{true, mbRight, 10, 10, 0}, {false, mbRight, 10, 10, 50}, {true, mbRight, 10, 10, 100}}, {"down", "down double"}},
    {"a third quick press starts afresh",
     {{true, mbLeft, 10, 10, 0}, {true, mbLeft, 10, 10, 100}, {true, mbLeft, 10, 10, 200}},
     {"down", "dblclick", "down double", "down"}},
    {"a clock that went back is no double-click",
     {{true, mbLeft, 10, 10, 1000}, {true, mbLeft, 10, 10, 900}}, {"down", "down"}},
};

TEST_F(RawInput, ClicksAndDoubleClicksComeFromPressesAndReleases)
{
    for (const ClickCase& row : ClickCases) {
        SCOPED_TRACE(row.Why);
        TImage fresh(nullptr);
        fresh.SetBounds(0, 0, 100, 80);
        std::vector<String> calls;
        fresh.OnMouseDown = [&](TObject*, TMouseButton, TShiftState shift, int, int) {
            calls.push_back(shift.Contains(ssDouble) ? "down double" : "down");
        };
        fresh.OnDblClick = [&](TObject*) { calls.push_back("dblclick"); };
        fresh.OnClick = [&](TObject*) { calls.push_back("click"); };
        NativeEvents& native = *platform.Natives.back()->Events;
        for (const Step& step : row.Steps) {
            const NativeMouse mouse{step.Button, {}, step.X, step.Y, step.Milliseconds};
            if (step.Press) native.NativeMouseDown(mouse);
            else native.NativeMouseUp(mouse);
        }
        EXPECT_EQ(calls, row.Expected);
    }
}

TEST_F(RawInput, ThePressReachesItsHandlerAsReported)
{
    TMouseButton button = mbLeft;
    TShiftState shift;
    int x = 0, y = 0;
    image.OnMouseDown = [&](TObject* sender, TMouseButton b, TShiftState s, int atX, int atY) {
        EXPECT_EQ(sender, &image);
        button = b, shift = s, x = atX, y = atY;
    };
    TShiftState held;
    held << ssCtrl << ssMiddle;
    Native().NativeMouseDown({mbMiddle, held, -7, 310, 0});
    EXPECT_EQ(button, mbMiddle);
    EXPECT_TRUE(shift.Contains(ssCtrl) && shift.Contains(ssMiddle));
    EXPECT_FALSE(shift.Contains(ssDouble));
    EXPECT_EQ(x, -7);
    EXPECT_EQ(y, 310);
}

// The desktop's settings are read at the press, so a change of them counts at once.
TEST_F(RawInput, TheDesktopsDoubleClickSettingsDecide)
{
    platform.DoubleClickSettings = {200, 10};
    Native().NativeMouseDown({mbLeft, {}, 10, 10, 0});
    Native().NativeMouseDown({mbLeft, {}, 20, 0, 199});
    Native().NativeMouseDown({mbLeft, {}, 20, 0, 1000});
    Native().NativeMouseDown({mbLeft, {}, 20, 0, 1200});
    EXPECT_EQ(seen.Calls, (std::vector<String>{"down", "dblclick", "down double", "down", "down"}));
}

TEST(ShownFont, EveryNativeControlGetsTheFontItShows)
{
    RecordingPlatformInPlace place;
    RecordingPlatform& platform = place.Platform;
    TForm form(nullptr);
    auto* panel = new TPanel(&form);
    auto* label = new TLabel(&form);
    auto* own = new TLabel(&form);
    const NativeRecord& panelNative = platform.Made(NativeKind::Panel);
    const NativeRecord& labelNative = platform.Made(NativeKind::Label, 0);
    const NativeRecord& ownNative = platform.Made(NativeKind::Label, 1);
    EXPECT_EQ(labelNative.FontName, TFont::DefaultName);
    EXPECT_EQ(labelNative.FontHeight, TFont::DefaultHeight);

    own->Font->Height = -20;
    panel->Parent = &form;
    label->Parent = panel;
    own->Parent = panel;
    form.Font->Name = "NanumGothic";
    form.Font->Height = -12;
    // Followed through the panel; a control with a font of its own keeps it.
    EXPECT_EQ(panelNative.FontName, "NanumGothic");
    EXPECT_EQ(labelNative.FontName, "NanumGothic");
    EXPECT_EQ(labelNative.FontHeight, -12);
    EXPECT_EQ(ownNative.FontHeight, -20);
    EXPECT_EQ(ownNative.FontName, TFont::DefaultName);
    // The label measured its text again in the font it shows now.
    label->Caption = "abc";
    EXPECT_EQ(label->Height, RecordingPlatform::LineHeight);

    // A control placed later follows its new parent's font.
    auto* late = new TLabel(&form);
    late->Parent = panel;
    EXPECT_EQ(platform.Made(NativeKind::Label, 2).FontHeight, -12);
    panel->Font->Height = -9;
    EXPECT_EQ(labelNative.FontHeight, -9);
    EXPECT_EQ(platform.Made(NativeKind::Label, 2).FontHeight, -9);
    EXPECT_EQ(ownNative.FontHeight, -20);
}

// A window shown at another scale tells every control inside: a label measures its text again.
TEST(ScaleChange, ReachesEveryControlInsideTheWindow)
{
    RecordingPlatformInPlace place;
    TForm form(nullptr);
    auto* panel = new TPanel(&form);
    auto* label = new TLabel(&form);
    panel->Parent = &form;
    label->Parent = panel;
    label->Caption = "abc";
    ASSERT_EQ(label->Width, 3 * RecordingPlatform::CharacterWidth);
    label->Width = 5;  // as the text measured at the old scale
    static_cast<NativeEvents&>(form).NativeScaleChanged();
    EXPECT_EQ(label->Width, 3 * RecordingPlatform::CharacterWidth);
}

TEST(ImageRepaint, OnlyWhatChangedIsShownAnew)
{
    RecordingPlatformInPlace place;
    TImage image(nullptr);
    image.SetBounds(0, 0, 60, 50);
    const NativeRecord& native = place.Platform.Made(NativeKind::Image);
    image.Canvas->FillRect(Rect(0, 0, 60, 50));  // a new picture: the whole control
    EXPECT_EQ(native.Repaint, Rect(0, 0, 60, 50));
    image.Canvas->FillRect(Rect(10, 20, 15, 30));  // a few pixels of the same one
    EXPECT_EQ(native.Repaint, Rect(10, 20, 15, 30));

    // Centred, a smaller picture's change is shown where it stands in the control.
    auto small = std::make_unique<TBitmap>();
    small->SetSize(20, 10);
    image.Center = true;
    TBitmap* bitmap = small.get();
    image.Picture->Adopt(std::move(small));
    EXPECT_EQ(native.Repaint, Rect(0, 0, 60, 50));
    bitmap->Canvas->FillRect(Rect(1, 2, 3, 4));
    EXPECT_EQ(native.Repaint, Rect(21, 22, 23, 24));
}

// A picture stretched from a larger source is shown whole, and so is the change after it: on a
// screen with more pixels its source's detail covers all of it.
TEST(ImageRepaint, AStretchedPictureIsShownWhole)
{
    RecordingPlatformInPlace place;
    TImage image(nullptr);
    image.SetBounds(0, 0, 40, 40);
    const NativeRecord& native = place.Platform.Made(NativeKind::Image);
    TBitmap source;
    source.SetSize(120, 120);
    image.Canvas->FillRect(Rect(0, 0, 40, 40));
    image.Canvas->StretchDraw(Rect(0, 0, 40, 40), &source);
    TRect dest;
    ASSERT_NE(image.Picture->Graphic->StretchSource(dest), nullptr);
    EXPECT_EQ(native.Repaint, Rect(0, 0, 40, 40));
    image.Canvas->FillRect(Rect(1, 1, 2, 2));
    EXPECT_EQ(native.Repaint, Rect(0, 0, 40, 40));
    image.Canvas->FillRect(Rect(3, 3, 4, 4));
    EXPECT_EQ(native.Repaint, Rect(3, 3, 4, 4));
}

}  // namespace
