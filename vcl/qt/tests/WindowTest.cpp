// The game window built from the program's own layout: every control where it belongs, with its
// texts and settings, the window's size and look, and the ways it closes.
#include "Unit1.h"
#include "vcl/qt/QtWidgetOf.h"

#include <QApplication>
#include <QFontInfo>
#include <QIcon>
#include <QImage>
#include <QProgressBar>
#include <QPushButton>
#include <QRawFont>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Builds the program's real form for each test and destroys it afterwards, so changes to captions
// or sizes do not carry over. The form is created but not shown; a test that needs it on screen
// shows it itself.
class Window : public ::testing::Test {
protected:
    void SetUp() override
    {
        Application->CreateForm(Form1);
        ASSERT_NE(Form1, nullptr);
    }
    // Also runs after the closing test, where Form1 is already null.
    void TearDown() override { Application->DestroyForms(); }
};

// One control as the layout describes it. Left and Top count from the parent's corner, not the
// window's: Image1 at 7, 7 in Panel2 at 4, 4 stands at 11, 11 in the window.
struct ControlRow {
    const char* Name;
    const char* Class;
    const char* Parent;
    int Left, Top, Width, Height;
    const char* Caption;
    int TabOrder;  // -1: none
};

// The window's controls as designed. Labels size themselves to their text, so their width and
// height are checked against the text instead.
const ControlRow Controls[] = {
    {"Button1", "TButton", "Form1", 328, 291, 56, 25, "시  작", 0},
    {"Button2", "TButton", "Form1", 385, 291, 56, 25, "종  료", 1},
    {"GroupBox1", "TGroupBox", "Form1", 328, 143, 114, 137, " 진행상황 ", 2},
    {"Label1", "TLabel", "GroupBox1", 8, 17, 48, 13, "클릭횟수", -1},
    {"Label2", "TLabel", "GroupBox1", 67, 17, 3, 13, "", -1},
    {"Label3", "TLabel", "GroupBox1", 8, 38, 48, 13, "지금몇판", -1},
    {"Label4", "TLabel", "GroupBox1", 64, 38, 3, 13, "", -1},
    {"Label5", "TLabel", "GroupBox1", 8, 60, 48, 13, "현재점수", -1},
    {"Label6", "TLabel", "GroupBox1", 64, 60, 30, 13, "20000", -1},
    {"Button3", "TButton", "GroupBox1", 72, 40, 41, 17, "Remix", 0},
    {"Panel1", "TPanel", "Form1", 328, 8, 114, 114, "", 3},
    {"Image2", "TImage", "Panel1", 6, 6, 100, 100, "", -1},
    {"ProgressBar1", "TProgressBar", "Form1", 328, 128, 114, 10, "", 4},
    {"Panel2", "TPanel", "Form1", 4, 4, 314, 314, "", 5},
    {"Image1", "TImage", "Panel2", 7, 7, 300, 300, "", -1},
};

TEST_F(Window, EveryControlStandsWhereTheDesignPutsIt)
{
    for (const ControlRow& row : Controls) {
        // Adds the control's name to any failure in this round, since the expectations themselves
        // do not print it.
        SCOPED_TRACE(row.Name);
        // Null when no component has the name or when it is not a control. The assertion then ends
        // the whole test, not just this row.
        auto* control = dynamic_cast<TControl*>(Form1->FindComponent(row.Name));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->ClassName(), row.Class);
        TWinControl* parent = control->Parent;
        ASSERT_NE(parent, nullptr);
        EXPECT_EQ(parent->Name, row.Parent);
        // The parent is kept twice, by the control and by Qt. They must agree, because a widget's
        // position is relative to its Qt parent.
        EXPECT_EQ(QtWidgetOf(control)->parentWidget(), QtWidgetOf(parent));
        EXPECT_EQ(static_cast<String>(control->Caption), row.Caption);
        EXPECT_EQ(control->Left, row.Left);
        EXPECT_EQ(control->Top, row.Top);
        EXPECT_EQ(QtWidgetOf(control)->pos(), QPoint(row.Left, row.Top));
        // Making one side a String compares the texts; two plain character pointers would compare
        // addresses.
        if (row.Class == String("TLabel")) {
            // Label2 and Label4 start empty and have no size check here. For labels the table's
            // Width and Height are not used, because the installed font decides the size.
            if (*row.Caption) {
                const QFontMetrics metrics(QtWidgetOf(control)->font());
                EXPECT_EQ(control->Width, metrics.horizontalAdvance(QString::fromUtf8(row.Caption)));
                EXPECT_EQ(control->Height, metrics.height());
            }
        } else {
            EXPECT_EQ(control->Width, row.Width);
            EXPECT_EQ(control->Height, row.Height);
            EXPECT_EQ(QtWidgetOf(control)->size(), QSize(row.Width, row.Height));
        }
        // Labels and images carry -1 and are passed over. The numbers start again inside each
        // parent, so Button1 in the form and Button3 in the group box both have 0.
        if (row.TabOrder >= 0) {
            EXPECT_EQ(dynamic_cast<TWinControl*>(control)->TabOrder, row.TabOrder);
        }
    }
}

TEST_F(Window, TheFieldsAreTheLayoutsComponents)
{
    // The controls of the table above plus Timer1, which has no place or size in the window and so
    // is not listed there.
    const std::pair<const char*, TComponent*> fields[] = {
        {"Button1", Form1->Button1}, {"Button2", Form1->Button2},   {"GroupBox1", Form1->GroupBox1},
        {"Panel1", Form1->Panel1},   {"Image2", Form1->Image2},     {"ProgressBar1", Form1->ProgressBar1},
        {"Panel2", Form1->Panel2},   {"Image1", Form1->Image1},     {"Label1", Form1->Label1},
        {"Label2", Form1->Label2},   {"Button3", Form1->Button3},   {"Label3", Form1->Label3},
        {"Label4", Form1->Label4},   {"Timer1", Form1->Timer1},     {"Label5", Form1->Label5},
        {"Label6", Form1->Label6},
    };
    for (const auto& [name, field] : fields) {
        // Checked on its own, because a null field and a name that is not found would otherwise
        // count as equal.
        EXPECT_NE(field, nullptr) << name;
        EXPECT_EQ(Form1->FindComponent(name), field) << name;
    }
}

TEST_F(Window, TheWindowHasItsCaptionFixedSizeAndTitleBarButtons)
{
    QWidget* window = QtWidgetOf(Form1);
    EXPECT_EQ(static_cast<String>(Form1->Caption), "Tavelo ^^");
    EXPECT_EQ(window->windowTitle(), "Tavelo ^^");
    // The outer size is 8 pixels wider and 27 higher than the client area. Qt's size() leaves the
    // frame out, so the widget is compared with the client size.
    EXPECT_EQ(Form1->Width, 456);
    EXPECT_EQ(Form1->Height, 350);
    EXPECT_EQ(Form1->ClientWidth, 448);
    EXPECT_EQ(Form1->ClientHeight, 323);
    EXPECT_EQ(window->size(), QSize(448, 323));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(window->minimumSize(), QSize(448, 323));
    EXPECT_EQ(window->maximumSize(), QSize(448, 323));
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    // rgb() carries an opaque alpha in its top byte, which the mask removes before the comparison.
    EXPECT_EQ(window->palette().color(QPalette::Window).rgb() & 0xFFFFFFu, ButtonFaceRgb);
    EXPECT_FALSE(window->windowIcon().isNull());
    // QIcon does not enlarge its pictures, so getting the full 32 by 32 shows that the icon holds
    // one at least that big.
    EXPECT_EQ(window->windowIcon().pixmap(32, 32).size(), QSize(32, 32));
    EXPECT_FALSE(QApplication::windowIcon().isNull());
}

TEST_F(Window, ControlsStartAsDesigned)
{
    EXPECT_FALSE(Form1->Button3->Visible);
    // isHidden() asks whether this widget itself was hidden. isVisible() would be false for all of
    // them here, since the window has not been shown.
    EXPECT_TRUE(QtWidgetOf(Form1->Button3)->isHidden());
    EXPECT_TRUE(Form1->Button1->Visible);
    EXPECT_EQ(Form1->Image1->Cursor, crHandPoint);
    EXPECT_EQ(QtWidgetOf(Form1->Image1)->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(Form1->ProgressBar1->Min, 0);
    EXPECT_EQ(Form1->ProgressBar1->Max, 300);
    EXPECT_EQ(Form1->ProgressBar1->Position, 0);
    EXPECT_TRUE(Form1->ProgressBar1->Smooth);
    EXPECT_EQ(Form1->ProgressBar1->Step, 1);
    // The range must have reached Qt's own bar as well as the property.
    EXPECT_EQ(static_cast<QProgressBar*>(QtWidgetOf(Form1->ProgressBar1))->maximum(), 300);
    EXPECT_EQ(Form1->Panel1->BevelWidth, 3);
    EXPECT_EQ(Form1->Panel2->BevelWidth, 3);
    EXPECT_FALSE(Form1->Timer1->Enabled);
    EXPECT_EQ(Form1->Timer1->Interval, 1000);
    // Image2 has no picture yet, while Image1 already has the title picture.
    EXPECT_EQ(Form1->Image2->Picture->Graphic, nullptr);
}

TEST_F(Window, FormCreateSetsUpTheGame)
{
    // A disabled image gets no presses, so the play area ignores clicks until it is enabled.
    EXPECT_FALSE(Form1->Image1->Enabled);
    EXPECT_TRUE(Form1->Button1->Enabled);
    EXPECT_NE(Form1->LevelPicture, nullptr);
    EXPECT_EQ(Form1->Level, 0);
}

TEST_F(Window, KoreanCaptionsUseAFontThatHasTheirLetters)
{
    // Button3 has a font size of its own and must not take over the form's 11 pixels.
    EXPECT_EQ(QtWidgetOf(Form1)->font().pixelSize(), 11);
    EXPECT_EQ(QtWidgetOf(Form1->Button3)->font().pixelSize(), 7);
    for (TLabel* label : {Form1->Label1, Form1->Label3, Form1->Label5}) {
        // A raw font is one physical font. Asking it leaves out Qt's habit of borrowing missing
        // letters from other fonts, so the chosen font itself must have them.
        const QRawFont font = QRawFont::fromFont(QtWidgetOf(label)->font());
        for (const QChar c : QString::fromStdString(label->Caption)) EXPECT_TRUE(font.supportsCharacter(c)) << label->Name;
    }
    const QString group = QString::fromStdString(Form1->GroupBox1->Caption);
    const QRawFont font = QRawFont::fromFont(QtWidgetOf(Form1->GroupBox1)->font());
    // The caption has a space at either end as padding; the letters between are what counts.
    for (const QChar c : group.trimmed()) EXPECT_TRUE(font.supportsCharacter(c));
}

// The title picture stands in the middle of the play area, 16 pixels in and 76 down.
TEST_F(Window, TheTitlePictureIsCentredInThePlayArea)
{
    // The offsets follow from the sizes: (300 - 268) / 2 = 16 and (300 - 148) / 2 = 76.
    TGraphic* title = Form1->Image1->Picture->Graphic;
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->Width, 268);
    EXPECT_EQ(title->Height, 148);
    const TPixelBuffer& picture = title->Pixels();
    // The four corners and the middle. A picture that was shifted or scaled would be likely to
    // miss at one of them. PixelAt gives no alpha, so the picture's is masked off.
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{267, 0}, std::pair{0, 147}, std::pair{267, 147},
                               std::pair{134, 74}})
        EXPECT_EQ(Form1->Image1->PixelAt(16 + x, 76 + y), picture.Pixel(x, y) & 0xFFFFFFu) << x << "," << y;
    // One pixel up and left of the picture nothing has been drawn, which differs from being drawn
    // in the background colour.
    EXPECT_EQ(Form1->Image1->PixelAt(15, 75), TCanvas::NoPixel);

    // grab() renders the widget although the window is not shown. It must show the same picture,
    // and the window's face colour where nothing was drawn.
    const QImage shown = QtWidgetOf(Form1->Image1)->grab().toImage();
    EXPECT_EQ(shown.pixel(16, 76), picture.Pixel(0, 0));
    EXPECT_EQ(shown.pixel(16 + 267, 76 + 147), picture.Pixel(267, 147));
    EXPECT_EQ(shown.pixel(5, 5) & 0xFFFFFFu, ButtonFaceRgb);
}

TEST_F(Window, LabelsGrowWithTheirText)
{
    // Measured before the change, so the comparison does not depend on the font's actual widths.
    const int empty = Form1->Label2->Width;
    Form1->Label2->Caption = "17";
    EXPECT_GT(Form1->Label2->Width, empty);
    const int score = Form1->Label6->Width;
    // One character more than the "20000" it starts with.
    Form1->Label6->Caption = "-19995";
    EXPECT_GT(Form1->Label6->Width, score);
    Form1->Label4->Caption = "1 판";
    const QFontMetrics metrics(QtWidgetOf(Form1->Label4)->font());
    EXPECT_EQ(Form1->Label4->Width, metrics.horizontalAdvance(QString::fromUtf8("1 판")));
}

TEST_F(Window, TabGoesFromStartToExit)
{
    // The focus chain must follow the tab order, 0 for Button1 and then 1 for Button2.
    EXPECT_EQ(QtWidgetOf(Form1->Button1)->nextInFocusChain(), QtWidgetOf(Form1->Button2));
}

TEST_F(Window, ShownItStandsInTheMiddleOfTheScreen)
{
    Form1->Show();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // pos() is the corner of the outer frame, so half the designed outer size is added to it: 228
    // and 175.
    const QPoint outerCentre = QtWidgetOf(Form1)->pos() + QPoint(456 / 2, 350 / 2);
    EXPECT_LE(std::abs(outerCentre.x() - screen.center().x()), 2);
    EXPECT_LE(std::abs(outerCentre.y() - screen.center().y()), 2);
    Form1->Hide();
}

// One way for the user to close the window. The functions read Form1 when they are called, so they
// act on the form that exists by then.
struct Closing {
    const char* How;
    std::function<void()> Close;
};

TEST_F(Window, ExitAndTheCloseBoxBothEndTheLoop)
{
    const Closing ways[] = {
        {"the Exit button", [] { static_cast<QPushButton*>(QtWidgetOf(Form1->Button2))->click(); }},
        {"the close box", [] { QtWidgetOf(Form1)->close(); }},
    };
    for (const auto& [how, close] : ways) {
        // The first round uses the form from SetUp. Closing it sets Form1 to null, so the second
        // round needs a new one.
        if (!Form1) Application->CreateForm(Form1);
        // Queued before Run, which blocks; the click or close then happens once the loop is
        // running.
        QTimer::singleShot(0, close);
        Application->Run();  // returns only when the window has closed
        EXPECT_EQ(Form1, nullptr) << how;
    }
}

}  // namespace
