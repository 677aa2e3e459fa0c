// The strip follows the window's title and icon as they change, and acts on the window through
// the same requests the compositor's own frame would send.
#include "vcl/qt/WaylandTitleBar.h"

#include "vcl/qt/WindowSize.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolButton>
#include <QWindow>

namespace {

// Draws a window's title strip and turns presses on it into requests to that window. The
// constructor builds the row and makes the strip an event filter on the window, so later title and
// icon changes there refresh the labels. SetParts can show or hide the icon and minimise button
// afterwards without touching what the labels hold.
constexpr int IconSize = 16;

QToolButton* TitleButton(QWidget* parent, const char* name, QStyle::StandardPixmap pixmap, const char* word)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setIcon(parent->style()->standardIcon(pixmap));
    button->setIconSize({IconSize, IconSize});
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    // Qt's own title bars' words, translated with the platform's other texts.
    const QString text = QCoreApplication::translate("QMdiSubWindow", word);
    button->setAccessibleName(text);
    button->setToolTip(text);
    return button;
}

}  // namespace

bool DrawsOwnTitleBar() { return OnWayland(); }

WaylandTitleBar::WaylandTitleBar(QWidget* window, bool showIcon, bool minimiseButton)
    : QWidget(window), window_(window), icon_(new QLabel(this)), title_(new QLabel(this)),
      minimise_(TitleButton(this, "minimise", QStyle::SP_TitleBarMinButton, "Minimize")),
      close_(TitleButton(this, "close", QStyle::SP_TitleBarCloseButton, "Close"))
{
    setObjectName(QStringLiteral("title_bar"));
    setFixedHeight(Height);
    setFocusPolicy(Qt::NoFocus);
    // Qt no longer clears the background first, so paintEvent must cover the whole strip itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    icon_->setObjectName(QStringLiteral("icon"));
    icon_->setFixedSize(IconSize, IconSize);
    title_->setObjectName(QStringLiteral("title"));
    title_->setTextFormat(Qt::PlainText);
    title_->setFont(QApplication::font());
    title_->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);  // never less than the whole title

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(6, 0, 2, 0);
    row->setSpacing(6);
    row->addWidget(icon_);
    row->addWidget(title_);
    // The stretch takes the spare width, keeping the buttons at the right edge.
    row->addStretch(1);
    row->addWidget(minimise_);
    row->addWidget(close_);

    connect(minimise_, &QToolButton::clicked, this, [this] { window_->showMinimized(); });
    // Goes through the window's close event, so WaylandFrame can still ask its client, which may
    // refuse.
    connect(close_, &QToolButton::clicked, this, [this] { window_->close(); });
    window_->installEventFilter(this);
    SetParts(showIcon, minimiseButton);
    // The filter only sees changes from now on, so a title or icon already set is fetched here.
    ShowWindowTitleAndIcon();
}

void WaylandTitleBar::SetParts(bool showIcon, bool minimiseButton)
{
    icon_->setVisible(showIcon);
    minimise_->setVisible(minimiseButton);
}

void WaylandTitleBar::ShowWindowTitleAndIcon()
{
    title_->setText(window_->windowTitle());
    // Measured again for each new text, so the minimum follows the title both longer and shorter.
    title_->setMinimumWidth(title_->sizeHint().width());
    icon_->setPixmap(window_->windowIcon().pixmap(IconSize, IconSize));
}

bool WaylandTitleBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_ && (event->type() == QEvent::WindowTitleChange || event->type() == QEvent::WindowIconChange))
        ShowWindowTitleAndIcon();
    // The base filter returns false, so the window still handles the event itself.
    return QWidget::eventFilter(watched, event);
}

void WaylandTitleBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // The handle is null until the native window exists; the press is then accepted without
    // starting a move.
    if (QWindow* handle = window_->windowHandle()) handle->startSystemMove();
    event->accept();
}

void WaylandTitleBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A factor of 112 divides the brightness by 1.12, so 224 becomes 200.
    painter.fillRect(rect(), palette().color(QPalette::Window).darker(112));
    painter.setPen(palette().color(QPalette::Mid));
    // The last pixel row, y = 23 at a height of 24, separates strip and client area.
    painter.drawLine(0, height() - 1, width() - 1, height() - 1);
}
