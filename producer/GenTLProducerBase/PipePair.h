// A pipe pair used as a wait object: it is readable exactly while it is set.
#pragma once

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

struct PipePair
{
    int readFd = -1;
    int writeFd = -1;
};

// A new pipe pair with a non-blocking read end, or null (errno kept).
inline PipePair* CreatePipePair()
{
    PipePair* pair = new PipePair;
    int fds[2];
    if (pipe(fds) != 0) {
        const int error = errno;
        delete pair;
        errno = error;
        return nullptr;
    }
    pair->readFd = fds[0];
    pair->writeFd = fds[1];
    const int flags = fcntl(pair->readFd, F_GETFL);
    if (flags < 0 || fcntl(pair->readFd, F_SETFL, flags | O_NONBLOCK) != 0) {
        const int error = errno;
        close(pair->readFd);
        close(pair->writeFd);
        delete pair;
        errno = error;
        return nullptr;
    }
    return pair;
}

inline void ClosePipePair(PipePair* pair)
{
    if (pair == nullptr)
        return;
    if (pair->readFd >= 0)
        close(pair->readFd);
    if (pair->writeFd >= 0)
        close(pair->writeFd);
    delete pair;
}

inline bool PipeIsReadable(const PipePair* pair)
{
    if (pair == nullptr || pair->readFd < 0)
        return false;
    pollfd fd{pair->readFd, POLLIN, 0};
    int result;
    do {
        result = poll(&fd, 1, 0);
    } while (result < 0 && errno == EINTR);
    return result > 0 && (fd.revents & POLLIN) != 0;
}

// Writes one byte unless the pair is already set, so it never holds more than one.
inline void SetPipe(PipePair* pair)
{
    if (pair == nullptr) {
        errno = EINVAL;
        return;
    }
    if (PipeIsReadable(pair))
        return;
    const char byte = 1;
    ssize_t result;
    do {
        result = write(pair->writeFd, &byte, 1);
    } while (result < 0 && errno == EINTR);
}

inline void ResetPipe(PipePair* pair)
{
    if (pair == nullptr) {
        errno = EINVAL;
        return;
    }
    char byte;
    ssize_t result;
    do {
        result = read(pair->readFd, &byte, 1);
    } while (result < 0 && errno == EINTR);
}
