// The game window made for one test as the program makes it, and the player's hands on it: the
// same on every backend (the hands themselves are in PlayerHands.h).
#pragma once

#include "puzzle/RoundGenerator.h"
#include "tests/support/PlayerHands.h"
#include "Unit1.h"
#include "vcl/PixelBuffer.h"

#include <gtest/gtest.h>

#include <functional>
#include <iosfwd>

// What the player can use at a moment: the Start button, the play area and the clock.
struct UsableControls {
    bool Start;
    bool PlayArea;
    bool Clock;
    friend bool operator==(const UsableControls&, const UsableControls&) = default;
};
std::ostream& operator<<(std::ostream& out, const UsableControls& controls);

inline constexpr UsableControls Ready{true, false, false};
inline constexpr UsableControls Playing{false, true, true};
inline constexpr UsableControls Stalled{false, false, false};
inline constexpr UsableControls Finished{false, false, false};

// The controls as the window's properties say, failing the test when what the window system
// shows disagrees.
UsableControls ControlsNow();

// Clears what the program keeps for its whole run: the one random source, the click count and
// whether a failing picture load has been reported.
void ResetProcessState();

// Creates Form1 from the real layout and shows it; the clock only ticks when a test calls Tick(),
// so a slow machine cannot slip an extra second into an exact score.
void CreateGameWindow();
void DestroyGameWindow();
// Runs the application's loop with `first` as its first step, as the program's entry does, until
// the loop ends; after 2000 turns of a clock due every millisecond (2 s on a quiet machine, longer
// on a loaded one or a backend with a coarser clock) a watchdog ends it instead. True when the
// loop ended by itself.
bool RunLoopUntilItEnds(std::function<void()> first);

// A press and release of Start, or of Exit, through the window system as a player's click arrives.
void PressStart();
void PressExit();
// A click on the drawn centre of a cell of the current grid, through the window system.
void ClickCell(int column, int row, TMouseButton button = mbLeft);
// The same, at a pixel of the play area.
void ClickPlayArea(Point at, TMouseButton button = mbLeft);
// The centre of cell (column, row) as drawn: pitch d + 1.
Point CellCentre(int gridSize, int column, int row);
// Clock ticks delivered as the event loop delivers them.
void Ticks(int count);
// Label6 read as the game reads it.
int Score();
// Every tile home but the one above the empty corner, slid down into it: a click on the
// bottom-right cell slides it back and wins. Returns that cell.
Point OneSlideFromSolved();
// Every tile home but the 2 x 2 block in the bottom-right corner turned once round, which leaves
// the empty cell in the corner and the board unsolved, so a click that moves nothing wins nothing.
void OneTurnFromSolved();
// Wins the round being played with one click: the one that slides the last tile home.
void WinRound();
// A fresh deal of `level` as the game makes it, from `generator` (which advances).
PuzzleBoard DealOf(std::int32_t level, RandomSource& generator);
// Compares the active square of `actual` with `expected`, naming the first cell that differs.
::testing::AssertionResult SameBoard(const PuzzleBoard& actual, const PuzzleBoard& expected);

// Everything the player can see or use, and the game's fields behind it.
struct WindowSnapshot {
    UsableControls Controls;
    String Clicks, Round, Score;
    int Bar, Level, Count, GridSize;
    PuzzleBoard Board;
    TPixelBuffer PlayArea, Preview;  // as shown on screen
};
WindowSnapshot SnapshotNow();
// Names every difference between two snapshots.
::testing::AssertionResult SameSnapshot(const WindowSnapshot& after, const WindowSnapshot& before);

// A fixture holding a fresh game window and fresh process-wide state.
class GameWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};
