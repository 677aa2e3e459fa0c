// The real message box: a Qt dialog run with exec(), so the caller waits in a nested loop while
// timers go on ticking and the main window, blocked by the application-modal box, takes no input.
#include "vcl/Dialogs.h"
#include "vcl/Keys.h"
#include "vcl/qt/QtPlatform.h"
#include "vcl/qt/QtSupport.h"
#include "vcl/qt/WaylandTitleBar.h"
#include "vcl/qt/WindowSize.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include <cstdio>
#include <utility>

namespace {

QStyle::StandardPixmap PixmapOf(TMessageBoxIcon icon)
{
    switch (icon) {
    case TMessageBoxIcon::Error: return QStyle::SP_MessageBoxCritical;
    case TMessageBoxIcon::Question: return QStyle::SP_MessageBoxQuestion;
    case TMessageBoxIcon::None: break;
    }
    return QStyle::SP_CustomBase;
}

// The platform's word for a standard answer, in the desktop's language when Qt has it; other
// buttons keep their caption.
QString ButtonText(const TMessageBoxButton& button)
{
    static constexpr std::pair<TModalResult, QDialogButtonBox::StandardButton> standard[] = {
        {mrOk, QDialogButtonBox::Ok}, {mrCancel, QDialogButtonBox::Cancel}, {mrYes, QDialogButtonBox::Yes},
        {mrNo, QDialogButtonBox::No},
    };
    for (const auto& [result, kind] : standard) {
        if (result != button.Result) continue;
        QDialogButtonBox box;
        return box.addButton(kind)->text();
    }
    return ToQt(button.Caption);
}

class MessageBoxDialog : public QDialog {
public:
    explicit MessageBoxDialog(const TMessageBox& box) : box_(box)
    {
        setWindowTitle(ToQt(box.Caption));
        setWindowModality(Qt::ApplicationModal);
        // Any title or button hint would make Qt drop the frameless hint again.
        if (DrawsOwnTitleBar()) setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        else setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint);

        auto* body = new QHBoxLayout;
        body->setSpacing(12);
        if (box.Icon != TMessageBoxIcon::None) {
            auto* icon = new QLabel;
            icon->setObjectName("icon");
            icon->setPixmap(style()->standardIcon(PixmapOf(box.Icon)).pixmap(32, 32));
            icon->setAlignment(Qt::AlignTop);
            body->addWidget(icon);
        }
        auto* text = new QLabel(ToQt(box.Text));
        text->setObjectName("text");
        text->setTextFormat(Qt::PlainText);
        body->addWidget(text, 1);

        auto* row = new QHBoxLayout;
        row->addStretch(1);
        for (std::size_t i = 0; i < box.Buttons.size(); ++i) {
            auto* button = new QPushButton(ButtonText(box.Buttons[i]));
            button->setMinimumSize(75, 23);
            const TModalResult result = box.Buttons[i].Result;
            connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
            if (static_cast<int>(i) == box.DefaultButton) {
                button->setDefault(true);
                button->setFocus();
            }
            buttons_.push_back(button);
            row->addWidget(button);
        }
        row->addStretch(1);

        auto* page = new QVBoxLayout;
        if (DrawsOwnTitleBar()) {
            // Title and close button only; the strip's width keeps room for the whole title.
            auto* window = new QVBoxLayout(this);
            window->setContentsMargins(0, 0, 0, 0);
            window->setSpacing(0);
            window->addWidget(new WaylandTitleBar(this, false, false));
            window->addLayout(page);
        } else {
            setLayout(page);
        }
        page->setContentsMargins(16, 16, 16, 12);
        page->setSpacing(16);
        page->addLayout(body);
        page->addLayout(row);
        // Held at its size by the layout, except on Wayland (see WindowSize.h).
        layout()->setSizeConstraint(OnWayland() ? QLayout::SetNoConstraint : QLayout::SetFixedSize);
    }

    void CentreOnScreen()
    {
        adjustSize();
        if (OnWayland()) LimitWindowSize(this, size(), size());
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            move(area.center() - QPoint(width() / 2, height() / 2));
        }
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // Escape presses the box's escape button, as the stand-in decides for every platform
        // (BoxButtonOfKey); Enter stays the dialog's own, which presses the focused button.
        if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
            const int button = BoxButtonOfKey(box_, TKey::Escape, false);
            if (button >= 0 && button < static_cast<int>(buttons_.size()))
                buttons_[static_cast<std::size_t>(button)]->click();
            return;
        }
        QDialog::keyPressEvent(event);
    }

    // Reached only through the close box or the window manager now that Escape is handled above.
    void reject() override { done(box_.CloseResult); }

private:
    const TMessageBox& box_;
    std::vector<QPushButton*> buttons_;
};

}  // namespace

TModalResult ShowMessageBoxDialog(const TMessageBox& box)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        std::fprintf(stderr, "%s: %s\n", box.Caption.c_str(), box.Text.c_str());
        const auto index = static_cast<std::size_t>(box.DefaultButton);
        return index < box.Buttons.size() ? box.Buttons[index].Result : mrOk;
    }
    MessageBoxDialog dialog(box);
    dialog.CentreOnScreen();
    return dialog.exec();
}
