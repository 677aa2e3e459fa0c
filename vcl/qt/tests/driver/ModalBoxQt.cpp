// The real boxes of the Qt backend: dialogs run with exec(), found as the active modal widget.
#include "vcl/qt/tests/driver/ModalBoxQt.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// Valid only for a pointer stored as a QDialog*, as TopBox and WhenBoxOpens pass it.
QDialog* DialogOf(void* native) { return static_cast<QDialog*>(native); }

// The word the platform puts on the button of a standard answer, as the box writes it.
QString StandardText(TModalResult answer)
{
    static constexpr std::pair<TModalResult, QDialogButtonBox::StandardButton> standard[] = {
        {mrOk, QDialogButtonBox::Ok}, {mrCancel, QDialogButtonBox::Cancel}, {mrYes, QDialogButtonBox::Yes},
        {mrNo, QDialogButtonBox::No},
    };
    // A throwaway button box supplies the text, so the match holds in whatever language Qt is
    // using. An answer outside the table gives an empty text.
    for (const auto& [result, kind] : standard) {
        if (result != answer) continue;
        QDialogButtonBox box;
        return box.addButton(kind)->text();
    }
    return {};
}

}  // namespace

String ShownBox::Text() const
{
    // Found by object name; a box without such a label reads as empty.
    const auto* label = DialogOf(native_)->findChild<QLabel*>("text");
    return label ? label->text().toStdString() : String();
}

bool ShownBox::Visible() const { return DialogOf(native_)->isVisible(); }

void ShownBox::PressEnter() const
{
    QDialog* box = DialogOf(native_);
    // The key goes to the focused child, or to the box when none has focus.
    QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return);
}

void ShownBox::PressEscape() const
{
    QDialog* box = DialogOf(native_);
    QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Escape);
}

void ShownBox::Answer(TModalResult answer) const
{
    const QString text = StandardText(answer);
    for (QPushButton* button : DialogOf(native_)->findChildren<QPushButton*>()) {
        if (button->text() != text) continue;
        QTest::mouseClick(button, Qt::LeftButton);
        // The click may end the box, so its buttons are not touched again.
        return;
    }
    ADD_FAILURE() << "the box has no button for the answer " << answer;
}

// Ends the box as rejected without pressing a button.
void ShownBox::Dismiss() const { DialogOf(native_)->reject(); }

std::optional<ShownBox> TopBox()
{
    // A modal widget that is not a QDialog counts as no box.
    auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!box) return std::nullopt;
    return ShownBox(box);
}

void WhenBoxOpens(std::function<void(const ShownBox&)> act, int triesLeft)
{
    // The lambda's QDialog* parameter picks the other overload, which does the polling; the
    // ShownBox lasts only for the call.
    WhenBoxOpens([act = std::move(act)](QDialog* box) { act(ShownBox(box)); }, triesLeft);
}
