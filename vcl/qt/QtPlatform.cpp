// The Qt backend: QApplication, its loop, the real boxes and Qt's resource system.
#include "vcl/qt/QtPlatform.h"

#include "host/HostServices.h"
#include "vcl/ApplicationTitle.h"
#include "vcl/Font.h"
#include "vcl/qt/DesktopSession.h"
#include "vcl/qt/DisplayCheck.h"
#include "vcl/qt/QtControl.h"
#include "vcl/qt/QtSupport.h"
#include "vcl/qt/QuitSignals.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleHints>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct HeldMessage {
    QtMsgType Type;
    std::string Category;
    QString Text;
};

String StartupProgramName;
String StartupFailure;
std::vector<HeldMessage> HeldMessages;

// True while the event loop runs, nested loops of open boxes included.
bool LoopRunning = false;

// Registered by RunLoop, so exit() runs it before the destructors of everything made earlier
// (our statics and Qt's, the application object needing none). Inside the loop, only the
// platform calls exit(), and only when the connection to the display broke (Qt's X11 code after
// its own warning). The program says so in its own words; the exit goes on with status 1. The
// window and Qt are left standing on purpose: the display they would talk to is gone, Qt's
// objects are being torn down by exit() itself, and the system takes back the memory.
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

// Named to the linker by vcl/qt/CMakeLists.txt, so that this file is always part of the program.
extern "C" const int vcl_qt_platform = 1;

Platform& DefaultPlatform()
{
    // Never destroyed, like the application object that uses it.
    static auto* const platform = new QtPlatform;
    return *platform;
}

void QtPlatform::Start(std::function<void()> quit)
{
    if (!QCoreApplication::instance()) {
        static const String program = [] {
            const String path = ProgramFilePath();
            return path.empty() ? ProgramName() : path;
        }();
        const DisplaySettings display = CurrentDisplaySettings();
        const String problem = DisplayProblem(display);
        StartupProgramName = ProgramName();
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
        QuitOnSignals(std::move(quit));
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

void QtPlatform::RunLoop()
{
    static const bool reportRegistered = std::atexit(ReportEndInsideLoop) == 0;
    (void)reportRegistered;
    LoopRunning = true;
    QApplication::exec();
    LoopRunning = false;
}

void QtPlatform::QuitLoop() { QCoreApplication::exit(0); }

void QtPlatform::Stop()
{
    delete ownQt_;
    ownQt_ = nullptr;
}

std::unique_ptr<NativeWindow> QtPlatform::CreateWindow(NativeEvents& events) { return CreateQtWindow(events); }

std::unique_ptr<NativeControl> QtPlatform::CreateControl(NativeKind kind, NativeEvents& events)
{
    switch (kind) {
    case NativeKind::Button: return CreateQtButton(events);
    case NativeKind::Label: return CreateQtLabel();
    case NativeKind::GroupBox: return CreateQtGroupBox();
    case NativeKind::Panel: return CreateQtPanel();
    case NativeKind::ProgressBar: return CreateQtProgressBar();
    case NativeKind::Image: return CreateQtImageView(events);
    }
    return nullptr;
}

void QtPlatform::SetTabOrder(const std::vector<NativeControl*>& chain)
{
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(QtWidgetOfNative(chain[i - 1]), QtWidgetOfNative(chain[i]));
}

TModalResult QtPlatform::ShowBox(const TMessageBox& box) { return ShowMessageBoxDialog(box); }

DoubleClickRules QtPlatform::DoubleClick() const
{
    const QStyleHints* hints = QGuiApplication::styleHints();
    return {hints->mouseDoubleClickInterval(), hints->mouseDoubleClickDistance()};
}
