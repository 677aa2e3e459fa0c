// The Qt backend's fonts in the game window: the layout's classic dialog font is not installed
// here, so it maps to one that has Hangul, and the Korean captions show as letters, not boxes.
#include "Unit1.h"
#include "vcl/qt/QtWidgetOf.h"

#include <QRawFont>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

class KoreanFont : public ::testing::Test {
protected:
    void SetUp() override
    {
        Application->CreateForm(Form1);
        ASSERT_NE(Form1, nullptr);
    }
    void TearDown() override { Application->DestroyForms(); }
};

TEST_F(KoreanFont, KoreanCaptionsUseAFontThatHasTheirLetters)
{
    EXPECT_EQ(QtWidgetOf(Form1)->font().pixelSize(), 11);
    EXPECT_EQ(QtWidgetOf(Form1->Button3)->font().pixelSize(), 7);
    for (TLabel* label : {Form1->Label1, Form1->Label3, Form1->Label5}) {
        const QRawFont font = QRawFont::fromFont(QtWidgetOf(label)->font());
        for (const QChar c : QString::fromStdString(label->Caption)) EXPECT_TRUE(font.supportsCharacter(c)) << label->Name;
    }
    const QString group = QString::fromStdString(Form1->GroupBox1->Caption);
    const QRawFont font = QRawFont::fromFont(QtWidgetOf(Form1->GroupBox1)->font());
    for (const QChar c : group.trimmed()) EXPECT_TRUE(font.supportsCharacter(c));
}

}  // namespace
