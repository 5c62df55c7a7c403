/*
 * Checks, opens and reads files by path, accepting regular files and Qt resources. Reading and
 * opening on disk share openChecked, which opens first and then examines the descriptor, so the
 * check concerns the very file that is used. Resources have no descriptor and go through QFile
 * instead. isRegularFile looks at the path and holds nothing open, so its answer may be outdated
 * by a later open.
 */
#include <Utils/RegularFile.h>

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Utils {

namespace {

bool isResource(const QString& path) { return path.startsWith(QLatin1Char(':')); }

QString kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("is a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("is a FIFO, not a regular file");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("is a device, not a regular file");
    return QStringLiteral("is not a regular file");
}

// The result is always false, so that callers can report and return in one statement.
bool fail(QString* error, const QString& path, const QString& why)
{
    if (error)
        *error = QStringLiteral("The file %1 %2").arg(path, why);
    return false;
}

// Non-blocking, so that a FIFO put there after a check does not hang the
// open; what was opened is checked again. The descriptor, or -1.
int openChecked(const QString& path, struct stat& info, QString* error)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        fail(error, path,
             errno == ENOENT ? QStringLiteral("does not exist")
                             : QStringLiteral("cannot be opened: ") + QString::fromLocal8Bit(std::strerror(errno)));
        return -1;
    }
    // A folder can be opened read-only without an error, so it is turned away here rather than by
    // the open.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const mode_t mode = info.st_mode;
        ::close(fd);
        fail(error, path, kindOf(mode));
        return -1;
    }
    return fd;
}

} // namespace

bool isRegularFile(const QString& path, QString* why)
{
    if (isResource(path)) {
        if (QFile::exists(path))
            return true;
        if (why)
            *why = QStringLiteral("does not exist");
        return false;
    }
    struct stat info
    {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) {
        if (why)
            *why = errno == ENOENT ? QStringLiteral("does not exist") : QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    if (S_ISREG(info.st_mode))
        return true;
    if (why)
        *why = kindOf(info.st_mode);
    return false;
}

bool readRegularFile(const QString& path, qint64 limit, QByteArray& data, QString* error)
{
    // Emptied first and filled only at the very end, so that a failure halfway leaves no partial
    // content with the caller.
    data.clear();
    const QString tooLarge = QStringLiteral("is larger than %1 bytes").arg(limit);
    if (isResource(path)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return fail(error, path, QStringLiteral("cannot be opened"));
        if (file.size() > limit)
            return fail(error, path, tooLarge);
        data = file.readAll();
        return true;
    }
    struct stat info
    {};
    const int fd = openChecked(path, info, error);
    if (fd < 0)
        return false;
    // A file already too large is refused before any of it is read.
    if (info.st_size > limit) {
        ::close(fd);
        return fail(error, path, tooLarge);
    }
    QByteArray result;
    char chunk[65536];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        // A signal interrupted the read before it delivered anything; it is simply repeated.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            // Kept aside because close may overwrite errno before the message is built.
            const int code = errno;
            ::close(fd);
            return fail(error, path, QStringLiteral("cannot be read: ") + QString::fromLocal8Bit(std::strerror(code)));
        }
        if (got == 0)
            break;
        // Exactly limit bytes are accepted: with a limit of 100 and 90 bytes held, 10 more pass
        // and 11 fail. The check comes before the append, so the result never exceeds the limit.
        if (result.size() + got > limit) { // grew since the check
            ::close(fd);
            return fail(error, path, tooLarge);
        }
        result.append(chunk, int(got));
    }
    ::close(fd);
    data = result;
    return true;
}

bool openRegularFile(const QString& path, QFile& file, QString* error)
{
    if (isResource(path)) {
        file.setFileName(path);
        return file.open(QIODevice::ReadOnly) || fail(error, path, QStringLiteral("cannot be opened"));
    }
    struct stat info
    {};
    const int fd = openChecked(path, info, error);
    if (fd < 0)
        return false;
    // On success the descriptor belongs to file, which closes it. On failure it is still owned
    // here and has to be closed by hand.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return fail(error, path, QStringLiteral("cannot be opened"));
    }
    return true;
}

} // namespace Utils
