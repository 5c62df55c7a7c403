// Settings texts, the results document and the report of a calibration.

#include "calibrationresult.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// A calibration that took the gamma from 1 to the given value; answers the
// settings text it saves.
QString CalibrateGamma(CalibrationResult& result, const QString& gamma)
{
    QString stored = QStringLiteral("Gamma\t1");
    QString actual = QStringLiteral("Gamma\t") + gamma;
    result.SetStoredSettings(stored);
    result.SetActualSettings(actual);
    return actual;
}

// The pictures a report shows.
QImage GreyPicture()
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::gray);
    return image;
}

// The file's bytes, empty when it cannot be read.
QByteArray Content(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(CalibrationResult, FiltersAndParsesSettingsTexts)
{
    CalibrationResult result(QStringLiteral("cam"));
    QString text = QStringLiteral("# GenApi feature stream, format 1\n# Model: Mirrox Emulation\n# a note\n\n"
                                  "GammaEnable\t1\nExposureTime\t5000\nGamma\t0.7\n# Checksum: 0123\n");
    EXPECT_EQ(result.FilterSettings(text),
              QStringLiteral("# GenApi feature stream, format 1\n# a note\nGammaEnable\t1\nGamma\t0.7"));

    QString balance = QStringLiteral("BalanceRatioSelector\tRed\nBalanceRatio\t1."
                                     "5\nBalanceRatioSelector\tBlue\nBalanceRatioRaw\t90\nBalanceRatioAbs\t7");
    const QJsonObject s = result.ParseSettings(balance);
    const QJsonObject wb = s.value(QStringLiteral("WhiteBalance")).toObject();
    EXPECT_EQ(wb.value(QStringLiteral("Red")).toString(), QStringLiteral("1.5"));
    EXPECT_EQ(wb.value(QStringLiteral("Blue")).toString(), QStringLiteral("90"));
    EXPECT_EQ(wb.value(QStringLiteral("Green")).toString(), QStringLiteral("N/A"));
    EXPECT_EQ(s.value(QStringLiteral("Gamma")).toString(), QStringLiteral("N/A"));
    EXPECT_EQ(result.ConvertHexToRgb(QStringLiteral("#FF8000")), QStringLiteral("R: 255 G: 128 B: 0"));
    EXPECT_EQ(result.ConvertHexToRgb(QStringLiteral("plain")), QStringLiteral("plain"));
}

TEST(CalibrationResult, OutsideTextStaysOutOfPathsAndMarkup)
{
    CalibrationResult result(QStringLiteral("<b>cam</b>/../x"));
    QTemporaryDir base;
    QString withSlash, without;
    ASSERT_TRUE(result.CreateOutputFolder(QStringLiteral("Word"), base.path() + QLatin1Char('/'), withSlash));
    ASSERT_TRUE(result.CreateOutputFolder(QStringLiteral("Word"), base.path(), without));
    EXPECT_EQ(QFileInfo(withSlash).dir().absolutePath(), QDir(base.path()).absolutePath());
    EXPECT_EQ(QFileInfo(without).fileName().left(30), QFileInfo(withSlash).fileName().left(30));
    EXPECT_FALSE(QFileInfo(withSlash).fileName().contains(QLatin1Char('/')));

    QStringList lines;
    QJsonObject results;
    QJsonObject settings;
    settings.insert(QStringLiteral("BlackLevel"), QStringLiteral("<script>"));
    results.insert(QStringLiteral("Original"), settings);
    results.insert(QStringLiteral("Calibrated"), settings);
    result.GenerateSummary(lines, results);
    const QString page = lines.join(QLatin1Char('\n'));
    EXPECT_FALSE(page.contains(QLatin1String("<b>cam")));
    EXPECT_TRUE(page.contains(QLatin1String("&lt;b&gt;cam&lt;/b&gt;")));
    EXPECT_FALSE(page.contains(QLatin1String("<script>")));
    EXPECT_TRUE(page.contains(QLatin1String("<th>Black Level</th>")));
    EXPECT_TRUE(page.contains(QLatin1String("font-family: Arial"))) << "the style sheet is inlined";

    // A second, shorter write replaces the file whole.
    ASSERT_TRUE(result.CreateTextFile(without, QStringLiteral("t.zefs"), QStringLiteral("a much longer first text")));
    ASSERT_TRUE(result.CreateTextFile(without, QStringLiteral("t.zefs"), QStringLiteral("short")));
    QFile file(QDir(without).filePath(QStringLiteral("t.zefs")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("short\n"));
}

// A path the user gives as a file is the file written (the report page or
// the settings file), not a folder of that name; an existing folder, or a
// path without the file's suffix, still gets the dated output folder. What
// was written is handed back for the log.
TEST(CalibrationResult, AFilePathIsTheFileWrittenAndAFolderGetsTheDatedFolder)
{
    CalibrationResult result(QStringLiteral("cam"));
    CalibrateGamma(result, QStringLiteral("0.45"));
    const QImage image = GreyPicture();
    QTemporaryDir base;
    const QString root = base.path() + QLatin1Char('/');
    ASSERT_TRUE(QDir(root).mkpath(QStringLiteral("folder.html")));

    struct Case
    {
        QString given;
        bool summary;
        QString file;        // the file expected under the given name, empty: a dated folder
        QStringList besides; // files expected beside it
    };
    const QList<Case> cases = {
        {root + "summary.html",
         true,
         root + "summary.html",
         {"summary_calibrated.zefs", "summary_original.zefs", "summary_calibrated.png", "summary_original.png"}},
        {root + "new/deeper/Report.HTM", true, root + "new/deeper/Report.HTM", {"Report_calibrated.zefs"}},
        {root + "cal.zefs", false, root + "cal.zefs", {}},
        {root + "folder.html", true, QString(), {}},
        {root + "plain", false, QString(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given.toStdString());
        QString written;
        const bool ok = c.summary ? result.SaveSummaryToFilePath(c.given, image, image, {}, &written)
                                  : result.SaveSettingsToFilePath(c.given, &written);
        ASSERT_TRUE(ok);
        if (!c.file.isEmpty()) {
            EXPECT_TRUE(QFileInfo(c.file).isFile());
            EXPECT_EQ(written, QDir::toNativeSeparators(c.file));
            for (const QString& name : c.besides)
                EXPECT_TRUE(QFileInfo(QFileInfo(c.file).dir(), name).isFile()) << name.toStdString();
            QFile file(c.file);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QByteArray text = file.readAll();
            EXPECT_TRUE(c.summary ? text.startsWith("<!DOCTYPE html>") : text == "Gamma\t0.45\n");
        } else {
            const QFileInfo folder(written.endsWith(QLatin1String(".zefs")) ? QFileInfo(written).absolutePath()
                                                                            : written);
            EXPECT_TRUE(folder.isDir()) << written.toStdString();
            EXPECT_EQ(folder.absoluteDir().absolutePath(), QDir(c.given).absolutePath());
            EXPECT_TRUE(folder.fileName().startsWith(c.summary ? QLatin1String("Calibration_Report_cam_")
                                                               : QLatin1String("Camera_Settings_Vardek_cam_")));
        }
    }
}

// Two viewers calibrating cameras of the same name save into the same base
// folder: the dated folders of the other's saves (made here for every second
// around this one, each with its files) are never written into. Each save
// gets a folder of its own with its own files, and the other's stay as they
// were.
TEST(CalibrationResult, ASaveNeverWritesIntoADatedFolderThatIsThereAlready)
{
    QTemporaryDir base;
    const QDateTime now = QDateTime::currentDateTime();
    QStringList others;
    for (int second = -2; second <= 30; ++second)
        for (const char* word : {"Camera_Settings_Vardek", "Calibration_Report"}) {
            const QString folder = base.path() + QLatin1Char('/') + QLatin1String(word) + QStringLiteral("_cam_")
                + now.addSecs(second).toString(QStringLiteral("yyyyMMdd_hhmmss"));
            ASSERT_TRUE(QDir().mkpath(folder));
            for (const char* name : {"Calibrated.zefs", "calibrated.zefs", "calibration_report.html"}) {
                QFile file(folder + QLatin1Char('/') + QLatin1String(name));
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write("the other viewer's\n");
            }
            others << folder;
        }

    const QImage image = GreyPicture();
    QStringList written;
    for (const char* gamma : {"0.45", "0.6"}) {
        CalibrationResult result(QStringLiteral("cam"));
        const QString actual = CalibrateGamma(result, QLatin1String(gamma));
        QString settings, report;
        ASSERT_TRUE(result.SaveSettingsToFilePath(base.path(), &settings));
        ASSERT_TRUE(result.SaveSummaryToFilePath(base.path(), image, image, {}, &report));
        QFile file(settings);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromUtf8(file.readAll()), actual + QLatin1Char('\n'));
        QFile copy(QDir(report).filePath(QStringLiteral("calibrated.zefs")));
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromUtf8(copy.readAll()), actual + QLatin1Char('\n'));
        written << QFileInfo(settings).absolutePath() << QFileInfo(report).absoluteFilePath();
    }
    written.removeDuplicates();
    EXPECT_EQ(written.size(), 4) << written.join(QLatin1Char(' ')).toStdString();
    for (const QString& folder : qAsConst(written))
        EXPECT_FALSE(others.contains(folder)) << folder.toStdString();
    for (const QString& folder : qAsConst(others)) {
        const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
        EXPECT_EQ(files, QStringList({"Calibrated.zefs", "calibrated.zefs", "calibration_report.html"}))
            << folder.toStdString();
        for (const QString& name : files) {
            QFile file(QDir(folder).filePath(name));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(QString::fromUtf8(file.readAll()), QStringLiteral("the other viewer's\n"))
                << QDir(folder).filePath(name).toStdString();
        }
    }
}

// A page or settings path, or a companion of the page, that is a FIFO, a
// device node or a link to one is refused with a message naming it, and left
// as it is; nothing of the save is written beside it.
TEST(CalibrationResult, ASaveRefusesAPathThatIsNoRegularFile)
{
    CalibrationResult result(QStringLiteral("cam"));
    CalibrateGamma(result, QStringLiteral("0.45"));
    const QImage image = GreyPicture();
    const bool root = geteuid() == 0;
    struct
    {
        const char* given;   // the path the user gives
        const char* special; // the special file in its folder
        char kind;           // 'p' FIFO, 'c' device node, 'l' link to a device node (the test's own ones)
        const char* why;
    } cases[] = {
        {"report.html", "report.html", 'p', "is a FIFO"},
        {"report.html", "report.html", 'l', "is a device"},
        {"report.html", "report_original.zefs", 'p', "is a FIFO"},
        {"report.html", "report_calibrated.png", 'l', "is a device"},
        {"report.html", "report_calibrated.zefs", 'c', "is a device"},
        {"cal.zefs", "cal.zefs", 'p', "is a FIFO"},
        {"cal.zefs", "cal.zefs", 'l', "is a device"},
        {"cal.zefs", "cal.zefs", 'c', "is a device"},
    };
    for (const auto& c : cases) {
        // Device nodes of the test's own (the null device's numbers), never
        // a link to the system's: a save that follows the link would replace
        // the system's null device.
        if (c.kind != 'p' && !root)
            continue;
        SCOPED_TRACE(std::string(c.given) + " with " + c.special + " of kind " + c.kind);
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QString special = folder.filePath(QLatin1String(c.special));
        const QByteArray name = QFile::encodeName(special);
        QTemporaryDir devices;
        ASSERT_TRUE(devices.isValid());
        const QString device = c.kind == 'l' ? devices.filePath(QStringLiteral("null")) : special;
        if (c.kind == 'p') {
            ASSERT_EQ(mkfifo(name.constData(), 0600), 0);
        } else {
            ASSERT_EQ(mknod(QFile::encodeName(device).constData(), S_IFCHR | 0600, makedev(1, 3)), 0);
        }
        if (c.kind == 'l') {
            ASSERT_TRUE(QFile::link(device, special));
        }
        const QString given = folder.filePath(QLatin1String(c.given));
        QString written, error;
        const bool summary = given.endsWith(QLatin1String(".html"));
        EXPECT_FALSE(summary ? result.SaveSummaryToFilePath(given, image, image, {}, &written, &error)
                             : result.SaveSettingsToFilePath(given, &written, &error));
        EXPECT_TRUE(error.contains(QDir::toNativeSeparators(special))) << error.toStdString();
        EXPECT_TRUE(error.contains(QLatin1String(c.why))) << error.toStdString();
        struct stat info
        {};
        ASSERT_EQ(lstat(name.constData(), &info), 0);
        EXPECT_TRUE(c.kind == 'p'       ? S_ISFIFO(info.st_mode)
                        : c.kind == 'c' ? S_ISCHR(info.st_mode)
                                        : S_ISLNK(info.st_mode));
        ASSERT_EQ(stat(QFile::encodeName(device).constData(), &info), 0);
        EXPECT_TRUE(c.kind == 'p' ? S_ISFIFO(info.st_mode) : S_ISCHR(info.st_mode)) << "the device is left as it is";
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
                  QStringList{QLatin1String(c.special)});
    }
}

// Files already beside a page or settings path (an earlier report of the
// same name, another tool's files) are never written over: the save takes
// the next free name for all its files and says so in what it wrote.
TEST(CalibrationResult, ASaveNeverWritesOverFilesThatAreThere)
{
    CalibrationResult result(QStringLiteral("cam"));
    CalibrateGamma(result, QStringLiteral("0.45"));
    const QImage image = GreyPicture();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QDir dir(folder.path());
    const QStringList users = {"report_original.zefs", "cal.zefs", "report_3.html", "elsewhere.txt"};
    for (const QString& name : users) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("the user's " + name.toUtf8());
    }
    // A dangling link is the user's too.
    ASSERT_TRUE(QFile::link(dir.filePath("elsewhere.txt"), dir.filePath("gone.txt")));
    ASSERT_TRUE(QFile::remove(dir.filePath("elsewhere.txt")));
    ASSERT_TRUE(QFile::link(dir.filePath("gone.txt"), dir.filePath("dangling.zefs")));

    QString written;
    // report.html is free but one of its companions is not: the whole save
    // moves on to report_2, then past the user's report_3 to report_4.
    ASSERT_TRUE(result.SaveSummaryToFilePath(dir.filePath("report.html"), image, image, {}, &written));
    EXPECT_EQ(written, QDir::toNativeSeparators(dir.filePath("report_2.html")));
    ASSERT_TRUE(result.SaveSummaryToFilePath(dir.filePath("report.html"), image, image, {}, &written));
    EXPECT_EQ(written, QDir::toNativeSeparators(dir.filePath("report_4.html")));
    for (const char* stem : {"report_2", "report_4"}) {
        EXPECT_TRUE(Content(dir.filePath(QLatin1String(stem) + ".html")).startsWith("<!DOCTYPE html>")) << stem;
        EXPECT_EQ(Content(dir.filePath(QLatin1String(stem) + "_calibrated.zefs")), "Gamma\t0.45\n") << stem;
        EXPECT_EQ(Content(dir.filePath(QLatin1String(stem) + "_original.zefs")), "Gamma\t1\n") << stem;
        for (const char* png : {"_calibrated.png", "_original.png"})
            EXPECT_FALSE(QImage(dir.filePath(QLatin1String(stem) + png)).isNull()) << stem << png;
    }
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("report.html")));

    ASSERT_TRUE(result.SaveSettingsToFilePath(dir.filePath("cal.zefs"), &written));
    EXPECT_EQ(written, QDir::toNativeSeparators(dir.filePath("cal_2.zefs")));
    EXPECT_EQ(Content(written), "Gamma\t0.45\n");
    ASSERT_TRUE(result.SaveSettingsToFilePath(dir.filePath("dangling.zefs"), &written));
    EXPECT_EQ(written, QDir::toNativeSeparators(dir.filePath("dangling_2.zefs")));

    for (const QString& name : users) {
        if (name != QLatin1String("elsewhere.txt")) {
            EXPECT_EQ(Content(dir.filePath(name)), "the user's " + name.toUtf8()) << name.toStdString();
        }
    }
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("elsewhere.txt"))) << "nothing written through the dangling link";
    EXPECT_TRUE(QFileInfo(dir.filePath("dangling.zefs")).isSymLink());
}

// The report is UTF-8 and says so where a browser looks for it (in its
// first 1024 bytes): without it, browsers that go by their locale's default
// show camera names and translated headings as mojibake.
TEST(CalibrationResult, TheReportSaysItIsUtf8)
{
    const QString camera = QStringLiteral("Kamera Z\u00fcrich \u6f22\u5b57");
    CalibrationResult result(camera);
    CalibrateGamma(result, QStringLiteral("0.45"));
    const QImage image = GreyPicture();
    QTemporaryDir base;
    const QString page = base.path() + QStringLiteral("/report.html");
    ASSERT_TRUE(result.SaveSummaryToFilePath(page, image, image, {}, nullptr));
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    const int declared = text.indexOf("<meta charset=\"utf-8\">");
    EXPECT_GE(declared, 0);
    EXPECT_LT(declared, 1024);
    const int name = text.indexOf(camera.toUtf8());
    EXPECT_GT(name, declared) << "the camera's name, in UTF-8, after the declaration";
}
