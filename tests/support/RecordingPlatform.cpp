// Natives that only remember; a window is a control with a few more settings.
#include "tests/support/RecordingPlatform.h"


#include <stdexcept>

namespace {

// Each native object here writes onto a record that it shares with the platform, which keeps its
// own pointer in Natives or Timers, so a test can still read the record after the object is gone.
// Setters overwrite the last value and keep no history. Windows and controls are the same class,
// told apart by IsWindow, which is why the casts from NativeControl hold for whatever this
// platform created. The focus is one pointer cell shared by the platform and its natives.
class RecordingNative : public NativeWindow {
public:
    RecordingNative(std::shared_ptr<NativeRecord> record, std::shared_ptr<const NativeRecord*> focus)
        : record_(std::move(record)), focus_(std::move(focus))
    {
    }
    ~RecordingNative() override
    {
        record_->Alive = false;
        // Cleared only when this control holds the focus: destroying another one must not take it
        // away, and Focused() must not go on naming a dead control.
        if (*focus_ == record_.get()) *focus_ = nullptr;
    }

    const NativeRecord* Record() const { return record_.get(); }

    void SetParent(NativeControl* parent) override
    {
        // The cast needs a parent made by this same platform. A null parent is recorded as none.
        record_->Parent = parent ? static_cast<RecordingNative*>(parent)->Record() : nullptr;
    }
    void SetBounds(int left, int top, int width, int height) override
    {
        record_->Left = left, record_->Top = top, record_->Width = width, record_->Height = height;
    }
    void SetVisible(bool visible) override { record_->Visible = visible; }
    void SetEnabled(bool enabled) override { record_->Enabled = enabled; }
    void SetText(const String& text) override { record_->Text = text; }
    void SetAccessibleName(const String& name) override { record_->AccessibleName = name; }
    void SetCursor(TCursor cursor) override { record_->Cursor = cursor; }
    void SetFont(const TFont& font) override
    {
        record_->FontName = font.Name;
        record_->FontHeight = font.Height;
    }
    TextSize MeasureText(const String& text) const override
    {
        // Five characters measure 30 by 13. A line break adds width like any other character and
        // no height.
        return {static_cast<int>(text.size()) * RecordingPlatform::CharacterWidth, RecordingPlatform::LineHeight};
    }
    void SetFocus() override { *focus_ = record_.get(); }
    void SetBevelWidth(int width) override { record_->BevelWidth = width; }
    void SetProgress(int min, int max, int position) override
    {
        record_->Min = min, record_->Max = max, record_->Position = position;
    }
    void Present(const TGraphic* graphic, int left, int top, const TRect& repaint) override
    {
        // Only the address is kept, so a test can compare which graphic was shown but must keep it
        // alive to look inside.
        record_->Graphic = graphic;
        record_->GraphicLeft = left, record_->GraphicTop = top;
        record_->Repaint = repaint;
    }

    TSize ClientExtent() const override { return {record_->ClientWidth, record_->ClientHeight}; }
    void SetClientSize(int width, int height) override
    {
        record_->ClientWidth = width;
        record_->ClientHeight = height;
    }
    int Left() const override { return record_->Left; }
    int Top() const override { return record_->Top; }
    // Shares Left and Top with SetBounds and leaves the recorded size alone.
    void Move(int left, int top) override { record_->Left = left, record_->Top = top; }
    void CentreOnScreen(int, int) override {}
    void SetBorderIcons(TBorderIcons icons) override { record_->BorderIcons = icons; }
    void SetColor(TColor) override {}
    // Succeeds for any non-empty bytes without decoding them.
    bool SetIcon(const std::vector<unsigned char>& bytes, const char*) override { return !bytes.empty(); }
    void LimitClientSize(int, int, int, int) override {}
    void Close() override
    {
        // Hidden before the event goes out, so the handler already sees a closed window. Nothing
        // of this object is touched after the call.
        record_->Visible = false;
        record_->Events->NativeClosed();
    }

private:
    std::shared_ptr<NativeRecord> record_;
    // Held by shared pointer so that a native destroyed after the platform can still reach the
    // cell in its destructor.
    std::shared_ptr<const NativeRecord*> focus_;
};

class RecordingTimer : public NativeTimer {
public:
    explicit RecordingTimer(std::shared_ptr<TimerRecord> record) : record_(std::move(record)) {}
    ~RecordingTimer() override { record_->Alive = false; }
    // No time passes here: a test fires the timer by calling Tick on its record.
    void Start(int milliseconds) override { record_->Interval = milliseconds; }
    void Stop() override { record_->Interval = 0; }

private:
    std::shared_ptr<TimerRecord> record_;
};

}  // namespace

NativeRecord& RecordingPlatform::Made(NativeKind kind, int index) const
{
    // The index drops only on a match, because && stops early. With index 1 the first match lowers
    // it to 0 and the second is returned. Destroyed controls still count.
    for (const auto& record : Natives)
        if (!record->IsWindow && record->Kind == kind && index-- == 0) return *record;
    throw std::out_of_range("no such native control was made");
}

NativeRecord& RecordingPlatform::Window(int index) const
{
    for (const auto& record : Natives)
        if (record->IsWindow && index-- == 0) return *record;
    throw std::out_of_range("no such window was made");
}

const NativeRecord* RecordingPlatform::RecordOf(const NativeEvents* owner) const
{
    for (const auto& record : Natives)
        if (record->Events == owner) return record.get();
    return nullptr;
}

void RecordingPlatform::Start(std::function<void()>) { Calls.push_back("start"); }

void RecordingPlatform::RunLoop()
{
    // Logged before the test's steps run, so whatever they add to Calls comes after "loop".
    Calls.push_back("loop");
    if (WhileLooping) WhileLooping();
}

void RecordingPlatform::QuitLoop() { Calls.push_back("quit"); }

void RecordingPlatform::Stop() { Calls.push_back("stop"); }

std::unique_ptr<NativeWindow> RecordingPlatform::CreateWindow(NativeEvents& events)
{
    auto record = std::make_shared<NativeRecord>();
    record->IsWindow = true;
    // Kept as a bare address that Close() calls through, so the owner must outlive its use.
    record->Events = &events;
    Natives.push_back(record);
    return std::make_unique<RecordingNative>(record, focus_);
}

std::unique_ptr<NativeControl> RecordingPlatform::CreateControl(NativeKind kind, NativeEvents& events)
{
    auto record = std::make_shared<NativeRecord>();
    record->Kind = kind;
    record->Events = &events;
    Natives.push_back(record);
    return std::make_unique<RecordingNative>(record, focus_);
}

std::unique_ptr<NativeTimer> RecordingPlatform::CreateTimer(std::function<void()> tick)
{
    auto record = std::make_shared<TimerRecord>();
    record->Tick = std::move(tick);
    Timers.push_back(record);
    return std::make_unique<RecordingTimer>(record);
}

void RecordingPlatform::SetTabOrder(const std::vector<NativeControl*>& chain)
{
    std::vector<const NativeRecord*> order;
    for (NativeControl* native : chain) order.push_back(static_cast<RecordingNative*>(native)->Record());
    // Each call adds a whole new chain; the last element is the order now in force.
    TabOrders.push_back(order);
}

TModalResult RecordingPlatform::ShowBox(const TMessageBox& box)
{
    Calls.push_back("box: " + box.Text);
    // Answers at once as if the default button had been pressed. DefaultButton is an index and
    // must lie within Buttons; a box without buttons gives mrOk.
    return box.Buttons.empty() ? mrOk : box.Buttons[static_cast<std::size_t>(box.DefaultButton)].Result;
}
