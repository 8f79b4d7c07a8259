// Work in a process of its own, for tests that kill it or let it crash.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

// The child ends by itself, after `longest_life` seconds at the most, and with a failure if the work returns or throws.
template <class Work>
pid_t in_child(Work work, unsigned longest_life = 60)
{
    const pid_t child = fork();
    if (child == 0) {
        alarm(longest_life);
        try {
            work();
        } catch (...) {
        }
        _exit(EXIT_FAILURE);
    }
    return child;
}

inline int status_of(pid_t child)
{
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}
