// What another thread of this process is doing: lets a test wait until a
// thread is blocked where the test means it to be, instead of sleeping.
#pragma once

#include <fstream>
#include <string>

#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

inline pid_t CurrentThreadId() { return static_cast<pid_t>(::syscall(SYS_gettid)); }

// True while the thread sleeps in poll() (which the C library may enter as
// ppoll). Linux says so in /proc: the first field is the system call number.
inline bool ThreadWaitsInPoll(pid_t thread)
{
    std::ifstream file("/proc/self/task/" + std::to_string(thread) + "/syscall");
    long number = -1;
    if (!(file >> number))
        return false;
#ifdef SYS_poll
    if (number == SYS_poll)
        return true;
#endif
    return number == SYS_ppoll;
}

// True while the thread sleeps in a futex wait without a time-out (an
// untimed condition-variable or mutex wait): asleep until woken, with no
// timer of its own. The fifth field of /proc's syscall line is the futex
// call's time-out pointer.
inline bool ThreadWaitsWithoutTimeout(pid_t thread)
{
    std::ifstream file("/proc/self/task/" + std::to_string(thread) + "/syscall");
    long number = -1;
    std::string address, operation, value, timeout;
    if (!(file >> number >> address >> operation >> value >> timeout))
        return false;
    return number == SYS_futex && timeout == "0x0";
}
