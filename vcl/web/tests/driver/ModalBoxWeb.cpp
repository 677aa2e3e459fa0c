// The real boxes of the browser backend: modal <dialog>s of the page, read from the page and
// answered with the browser's own input (a click on the button, Enter to the focused one),
// found by a clock of the backend that ticks inside the box's nested loop.
#include "tests/support/ModalBox.h"

#include "vcl/web/tests/driver/PageHands.h"

#include "vcl/Platform.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

int BoxOf(void* native) { return static_cast<int>(reinterpret_cast<std::intptr_t>(native)); }

// Clicks the box's button that reads the platform's word for `answer`; false when it has none.
bool ClickAnswer(int box, TModalResult answer)
{
    const std::string word = TakePageText(tavelo_hands_answer_word(answer));
    double point[2] = {0, 0};
    if (word.empty() || !tavelo_hands_box_button(box, word.c_str(), point)) return false;
    ClickInViewport(point[0], point[1]);
    DeliverInput();
    return true;
}

}  // namespace

String ShownBox::Text() const { return TakePageText(tavelo_hands_box_text(BoxOf(native_))); }

bool ShownBox::Visible() const { return tavelo_hands_box_open(BoxOf(native_)) != 0; }

// The box puts the focus on its default button, which takes Enter as a button does.
void ShownBox::PressEnter() const
{
    TypeKeyInPage("Enter");
    DeliverInput();
}

void ShownBox::PressEscape() const
{
    TypeKeyInPage("Escape");
    DeliverInput();
}

void ShownBox::Answer(TModalResult answer) const
{
    if (!ClickAnswer(BoxOf(native_), answer)) ADD_FAILURE() << "the box has no button for the answer " << answer;
}

void ShownBox::Dismiss() const
{
    for (const TModalResult answer : {mrCancel, mrNo, mrOk, mrYes})
        if (ClickAnswer(BoxOf(native_), answer)) return;
}

std::optional<ShownBox> TopBox()
{
    const int box = tavelo_hands_top_box();
    if (!box) return std::nullopt;
    return ShownBox(reinterpret_cast<void*>(static_cast<std::intptr_t>(box)));
}

namespace {

// A clock's tick runs from whichever loop is running, the box's nested one too. A clock is
// never freed from its own tick: the finished ones wait here until the next wait begins.
struct Waiting {
    std::unique_ptr<NativeTimer> Clock;
    std::function<void(const ShownBox&)> Act;
    int TriesLeft = 0;
    bool Done = false;
};
std::vector<std::unique_ptr<Waiting>> waiting;

}  // namespace

void WhenBoxOpens(std::function<void(const ShownBox&)> act, int triesLeft)
{
    std::erase_if(waiting, [](const std::unique_ptr<Waiting>& wait) { return wait->Done; });
    auto wait = std::make_unique<Waiting>();
    Waiting* self = wait.get();
    self->Act = std::move(act);
    self->TriesLeft = triesLeft;
    self->Clock = CurrentPlatform().CreateTimer([self] {
        if (self->Done) return;
        const std::optional<ShownBox> box = TopBox();
        if (!box && self->TriesLeft-- > 0) return;
        self->Done = true;
        self->Clock->Stop();
        if (box) self->Act(*box);
        else ADD_FAILURE() << "no modal box opened";
    });
    self->Clock->Start(1);
    waiting.push_back(std::move(wait));
}
