// The real message boxes speak the desktop's language in their buttons and only there. Run once
// per locale (CTest sets LANG); EXPECTED_BUTTON_LANGUAGE says which words the run must see, so
// a run whose locale did not take effect fails instead of passing as another language. English
// is what the boxes said before they followed the desktop, and what a locale Qt has no
// translation for still gets.
#include "vcl/Application.h"
#include "vcl/Dialogs.h"
#include "vcl/qt/tests/driver/ModalBoxQt.h"

#include <QLabel>
#include <QLocale>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

struct BoxCase {
    const char* What;
    std::function<void()> Show;
    QString Title;
    QString Text;
    QStringList English;
    QStringList Korean;
    QStringList German;
};

QStringList ButtonTexts(QDialog* box)
{
    QStringList texts;
    for (auto* button : box->findChildren<QPushButton*>()) texts << button->text();
    return texts;
}

TEST(BoxLanguage, ButtonsFollowTheDesktopTitlesAndTextsDoNot)
{
    const char* expected = std::getenv("EXPECTED_BUTTON_LANGUAGE");
    ASSERT_NE(expected, nullptr) << "EXPECTED_BUTTON_LANGUAGE must be ko or en";
    const QString language = QString::fromLatin1(expected);
    const QLocale::Language locale = QLocale().language();
    EXPECT_EQ(locale == QLocale::Korean, language == "ko") << "the locale is " << QLocale().name().toStdString();
    EXPECT_EQ(locale == QLocale::German, language == "de") << "the locale is " << QLocale().name().toStdString();

    const TMessageBoxHandler previous = SetMessageBoxHandler({});  // the real boxes
    const QString title = QString::fromStdString(Application->Title);
    const BoxCase cases[] = {
        {"ShowMessage", [] { ShowMessage("치트키는 없어여\n\t^^수거;;;"); }, title,
         QString::fromUtf8("치트키는 없어여\n\t^^수거;;;"), {"OK"}, {QString::fromUtf8("확인")}, {"OK"}},
        {"the time-up question", [] { MessageDlg("이런 시간이 부족하네요...\n다시 하실래요?", mtConfirmation, TMsgDlgButtons() << mbYes << mbNo, 0); },
         "Confirm", QString::fromUtf8("이런 시간이 부족하네요...\n다시 하실래요?"), {"&Yes", "&No"},
         {QString::fromUtf8("예(&Y)"), QString::fromUtf8("아니요(&N)")}, {"&Ja", "&Nein"}},
        {"the error box", [] { Exception e("Resource redo00 not found"); Application->ShowException(&e); }, title,
         "Resource redo00 not found.", {"OK"}, {QString::fromUtf8("확인")}, {"OK"}},
    };
    for (const BoxCase& c : cases) {
        bool seen = false;
        WhenBoxOpens([&](QDialog* box) {
            seen = true;
            EXPECT_EQ(box->windowTitle(), c.Title) << c.What;
            EXPECT_EQ(box->findChild<QLabel*>("text")->text(), c.Text) << c.What;
            EXPECT_EQ(ButtonTexts(box), language == "ko" ? c.Korean : language == "de" ? c.German : c.English) << c.What;
            box->findChildren<QPushButton*>().at(0)->click();
        });
        c.Show();
        EXPECT_TRUE(seen) << c.What;
    }
    SetMessageBoxHandler(previous);
}

}  // namespace
