// Acts on the next modal box once its nested loop runs, the way a player at the screen would.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

// Waits for the box by polling the event loop, never by sleeping; gives up after many tries
// so that a missing box fails the test instead of hanging it.
inline void WhenBoxOpens(std::function<void(QDialog*)> act, int triesLeft = 2000)
{
    QTimer::singleShot(1, [act = std::move(act), triesLeft]() mutable {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (box && box->isVisible()) return act(box);
        if (triesLeft > 0) return WhenBoxOpens(std::move(act), triesLeft - 1);
        ADD_FAILURE() << "no modal box opened";
    });
}
