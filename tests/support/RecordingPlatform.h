// A platform without a toolkit for tests of the neutral stand-in: every native control records
// what it was told, the loop runs a test's own steps, and nothing needs a display.
#pragma once

#include "vcl/Font.h"
#include "vcl/Platform.h"

#include <functional>
#include <memory>
#include <vector>

// What one native control was told last.
struct NativeRecord {
    bool IsWindow = false;
    NativeKind Kind = NativeKind::Panel;  // for controls
    NativeEvents* Events = nullptr;
    const NativeRecord* Parent = nullptr;
    int Left = 0, Top = 0, Width = 0, Height = 0;
    bool Visible = false;
    bool Enabled = true;
    String Text;
    String AccessibleName;
    TCursor Cursor = crDefault;
    String FontName;
    int FontHeight = 0;
    int BevelWidth = 0;
    int Min = 0, Max = 0, Position = 0;
    const TGraphic* Graphic = nullptr;
    int GraphicLeft = 0, GraphicTop = 0;
    TRect Repaint{};  // the part to show anew the image was last given
    int ClientWidth = 0, ClientHeight = 0;
    TBorderIcons BorderIcons;
    bool Alive = true;
};

struct TimerRecord {
    std::function<void()> Tick;
    int Interval = 0;  // 0 while stopped
    bool Alive = true;
};

class RecordingPlatform : public Platform {
public:
    // Every call of the platform's own (start, loop, quit, stop), in order.
    std::vector<String> Calls;
    std::vector<std::shared_ptr<NativeRecord>> Natives;
    std::vector<std::shared_ptr<TimerRecord>> Timers;
    std::vector<std::vector<const NativeRecord*>> TabOrders;
    // What happens while the loop runs; the loop returns when these are done.
    std::function<void()> WhileLooping;
    // Pixels per character and the line height of every text measured.
    static constexpr int CharacterWidth = 6, LineHeight = 13;
    // The desktop's double-click settings, as a test sets them.
    DoubleClickRules DoubleClickSettings{500, 4};

    // The record of the control of this kind made `index`-th, counting from 0.
    NativeRecord& Made(NativeKind kind, int index = 0) const;
    NativeRecord& Window(int index = 0) const;
    // The record of the native control that reports to `owner` (its neutral control); nullptr
    // for none.
    const NativeRecord* RecordOf(const NativeEvents* owner) const;
    // The control last given the keyboard focus (SetFocus), while it lives; nullptr before.
    const NativeRecord* Focused() const { return *focus_; }

    void Start(std::function<void()> quit) override;
    void RunLoop() override;
    void QuitLoop() override;
    void Stop() override;
    std::unique_ptr<NativeWindow> CreateWindow(NativeEvents& events) override;
    std::unique_ptr<NativeControl> CreateControl(NativeKind kind, NativeEvents& events) override;
    std::unique_ptr<NativeTimer> CreateTimer(std::function<void()> tick) override;
    void SetTabOrder(const std::vector<NativeControl*>& chain) override;
    TModalResult ShowBox(const TMessageBox& box) override;
    DoubleClickRules DoubleClick() const override { return DoubleClickSettings; }

private:
    std::shared_ptr<const NativeRecord*> focus_ = std::make_shared<const NativeRecord*>(nullptr);
};

// Puts a recording platform in place for one test and the previous one back after it.
class RecordingPlatformInPlace {
public:
    RecordingPlatformInPlace() : previous_(SetPlatform(&Platform)) {}
    ~RecordingPlatformInPlace() { SetPlatform(previous_); }
    RecordingPlatformInPlace(const RecordingPlatformInPlace&) = delete;
    RecordingPlatformInPlace& operator=(const RecordingPlatformInPlace&) = delete;

    RecordingPlatform Platform;

private:
    ::Platform* previous_;
};
