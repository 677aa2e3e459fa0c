// The real box is a modal <dialog> of the page: the rest of the page is inert while it is open,
// and the caller waits in a nested loop of its own, in which the clocks go on ticking. A box
// opened from that loop (the clock's question over another box) is one more nested loop. The
// page leaves the box's keys to the program: Enter and Escape answer as the stand-in decides
// (BoxButtonOfKey, WebPlatform::Dispatch).
#include "vcl/web/WebPlatform.h"

#include "vcl/web/PageCalls.h"

TModalResult WebPlatform::ShowBox(const TMessageBox& box)
{
    const int id = nextBox_++;
    std::vector<int> results;
    String captions;
    for (const TMessageBoxButton& button : box.Buttons) {
        results.push_back(button.Result);
        captions += button.Caption + "\n";
    }
    const int icon = box.Icon == TMessageBoxIcon::Error ? 1 : box.Icon == TMessageBoxIcon::Question ? 2 : 0;
    tavelo_box_open(id, box.Caption.c_str(), box.Text.c_str(), icon, results.data(), captions.c_str(),
                    static_cast<int>(results.size()), box.DefaultButton);
    shownBoxes_[id] = &box;
    ++loops_;
    ++openBoxes_;
    while (!quitting_ && !answers_.count(id)) Dispatch(NextPageEvent());
    --openBoxes_;
    --loops_;
    shownBoxes_.erase(id);
    tavelo_box_close(id);
    // A box ended by the end of the loop has no answer of the player's: it counts as the close box.
    const auto answer = answers_.find(id);
    if (answer == answers_.end()) return box.CloseResult;
    const TModalResult result = answer->second;
    answers_.erase(answer);
    return result;
}
