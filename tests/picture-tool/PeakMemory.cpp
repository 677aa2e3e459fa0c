// peak_memory PROGRAM [ARGUMENTS...]: runs the program and prints its peak resident memory
// (getrusage's ru_maxrss, in kilobytes) as the last line of standard output, then exits with
// its status. A child's peak counts the process it was forked from, so the measuring is done
// from this small process rather than from a test that holds pictures in memory.
#include <cstdio>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fputs("usage: peak_memory PROGRAM [ARGUMENTS...]\n", stderr);
        return 2;
    }
    std::fflush(stdout);
    const pid_t child = fork();
    if (child < 0) return 125;
    if (child == 0) {
        execv(argv[1], argv + 1);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0) {
    }
    std::printf("peak-kilobytes %ld\n", usage.ru_maxrss);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
