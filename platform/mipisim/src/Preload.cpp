// The entry points that a preloaded library puts in front of the C
// library's: glob and stat see the simulated /dev/video* nodes, open gives a
// node an eventfd as its descriptor, and ioctl, mmap, flock and close on such
// a descriptor go to the node. Every other call passes through unchanged.
#include "SimConfig.h"
#include "SimNode.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <glob.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

using namespace mipisim;

namespace {

template <typename F>
F next(const char* name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

struct Registry
{
    std::recursive_mutex mutex;                     // closing a node's own descriptors re-enters
    std::string text;                               // MIPISIM_DEVICES as last read
    std::vector<std::shared_ptr<SimNode>> nodes;    // in configuration order
    std::map<int, std::shared_ptr<OpenFile>> files; // by descriptor
};

Registry& registry()
{
    static Registry* instance = new Registry; // never destroyed: calls may come during exit
    return *instance;
}

// The configured nodes, re-read when the variable changed. A node whose
// entry is unchanged keeps its state (the module stays powered). Nodes no
// longer configured go to retired: the caller lets go of them after the
// registry's lock, as a node takes its own lock when it ends and holds that
// lock while it maps memory (which asks the registry).
std::vector<std::shared_ptr<SimNode>> nodesLocked(Registry& r, std::vector<std::shared_ptr<SimNode>>& retired)
{
    const char* value = std::getenv("MIPISIM_DEVICES");
    const std::string text = value ? value : "";
    if (text != r.text) {
        r.text = text;
        std::vector<std::shared_ptr<SimNode>> nodes;
        for (const NodeConfig& config : parseNodeConfigs(text)) {
            std::shared_ptr<SimNode> node;
            for (const auto& old : r.nodes)
                if (old->config().name == config.name && old->config().spec == config.spec)
                    node = old;
            if (!node)
                node = std::make_shared<SimNode>(config);
            nodes.push_back(node);
        }
        retired.swap(r.nodes);
        r.nodes = std::move(nodes);
    }
    return r.nodes;
}

std::shared_ptr<SimNode> nodeForPath(const char* path)
{
    if (!path || std::strncmp(path, "/dev/", 5) != 0)
        return nullptr;
    Registry& r = registry();
    std::vector<std::shared_ptr<SimNode>> retired;
    std::lock_guard<std::recursive_mutex> lock(r.mutex);
    for (const auto& node : nodesLocked(r, retired))
        if (node->config().name == path + 5)
            return node;
    return nullptr;
}

std::shared_ptr<OpenFile> fileFor(int fd)
{
    if (fd < 0)
        return nullptr;
    Registry& r = registry();
    std::lock_guard<std::recursive_mutex> lock(r.mutex);
    auto it = r.files.find(fd);
    return it == r.files.end() ? nullptr : it->second;
}

int openNode(const std::shared_ptr<SimNode>& node, int flags)
{
    if ((flags & O_ACCMODE) == O_WRONLY || (flags & O_DIRECTORY)) {
        errno = (flags & O_DIRECTORY) ? ENOTDIR : EINVAL;
        return -1;
    }
    if (node->vanished()) {
        errno = ENODEV;
        return -1;
    }
    const int fd = ::eventfd(0, EFD_NONBLOCK | ((flags & O_CLOEXEC) ? EFD_CLOEXEC : 0));
    if (fd < 0)
        return -1;
    auto file = std::make_shared<OpenFile>();
    file->fd = fd;
    file->node = node;
    file->closeOnExec = (flags & O_CLOEXEC) != 0;
    Registry& r = registry();
    std::lock_guard<std::recursive_mutex> lock(r.mutex);
    r.files[fd] = file;
    return fd;
}

template <typename Stat>
bool statNode(const char* path, Stat* buffer)
{
    std::shared_ptr<SimNode> node = nodeForPath(path);
    if (!node)
        return false;
    std::memset(buffer, 0, sizeof *buffer);
    buffer->st_mode = S_IFCHR | 0660;
    buffer->st_rdev = makedev(81, 0);
    buffer->st_nlink = 1;
    buffer->st_blksize = 4096;
    return true;
}

// The names of the configured nodes that match the pattern.
std::vector<std::string> simulatedMatches(const char* pattern)
{
    std::vector<std::string> names;
    if (!pattern || std::strncmp(pattern, "/dev/", 5) != 0)
        return names;
    Registry& r = registry();
    std::vector<std::shared_ptr<SimNode>> retired;
    std::lock_guard<std::recursive_mutex> lock(r.mutex);
    for (const auto& node : nodesLocked(r, retired)) {
        const std::string path = "/dev/" + node->config().name;
        if (fnmatch(pattern, path.c_str(), FNM_PATHNAME) == 0)
            names.push_back(path);
    }
    return names;
}

void releaseGlob(glob_t* g) { globfree(g); }
void releaseGlob(glob64_t* g) { globfree64(g); }

template <typename Glob, typename Real>
int globWithNodes(Real real, const char* pattern, int flags, int (*errfunc)(const char*, int), Glob* result)
{
    std::vector<std::string> names = simulatedMatches(pattern);
    // Only the plain form is merged; anything fancier sees the real files only.
    if (names.empty() || flags != 0)
        return real(pattern, flags, errfunc, result);
    Glob found{};
    if (real(pattern, 0, errfunc, &found) == 0) {
        for (std::size_t i = 0; i < found.gl_pathc; ++i)
            names.push_back(found.gl_pathv[i]);
    }
    releaseGlob(&found);
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    std::memset(result, 0, sizeof *result);
    result->gl_pathv = static_cast<char**>(std::calloc(names.size() + 1, sizeof(char*)));
    if (!result->gl_pathv)
        return GLOB_NOSPACE;
    for (std::size_t i = 0; i < names.size(); ++i)
        result->gl_pathv[i] = strdup(names[i].c_str());
    result->gl_pathc = names.size();
    return 0;
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) int glob(const char* pattern, int flags, int (*errfunc)(const char*, int),
                                                glob_t* result)
{
    static auto real = next<int (*)(const char*, int, int (*)(const char*, int), glob_t*)>("glob");
    return globWithNodes(real, pattern, flags, errfunc, result);
}

__attribute__((visibility("default"))) int glob64(const char* pattern, int flags, int (*errfunc)(const char*, int),
                                                  glob64_t* result)
{
    static auto real = next<int (*)(const char*, int, int (*)(const char*, int), glob64_t*)>("glob64");
    return globWithNodes(real, pattern, flags, errfunc, result);
}

__attribute__((visibility("default"))) int stat(const char* path, struct stat* buffer)
{
    static auto real = next<int (*)(const char*, struct stat*)>("stat");
    if (statNode(path, buffer))
        return 0;
    return real(path, buffer);
}

__attribute__((visibility("default"))) int stat64(const char* path, struct stat64* buffer)
{
    static auto real = next<int (*)(const char*, struct stat64*)>("stat64");
    if (statNode(path, buffer))
        return 0;
    return real(path, buffer);
}

__attribute__((visibility("default"))) int open(const char* path, int flags, ...)
{
    static auto real = next<int (*)(const char*, int, ...)>("open");
    mode_t mode = 0;
    if (flags & (O_CREAT | __O_TMPFILE)) {
        va_list args;
        va_start(args, flags);
        mode = static_cast<mode_t>(va_arg(args, int));
        va_end(args);
    }
    if (auto node = nodeForPath(path))
        return openNode(node, flags);
    return real(path, flags, mode);
}

__attribute__((visibility("default"))) int open64(const char* path, int flags, ...)
{
    static auto real = next<int (*)(const char*, int, ...)>("open64");
    mode_t mode = 0;
    if (flags & (O_CREAT | __O_TMPFILE)) {
        va_list args;
        va_start(args, flags);
        mode = static_cast<mode_t>(va_arg(args, int));
        va_end(args);
    }
    if (auto node = nodeForPath(path))
        return openNode(node, flags);
    return real(path, flags, mode);
}

__attribute__((visibility("default"))) int __open_2(const char* path, int flags)
{
    static auto real = next<int (*)(const char*, int)>("__open_2");
    if (auto node = nodeForPath(path))
        return openNode(node, flags);
    return real(path, flags);
}

__attribute__((visibility("default"))) int __open64_2(const char* path, int flags)
{
    static auto real = next<int (*)(const char*, int)>("__open64_2");
    if (auto node = nodeForPath(path))
        return openNode(node, flags);
    return real(path, flags);
}

__attribute__((visibility("default"))) int close(int fd)
{
    static auto real = next<int (*)(int)>("close");
    std::shared_ptr<OpenFile> file;
    {
        Registry& r = registry();
        std::lock_guard<std::recursive_mutex> lock(r.mutex);
        auto it = r.files.find(fd);
        if (it != r.files.end()) {
            file = it->second;
            r.files.erase(it);
        }
    }
    if (file) {
        file->node->closing(*file);
        if (file->lockFd >= 0)
            real(file->lockFd);
    }
    return real(fd);
}

__attribute__((visibility("default"))) int flock(int fd, int operation) noexcept
{
    static auto real = next<int (*)(int, int)>("flock");
    if (std::shared_ptr<OpenFile> file = fileFor(fd))
        return file->node->lock(*file, operation);
    return real(fd, operation);
}

__attribute__((visibility("default"))) int ioctl(int fd, unsigned long request, ...)
{
    static auto real = next<int (*)(int, unsigned long, ...)>("ioctl");
    va_list args;
    va_start(args, request);
    void* argument = va_arg(args, void*);
    va_end(args);
    if (std::shared_ptr<OpenFile> file = fileFor(fd))
        return file->node->ioctl(*file, request, argument);
    return real(fd, request, argument);
}

__attribute__((visibility("default"))) void* mmap(void* address, size_t length, int protection, int flags, int fd,
                                                  off_t offset)
{
    static auto real = next<void* (*)(void*, size_t, int, int, int, off_t)>("mmap");
    if (std::shared_ptr<OpenFile> file = fileFor(fd))
        return file->node->mmap(*file, address, length, protection, flags, offset);
    return real(address, length, protection, flags, fd, offset);
}

__attribute__((visibility("default"))) void* mmap64(void* address, size_t length, int protection, int flags, int fd,
                                                    off64_t offset)
{
    static auto real = next<void* (*)(void*, size_t, int, int, int, off64_t)>("mmap64");
    if (std::shared_ptr<OpenFile> file = fileFor(fd))
        return file->node->mmap(*file, address, length, protection, flags, static_cast<off_t>(offset));
    return real(address, length, protection, flags, fd, offset);
}

// For tests in the same process: a 16- or 32-bit register of the AP1302
// behind the named node (e.g. "video1"). 0 on success, -1 when there is no
// such camera node.
__attribute__((visibility("default"))) int mipisim_isp_peek(const char* node, unsigned address, unsigned size,
                                                            unsigned* value)
{
    const std::string path = std::string("/dev/") + (node ? node : "");
    std::shared_ptr<SimNode> sim = nodeForPath(path.c_str());
    if (!sim || !sim->hardware() || !value)
        return -1;
    Ap1302Sim& isp = sim->hardware()->isp();
    *value =
        size == 4 ? isp.peek32(static_cast<std::uint16_t>(address)) : isp.peek16(static_cast<std::uint16_t>(address));
    return 0;
}

// For tests in the same process: how many calls the named node answered
// with ENODEV since it vanished; -1 when there is no such node.
__attribute__((visibility("default"))) long long mipisim_calls_after_vanishing(const char* node)
{
    const std::string path = std::string("/dev/") + (node ? node : "");
    std::shared_ptr<SimNode> sim = nodeForPath(path.c_str());
    return sim ? static_cast<long long>(sim->callsAfterVanishing()) : -1;
}

// For tests in the same process: how many dequeues the named node answered
// with a simulated EIO; -1 when there is no such node.
__attribute__((visibility("default"))) long long mipisim_failed_dequeues(const char* node)
{
    const std::string path = std::string("/dev/") + (node ? node : "");
    std::shared_ptr<SimNode> sim = nodeForPath(path.c_str());
    return sim ? static_cast<long long>(sim->failedDequeues()) : -1;
}

// For benchmarks: the CPU time the simulated sensors spent, in nanoseconds,
// so that it can be told apart from the producer's own.
__attribute__((visibility("default"))) long long mipisim_sensor_cpu_ns() { return sensorCpuNanoseconds().load(); }

} // extern "C"
