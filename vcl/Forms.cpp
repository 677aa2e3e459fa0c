// Forms over a QWidget whose size is the client area: the top-level window itself, with the
// window manager's frame around it, or on Wayland the client inside a frameless window of ours
// under our own title strip (WaylandTitleBar.h). Width and Height count the frame as this look's
// fixed border and caption bar either way.
#include "vcl/Forms.h"

#include "vcl/Accessibility.h"
#include "vcl/Application.h"
#include "vcl/EmbeddedFile.h"
#include "vcl/EventBoundary.h"
#include "vcl/Exception.h"
#include "vcl/FormBinding.h"
#include "vcl/FormBuilder.h"
#include "vcl/FormLayout.h"
#include "vcl/QtSupport.h"
#include "vcl/WaylandFrame.h"
#include "vcl/WaylandTitleBar.h"
#include "vcl/WindowSize.h"

#include <QApplication>
#include <QBuffer>
#include <QCloseEvent>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

constexpr int FrameWidth = 2 * TForm::FrameBorder;
constexpr int FrameHeight = 2 * TForm::FrameBorder + TForm::CaptionBarHeight;

class FormWidget : public QWidget {
public:
    explicit FormWidget(TForm* owner) : owner_(owner) {}

protected:
    void closeEvent(QCloseEvent* event) override
    {
        QWidget::closeEvent(event);
        if (event->isAccepted() && Application->MainForm == owner_) Application->Terminate();
    }

private:
    TForm* owner_;
};

TPosition PositionNamed(const String& name)
{
    if (name == "poDesigned") return poDesigned;
    if (name == "poScreenCenter") return poScreenCenter;
    throw ELayoutError("unknown position " + name);
}

TBorderIcons BorderIconsNamed(const std::vector<String>& names)
{
    TBorderIcons icons;
    for (const String& name : names) {
        if (name == "biSystemMenu") icons << biSystemMenu;
        else if (name == "biMinimize") icons << biMinimize;
        else if (name == "biMaximize") icons << biMaximize;
        else throw ELayoutError("unknown border icon " + name);
    }
    return icons;
}

TColor ColorOf(const TLayoutValue& value)
{
    if (value.kind == TLayoutValue::Kind::Integer) return static_cast<TColor>(value.AsInteger());
    static const std::pair<const char*, TColor> names[] = {
        {"clBtnFace", clBtnFace}, {"clWindow", clWindow}, {"clWhite", clWhite}, {"clBlack", clBlack},
        {"clSilver", clSilver},   {"clGray", clGray},
    };
    for (const auto& [n, c] : names)
        if (value.AsIdentifier() == n) return c;
    throw ELayoutError("unknown colour " + value.Text);
}

// The icon's format from its file name's extension, as Qt's format names go ("png", "jpg").
QByteArray ImageFormatOf(const String& name)
{
    const auto dot = name.rfind('.');
    return dot == String::npos ? QByteArray() : QByteArray::fromStdString(name.substr(dot + 1)).toLower();
}

}  // namespace

TForm::TForm(TComponent* owner) : TWinControl(owner)
{
    auto* window = new FormWidget(this);
    SetAccessibleRole(window, AccessibleRole::Window);
    AttachWidget(window);
    if (DrawsOwnTitleBar()) new WaylandFrame(window);
    SetBorderIcons(borderIcons_);
    SetColor(color_);
}

TForm::~TForm()
{
    // The controls go first, while the window that holds their widgets still stands.
    while (!Components().empty()) delete Components().back();
    // Our own frame goes with the client area inside it.
    delete Frame();
}

QWidget* TForm::Window() const { return Widget() ? Widget()->window() : nullptr; }

WaylandFrame* TForm::Frame() const { return Widget() ? dynamic_cast<WaylandFrame*>(Widget()->window()) : nullptr; }

int TForm::GetClientWidth() const { return Widget() ? Widget()->width() : 0; }
int TForm::GetClientHeight() const { return Widget() ? Widget()->height() : 0; }

void TForm::SetClientWidth(int width)
{
    if (Widget()) Widget()->resize(std::max(width, 0), Widget()->height());
    if (WaylandFrame* frame = Frame()) frame->FitClient();
}

void TForm::SetClientHeight(int height)
{
    if (Widget()) Widget()->resize(Widget()->width(), std::max(height, 0));
    if (WaylandFrame* frame = Frame()) frame->FitClient();
}

int TForm::GetLeft() const { return Window() ? Window()->x() : 0; }
int TForm::GetTop() const { return Window() ? Window()->y() : 0; }
void TForm::SetLeft(int left)
{
    if (QWidget* window = Window()) window->move(left, window->y());
}
void TForm::SetTop(int top)
{
    if (QWidget* window = Window()) window->move(window->x(), top);
}
int TForm::GetWidth() const { return GetClientWidth() + FrameWidth; }
int TForm::GetHeight() const { return GetClientHeight() + FrameHeight; }
void TForm::SetWidth(int width) { SetClientWidth(width - FrameWidth); }
void TForm::SetHeight(int height) { SetClientHeight(height - FrameHeight); }

void TForm::SetCaption(String caption)
{
    TWinControl::SetCaption(caption);
    if (QWidget* window = Window()) window->setWindowTitle(ToQt(caption));
}

void TForm::SetVisible(bool visible)
{
    TWinControl::SetVisible(visible);
    QWidget* window = Window();
    if (!window) return;
    if (!visible) {
        window->hide();
        return;
    }
    if (!shownOnce_ && position_ == poScreenCenter) {
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            window->move(area.x() + (area.width() - GetWidth()) / 2, area.y() + (area.height() - GetHeight()) / 2);
        }
    }
    shownOnce_ = true;
    window->show();
}

void TForm::SetBorderIcons(TBorderIcons icons)
{
    borderIcons_ = icons;
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    if (icons.Contains(biSystemMenu)) flags |= Qt::WindowSystemMenuHint;
    if (icons.Contains(biMinimize)) flags |= Qt::WindowMinimizeButtonHint;
    if (icons.Contains(biMaximize)) flags |= Qt::WindowMaximizeButtonHint;
    if (WaylandFrame* frame = Frame()) frame->TitleBar()->SetParts(icons.Contains(biSystemMenu), icons.Contains(biMinimize));
    else if (Widget()) Widget()->setWindowFlags(flags);
}

void TForm::SetColor(TColor color)
{
    color_ = color;
    QWidget* window = Widget();
    if (!window) return;
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, ToQtColor(color));
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}

// Equal lower and upper limits hold the window at one size, with or without a sizing frame.
void TForm::ApplySizeLimits()
{
    QWidget* window = Window();
    if (!window) return;
    const auto limit = [](int outer, int frame, int none) { return outer > 0 ? std::max(outer - frame, 0) : none; };
    // Our own title strip is part of the window, not of the client area the limits are for.
    const int strip = Frame() ? WaylandTitleBar::Height : 0;
    LimitWindowSize(window, {limit(minWidth_, FrameWidth, 0), limit(minHeight_, FrameHeight - strip, 0)},
                    {limit(maxWidth_, FrameWidth, QWIDGETSIZE_MAX), limit(maxHeight_, FrameHeight - strip, QWIDGETSIZE_MAX)});
}

void TForm::SetIconFile(const String& name)
{
    const std::vector<unsigned char> bytes = ReadEmbeddedFile(name);
    QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    // The format named and no guessing, so Qt goes straight to its decoder instead of loading
    // every image plugin to ask whether the bytes are theirs.
    QImageReader reader(&buffer, ImageFormatOf(name));
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (image.isNull()) throw ELayoutError("the icon " + name + " cannot be read");
    const QIcon icon(QPixmap::fromImage(image));
    if (QWidget* window = Window()) window->setWindowIcon(icon);
    if (qApp && QApplication::windowIcon().isNull()) QApplication::setWindowIcon(icon);
}

void TForm::Close()
{
    if (QWidget* window = Window()) window->close();
}

void TForm::Bind(TFormBinding&) {}

void TForm::CreateFromLayout()
{
    const String name = "forms/" + ClassName() + ".dfm";
    const std::vector<unsigned char> bytes = ReadEmbeddedFile(name);
    CreateFromLayoutText(String(bytes.begin(), bytes.end()), ClassName() + ".dfm");
}

void TForm::CreateFromLayoutText(const String& text, const String& sourceName)
{
    const TLayoutObject root = ParseLayout(text, sourceName);
    TFormBinding binding(this);
    Bind(binding);
    BuildForm(*this, root, binding, sourceName);
    ApplyTabOrder();
    RunEventHandler([this] {
        if (OnCreate) OnCreate(this);
    });
}

void TForm::ReadProperty(const String& name, const TLayoutValue& value)
{
    if (name == "ClientWidth") ClientWidth = value.AsInteger();
    else if (name == "ClientHeight") ClientHeight = value.AsInteger();
    else if (name == "Position") Position = PositionNamed(value.AsIdentifier());
    else if (name == "BorderIcons") BorderIcons = BorderIconsNamed(value.AsSet());
    else if (name == "Color") Color = ColorOf(value);
    else if (name == "Icon") SetIconFile(value.AsText());
    else if (name == "Constraints.MinWidth") minWidth_ = value.AsInteger(), ApplySizeLimits();
    else if (name == "Constraints.MaxWidth") maxWidth_ = value.AsInteger(), ApplySizeLimits();
    else if (name == "Constraints.MinHeight") minHeight_ = value.AsInteger(), ApplySizeLimits();
    else if (name == "Constraints.MaxHeight") maxHeight_ = value.AsInteger(), ApplySizeLimits();
    else if (name == "TabOrder") throw ELayoutError("a window has no tab order");
    else TWinControl::ReadProperty(name, value);
}

void TForm::BindEvent(const String& event, const TEventHandler& handler)
{
    if (event == "OnCreate") OnCreate = NotifyHandler(event, handler);
    else TWinControl::BindEvent(event, handler);
}
