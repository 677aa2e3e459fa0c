// The application object over QApplication.
#include "vcl/Application.h"

#include "vcl/ApplicationTitle.h"
#include "vcl/DesktopSession.h"
#include "vcl/Dialogs.h"
#include "vcl/DisplayCheck.h"
#include "vcl/Forms.h"
#include "vcl/QtSupport.h"
#include "vcl/QuitSignals.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>
#include <system_error>

namespace {

// Made on first use and never destroyed: Run takes the window and Qt down in a set order when
// the loop ends, and an exit() from inside the loop must not have static destruction free the
// window, and the module it holds, in whatever order it likes.
TApplication& TheApplication()
{
    static auto* const application = new TApplication;
    return *application;
}

String ProgramPath()
{
    std::error_code error;
    const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? String("tavelo") : path.string();
}

struct HeldMessage {
    QtMsgType Type;
    std::string Category;
    QString Text;
};

String StartupProgramName;
String StartupFailure;
std::vector<HeldMessage> HeldMessages;

// True while Run's event loop runs, nested loops of open boxes included.
bool LoopRunning = false;

// Registered by Run, so exit() runs it before the destructors of everything made earlier (our
// statics and Qt's, the application object needing none). Inside the loop, only the platform
// calls exit(), and only when the connection to the display broke (Qt's X11 code after its own
// warning). The program says so in its own words; the exit goes on with status 1. The window and
// Qt are left standing on purpose: the display they would talk to is gone, Qt's objects are being
// torn down by exit() itself, and the system takes back the memory.
void ReportEndInsideLoop()
{
    if (!LoopRunning) return;
    std::fprintf(stderr, "%s: the connection to the display was lost\n", StartupProgramName.c_str());
    std::fflush(stderr);
}

// While Qt starts, its messages are held back. When its platform cannot start, Qt's last word
// is a fatal message and then an abort with a core dump; the program ends before that, with
// one line of its own and a plain failing status.
void HoldStartupMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s: %s\n", StartupProgramName.c_str(), StartupFailure.c_str());
        std::fflush(stderr);
        std::_Exit(1);
    }
    HeldMessages.push_back({type, context.category ? context.category : "", text});
}

}  // namespace

TApplication* Application = &TheApplication();

TApplication::TApplication() : TComponent(nullptr) {}

TApplication::~TApplication()
{
    if (QCoreApplication::instance()) {
        DestroyForms();
    } else {
        // Qt is gone already; widgets cannot be freed without it, and the process is ending.
        for (auto& [form, clear] : forms_) RemoveComponent(form);
    }
}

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
    if (!QCoreApplication::instance()) {
        static const String program = ProgramPath();
        const DisplaySettings display = CurrentDisplaySettings();
        const String problem = DisplayProblem(display);
        StartupProgramName = std::filesystem::path(program).filename().string();
        if (!problem.empty()) {
            std::fprintf(stderr, "%s: %s\n", StartupProgramName.c_str(), problem.c_str());
            std::exit(1);
        }
        static char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
        static int argc = 1;
        StartupFailure = DisplayFailure(display);
        const QtMessageHandler previous = qInstallMessageHandler(HoldStartupMessage);
        ownQt_ = new QApplication(argc, argv);
        qInstallMessageHandler(previous);
        for (const HeldMessage& held : HeldMessages) {
            const QMessageLogContext context(nullptr, 0, nullptr, held.Category.c_str());
            previous(held.Type, context, held.Text);
        }
        HeldMessages.clear();
        // The loop ends when the main form closes, not when some last window does.
        QApplication::setQuitOnLastWindowClosed(false);
        // Logging out, kill and Ctrl-C end the game as Exit does.
        QuitOnSignals([this] { Terminate(); });
    }
    JoinDesktopSession();
    LoadPlatformTranslations();
    // One look everywhere, whatever desktop the program runs on.
    if (QStyle* fusion = QStyleFactory::create("Fusion")) QApplication::setStyle(fusion);
    InstallFontSubstitutes();
    QApplication::setFont(ToQtFont(TFont()));
    QPalette palette = QApplication::palette();
    const QColor face = ToQtColor(clBtnFace);
    palette.setColor(QPalette::Window, face);
    palette.setColor(QPalette::Button, face);
    QApplication::setPalette(palette);
}

void TApplication::AdoptForm(TForm* form, std::function<void()> clearReference)
{
    forms_.emplace_back(form, std::move(clearReference));
    if (!mainForm_) mainForm_ = form;
}

void TApplication::Run()
{
    if (!mainForm_) return;
    terminated_ = false;
    static const bool reportRegistered = std::atexit(ReportEndInsideLoop) == 0;
    (void)reportRegistered;
    mainForm_->Show();
    LoopRunning = true;
    QApplication::exec();
    LoopRunning = false;
    terminated_ = true;
    DestroyForms();
    delete ownQt_;
    ownQt_ = nullptr;
}

void TApplication::Terminate()
{
    terminated_ = true;
    QCoreApplication::exit(0);
}

void TApplication::ProcessMessages() { QCoreApplication::processEvents(); }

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
