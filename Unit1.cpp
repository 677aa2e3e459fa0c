// The game window's set-up and handlers.
#include "Unit1.h"

#include "picture/CellGeometry.h"
#include "picture/PictureLoadReport.h"
#include "picture/PlayAreaDrawing.h"
#include "puzzle/LevelTable.h"
#include "winapi/LibraryCalls.h"

TForm1* Form1 = nullptr;
std::int32_t ClickCount = 0;

namespace {

const String WinText = "축하합니다.\n 지금 점수는  ";
const String WinTextEnd = " 점입니다.";
const String LastRoundText = "축하합니다\n최고판이었습니다";
const String TimeUpText = "이런 시간이 부족하네요...\n다시 하실래요?";
const String NoCheatText = "치트키는 없어여\n\t^^수거;;;";
const String RoundSuffix = " 판";

}  // namespace


TForm1::TForm1(TComponent* Owner) : TForm(Owner) {}

// Exit gives the picture and the library back; a window closed any other way still holds them,
// and they go with it rather than leak.
TForm1::~TForm1()
{
    FreeLibrary(PictureLibrary);
    delete LevelPicture;
}

// The names the layout uses for fields and handlers.
void TForm1::Bind(TFormBinding& binding)
{
    binding.Field("Button1", Button1);
    binding.Field("Button2", Button2);
    binding.Field("GroupBox1", GroupBox1);
    binding.Field("Panel1", Panel1);
    binding.Field("Image2", Image2);
    binding.Field("ProgressBar1", ProgressBar1);
    binding.Field("Panel2", Panel2);
    binding.Field("Image1", Image1);
    binding.Field("Label1", Label1);
    binding.Field("Label2", Label2);
    binding.Field("Button3", Button3);
    binding.Field("Label3", Label3);
    binding.Field("Label4", Label4);
    binding.Field("Timer1", Timer1);
    binding.Field("Label5", Label5);
    binding.Field("Label6", Label6);

    binding.Handler("FormCreate", &TForm1::FormCreate);
    binding.Handler("Button1Click", &TForm1::Button1Click);
    binding.Handler("Button2Click", &TForm1::Button2Click);
    binding.Handler("Button3Click", &TForm1::Button3Click);
    binding.Handler("Image1MouseDown", &TForm1::Image1MouseDown);
    binding.Handler("Image2DblClick", &TForm1::Image2DblClick);
    binding.Handler("Timer1Timer", &TForm1::Timer1Timer);
}

// The score lives only in Label6's text: read it, change it, write it back.
void TForm1::ChangeScore(std::int32_t points)
{
    Label6->Caption = IntToStr(StrToInt(Label6->Caption) + points);
}

void TForm1::FormCreate(TObject*)
{
    PictureLibrary = LoadLibraryA("redo_dll.dll");
    Image1->Enabled = false;
    Button1->Enabled = true;
    LevelPicture = new TBitmap;
    // The box says only what is missing; where it was looked for goes to standard error.
    LevelPicture->OnLoadFailure = ReportPictureLoadFailure;
    Level = 0;
    Timer1->Enabled = false;
}

// Start: a picture that cannot be loaded ends the handler here, with nothing else changed.
void TForm1::Button1Click(TObject*)
{
    LoadLevel(Level);
    Button1->Enabled = false;
    Image1->Enabled = true;
    ResetBoard();
    Label4->Caption = IntToStr(Level + 1) + RoundSuffix;
    DrawBoard();
    Button3->Click();
    Timer1->Enabled = true;
}

// Exit: the library and the picture are given back before the window closes.
void TForm1::Button2Click(TObject*)
{
    FreeLibrary(PictureLibrary);
    PictureLibrary = nullptr;
    delete LevelPicture;
    LevelPicture = nullptr;
    Close();
}

// The shuffle, clicked by Start on the invisible Remix button.
void TForm1::Button3Click(TObject*)
{
    if (const LevelRow* row = FindLevel(Level)) ShuffleBoard(row->ShuffleAttempts);
}

// A press of any mouse button on the play area. Every press counts and costs 5 points, even one
// that moves nothing; the points are charged after a win's message has shown the score.
void TForm1::Image1MouseDown(TObject*, TMouseButton, TShiftState, int X, int Y)
{
    if (GridSize <= 0) return;  // no round has been dealt, so there is no grid to click
    TryMoveTile(CellIndexAt(GridSize, X), CellIndexAt(GridSize, Y));
    ++ClickCount;
    Label2->Caption = IntToStr(ClickCount);
    CheckSolved();
    ChangeScore(-5);
    if (Button1->Enabled) ClickCount = 0;  // a round below the last was just won
}

void TForm1::Image2DblClick(TObject*) { ShowMessage(NoCheatText); }

// A clock step: one point, or, when the bar is already full, the question of a retry.
void TForm1::Timer1Timer(TObject*)
{
    if (ProgressBar1->Position == ProgressBar1->Max) {
        Image1->Enabled = false;
        Timer1->Enabled = false;
        if (MessageDlg(TimeUpText, mtConfirmation, TMsgDlgButtons() << mbYes << mbNo, 0) == mrYes) {
            Button1->Enabled = true;
            ProgressBar1->Position = 0;
        }
        return;
    }
    ProgressBar1->Position = ProgressBar1->Position + 1;
    ChangeScore(-1);
}

// The end of a round once every tile is home: the whole picture, the clock stopped, the
// congratulations with the score before this click's points, and the next round made ready.
void TForm1::CheckSolved()
{
    if (!IsSolved()) return;
    DrawFinishedPicture();
    Image1->Enabled = false;
    Timer1->Enabled = false;
    Button1->Enabled = true;
    ProgressBar1->Position = 0;
    ShowMessage(WinText + Label6->Caption + WinTextEnd);
    if (!IsFinalLevel(Level)) {
        Level = LevelAfterWin(Level);
    } else {
        ShowMessage(LastRoundText);
        Button1->Enabled = false;
    }
}

// The level's picture first: if it cannot be read, the exception leaves GridSize as it was.
void TForm1::LoadLevel(int level)
{
    const LevelRow* row = FindLevel(level);
    if (!row) return;
    LevelPicture->LoadFromResourceName(PictureLibrary, row->PictureName);
    GridSize = row->GridSize;
}

void TForm1::DrawBoard() { DrawBoardOnto(Image1, Image2, LevelPicture, *this); }

void TForm1::DrawCell(std::int32_t column, std::int32_t row, std::int32_t value)
{
    DrawCellOnto(Image1->Canvas, LevelPicture, GridSize, column, row, value);
}

void TForm1::DrawFinishedPicture() { DrawFinishedPictureOnto(Image1, LevelPicture); }
