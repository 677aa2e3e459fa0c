// The player's hands on the Qt window: mouse events through Qt's window system interface (built
// with QTEST_QPA_MOUSE_HANDLING), so modal boxes block them, a disabled widget drops them and two
// quick presses make a double-click, as for a player's clicks.
#include "tests/support/PlayerHands.h"

#include "vcl/Color.h"
#include "vcl/Forms.h"
#include "vcl/qt/QtWidgetOf.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QObject>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>

namespace {

// Nearly every function of this driver finds its widget here. The expectation does not stop the
// test: a null is reported and still returned, so a caller that uses the result directly needs a
// control that has its widget.
QWidget* WidgetOf(const TControl* control)
{
    QWidget* widget = QtWidgetOf(control);
    EXPECT_NE(widget, nullptr) << "the control has no Qt widget";
    return widget;
}

// Left is what remains after the switch, so a value outside the three cases presses the left
// button too.
Qt::MouseButton QtButton(TMouseButton button)
{
    switch (button) {
    case mbRight: return Qt::RightButton;
    case mbMiddle: return Qt::MiddleButton;
    case mbLeft: break;
    }
    return Qt::LeftButton;
}

// Points go to the window, in its coordinates: QTest takes (0, 0) for a widget's middle, and a
// control's own (0, 0) is another point of the window.
QPoint InWindow(QWidget* widget, Point at) { return widget->mapTo(widget->window(), QPoint(at.X, at.Y)); }

}  // namespace

void ShowOnScreen(TForm* form)
{
    form->Show();
    // Mouse events need a window that is already exposed. The assertion leaves only this function
    // when the wait fails; the calling test runs on.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(form)));
}

// isEnabled() is the effective state: a control on a disabled parent reads as disabled too.
bool ShownEnabled(const TControl* control) { return WidgetOf(control)->isEnabled(); }

// The button counts as held until MouseRelease, so a test can look at the state in between. A
// control at (50, 40) in the window pressed at (3, 2) gets the window point (53, 42).
void MousePress(const TControl* control, Point at, TMouseButton button)
{
    QWidget* widget = WidgetOf(control);
    QTest::mousePress(widget->window(), QtButton(button), {}, InWindow(widget, at));
}

void MouseRelease(const TControl* control, Point at, TMouseButton button)
{
    QWidget* widget = WidgetOf(control);
    QTest::mouseRelease(widget->window(), QtButton(button), {}, InWindow(widget, at));
}

void MouseClick(const TControl* control, Point at, TMouseButton button)
{
    QWidget* widget = WidgetOf(control);
    QTest::mouseClick(widget->window(), QtButton(button), {}, InWindow(widget, at));
}

void MouseDoubleClick(const TControl* control, Point at)
{
    QWidget* widget = WidgetOf(control);
    QTest::mouseDClick(widget->window(), Qt::LeftButton, {}, InWindow(widget, at));
}

// No point is passed, and QTest then takes the widget's middle.
void ClickMiddleOf(const TControl* control) { QTest::mouseClick(WidgetOf(control), Qt::LeftButton); }

void PressCloseBox(const TForm* form) { WidgetOf(form)->close(); }

TPixelBuffer ShownPixels(const TControl* control)
{
    // The grab is in device pixels, and Format_RGB32 keeps each as 0xffRRGGBB, so mask the top
    // byte before comparing with a plain colour.
    const QImage shown = WidgetOf(control)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The loop writes each row in full, so nothing of the buffer's first contents is left.
    TPixelBuffer pixels = TPixelBuffer::ForOverwrite(shown.width(), shown.height());
    for (int y = 0; y < shown.height(); ++y)
        std::memcpy(pixels.Row(y), shown.constScanLine(y), static_cast<std::size_t>(shown.width()) * sizeof(std::uint32_t));
    return pixels;
}

// Filters the form's events and reports a close request before the form handles it, so a request
// the form then refuses is reported as well.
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
        // True would swallow the event and the form would never hear the request.
        return false;
    }

    // Becomes null when the widget is destroyed, which lets the watch outlive a form that its
    // close request ends.
    QPointer<QWidget> Window;
    std::function<void()> Seen;
};

CloseRequestWatch::CloseRequestWatch(const TForm* form, std::function<void()> seen)
    : hook_(std::make_unique<Hook>(WidgetOf(form), std::move(seen)))
{
}

// Defined here because deleting the hook needs the complete Hook type.
CloseRequestWatch::~CloseRequestWatch() = default;

namespace {

// The way back from widget to control, by comparing each component's widget. Gives null for no
// widget, for the form's own and for one that is no control's. It asks QtWidgetOf directly, so a
// control without a widget is passed over and not reported as a failure.
const TControl* ControlOfWidget(const TForm* form, const QWidget* widget)
{
    if (!widget || widget == QtWidgetOf(form)) return nullptr;
    for (TComponent* component : form->Components())
        if (auto* control = dynamic_cast<const TControl*>(component); control && QtWidgetOf(control) == widget) return control;
    return nullptr;
}

}  // namespace

void FocusOn(const TControl* control)
{
    QWidget* widget = WidgetOf(control);
    QWidget* window = widget->window();
    // Activation comes first: in an inactive window setFocus() would only note the widget for
    // later, and it would not have the keyboard yet.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    widget->setFocus(Qt::OtherFocusReason);
}

void TypeKey(const TForm* form, Key key, TShiftState shift, bool repeat)
{
    QWidget* window = WidgetOf(form);
    // With no focused child the key goes to the form itself.
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    // Any key other than Tab, Home and End is typed as Space.
    const Qt::Key code = key == Key::Tab    ? Qt::Key_Tab
                         : key == Key::Home ? Qt::Key_Home
                         : key == Key::End  ? Qt::Key_End
                                            : Qt::Key_Space;
    Qt::KeyboardModifiers modifiers;
    if (shift.Contains(ssShift)) modifiers |= Qt::ShiftModifier;
    if (shift.Contains(ssCtrl)) modifiers |= Qt::ControlModifier;
    if (shift.Contains(ssAlt)) modifiers |= Qt::AltModifier;
    if (!repeat) {
        QTest::keyClick(target, code, modifiers);
        return;
    }
    // QTest has no held key: the press Qt makes of a repeat, then the release.
    QKeyEvent press(QEvent::KeyPress, code, modifiers, QString(), true);
    // sendEvent() delivers at once and does not take ownership, so the event can live on the
    // stack.
    QApplication::sendEvent(target, &press);
    QTest::keyRelease(target, code, modifiers);
}

const TControl* FocusedControl(const TForm* form) { return ControlOfWidget(form, WidgetOf(form)->focusWidget()); }

// Handles what is pending and returns; it does not wait for timers still to come.
void LetTheLoopRun() { QApplication::processEvents(); }

std::ostream& operator<<(std::ostream& out, const Place& place)
{
    return out << place.Left << "," << place.Top << " " << place.Width << "x" << place.Height;
}

// Relative to the parent widget, so a control on a panel is placed in the panel's coordinates, not
// the form's.
Place ShownPlace(const TControl* control)
{
    const QRect place = WidgetOf(control)->geometry();
    return {place.x(), place.y(), place.width(), place.height()};
}

// Only the direct parent counts; a grandparent gives false.
bool ShownInside(const TControl* child, const TControl* parent) { return WidgetOf(child)->parentWidget() == WidgetOf(parent); }

// isHidden() is about the control itself: one on a hidden parent can still pass, where isVisible()
// would say no.
bool ShownVisible(const TControl* control) { return !WidgetOf(control)->isHidden(); }

ShownFont FontShown(const TControl* control)
{
    // The size is negated: a font of 12 pixels gives -12. One set in points has pixelSize() -1 and
    // gives 1.
    const QFont font = WidgetOf(control)->font();
    return {font.family().toStdString(), -font.pixelSize()};
}

bool ShowsHandCursor(const TControl* control) { return WidgetOf(control)->cursor().shape() == Qt::PointingHandCursor; }

TextSize TextExtentIn(const TControl* label, const String& text)
{
    // The height is the font's line height whatever the text, so an empty text is 0 wide and still
    // a line high.
    const QFontMetrics metrics(WidgetOf(label)->font());
    return {metrics.horizontalAdvance(QString::fromStdString(text)), metrics.height()};
}

Frame FrameShown(const TForm* form)
{
    QWidget* window = WidgetOf(form);
    const Qt::WindowFlags flags = window->windowFlags();
    // The close box needs both its own hint and the system menu's. A missing icon gives an empty
    // pixmap, which fails the 32 x 32 check.
    return {window->windowTitle().toStdString(),
            window->width(),
            window->height(),
            flags.testFlag(Qt::WindowMinimizeButtonHint),
            flags.testFlag(Qt::WindowMaximizeButtonHint),
            flags.testFlag(Qt::WindowCloseButtonHint) && flags.testFlag(Qt::WindowSystemMenuHint),
            (window->palette().color(QPalette::Window).rgb() & 0xFFFFFFu) == ButtonFaceRgb,
            window->windowIcon().pixmap(32, 32).size() == QSize(32, 32) && !QApplication::windowIcon().isNull()};
}

// resize() keeps within the widget's minimum and maximum, so a window held to one size does not
// change.
void DragFrameTo(const TForm* form, int width, int height) { WidgetOf(form)->resize(width, height); }

Point OffCentre(const TForm* form)
{
    QWidget* window = WidgetOf(form);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // pos() includes the frame, hence the form's own Width and Height. QRect::center() rounds
    // down: on an area 800 wide from 0 it is 399, so a form 400 wide at 200 is off by 1.
    const QPoint outerCentre = window->pos() + QPoint(form->Width / 2, form->Height / 2);
    return {outerCentre.x() - screen.center().x(), outerCentre.y() - screen.center().y()};
}

// Counts paint events and lets them through. A grab, as in ShownPixels, paints the widget too and
// adds to the count.
struct PaintWatch::Hook : QObject {
    explicit Hook(QWidget* widget) : Widget(widget)
    {
        if (Widget) Widget->installEventFilter(this);
    }
    ~Hook() override
    {
        if (Widget) Widget->removeEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) ++Paints;
        return false;
    }

    QPointer<QWidget> Widget;
    int Paints = 0;
};

PaintWatch::PaintWatch(const TControl* control) : hook_(std::make_unique<Hook>(WidgetOf(control))) {}
PaintWatch::~PaintWatch() = default;
// Counts from the watch's construction. A repaint asked for with update() is only queued, so run
// the loop before reading.
int PaintWatch::Paints() const { return hook_->Paints; }
