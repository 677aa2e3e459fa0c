// Message boxes: what each call describes, and the real dialogs driven through their nested loop.
#include "vcl/Application.h"
#include "tests/support/BoxRecorder.h"
#include "vcl/Button.h"
#include "vcl/Dialogs.h"
#include "vcl/Forms.h"
#include "vcl/FormBinding.h"
#include "vcl/qt/tests/driver/ModalBoxQt.h"
#include "vcl/Timer.h"
#include "vcl/qt/QtWidgetOf.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Brings back the real dialogs for one test, whatever handler was installed.
class RealDialogs : public ::testing::Test {
protected:
    // An empty handler selects the real dialogs. The call returns the handler it replaces, which
    // is kept for the destructor.
    RealDialogs() : previous_(SetMessageBoxHandler({})) {}
    // Runs after a failed assertion too, so later tests find the handler they expect.
    ~RealDialogs() override { SetMessageBoxHandler(previous_); }

private:
    TMessageBoxHandler previous_;
};

// The texts come in the order of the box's child buttons. The tests rely on that order when they
// take button 0 as Yes and button 1 as No.
QStringList ButtonTexts(QDialog* box)
{
    QStringList texts;
    for (auto* button : box->findChildren<QPushButton*>()) texts << button->text();
    return texts;
}

// The box must have a label with the object name "text"; the result of the search is used
// unchecked.
QString Text(QDialog* box) { return box->findChild<QLabel*>("text")->text(); }

// Sends the key where a user's would go: to the widget with the focus, or to the box itself when
// none has it.
void Press(QDialog* box, Qt::Key key)
{
    QWidget* target = box->focusWidget() ? box->focusWidget() : box;
    QTest::keyClick(target, key);
}

TEST(MessageBoxes, ShowMessageIsTheTextWithOneOkButton)
{
    // The recorder takes the place of the dialog, so ShowMessage returns without anyone answering
    // and what it asked for can be read afterwards.
    BoxRecorder boxes;
    ShowMessage("축하합니다\n최고판이었습니다");
    ASSERT_EQ(boxes.Boxes.size(), 1u);
    const TMessageBox& box = boxes.Boxes[0];
    EXPECT_EQ(box.Kind, TMessageBoxKind::Message);
    EXPECT_EQ(box.Caption, static_cast<String>(Application->Title));
    EXPECT_EQ(box.Text, "축하합니다\n최고판이었습니다");
    EXPECT_EQ(box.Icon, TMessageBoxIcon::None);
    EXPECT_EQ(box.Buttons, (std::vector<TMessageBoxButton>{{"OK", mrOk}}));
    // Both are positions in Buttons. With a single button, Enter and Escape lead to the same one.
    EXPECT_EQ(box.DefaultButton, 0);
    EXPECT_EQ(box.EscapeButton, 0);
}

TEST(MessageBoxes, AConfirmationAsksYesOrNo)
{
    // The recorder's answer must come back unchanged. That includes mrCancel, which neither button
    // gives but which closing the box does.
    for (const TModalResult answer : {mrYes, mrNo, mrCancel}) {
        BoxRecorder boxes(answer);
        EXPECT_EQ(MessageDlg("다시 하실래요?", mtConfirmation, TMsgDlgButtons() << mbYes << mbNo, 0), answer);
        ASSERT_EQ(boxes.Boxes.size(), 1u);
        const TMessageBox& box = boxes.Boxes[0];
        EXPECT_EQ(box.Caption, "Confirm");
        EXPECT_EQ(box.Icon, TMessageBoxIcon::Question);
        EXPECT_EQ(box.Buttons, (std::vector<TMessageBoxButton>{{"&Yes", mrYes}, {"&No", mrNo}}));
        // Looked up through the positions, so the check is on what Enter and Escape answer and not
        // on where the buttons stand.
        EXPECT_EQ(box.Buttons[static_cast<std::size_t>(box.DefaultButton)].Result, mrYes);
        EXPECT_EQ(box.Buttons[static_cast<std::size_t>(box.EscapeButton)].Result, mrNo);
        EXPECT_EQ(box.CloseResult, mrCancel);
    }
}

// One way of leaving the box, with the result the caller must then get.
struct Answer {
    const char* How;
    std::function<void(QDialog*)> Act;
    TModalResult Result;
};

TEST_F(RealDialogs, TheConfirmationBoxAnswersByKeyButtonAndCloseBox)
{
    // Escape and the close box differ on purpose in the expected results: Escape presses No and
    // gives mrNo, while closing the window gives mrCancel.
    const Answer answers[] = {
        {"Enter", [](QDialog* box) { Press(box, Qt::Key_Return); }, mrYes},
        {"Escape", [](QDialog* box) { Press(box, Qt::Key_Escape); }, mrNo},
        {"the No button", [](QDialog* box) { box->findChildren<QPushButton*>().at(1)->click(); }, mrNo},
        {"the close box", [](QDialog* box) { box->close(); }, mrCancel},
    };
    for (const auto& [how, act, result] : answers) {
        bool seen = false;
        // Registered before the box is opened, because MessageDlg does not return until the box is
        // closed; the checks run inside its nested loop. A structured binding cannot be captured
        // by reference before C++20, so act is copied under its own name.
        WhenBoxOpens([&, act = act](QDialog* box) {
            seen = true;
            EXPECT_EQ(box->windowTitle(), "Confirm");
            EXPECT_EQ(Text(box), QString::fromUtf8("이런 시간이 부족하네요...\n다시 하실래요?"));
            EXPECT_NE(box->findChild<QLabel*>("icon"), nullptr);
            EXPECT_EQ(ButtonTexts(box), (QStringList{"&Yes", "&No"}));
            EXPECT_TRUE(box->findChildren<QPushButton*>().at(0)->isDefault());
            EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
            const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
            // Measured with the window frame included. Two pixels leave room for halves that were
            // rounded.
            const QPoint offCentre = box->frameGeometry().center() - screen.center();
            EXPECT_LE(std::abs(offCentre.x()), 2);
            EXPECT_LE(std::abs(offCentre.y()), 2);
            // Last, since it closes the box that the checks above read.
            act(box);
        });
        const TModalResult got = MessageDlg("이런 시간이 부족하네요...\n다시 하실래요?", mtConfirmation,
                                            TMsgDlgButtons() << mbYes << mbNo, 0);
        // Without this, a callback that never ran would leave all its checks silently undone.
        EXPECT_TRUE(seen) << how;
        EXPECT_EQ(got, result) << how;
    }
}

TEST_F(RealDialogs, ShowMessageClosesWithEnterOrEscape)
{
    // The only button is both the default and the Escape button, so either key must end the loop.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        bool seen = false;
        WhenBoxOpens([&](QDialog* box) {
            seen = true;
            EXPECT_EQ(box->windowTitle(), QString::fromStdString(Application->Title));
            EXPECT_EQ(Text(box), QString::fromUtf8("치트키는 없어여\n\t^^수거;;;"));
            // A plain message has no icon label at all, unlike the confirmation and the error box.
            EXPECT_EQ(box->findChild<QLabel*>("icon"), nullptr);
            EXPECT_EQ(ButtonTexts(box), QStringList{"OK"});
            Press(box, key);
        });
        // The line break and the tab must reach the label unchanged.
        ShowMessage("치트키는 없어여\n\t^^수거;;;");
        EXPECT_TRUE(seen);
    }
}

TEST_F(RealDialogs, TheErrorBoxShowsAStopIcon)
{
    bool seen = false;
    WhenBoxOpens([&](QDialog* box) {
        seen = true;
        EXPECT_EQ(box->windowTitle(), QString::fromStdString(Application->Title));
        EXPECT_EQ(Text(box), "Resource redo03 not found.");
        EXPECT_NE(box->findChild<QLabel*>("icon"), nullptr);
        EXPECT_EQ(ButtonTexts(box), QStringList{"OK"});
        Press(box, Qt::Key_Return);
    });
    // The exception's text has no full stop, but the box is expected to show "Resource redo03 not
    // found.": ShowException adds one.
    EResNotFound error("Resource redo03 not found");
    Application->ShowException(&error);
    EXPECT_TRUE(seen);
}

}  // namespace
