// The game window: its controls, the game's fields and the handlers its layout binds by name.
#pragma once

#include "puzzle/Board.h"
#include "vcl/Vcl.h"
#include "winapi/Win32Types.h"

#include <cstdint>

class TForm1 : public TForm, public PuzzleBoard {
public:
    // The controls, created from the layout (resources/Unit1.dfm) and owned by the window.
    TButton* Button1 = nullptr;
    TButton* Button2 = nullptr;
    TGroupBox* GroupBox1 = nullptr;
    TPanel* Panel1 = nullptr;
    TImage* Image2 = nullptr;
    TProgressBar* ProgressBar1 = nullptr;
    TPanel* Panel2 = nullptr;
    TImage* Image1 = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TButton* Button3 = nullptr;
    TLabel* Label3 = nullptr;
    TLabel* Label4 = nullptr;
    TTimer* Timer1 = nullptr;
    TLabel* Label5 = nullptr;
    TLabel* Label6 = nullptr;

    // The current round's picture; made by FormCreate, freed by Exit.
    TBitmap* LevelPicture = nullptr;
    // 0 to 7: the round being played or about to be.
    std::int32_t Level = 0;
    // GridSize and Board come from PuzzleBoard.
    HMODULE PictureLibrary = nullptr;

    void FormCreate(TObject* Sender);
    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
    void Button3Click(TObject* Sender);
    void Image1MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Image2DblClick(TObject* Sender);
    void Timer1Timer(TObject* Sender);

    void CheckSolved();
    void LoadLevel(int level);
    void DrawBoard();
    void DrawCell(std::int32_t column, std::int32_t row, std::int32_t value) override;
    void DrawFinishedPicture();
    // Adds to the score that Label6 shows; the score is kept nowhere else.
    void ChangeScore(std::int32_t points);

    explicit TForm1(TComponent* Owner);
    ~TForm1() override;
    String ClassName() const override { return "TForm1"; }
    void Bind(TFormBinding& binding) override;
};

extern TForm1* Form1;
// Clicks on the play area since the last won round; one counter for the whole program.
extern std::int32_t ClickCount;
