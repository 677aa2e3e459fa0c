// What reaches the screen once the loop runs: every part drawn on an image, however many parts
// one repaint gathers, and a label's caption exactly as the style draws item text, at the size
// the label measured for it.
#include "vcl/Bitmap.h"
#include "vcl/ImageControl.h"
#include "vcl/Label.h"
#include "vcl/qt/QtWidgetOf.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// What the screen holds for the widget: the offscreen platform's grab reads the window's
// backing store, which only a repaint changes.
QImage OnScreen(const QWidget* widget)
{
    QWidget* window = widget->window();
    const QPoint at = widget->mapTo(window, QPoint(0, 0));
    return window->screen()
        ->grabWindow(window->winId(), at.x(), at.y(), widget->width(), widget->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The first pixel where the screen differs from the image's picture, or "" when none does.
std::string FirstDifference(const TImage& image, const QImage& screen)
{
    if (screen.width() != image.Width || screen.height() != image.Height) return "the screen shows another size";
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x)
            if ((screen.pixel(x, y) & 0xFFFFFFu) != image.PixelAt(x, y))
                return "pixel " + std::to_string(x) + "," + std::to_string(y);
    return "";
}

void LetTheLoopRun()
{
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// Colours as 0x00BBGGRR.
constexpr TColor Blue = 0xFF0000, Green = 0x00FF00, Yellow = 0x00FFFF;

struct Fill {
    TRect Area;
    TColor Colour;
};

// Each row is drawn between two runs of the loop; the screen must then show the picture.
TEST(ScreenCatchUp, EveryAreaDrawnOnAnImageReachesTheScreen)
{
    QWidget window;
    window.resize(90, 90);
    TImage image(nullptr);
    image.SetBounds(10, 10, 60, 60);
    QWidget* view = QtWidgetOf(&image);
    view->setParent(&window);
    view->show();
    image.Canvas->FillRect(Rect(0, 0, 60, 60));  // the fresh white bitmap, shown whole
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    LetTheLoopRun();
    ASSERT_EQ(FirstDifference(image, OnScreen(view)), "");

    const std::vector<std::vector<Fill>> rounds = {
        // A large part, then parts inside it, then one that reaches a pixel past it.
        {{Rect(0, 0, 40, 40), clRed}, {Rect(5, 5, 10, 10), Blue}, {Rect(20, 20, 30, 30), Green},
         {Rect(35, 35, 41, 41), Yellow}},
        // A part one pixel past the marked rectangle on one side each.
        {{Rect(10, 10, 40, 40), Blue}, {Rect(39, 20, 41, 22), Yellow}},
        {{Rect(10, 10, 40, 40), clRed}, {Rect(20, 39, 22, 41), Yellow}},
        {{Rect(10, 10, 40, 40), Blue}, {Rect(9, 20, 11, 22), Yellow}},
        {{Rect(10, 10, 40, 40), clRed}, {Rect(20, 9, 22, 11), Yellow}},
        // Inside what the last repaint covered: asked for anew after that repaint.
        {{Rect(5, 5, 10, 10), clBlack}},
        {{Rect(6, 6, 8, 8), clWhite}},
        // Two far corners: one rectangle around both.
        {{Rect(0, 50, 5, 60), Blue}, {Rect(55, 0, 60, 5), clRed}},
        // Past the picture's edge: clipped to it.
        {{Rect(50, 50, 80, 80), Green}},
    };
    for (std::size_t round = 0; round < rounds.size(); ++round) {
        for (const Fill& fill : rounds[round]) {
            image.Canvas->Brush->Color = fill.Colour;
            image.Canvas->FillRect(fill.Area);
        }
        LetTheLoopRun();
        EXPECT_EQ(FirstDifference(image, OnScreen(view)), "") << "round " << round;
    }

    // Drawn while hidden, where Qt paints nothing; shown again, then drawn on once more.
    view->hide();
    LetTheLoopRun();
    image.Canvas->Brush->Color = clRed;
    image.Canvas->FillRect(Rect(10, 10, 20, 20));
    view->show();
    LetTheLoopRun();
    EXPECT_EQ(FirstDifference(image, OnScreen(view)), "") << "after showing";
    image.Canvas->Brush->Color = Blue;
    image.Canvas->FillRect(Rect(12, 12, 14, 14));
    LetTheLoopRun();
    EXPECT_EQ(FirstDifference(image, OnScreen(view)), "") << "drawn after showing";
}

// A label as the style paints item text: its background, then the caption at the top-left.
class StyleDrawnLabel : public QWidget {
public:
    QString Text;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(backgroundRole()));
        QStyleOption option;
        option.initFrom(this);
        const int direction = layoutDirection() == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft;
        style()->drawItemText(&painter, rect(), Qt::AlignLeft | Qt::AlignTop | direction, option.palette, isEnabled(),
                              Text, foregroundRole());
    }
};

QFont FontOf(const char* family, int pixels, bool underline = false)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setUnderline(underline);
    return font;
}

struct Caption {
    const char* Text;
    QFont Font;
    bool Enabled = true;
    Qt::LayoutDirection Direction = Qt::LeftToRight;
};

// One label through captions in turn, each in its font: the label's size is the text's advance
// and the font's height, and its pixels are the style's for that caption, so a caption or a font
// kept from before shows.
TEST(ScreenCatchUp, ALabelMeasuresAndPaintsEachCaptionAsTheStyleDrawsIt)
{
    const QFont game = FontOf("MS Sans Serif", 11);
    const std::vector<Caption> captions = {
        {"20000", game},
        {"19995", game},
        {"-19995", game},
        {"17", game},
        {"클릭횟수", game},
        {"지금몇판", game},
        {"1판", game},
        {"0", FontOf("DejaVu Sans", 23)},
        {"Wavy AVA fi ffl", FontOf("DejaVu Sans", 17)},
        {"Wavy AVA fi ffl", FontOf("DejaVu Serif", 13)},
        {"  spaces around  ", game},
        {"a&b <^^>", game},
        {"tab\tstop", game},
        {"two\nlines", FontOf("DejaVu Sans", 12)},
        {"underlined 20000", FontOf("DejaVu Sans", 12, true)},
        {"disabled 20000", game, false},
        {"right to left 17", game, true, Qt::RightToLeft},
        {"", game},
        {"20000", game},
    };
    TLabel label(nullptr);
    QWidget* shown = QtWidgetOf(&label);
    StyleDrawnLabel reference;
    for (const Caption& caption : captions) {
        shown->setFont(caption.Font);
        shown->setEnabled(caption.Enabled);
        shown->setLayoutDirection(caption.Direction);
        label.Caption = caption.Text;
        const QString text = QString::fromUtf8(caption.Text);
        const QFontMetrics metrics(caption.Font);
        EXPECT_EQ(label.Width, metrics.horizontalAdvance(text)) << caption.Text;
        EXPECT_EQ(label.Height, metrics.height()) << caption.Text;

        reference.Text = text;
        reference.setFont(caption.Font);
        reference.setEnabled(caption.Enabled);
        reference.setLayoutDirection(caption.Direction);
        // A little wider than measured, so that ink past the measured width would show too.
        shown->resize(label.Width + 6, label.Height);
        reference.resize(shown->size());
        const QImage painted = shown->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage expected = reference.grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(painted, expected) << caption.Text;
    }

    // A new font on the same caption: laid out anew, not painted with the old font's glyphs.
    label.Caption = "20000";
    shown->setFont(FontOf("DejaVu Sans", 19));
    reference.Text = "20000";
    reference.setFont(FontOf("DejaVu Sans", 19));
    shown->resize(60, 30);
    reference.resize(60, 30);
    EXPECT_EQ(shown->grab().toImage().convertToFormat(QImage::Format_RGB32),
              reference.grab().toImage().convertToFormat(QImage::Format_RGB32));
}

}  // namespace
