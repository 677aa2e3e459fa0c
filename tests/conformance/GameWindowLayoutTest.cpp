// The game window built from the program's own layout, as every backend's window system shows
// it: every control where it belongs, with its texts, fonts and settings; the frame held at one
// size in the middle of the screen; the title picture; and the ways the window closes.
#include "tests/support/GameWindow.h"

#include "vcl/Color.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <utility>

namespace {

// The window as the program makes it, its clock left as the layout sets it: nothing here ticks.
class GameLayout : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetProcessState();
        Application->CreateForm(Form1);
        ASSERT_NE(Form1, nullptr);
        ShowOnScreen(Form1);
    }
    void TearDown() override { DestroyGameWindow(); }
};

struct ControlRow {
    const char* Name;
    const char* Class;
    const char* Parent;
    int Left, Top, Width, Height;
    const char* Caption;
    int TabOrder;  // -1: none
    bool Visible;
};

// The window's controls as designed. Labels size themselves to their text, so their width and
// height are checked against the text instead.
const ControlRow Controls[] = {
    {"Button1", "TButton", "Form1", 328, 291, 56, 25, "시  작", 0, true},
    {"Button2", "TButton", "Form1", 385, 291, 56, 25, "종  료", 1, true},
    {"GroupBox1", "TGroupBox", "Form1", 328, 143, 114, 137, " 진행상황 ", 2, true},
    {"Label1", "TLabel", "GroupBox1", 8, 17, 48, 13, "클릭횟수", -1, true},
    {"Label2", "TLabel", "GroupBox1", 67, 17, 3, 13, "", -1, true},
    {"Label3", "TLabel", "GroupBox1", 8, 38, 48, 13, "지금몇판", -1, true},
    {"Label4", "TLabel", "GroupBox1", 64, 38, 3, 13, "", -1, true},
    {"Label5", "TLabel", "GroupBox1", 8, 60, 48, 13, "현재점수", -1, true},
    {"Label6", "TLabel", "GroupBox1", 64, 60, 30, 13, "20000", -1, true},
    // The hidden button the game presses itself.
    {"Button3", "TButton", "GroupBox1", 72, 40, 41, 17, "Remix", 0, false},
    {"Panel1", "TPanel", "Form1", 328, 8, 114, 114, "", 3, true},
    {"Image2", "TImage", "Panel1", 6, 6, 100, 100, "", -1, true},
    {"ProgressBar1", "TProgressBar", "Form1", 328, 128, 114, 10, "", 4, true},
    {"Panel2", "TPanel", "Form1", 4, 4, 314, 314, "", 5, true},
    {"Image1", "TImage", "Panel2", 7, 7, 300, 300, "", -1, true},
};

TEST_F(GameLayout, EveryControlIsShownWhereTheLayoutPutsIt)
{
    for (const ControlRow& row : Controls) {
        SCOPED_TRACE(row.Name);
        auto* control = dynamic_cast<TControl*>(Form1->FindComponent(row.Name));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->ClassName(), row.Class);
        TWinControl* parent = control->Parent;
        ASSERT_NE(parent, nullptr);
        EXPECT_EQ(parent->Name, row.Parent);
        EXPECT_TRUE(ShownInside(control, parent));
        EXPECT_EQ(static_cast<String>(control->Caption), row.Caption);
        EXPECT_EQ(control->Visible, row.Visible);
        EXPECT_EQ(ShownVisible(control), row.Visible);
        const Place shown = ShownPlace(control);
        EXPECT_EQ(control->Left, row.Left);
        EXPECT_EQ(control->Top, row.Top);
        EXPECT_EQ(shown.Left, row.Left);
        EXPECT_EQ(shown.Top, row.Top);
        if (row.Class == String("TLabel")) {
            // As large as its text in the font it is drawn in: the label measures it through
            // the backend and sizes itself.
            if (*row.Caption) {
                const TextSize text = TextExtentIn(control, row.Caption);
                EXPECT_GT(text.Width, 0);
                EXPECT_EQ(control->Width, text.Width);
                EXPECT_EQ(control->Height, text.Height);
            }
            EXPECT_EQ(shown.Width, control->Width);
            EXPECT_EQ(shown.Height, control->Height);
        } else {
            EXPECT_EQ(control->Width, row.Width);
            EXPECT_EQ(control->Height, row.Height);
            EXPECT_EQ(shown, (Place{row.Left, row.Top, row.Width, row.Height}));
        }
        if (row.TabOrder >= 0) {
            EXPECT_EQ(dynamic_cast<TWinControl*>(control)->TabOrder, row.TabOrder);
        }
    }
}

TEST_F(GameLayout, TheFieldsAreTheLayoutsComponents)
{
    const std::pair<const char*, TComponent*> fields[] = {
        {"Button1", Form1->Button1}, {"Button2", Form1->Button2},   {"GroupBox1", Form1->GroupBox1},
        {"Panel1", Form1->Panel1},   {"Image2", Form1->Image2},     {"ProgressBar1", Form1->ProgressBar1},
        {"Panel2", Form1->Panel2},   {"Image1", Form1->Image1},     {"Label1", Form1->Label1},
        {"Label2", Form1->Label2},   {"Button3", Form1->Button3},   {"Label3", Form1->Label3},
        {"Label4", Form1->Label4},   {"Timer1", Form1->Timer1},     {"Label5", Form1->Label5},
        {"Label6", Form1->Label6},
    };
    for (const auto& [name, field] : fields) {
        EXPECT_NE(field, nullptr) << name;
        EXPECT_EQ(Form1->FindComponent(name), field) << name;
    }
}

// Every control is drawn in the layout's font, inherited from the window; Remix has its own.
TEST_F(GameLayout, EveryControlShowsTheLayoutsFontAndRemixItsOwn)
{
    const std::pair<TControl*, int> rows[] = {
        {Form1->Button1, -11}, {Form1->GroupBox1, -11}, {Form1->Label1, -11}, {Form1->Button3, -7}};
    for (const auto& [control, height] : rows) {
        SCOPED_TRACE(control->Name);
        const ShownFont font = FontShown(control);
        EXPECT_EQ(font.Name, "MS Sans Serif");
        EXPECT_EQ(font.Height, height);
    }
}

TEST_F(GameLayout, ControlsStartAsDesigned)
{
    EXPECT_EQ(Form1->Image1->Cursor, crHandPoint);
    EXPECT_TRUE(ShowsHandCursor(Form1->Image1));
    EXPECT_FALSE(ShowsHandCursor(Form1->Panel2));
    EXPECT_EQ(Form1->ProgressBar1->Min, 0);
    EXPECT_EQ(Form1->ProgressBar1->Max, 300);
    EXPECT_EQ(Form1->ProgressBar1->Position, 0);
    EXPECT_TRUE(Form1->ProgressBar1->Smooth);
    EXPECT_EQ(Form1->ProgressBar1->Step, 1);
    EXPECT_EQ(Form1->Panel1->BevelWidth, 3);
    EXPECT_EQ(Form1->Panel2->BevelWidth, 3);
    EXPECT_FALSE(Form1->Timer1->Enabled);
    EXPECT_EQ(Form1->Timer1->Interval, 1000);
    EXPECT_EQ(Form1->Image2->Picture->Graphic, nullptr);
    // FormCreate's set-up: the play area waits for Start.
    EXPECT_FALSE(Form1->Image1->Enabled);
    EXPECT_FALSE(ShownEnabled(Form1->Image1));
    EXPECT_TRUE(ShownEnabled(Form1->Button1));
    EXPECT_NE(Form1->LevelPicture, nullptr);
    EXPECT_EQ(Form1->Level, 0);
}

TEST_F(GameLayout, LabelsGrowWithTheirText)
{
    const int empty = Form1->Label2->Width;
    Form1->Label2->Caption = "17";
    EXPECT_GT(Form1->Label2->Width, empty);
    const int score = Form1->Label6->Width;
    Form1->Label6->Caption = "-19995";
    EXPECT_GT(Form1->Label6->Width, score);
    Form1->Label4->Caption = "1 판";
    EXPECT_EQ(Form1->Label4->Width, TextExtentIn(Form1->Label4, "1 판").Width);
    EXPECT_EQ(ShownPlace(Form1->Label4).Width, Form1->Label4->Width);
}

// Tab goes back and forth between Start and Exit: the hidden Remix, the panels and the images
// are passed over.
TEST_F(GameLayout, TabGoesFromStartToExitAndBack)
{
    FocusOn(Form1->Button1);
    ASSERT_EQ(FocusedControl(Form1), Form1->Button1);
    TypeKey(Form1, Key::Tab);
    EXPECT_EQ(FocusedControl(Form1), Form1->Button2);
    TypeKey(Form1, Key::Tab);
    EXPECT_EQ(FocusedControl(Form1), Form1->Button1);
}

// A window with its caption, minimise and close boxes but no maximise box, held at the design's
// client size however its frame is dragged, on the button face, with the program's icon.
TEST_F(GameLayout, TheFrameHasItsCaptionButtonsAndOneSize)
{
    EXPECT_EQ(static_cast<String>(Form1->Caption), "Tavelo ^^");
    EXPECT_EQ(Form1->Width, 456);
    EXPECT_EQ(Form1->Height, 350);
    const Frame frame = FrameShown(Form1);
    EXPECT_EQ(frame.Title, "Tavelo ^^");
    EXPECT_EQ(frame.ClientWidth, 448);
    EXPECT_EQ(frame.ClientHeight, 323);
    EXPECT_EQ(Form1->ClientWidth, 448);
    EXPECT_EQ(Form1->ClientHeight, 323);
    EXPECT_TRUE(frame.Minimize);
    EXPECT_FALSE(frame.Maximize);
    EXPECT_TRUE(frame.Close);
    EXPECT_TRUE(frame.ButtonFace);
    EXPECT_TRUE(frame.Icon);

    DragFrameTo(Form1, 600, 500);
    const Frame dragged = FrameShown(Form1);
    EXPECT_EQ(dragged.ClientWidth, 448);
    EXPECT_EQ(dragged.ClientHeight, 323);
}

TEST_F(GameLayout, TheWindowOpensInTheMiddleOfTheScreen)
{
    const Point off = OffCentre(Form1);
    EXPECT_LE(std::abs(off.X), 2);
    EXPECT_LE(std::abs(off.Y), 2);
}

// The title picture stands in the middle of the play area, 16 pixels in and 76 down, on the
// button face.
TEST_F(GameLayout, TheTitlePictureIsCentredInThePlayArea)
{
    TGraphic* title = Form1->Image1->Picture->Graphic;
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->Width, 268);
    EXPECT_EQ(title->Height, 148);
    const TPixelBuffer& picture = title->Pixels();
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{267, 0}, std::pair{0, 147}, std::pair{267, 147},
                               std::pair{134, 74}})
        EXPECT_EQ(Form1->Image1->PixelAt(16 + x, 76 + y), picture.Pixel(x, y) & 0xFFFFFFu) << x << "," << y;
    EXPECT_EQ(Form1->Image1->PixelAt(15, 75), TCanvas::NoPixel);

    const TPixelBuffer shown = ShownPixels(Form1->Image1);
    ASSERT_EQ(shown.Width(), 300);
    EXPECT_EQ(shown.Pixel(16, 76), picture.Pixel(0, 0));
    EXPECT_EQ(shown.Pixel(16 + 267, 76 + 147), picture.Pixel(267, 147));
    EXPECT_EQ(shown.Pixel(5, 5) & 0xFFFFFFu, ShownPixels(Form1).Pixel(2, 2) & 0xFFFFFFu);
}

struct Closing {
    const char* How;
    std::function<void()> Close;
};

TEST_F(GameLayout, ExitAndTheCloseBoxBothEndTheLoop)
{
    const Closing ways[] = {
        {"the Exit button", [] { ClickMiddleOf(Form1->Button2); }},
        {"the close box", [] { PressCloseBox(Form1); }},
    };
    for (const auto& [how, close] : ways) {
        if (!Form1) {
            Application->CreateForm(Form1);
            ShowOnScreen(Form1);
        }
        EXPECT_TRUE(RunLoopUntilItEnds(close)) << how;
        EXPECT_EQ(Form1, nullptr) << how;
    }
}

}  // namespace
