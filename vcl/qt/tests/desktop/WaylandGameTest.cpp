// The game on Qt's Wayland platform inside a headless compositor (WaylandSession.sh): a round,
// a message box, the windows' own title strips, and maximise requests that go to the compositor
// and back. No input can be injected into a headless compositor from outside, so presses and
// clicks are the window system events of this process; the maximise and minimise requests are
// real protocol requests, the ones a compositor's window menu or shortcut would make.
#include "tests/support/GameWindow.h"
#include "vcl/qt/tests/driver/ModalBoxQt.h"
#include "vcl/qt/QtWidgetOf.h"

#include <QDeadlineTimer>
#include <QDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include <cstdlib>
#include <map>
#include <set>

namespace {

constexpr int StripHeight = 24;

QWidget* TitleStrip(QWidget* window) { return window->findChild<QWidget*>("title_bar"); }

// The strip's buttons a player can see, by name.
std::set<std::string> StripButtons(QWidget* window)
{
    std::set<std::string> shown;
    for (auto* button : TitleStrip(window)->findChildren<QToolButton*>())
        if (button->isVisibleTo(window)) shown.insert(button->objectName().toStdString());
    return shown;
}

QToolButton* StripButton(QWidget* window, const char* name)
{
    return TitleStrip(window)->findChild<QToolButton*>(name);
}

// A click on the strip's button, delivered to the window as the compositor's pointer event is
// (the widget's idea of where the window is on screen means nothing on Wayland).
void ClickStripButton(QWidget* window, const char* name)
{
    QToolButton* button = StripButton(window, name);
    ASSERT_NE(button, nullptr) << name;
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, button->mapTo(window, button->rect().center()));
}

// What a screen reader calls the strip's buttons: Qt's own words in the desktop's language.
QString ButtonName(const QString& button)
{
    static const std::map<std::string, std::map<QString, QString>> names = {
        {"ko", {{"minimise", "최소화"}, {"close", "닫기"}}},
        {"en", {{"minimise", "Minimize"}, {"close", "Close"}}},
    };
    const char* language = std::getenv("EXPECTED_BUTTON_LANGUAGE");
    return names.at(language ? language : "en").at(button);
}

// The strip shows the window's whole title, and its buttons stay out of the keyboard's way
// while a screen reader can still name them.
void ExpectWholeTitleAndQuietButtons(QWidget* window)
{
    auto* title = TitleStrip(window)->findChild<QLabel*>("title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), window->windowTitle());
    EXPECT_FALSE(window->windowTitle().isEmpty());
    const int needed = QFontMetrics(title->font()).horizontalAdvance(title->text());
    EXPECT_GE(title->contentsRect().width(), needed) << "the title is cut";
    EXPECT_TRUE(TitleStrip(window)->rect().contains(title->geometry()));
    for (auto* button : TitleStrip(window)->findChildren<QToolButton*>()) {
        if (!button->isVisibleTo(window)) continue;
        EXPECT_EQ(button->focusPolicy(), Qt::NoFocus) << button->objectName().toStdString();
        EXPECT_EQ(button->accessibleName().toStdString(), ButtonName(button->objectName()).toStdString())
            << button->objectName().toStdString();
        EXPECT_LE(button->geometry().right(), TitleStrip(window)->width());
    }
}

// Keeps a picture of the window for a person to look at, when asked to.
void KeepPicture(QWidget* window, const char* name)
{
    if (const char* folder = std::getenv("TAVELO_WINDOW_PICTURES"))
        window->grab().save(QString::fromLocal8Bit(folder) + "/" + name + ".png");
}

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
    QWidget* client = QtWidgetOf(Form1);
    QWidget* window = client->window();
    EXPECT_EQ(client->size(), QSize(448, 323));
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
        const QSize boxSize = box->size();
        EXPECT_EQ(MaximiseAndWait(box, [box] { box->windowHandle()->setWindowStates(Qt::WindowMaximized); }), "");
        EXPECT_EQ(box->size(), boxSize);
        QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return);
    });
    QTest::mouseDClick(QtWidgetOf(Form1->Image2), Qt::LeftButton);
    EXPECT_TRUE(boxSeen);

    // The toplevel's maximise request, as the title bar's button makes it, then the widget's own.
    EXPECT_EQ(MaximiseAndWait(window, [window] { window->windowHandle()->setWindowStates(Qt::WindowMaximized); }), "");
    EXPECT_EQ(MaximiseAndWait(window, [window] { window->showMaximized(); }), "");
    EXPECT_EQ(client->size(), QSize(448, 323));

    // The round goes on.
    Ticks(1);
    EXPECT_EQ(Form1->ProgressBar1->Position, 1);
    EXPECT_EQ(ControlsNow(), Playing);
}

}  // namespace

namespace {

// The form and a real box as the game makes them: frameless windows of their own with our title
// strip and exactly the buttons the design gives them, the form's client area as on X11.
TEST_F(WaylandGame, WindowsDrawTheirOwnTitleStripWithTheDesignedButtons)
{
    QWidget* client = QtWidgetOf(Form1);
    QWidget* window = client->window();
    ASSERT_NE(window, client) << "no frame of our own around the client area";
    ASSERT_NE(TitleStrip(window), nullptr);
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(client->size(), QSize(448, 323));
    EXPECT_EQ(client->geometry(), QRect(0, StripHeight, 448, 323));
    EXPECT_EQ(window->size(), QSize(448, 323 + StripHeight));
    EXPECT_EQ(TitleStrip(window)->geometry(), QRect(0, 0, 448, StripHeight));
    EXPECT_EQ(QtWidgetOf(Form1->Button1)->mapTo(window, QPoint(0, 0)),
              QtWidgetOf(Form1->Button1)->pos() + QPoint(0, StripHeight));
    EXPECT_EQ(StripButtons(window), (std::set<std::string>{"minimise", "close"}));
    EXPECT_EQ(window->windowTitle().toStdString(), Form1->Caption);
    auto* icon = TitleStrip(window)->findChild<QLabel*>("icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->isVisibleTo(window));
    EXPECT_FALSE(icon->pixmap().isNull());
    ExpectWholeTitleAndQuietButtons(window);
    KeepPicture(window, "form");

    bool boxSeen = false;
    WhenBoxOpens([&](QDialog* box) {
        boxSeen = true;
        KeepPicture(box, "box");
        EXPECT_TRUE(box->windowFlags() & Qt::FramelessWindowHint);
        ASSERT_NE(TitleStrip(box), nullptr);
        EXPECT_EQ(TitleStrip(box)->geometry(), QRect(0, 0, box->width(), StripHeight));
        EXPECT_EQ(StripButtons(box), std::set<std::string>{"close"});
        EXPECT_FALSE(TitleStrip(box)->findChild<QLabel*>("icon")->isVisibleTo(box));
        ExpectWholeTitleAndQuietButtons(box);
        // The strip's close button gives the box's close answer, as its close box would.
        ClickStripButton(box, "close");
    });
    QTest::mouseDClick(QtWidgetOf(Form1->Image2), Qt::LeftButton);
    EXPECT_TRUE(boxSeen);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Minimising goes to the compositor (which has no state to report back for it); the window
// stays as it was, the round goes on.
TEST_F(WaylandGame, TheStripsMinimiseButtonMinimisesAndTheRoundGoesOn)
{
    QWidget* window = QtWidgetOf(Form1)->window();
    PressStart();
    bool minimised = false;
    const auto connection = QObject::connect(window->windowHandle(), &QWindow::windowStateChanged,
                                             [&](Qt::WindowState state) { minimised |= state == Qt::WindowMinimized; });
    ClickStripButton(window, "minimise");
    EXPECT_TRUE(WaitFor([&] { return minimised; }));
    QObject::disconnect(connection);
    QCoreApplication::processEvents();
    EXPECT_EQ(QtWidgetOf(Form1)->size(), QSize(448, 323));
    Ticks(1);
    EXPECT_EQ(Form1->ProgressBar1->Position, 1);
    EXPECT_EQ(ControlsNow(), Playing);
}

// The strip's close button ends the game as the close box does: the form hears one close
// request and the event loop ends.
TEST_F(WaylandGame, TheStripsCloseButtonEndsTheGameAsTheCloseBoxDoes)
{
    PressStart();
    int closes = 0;
    struct CloseCounter : QObject {
        int* closes;
        explicit CloseCounter(int* c) : closes(c) {}
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Close) ++*closes;
            return false;
        }
    } counter(&closes);
    QtWidgetOf(Form1)->installEventFilter(&counter);
    QWidget* window = QtWidgetOf(Form1)->window();

    EXPECT_TRUE(RunLoopUntilItEnds([window] { ClickStripButton(window, "close"); })) << "the window did not close";
    EXPECT_EQ(Form1, nullptr);
    EXPECT_EQ(closes, 1);
}

}  // namespace
