// The start-up benchmark's baseline: the least a Qt Widgets program does to show a window of the
// game window's size with one button, marking its first exposure by the same rule as the game.
#include <QApplication>
#include <QPushButton>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

class ExposureWatch : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            timespec now{};
            clock_gettime(CLOCK_REALTIME, &now);
            std::printf("mapped %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
            std::fflush(stdout);
            watched->removeEventFilter(this);
        }
        return false;
    }
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("minimal window");
    window.setFixedSize(448, 323);
    QPushButton button("OK", &window);
    button.setGeometry(328, 291, 56, 25);
    ExposureWatch watch;
    if (std::getenv("TAVELO_STARTUP_MARK")) {
        window.winId();
        window.windowHandle()->installEventFilter(&watch);
    }
    window.show();
    return application.exec();
}
