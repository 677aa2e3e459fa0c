// CPU per click on the play area of the real game window, offscreen: the press and release
// through the window system, the game's handler (slide, click count, score) and the repaint
// that follows. The same run times the same clicks with a handler that only slides the tile,
// which repaints the play area just the same, and with a handler that does nothing (the press
// delivered, nothing to repaint), and prints all three and the ratio of the game's click to the
// empty one: the floor that the window system's delivery sets.
//   click_benchmark [CLICKS]
#include "Unit1.h"
#include "vcl/Application.h"

#include "picture/CellGeometry.h"
#include "vcl/qt/QtWidgetOf.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

QPoint CentreOf(int column, int row)
{
    const TRect cell = CellRect(Form1->GridSize, column, row);
    return {(cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2};
}

std::pair<int, int> BlankCellNow()
{
    for (int c = 0; c < Form1->GridSize; ++c)
        for (int r = 0; r < Form1->GridSize; ++r)
            if (Form1->Board[c][r] == BlankCell) return {c, r};
    std::fprintf(stderr, "click_benchmark: the board has no empty cell\n");
    std::exit(2);
}

// A tile next to the empty cell: clicking it and then the cell it came from slides it there and
// back, so every click moves a tile and the board never comes out solved.
std::pair<QPoint, QPoint> TwoCellsToAlternate()
{
    const auto [c, r] = BlankCellNow();
    const int neighbour = c > 0 ? c - 1 : c + 1;
    return {CentreOf(neighbour, r), CentreOf(c, r)};
}

// CPU seconds per click over `clicks` clicks, each processed to the end of its repaint.
double TimeClicks(int clicks)
{
    QWidget* playArea = QtWidgetOf(Form1->Image1);
    const auto [first, second] = TwoCellsToAlternate();
    QApplication::processEvents();
    const double before = CpuSeconds();
    for (int i = 0; i < clicks; ++i) {
        QTest::mouseClick(playArea, Qt::LeftButton, {}, i % 2 == 0 ? first : second);
        QApplication::processEvents();  // the repaint the click asked for
    }
    return (CpuSeconds() - before) / clicks;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const int clicks = argc > 1 ? std::max(2, std::atoi(argv[1]) / 2 * 2) : 2000;
    int qtArgc = 1;
    QApplication qt(qtArgc, argv);
    Application->Initialize();
    Application->CreateForm(Form1);
    Form1->Timer1->Interval = 0;  // no clock ticks in the measured time
    Form1->Show();
    if (!QTest::qWaitForWindowExposed(QtWidgetOf(Form1))) {
        std::fprintf(stderr, "click_benchmark: the window was never exposed\n");
        return 2;
    }
    QTest::mouseClick(QtWidgetOf(Form1->Button1), Qt::LeftButton);  // Start: the first round is dealt
    if (Form1->GridSize <= 0 || !Form1->Image1->Enabled) {
        std::fprintf(stderr, "click_benchmark: Start did not deal a round (is redo_dll.dll beside the program?)\n");
        return 2;
    }

    const TMouseEvent gameHandler = Form1->Image1->OnMouseDown;
    const TMouseEvent slideOnly = [](TObject*, TMouseButton, TShiftState, int x, int y) {
        Form1->TryMoveTile(CellIndexAt(Form1->GridSize, x), CellIndexAt(Form1->GridSize, y));
    };
    const TMouseEvent nothing = [](TObject*, TMouseButton, TShiftState, int, int) {};
    const int clicksBefore = ClickCount;

    // Blocks of both kinds in turn, so a change in the machine's load falls on both alike.
    constexpr int Blocks = 7;
    std::vector<double> game, slide, empty;
    TimeClicks(clicks / 4);  // warms caches, glyphs and the backing store, untimed
    for (int block = 0; block < Blocks; ++block) {
        Form1->Image1->OnMouseDown = gameHandler;
        game.push_back(TimeClicks(clicks));
        Form1->Image1->OnMouseDown = slideOnly;
        slide.push_back(TimeClicks(clicks));
        Form1->Image1->OnMouseDown = nothing;
        empty.push_back(TimeClicks(clicks));
    }
    Form1->Image1->OnMouseDown = gameHandler;

    // The game's own handler really ran: each of its clicks counted.
    const int counted = ClickCount - clicksBefore;
    const int expected = clicks / 4 + Blocks * clicks;
    if (counted != expected) {
        std::fprintf(stderr, "click_benchmark: the game counted %d clicks, expected %d\n", counted, expected);
        return 1;
    }

    const double perClick = Median(game), perSlide = Median(slide), perEmpty = Median(empty);
    std::printf("CPU per click on the play area, offscreen, median of %d blocks of %d clicks\n", Blocks, clicks);
    std::printf("  game handler (slide, click count, score) + repaint: %7.1f us\n", perClick * 1e6);
    std::printf("  slide alone + repaint:                              %7.1f us\n", perSlide * 1e6);
    std::printf("  empty handler, nothing to repaint:                  %7.1f us\n", perEmpty * 1e6);
    std::printf("  click / empty click = %.2f   slide alone / empty click = %.2f\n",
                perEmpty > 0 ? perClick / perEmpty : 0.0, perEmpty > 0 ? perSlide / perEmpty : 0.0);
    Application->DestroyForms();
    return 0;
}
