// A private network namespace for a GigE test or fuzz program, so that its
// loopback traffic meets no other program's.
#pragma once

#include <fcntl.h>
#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <string>

namespace GigETest {

// Writes a file of /proc/self (the id maps of a new user namespace).
inline bool WriteSelf(const char* name, const std::string& text)
{
    const int fd = ::open((std::string("/proc/self/") + name).c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, text.data(), text.size()) == ssize_t(text.size());
    ::close(fd);
    return written;
}

// Moves the process into a new network namespace with its loopback up.
// Runs before main, while the process has a single thread. A user without
// the privilege makes it inside a user namespace of its own, keeping its
// user and group ids, where the system allows that. Where neither is
// permitted, the tests use the host's loopback (their CTest resource lock
// keeps them apart).
inline bool EnterPrivateNetwork()
{
    if (::unshare(CLONE_NEWNET) != 0) {
        const std::string uid = std::to_string(::geteuid());
        const std::string gid = std::to_string(::getegid());
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNET) != 0)
            return false;
        if (!WriteSelf("uid_map", uid + " " + uid + " 1\n") || !WriteSelf("setgroups", "deny")
            || !WriteSelf("gid_map", gid + " " + gid + " 1\n"))
            return false;
    }
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (fd < 0)
        return false;
    ifreq request{};
    std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
    bool up = ::ioctl(fd, SIOCGIFFLAGS, &request) == 0;
    request.ifr_flags |= IFF_UP;
    up = up && ::ioctl(fd, SIOCSIFFLAGS, &request) == 0;
    ::close(fd);
    return up;
}

} // namespace GigETest
