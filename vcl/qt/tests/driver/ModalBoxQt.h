// The Qt dialog behind the next modal box, for tests of the Qt backend's own boxes.
#pragma once

#include "tests/support/ModalBox.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

inline void WhenBoxOpens(std::function<void(QDialog*)> act, int triesLeft = 2000)
{
    QTimer::singleShot(1, [act = std::move(act), triesLeft]() mutable {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (box && box->isVisible()) return act(box);
        if (triesLeft > 0) return WhenBoxOpens(std::move(act), triesLeft - 1);
        ADD_FAILURE() << "no modal box opened";
    });
}
