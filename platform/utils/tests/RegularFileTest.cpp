// Reading files the user may have replaced: FIFOs and device nodes of the
// test's own are refused without blocking, links to regular files followed,
// a bound kept.
#include <Utils/RegularFile.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// A failed ASSERT here only leaves this helper, and the calling test goes on. The file is closed
// when the QFile goes out of scope, so its content is on disk before the caller reads it.
void write(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

} // namespace

TEST(RegularFile, OnlyRegularFilesAreReadAndWithinTheirBound)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString plain = dir.filePath("plain.conf");
    write(plain, "[General]\nKey=1\n");
    ASSERT_TRUE(QFile::link(plain, dir.filePath("link.conf")));
    // Opening a FIFO for reading normally waits for a writer, and none exists here, so a reader
    // that opened it in blocking mode would hang the test.
    ASSERT_EQ(mkfifo(QFile::encodeName(dir.filePath("fifo.conf")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(dir.filePath("fifo.conf"), dir.filePath("fifolink.conf")));
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.conf"));
    // Creating a character device needs privileges, so the device case is set up only for root and
    // skipped in the loop otherwise.
    const bool root = geteuid() == 0;
    // A device node of the test's own (the null device's numbers).
    if (root) {
        ASSERT_EQ(mknod(QFile::encodeName(dir.filePath("device.conf")).constData(), S_IFCHR | 0600, makedev(1, 3)), 0);
    }

    const struct
    {
        const char* name;
        bool readable;
        const char* why;
    } cases[] = {
        {"plain.conf", true, ""},
        {"link.conf", true, ""},
        {"fifo.conf", false, "is a FIFO"},
        {"fifolink.conf", false, "is a FIFO"},
        {"folder.conf", false, "is a folder"},
        {"missing.conf", false, "does not exist"},
        {"device.conf", false, "is a device"},
    };
    for (const auto& c : cases) {
        if (!root && QLatin1String(c.name) == QLatin1String("device.conf"))
            continue;
        const QString path = dir.filePath(c.name);
        QString why;
        EXPECT_EQ(Utils::isRegularFile(path, &why), c.readable) << c.name;
        EXPECT_TRUE(why.contains(QLatin1String(c.why))) << c.name << ": " << why.toStdString();
        // The buffer starts with old content so that the checks below prove a successful read
        // replaces it and a refused one empties it.
        QByteArray data("old");
        QString error;
        EXPECT_EQ(Utils::readRegularFile(path, 1024, data, &error), c.readable) << c.name;
        if (c.readable) {
            EXPECT_EQ(data, QByteArray("[General]\nKey=1\n")) << c.name;
        } else {
            EXPECT_TRUE(data.isEmpty()) << c.name;
            EXPECT_TRUE(error.contains(path) && error.contains(QLatin1String(c.why))) << error.toStdString();
        }
    }

    QByteArray data;
    QString error;
    // The content is 16 bytes, 10 for "[General]" and 6 for "Key=1" with their newlines. A bound
    // of 16 therefore still accepts the file, while 15 refuses it whole instead of cutting it
    // short.
    EXPECT_TRUE(Utils::readRegularFile(plain, 16, data, &error)) << "exactly at the bound";
    EXPECT_FALSE(Utils::readRegularFile(plain, 15, data, &error));
    EXPECT_TRUE(data.isEmpty());
    EXPECT_TRUE(error.contains(QLatin1String("larger than 15 bytes"))) << error.toStdString();
}
