// The player's hands on the Qt window: mouse events through Qt's window system interface (built
// with QTEST_QPA_MOUSE_HANDLING), so modal boxes block them, a disabled widget drops them and two
// quick presses make a double-click, as for a player's clicks.
#include "tests/support/PlayerHands.h"

#include "vcl/Forms.h"
#include "vcl/qt/QtWidgetOf.h"

#include <QEvent>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstring>

namespace {

QWidget* WidgetOf(const TControl* control)
{
    QWidget* widget = QtWidgetOf(control);
    EXPECT_NE(widget, nullptr) << "the control has no Qt widget";
    return widget;
}

Qt::MouseButton QtButton(TMouseButton button)
{
    switch (button) {
    case mbRight: return Qt::RightButton;
    case mbMiddle: return Qt::MiddleButton;
    case mbLeft: break;
    }
    return Qt::LeftButton;
}

QPoint QtPoint(Point at) { return {at.X, at.Y}; }

}  // namespace

void ShowOnScreen(TForm* form)
{
    form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(form)));
}

bool ShownEnabled(const TControl* control) { return WidgetOf(control)->isEnabled(); }

void MousePress(const TControl* control, Point at, TMouseButton button)
{
    QTest::mousePress(WidgetOf(control), QtButton(button), {}, QtPoint(at));
}

void MouseRelease(const TControl* control, Point at, TMouseButton button)
{
    QTest::mouseRelease(WidgetOf(control), QtButton(button), {}, QtPoint(at));
}

void MouseClick(const TControl* control, Point at, TMouseButton button)
{
    QTest::mouseClick(WidgetOf(control), QtButton(button), {}, QtPoint(at));
}

void MouseDoubleClick(const TControl* control, Point at)
{
    QTest::mouseDClick(WidgetOf(control), Qt::LeftButton, {}, QtPoint(at));
}

void ClickMiddleOf(const TControl* control) { QTest::mouseClick(WidgetOf(control), Qt::LeftButton); }

void PressCloseBox(const TForm* form) { WidgetOf(form)->close(); }

TPixelBuffer ShownPixels(const TControl* control)
{
    const QImage shown = WidgetOf(control)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    TPixelBuffer pixels = TPixelBuffer::ForOverwrite(shown.width(), shown.height());
    for (int y = 0; y < shown.height(); ++y)
        std::memcpy(pixels.Row(y), shown.constScanLine(y), static_cast<std::size_t>(shown.width()) * sizeof(std::uint32_t));
    return pixels;
}

struct CloseRequestWatch::Hook : QObject {
    Hook(QWidget* window, std::function<void()> seen) : Window(window), Seen(std::move(seen))
    {
        if (Window) Window->installEventFilter(this);
    }
    ~Hook() override
    {
        if (Window) Window->removeEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Close) Seen();
        return false;
    }

    QPointer<QWidget> Window;
    std::function<void()> Seen;
};

CloseRequestWatch::CloseRequestWatch(const TForm* form, std::function<void()> seen)
    : hook_(std::make_unique<Hook>(WidgetOf(form), std::move(seen)))
{
}

CloseRequestWatch::~CloseRequestWatch() = default;
