// The game window's set-up and handlers.
#include "Unit1.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(TComponent* Owner) : TForm(Owner) {}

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

void TForm1::FormCreate(TObject*)
{
    // TODO(game flow): open the picture library first: PictureLibrary = LoadLibraryA("redo_dll.dll").
    Image1->Enabled = false;
    Button1->Enabled = true;
    LevelPicture = new TBitmap;
    Level = 0;
    Timer1->Enabled = false;
}

// Start.
void TForm1::Button1Click(TObject*)
{
    // TODO(game flow): load the round, reset and draw the board, shuffle, start the clock.
}

// Exit.
void TForm1::Button2Click(TObject*)
{
    // TODO(game flow): give the picture library back with FreeLibrary(PictureLibrary) first.
    delete LevelPicture;
    LevelPicture = nullptr;
    Close();
}

// The shuffle, clicked by Start on the invisible Remix button.
void TForm1::Button3Click(TObject*)
{
    // TODO(game flow): ShuffleBoard with the level's attempt count.
}

void TForm1::Image1MouseDown(TObject*, TMouseButton, TShiftState, int, int)
{
    // TODO(game flow): the click: slide, count, check for a win, charge 5 points.
}

void TForm1::Image2DblClick(TObject*)
{
    // TODO(game flow): the no-cheat message.
}

void TForm1::Timer1Timer(TObject*)
{
    // TODO(game flow): advance the clock and charge a point, or ask about a retry when it is full.
}

void TForm1::CheckSolved()
{
    // TODO(game flow): end the round when every tile is home.
}

void TForm1::LoadLevel(int)
{
    // TODO(pictures): read the level's picture into LevelPicture and set GridSize.
}

void TForm1::DrawBoard()
{
    // TODO(pictures): the preview and every cell.
}

void TForm1::DrawCell(std::int32_t, std::int32_t, std::int32_t)
{
    // TODO(pictures): one cell from its value.
}

void TForm1::DrawFinishedPicture()
{
    // TODO(pictures): the whole picture over the play area.
}
