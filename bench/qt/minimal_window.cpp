// The start-up benchmark's baseline: the least a Qt Widgets program does to show a window of the
// game window's size with one captioned button, laid out by Qt and drawn in the Korean font the
// game uses, so that both programs load the font and measure text before their window shows.
#include <QApplication>
#include <QFont>
#include <QHBoxLayout>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QFont font("NanumSquare");
    font.setPixelSize(11);
    QApplication::setFont(font);
    QWidget window;
    window.setWindowTitle("minimal window");
    window.setFixedSize(448, 323);
    auto* layout = new QHBoxLayout(&window);
    layout->addStretch();
    layout->addWidget(new QPushButton("시  작"), 0, Qt::AlignBottom);
    window.show();
    return application.exec();
}
