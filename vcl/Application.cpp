// The application object: the forms it made and the platform's loop.
#include "vcl/Application.h"

#include "vcl/ApplicationTitle.h"
#include "vcl/Dialogs.h"
#include "vcl/Forms.h"
#include "vcl/Platform.h"

namespace {

// Made on first use and never destroyed: Run takes the window and the toolkit down in a set
// order when the loop ends, and an exit() from inside the loop must not have static
// destruction free the window, and the module it holds, in whatever order it likes.
TApplication& TheApplication()
{
    static auto* const application = new TApplication;
    return *application;
}

}  // namespace

TApplication* Application = &TheApplication();

TApplication::TApplication() : TComponent(nullptr) {}

String TApplication::GetTitle() const
{
    if (!titleKnown_) {
        title_ = ProgramFileTitle();
        titleKnown_ = true;
    }
    return title_;
}

void TApplication::SetTitle(String title)
{
    title_ = std::move(title);
    titleKnown_ = true;
}

void TApplication::Initialize()
{
    CurrentPlatform().Start([this] { Terminate(); });
}

void TApplication::AdoptForm(TForm* form, std::function<void()> clearReference)
{
    forms_.emplace_back(form, std::move(clearReference));
    if (!mainForm_) {
        mainForm_ = form;
        form->OnClosed = [this] { Terminate(); };
    }
}

void TApplication::Run()
{
    if (!mainForm_) return;
    mainForm_->Show();
    CurrentPlatform().RunLoop();
    DestroyForms();
    CurrentPlatform().Stop();
}

void TApplication::Terminate() { CurrentPlatform().QuitLoop(); }

void TApplication::DestroyForms()
{
    while (!forms_.empty()) {
        auto [form, clearReference] = std::move(forms_.back());
        forms_.pop_back();
        if (form == mainForm_) mainForm_ = nullptr;
        delete form;
        clearReference();
    }
}

void TApplication::ShowException(Exception* e)
{
    String text = e ? e->Message : String();
    if (!text.empty() && text.back() != '.') text += '.';
    TMessageBox box;
    box.Kind = TMessageBoxKind::Error;
    box.Caption = Title;
    box.Text = text;
    box.Icon = TMessageBoxIcon::Error;
    box.Buttons = {{"OK", mrOk}};
    box.DefaultButton = 0;
    box.EscapeButton = 0;
    ShowMessageBox(box);
}
