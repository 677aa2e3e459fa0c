// Records every message box instead of showing it, and answers with a chosen result.
#pragma once

#include "vcl/Dialogs.h"

#include <vector>

class BoxRecorder {
public:
    explicit BoxRecorder(TModalResult answer = mrOk)
        : previous_(SetMessageBoxHandler([this](const TMessageBox& box) {
              Boxes.push_back(box);
              return Answer;
          })),
          Answer(answer)
    {
    }
    ~BoxRecorder() { SetMessageBoxHandler(previous_); }
    BoxRecorder(const BoxRecorder&) = delete;
    BoxRecorder& operator=(const BoxRecorder&) = delete;

private:
    TMessageBoxHandler previous_;

public:
    TModalResult Answer;
    std::vector<TMessageBox> Boxes;
};
