// The wizard's temporary update log: one file per run, the user's alone,
// created exclusively and never through an existing name or link.

#include "flashwrightservice.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using Core::Logging::ELogLevel;
using Plugin::Flashwright::Internal::Service::CFlashwrightService;

namespace {

// A file that can't be opened reads as an empty string, so a missing log shows up as a failed
// comparison in the caller.
QString readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

TEST(TemporaryLog, LinesLevelsAndTheFailureMessage)
{
    QTemporaryDir temp;
    // Qt takes the temporary folder from TMPDIR on Unix, so this has to be set before the service
    // opens a log. The log then lands in a folder that is deleted with temp.
    qputenv("TMPDIR", temp.path().toLocal8Bit());
    CFlashwrightService service(nullptr, nullptr);
    EXPECT_EQ(service.addTemporaryLogMessage(ELogLevel::Info, QString()), QString());
    EXPECT_TRUE(service.getCurrentTemporaryLogFilePath().isEmpty()) << "an empty message opens no log";

    // The %1 must come through untouched, both in the returned text and in the file. A message
    // used as a format for QString::arg() would lose it.
    EXPECT_EQ(service.addTemporaryLogMessage(ELogLevel::Warning, "100%1 done"), "100%1 done");
    const QString path = service.getCurrentTemporaryLogFilePath();
    ASSERT_TRUE(path.startsWith(QDir(temp.path()).absolutePath() + "/ZeltoFlashwrightGUI_")) << path.toStdString();
    EXPECT_TRUE(path.endsWith(".log"));
    service.addTemporaryLogMessage(ELogLevel::Fatal, "last words");
    // The newline that ends the last line would otherwise yield an empty third part. The size is
    // asserted before lines[0] and lines[1] are read.
    const QStringList lines = readAll(path).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].endsWith(" WARNING 100%1 done")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].endsWith(" INFO last words")) << lines[1].toStdString();
    EXPECT_EQ(QFile(path).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup), 0);

    // The failure message lasts as long as the open log: closing that log clears it together with
    // the path.
    service.setUpdateFailureMessage("Camera gone");
    EXPECT_EQ(service.getUpdateFailureMessage(), "Camera gone");
    service.closeTemporaryLogFile();
    EXPECT_TRUE(service.getUpdateFailureMessage().isEmpty());
    EXPECT_TRUE(service.getCurrentTemporaryLogFilePath().isEmpty());
    service.setUpdateFailureMessage("kept");
    service.closeTemporaryLogFile(); // no log open: the message stays
    EXPECT_EQ(service.getUpdateFailureMessage(), "kept");
    qunsetenv("TMPDIR");
}

// Names planted in the temporary folder, as links to a file of the user's,
// are neither followed nor reused: the run gets a name of its own.
TEST(TemporaryLog, NeverFollowsOrReusesAnExistingName)
{
    QTemporaryDir temp;
    qputenv("TMPDIR", temp.path().toLocal8Bit());
    const QString victim = temp.filePath("victim.txt");
    {
        // The inner scope closes the file, which flushes its text to disk before the links are
        // made and the service runs.
        QFile file(victim);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("precious\n");
    }
    const QDateTime now = QDateTime::currentDateTime();
    QStringList planted;
    // The stamp in the name counts whole seconds, and the clock may move on before the service
    // opens its log. Planting for now and the next two seconds covers that: at 12:00:00 the stems
    // end in 120000, 120001 and 120002.
    for (int s = 0; s < 3; ++s) {
        const QString stem = temp.filePath("ZeltoFlashwrightGUI_" + now.addSecs(s).toString("yyyyMMdd_HHmmss"));
        // Both the plain name and the one with _1 are taken for each second, six links in total.
        for (const QString& name : {stem + ".log", stem + "_1.log"}) {
            ASSERT_TRUE(QFile::link(victim, name));
            planted << name;
        }
    }
    CFlashwrightService service(nullptr, nullptr);
    // Opens the log without a message, whereas the test above lets the first message open it.
    service.openTemporaryLogFile();
    service.addTemporaryLogMessage(ELogLevel::Critical, "written");
    const QString path = service.getCurrentTemporaryLogFilePath();
    EXPECT_FALSE(planted.contains(path)) << path.toStdString();
    EXPECT_TRUE(readAll(path).contains("CRITICAL written"));
    // Text written through one of the links would have ended up in this file, so its unchanged
    // content shows that none was followed.
    EXPECT_EQ(readAll(victim), "precious\n");
    service.closeTemporaryLogFile();
    qunsetenv("TMPDIR");
}
