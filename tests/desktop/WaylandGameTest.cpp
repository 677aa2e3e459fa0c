// The game on Qt's Wayland platform inside a headless compositor (WaylandSession.sh): a round,
// a message box, and maximise requests that go to the compositor and back. No input can be
// injected into a headless compositor from outside, so presses and clicks are the window
// system events of this process; the maximise requests are real protocol requests, the same
// ones the title bar's maximise button sends.
#include "GameWindow.h"
#include "ModalBox.h"

#include <QDeadlineTimer>
#include <QDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QTest>
#include <QWindow>

namespace {

// Runs the event loop until `done` holds or five seconds pass; polls, never sleeps.
bool WaitFor(const std::function<bool()>& done)
{
    const QDeadlineTimer deadline(5000);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// Asks the compositor to maximise the window and waits until it has done so and the window is
// back at its size. Returns what went wrong, or an empty string.
std::string MaximiseAndWait(QWidget* window, const std::function<void()>& ask)
{
    const QSize before = window->size();
    bool maximised = false;
    const auto connection = QObject::connect(window->windowHandle(), &QWindow::windowStateChanged,
                                             [&](Qt::WindowState state) { maximised |= state == Qt::WindowMaximized; });
    ask();
    const bool back = WaitFor([&] {
        return maximised && window->windowState() == Qt::WindowNoState && window->size() == before;
    });
    QObject::disconnect(connection);
    if (!maximised) return "the compositor never maximised the window";
    if (!back) {
        return "the window stayed at " + std::to_string(window->width()) + " x " + std::to_string(window->height()) +
               ", state " + std::to_string(window->windowState().toInt());
    }
    return {};
}

using WaylandGame = GameWindowTest;

TEST_F(WaylandGame, NothingDoneToTheWindowOrItsBoxesEndsTheGameOrResizesIt)
{
    ASSERT_EQ(QGuiApplication::platformName(), "wayland");
    QWidget* window = Form1->Widget();
    EXPECT_EQ(window->size(), QSize(448, 323));
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);

    PressStart();
    EXPECT_EQ(ControlsNow(), Playing);
    ClickCell(0, 0);
    EXPECT_EQ(Form1->Label2->Caption, "1");

    // The box: wide enough for its whole title in Qt's title bar, and not ended by maximising.
    bool boxSeen = false;
    WhenBoxOpens([&](QDialog* box) {
        boxSeen = true;
        EXPECT_FALSE(box->windowFlags() & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));
        QFont titleFont = QGuiApplication::font();
        titleFont.setPixelSize(14);
        const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(box->windowTitle());
        EXPECT_GE(box->width(), titleWidth + 2 * 77) << "title " << titleWidth << " px";
        const QSize boxSize = box->size();
        EXPECT_EQ(MaximiseAndWait(box, [box] { box->windowHandle()->setWindowStates(Qt::WindowMaximized); }), "");
        EXPECT_EQ(box->size(), boxSize);
        QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return);
    });
    QTest::mouseDClick(Form1->Image2->Widget(), Qt::LeftButton);
    EXPECT_TRUE(boxSeen);

    // The toplevel's maximise request, as the title bar's button makes it, then the widget's own.
    EXPECT_EQ(MaximiseAndWait(window, [window] { window->windowHandle()->setWindowStates(Qt::WindowMaximized); }), "");
    EXPECT_EQ(MaximiseAndWait(window, [window] { window->showMaximized(); }), "");
    EXPECT_EQ(window->size(), QSize(448, 323));

    // The round goes on.
    Ticks(1);
    EXPECT_EQ(Form1->ProgressBar1->Position, 1);
    EXPECT_EQ(ControlsNow(), Playing);
}

}  // namespace
