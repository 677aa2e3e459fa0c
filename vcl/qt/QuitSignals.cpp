// Signals turned into events through a pipe that a QSocketNotifier watches.
#include "vcl/qt/QuitSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The pipe stays open for the life of the process, so a signal that arrives during shutdown,
// after the notifier is gone, still writes into it harmlessly.
int PipeEnds[2] = {-1, -1};

void WriteSignal(int)
{
    const int savedErrno = errno;
    const char byte = 1;
    // Non-blocking: with the pipe full, a request is already waiting to be read.
    [[maybe_unused]] const ssize_t written = write(PipeEnds[1], &byte, 1);
    errno = savedErrno;
}

}  // namespace

void QuitOnSignals(std::function<void()> quit)
{
    if (PipeEnds[0] >= 0) return;
    if (pipe2(PipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) {
        std::perror("signal pipe");
        return;
    }
    auto* notifier = new QSocketNotifier(PipeEnds[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [quit = std::move(quit)] {
        char bytes[64];
        while (read(PipeEnds[0], bytes, sizeof bytes) > 0) {
        }
        quit();
    });

    struct sigaction action {};
    action.sa_handler = WriteSignal;
    sigemptyset(&action.sa_mask);
    // One-shot: should the shutdown hang, the next signal of the kind ends the process.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        // A signal ignored from the start (nohup, a background job's SIGINT) stays ignored.
        struct sigaction inherited {};
        if (sigaction(signal, nullptr, &inherited) == 0 && inherited.sa_handler == SIG_IGN) continue;
        sigaction(signal, &action, nullptr);
    }
}
