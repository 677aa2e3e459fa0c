// The Qt backend as a whole; the stand-in reaches it through DefaultPlatform() (Platform.h).
#pragma once

#include "vcl/Platform.h"

class QApplication;

class QtPlatform : public Platform {
public:
    void Start(std::function<void()> quit) override;
    void RunLoop() override;
    void QuitLoop() override;
    void Stop() override;

    std::unique_ptr<NativeWindow> CreateWindow(NativeEvents& events) override;
    std::unique_ptr<NativeControl> CreateControl(NativeKind kind, NativeEvents& events) override;
    std::unique_ptr<NativeTimer> CreateTimer(std::function<void()> tick) override;
    void SetTabOrder(const std::vector<NativeControl*>& chain) override;

    TModalResult ShowBox(const TMessageBox& box) override;
    DoubleClickRules DoubleClick() const override;

private:
    QApplication* ownQt_ = nullptr;
};

// The real box: a modal Qt dialog, centred on the screen, run in a nested loop. Without a
// running application it writes the box to stderr and answers with the default button.
TModalResult ShowMessageBoxDialog(const TMessageBox& box);
