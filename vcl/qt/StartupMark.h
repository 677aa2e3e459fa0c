// For the start-up benchmark: prints when the main window is first on screen.
#pragma once

class QWidget;

// With TAVELO_STARTUP_MARK set in the environment, prints "mapped <ns>" (CLOCK_REALTIME) on
// stdout when the window is first exposed; otherwise does nothing.
void MarkFirstExposure(QWidget* window);
