// The application object: start-up, the main window, the event loop and the error box.
#pragma once

#include "vcl/Component.h"
#include "vcl/Exception.h"

#include <functional>
#include <vector>

class TForm;

class TApplication : public TComponent {
    String GetTitle() const;
    void SetTitle(String title);
    TForm* GetMainForm() const { return mainForm_; }

public:
    TApplication();
    String ClassName() const override { return "TApplication"; }

    // Caption of the message boxes; by default the program file's name (see ApplicationTitle.h).
    Property<&TApplication::GetTitle, &TApplication::SetTitle> Title{this};
    // The first form created; closing it ends Run.
    ReadOnlyProperty<&TApplication::GetMainForm> MainForm{this};

    // Starts the platform (unless its toolkit runs already, as in tests) with this program's
    // look: fonts that show Korean, the button-face grey. Without a display to show windows on,
    // it writes one line to stderr and ends the process with status 1. When it starts the
    // toolkit, a request to end from outside (SIGTERM, SIGINT, SIGHUP) from then on ends Run as
    // closing the main form does.
    void Initialize();

    // Creates a form from its layout (running its OnCreate) and sets `reference` to it; the
    // first form becomes the main form. On a layout error `reference` is nullptr again and the
    // error propagates.
    template <class TFormClass>
    void CreateForm(TFormClass*& reference);

    // Shows the main form and runs the event loop until it closes, then frees the forms (their
    // references become nullptr) and stops the toolkit Initialize started.
    void Run();
    // Ends the event loop, nested loops of open boxes included.
    void Terminate();

    // The error box: the message with a full stop added unless it ends in one, the title as
    // caption, a stop icon and OK; through the message box handler (Dialogs.h).
    void ShowException(Exception* e);

    // Frees every form CreateForm made, newest first, and clears their references.
    void DestroyForms();

private:
    void AdoptForm(TForm* form, std::function<void()> clearReference);

    mutable String title_;
    mutable bool titleKnown_ = false;
    TForm* mainForm_ = nullptr;
    std::vector<std::pair<TForm*, std::function<void()>>> forms_;
};

// The one application object: made before main and never destroyed, so its end is Run's and
// never a static destructor's.
extern TApplication* Application;

template <class TFormClass>
void TApplication::CreateForm(TFormClass*& reference)
{
    auto* form = new TFormClass(this);
    reference = form;  // handlers run from OnCreate may already use the reference
    try {
        form->CreateFromLayout();
    } catch (...) {
        reference = nullptr;
        delete form;
        throw;
    }
    AdoptForm(form, [&reference] { reference = nullptr; });
}
