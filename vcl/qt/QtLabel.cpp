// Labels drawn as plain text only, so captions like "^^" or "<" show as written.
#include "vcl/qt/Accessibility.h"
#include "vcl/qt/QtControl.h"
#include "vcl/qt/QtSupport.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTextLayout>
#include <QWidget>

#include <optional>

namespace {

// A line of plain text drawn the way a text label draws it, over its own background in its
// parent's colour, as the classic label paints itself. A new caption repaints the label's own
// rectangle alone: it asks no parent for a new layout and leaves the group box behind it be.
//
// Shaping the text is most of what a new caption costs, and the label both measures and paints
// each caption it is given: it lays the text out once and takes its width and its glyphs from
// that one layout. Text the style handles in its own ways (tabs, line breaks, right to left, a
// disabled label's look, underlines) goes the style's own way, measured and painted as before.
class LabelWidget : public QWidget {
public:
    LabelWidget() { setAttribute(Qt::WA_OpaquePaintEvent); }

    void SetText(const QString& text)
    {
        if (text == text_) return;
        text_ = text;
        layout_.reset();
        update();
    }

    // One line of `text` in the label's font: the width the text advances, the font's height.
    TextSize Measure(const String& text)
    {
        const QString shown = ToQt(text);
        // The layout holds the font as this widget's screen sizes it, the plain measure as the
        // application's default does; they measure alike where the two resolutions agree.
        if (shown != text_ || shown.isEmpty() || !LaidOutHere() || QFontMetricsF(font()).fontDpi() != logicalDpiY())
            return MeasureWidgetText(this, text);
        return {qRound(Layout().lineAt(0).horizontalAdvance()), QFontMetrics(font()).height()};
    }

protected:
    void changeEvent(QEvent* event) override
    {
        // What the layout was made with; the next paint or measure lays the text out anew.
        if (event->type() == QEvent::FontChange || event->type() == QEvent::LayoutDirectionChange) layout_.reset();
        QWidget::changeEvent(event);
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(backgroundRole()));
        if (text_.isEmpty()) return;
        if (!LaidOutHere() || !isEnabled()) {
            QStyleOption option;
            option.initFrom(this);
            const int direction =
                layoutDirection() == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft;
            style()->drawItemText(&painter, rect(), Qt::AlignLeft | Qt::AlignTop | direction, option.palette,
                                  isEnabled(), text_, foregroundRole());
            return;
        }
        // The style's item text in an enabled label: the pen in the text's colour, the line at
        // the top-left corner.
        painter.setPen(QPen(palette().brush(foregroundRole()), painter.pen().widthF()));
        Layout().draw(&painter, QPointF(0, 0));
    }

private:
    // Whether the text is one plain left-to-right line that this widget lays out itself.
    bool LaidOutHere() const
    {
        if (layoutDirection() != Qt::LeftToRight) return false;
        const QFont& shown = font();
        if (shown.underline() || shown.strikeOut() || shown.overline()) return false;
        for (const QChar c : text_)
            if (c == u'\t' || c == u'\r' || c == u'\n' || c == QChar(0x9c) || c == QChar::LineSeparator ||
                c == QChar::ParagraphSeparator)
                return false;
        return true;
    }

    // The text laid out as one line of unlimited width at the top-left corner, in the font the
    // widget's painter uses, the way the painter lays out a line of item text.
    const QTextLayout& Layout()
    {
        // On a screen of another resolution the font has other metrics: laid out anew.
        if (layout_ && layoutDpi_ != logicalDpiY()) layout_.reset();
        if (!layout_) {
            layoutDpi_ = logicalDpiY();
            layout_.emplace(text_, font(), this);
            QTextOption option;
            option.setTextDirection(Qt::LeftToRight);
            option.setAlignment(Qt::AlignLeft);
            option.setFlags(QTextOption::IncludeTrailingSpaces);
            layout_->setTextOption(option);
            layout_->setCacheEnabled(true);
            layout_->beginLayout();
            QTextLine line = layout_->createLine();
            line.setLineWidth(0x01000000);
            line.setPosition(QPointF(0, 0));
            layout_->endLayout();
        }
        return *layout_;
    }

    QString text_;
    std::optional<QTextLayout> layout_;
    int layoutDpi_ = 0;
};

class QtLabel : public QtControl {
public:
    QtLabel() : QtControl(new LabelWidget)
    {
        SetAccessibleRole(Widget(), AccessibleRole::StaticText);
    }

    void SetText(const String& text) override
    {
        if (widget_) static_cast<LabelWidget*>(Widget())->SetText(ToQt(text));
    }

    TextSize MeasureText(const String& text) const override
    {
        return widget_ ? static_cast<LabelWidget*>(Widget())->Measure(text) : TextSize{};
    }
};

}  // namespace

std::unique_ptr<NativeControl> CreateQtLabel() { return std::make_unique<QtLabel>(); }
