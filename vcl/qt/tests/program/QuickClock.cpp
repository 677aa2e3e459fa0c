// Linked into a test build of the real program, never the installed one: the clock ticks every
// 10 ms instead of every second, so a test reaches the time-up question in about three seconds.
// Nothing else about the program changes.
#include "Unit1.h"

#include <QCoreApplication>
#include <QTimer>

namespace {

constexpr int QuickTickMilliseconds = 10;

// Waits for the loop to run with the window made, then shortens the clock's step.
void ShortenTheClock()
{
    QTimer::singleShot(0, [] {
        if (Form1 && Form1->Timer1) Form1->Timer1->Interval = QuickTickMilliseconds;
        else ShortenTheClock();
    });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(ShortenTheClock)
