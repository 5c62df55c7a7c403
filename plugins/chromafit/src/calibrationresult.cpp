/*
 * Filters a camera's settings text to the features that matter for colour, parses it to JSON and
 * saves it as a settings file or as an HTML report with companions. The stored and the actual
 * settings are set first, since the results and both saves read them. A save builds its contents
 * in memory, settles on a folder and a stem, and hands the list of files to writeNewFiles, which
 * creates them all or none. The report is assembled as a list of HTML lines, with tables drawn
 * from the same JSON that ParseSettings produces.
 */
#include "calibrationresult.h"

#include <Utils/RegularFile.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QSaveFile>
#include <QTextStream>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Q_INIT_RESOURCE declares an external function and so must not be used inside a namespace; this
// wrapper stands at global scope for GenerateSummary to call.
inline void initExportResources() { Q_INIT_RESOURCE(exportresources); }

namespace {

// Matched as substrings by FilterSettings, so "BlackLevel" also lets "BlackLevelRaw" through. The
// selectors have to stay in the list: a value line means nothing without the selector line before
// it.
const char* const kFilter[] = {"LightSourceSelector",
                               "ProcessedRawEnable",
                               "ColorTransformationValueSelector",
                               "ColorTransformationValue",
                               "LightSourcePreset",
                               "VdkLightSourcePreset",
                               "BalanceRatioSelector",
                               "BalanceRatioRaw",
                               "BalanceRatio",
                               "Gamma",
                               "GammaSelector",
                               "GammaEnable",
                               "ColorAdjustmentEnable",
                               "VdkColorAdjustmentEnable",
                               "ColorAdjustmentHue",
                               "VdkColorAdjustmentHue",
                               "ColorAdjustmentSaturation",
                               "VdkColorAdjustmentSaturation",
                               "ColorAdjustmentSelector",
                               "VdkColorAdjustmentSelector",
                               "BlackLevelSelector",
                               "BlackLevelRaw",
                               "BlackLevel",
                               "VdkHue",
                               "VdkSaturation",
                               "VdkBrightness",
                               "VdkContrast",
                               "LUTEnable",
                               "LUTSelector",
                               "LUTValueAll",
                               "GainAuto",
                               "BalanceWhiteAuto",
                               "TonalRangeAuto",
                               "ExposureAuto",
                               "TonalRangeEnable",
                               "PixelFormat",
                               "VdkContrastMode",
                               "TestImageSelector"};

// Lines of a whole feature stream that describe all of it: an excerpt no
// longer matches them (its checksum would be wrong, and a loader would take
// it for a damaged file).
bool isWholeStreamLine(const QString& line)
{
    return line.startsWith(QLatin1String("# Model: ")) || line.startsWith(QLatin1String("# Vendor: "))
        || line.startsWith(QLatin1String("# Checksum: "));
}

// The context "QObject" must equal the one in the QT_TRANSLATE_NOOP marks below, or the
// translations are not found.
QString tr(const char* text) { return QCoreApplication::translate("QObject", text); }

QString withSeparator(QString path)
{
    if (!path.endsWith(QLatin1Char('/')) && !path.endsWith(QDir::separator()))
        path += QLatin1Char('/');
    return path;
}

// Gives every group and member the value "N/A" beforehand, so that a feature the settings text
// does not mention still has its cell in the report, and the Original and Calibrated rows have the
// same columns.
QJsonObject settingsTemplate()
{
    const QJsonValue na(QStringLiteral("N/A"));
    auto object = [&](std::initializer_list<const char*> keys) {
        QJsonObject o;
        for (const char* k : keys)
            o.insert(QLatin1String(k), na);
        return o;
    };
    const auto colours = {"Red", "Yellow", "Green", "Cyan", "Blue", "Magenta"};
    QJsonObject s;
    s.insert(QStringLiteral("BlackLevel"), na);
    s.insert(QStringLiteral("Gamma"), na);
    s.insert(QStringLiteral("Matrix"),
             object({"Gain00", "Gain01", "Gain02", "Gain10", "Gain11", "Gain12", "Gain20", "Gain21", "Gain22"}));
    QJsonObject bc;
    bc.insert(QStringLiteral("Hue"), object(colours));
    bc.insert(QStringLiteral("Saturation"), object(colours));
    s.insert(QStringLiteral("BC6x2"), bc);
    s.insert(QStringLiteral("HSBC"), object({"Hue", "Saturation", "Brightness", "Contrast"}));
    s.insert(QStringLiteral("WhiteBalance"), object({"Red", "Green", "Blue"}));
    return s;
}

// QJsonObject hands out its members by value, so the group is copied, changed and put back;
// changing the copy alone would have no effect on root. A missing group starts as an empty object.
void setMember(QJsonObject& root, const QString& group, const QString& key, const QString& value)
{
    QJsonObject o = root.value(group).toObject();
    o.insert(key, value);
    root.insert(group, o);
}

// As setMember, one level deeper: the inner object goes back into the group first, then the group
// into root.
void setNested(QJsonObject& root, const QString& group, const QString& sub, const QString& key, const QString& value)
{
    QJsonObject o = root.value(group).toObject();
    QJsonObject inner = o.value(sub).toObject();
    inner.insert(key, value);
    o.insert(sub, inner);
    root.insert(group, o);
}

} // namespace

CalibrationResult::CalibrationResult(const QString& cameraName) : m_cameraName(cameraName) {}

CalibrationResult::~CalibrationResult() = default;

void CalibrationResult::SetStoredSettings(QString& text) { m_storedSettings = FilterSettings(text); }

void CalibrationResult::SetActualSettings(QString& text) { m_actualSettings = FilterSettings(text); }

// Keeps lines in their order, which ParseSettings relies on to pair selectors with values. Empty
// lines are dropped and the result has no final line break; textFile adds it when the text is
// saved.
QString CalibrationResult::FilterSettings(QString& text)
{
    QStringList kept;
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // Comment lines stay, apart from those that describe the whole stream. A feature line is
        // judged by the names in the loop below.
        bool keep = line.contains(QLatin1Char('#')) && !isWholeStreamLine(line);
        for (const char* name : kFilter)
            keep = keep || line.contains(QLatin1String(name));
        if (keep)
            kept << line;
    }
    return kept.join(QLatin1Char('\n'));
}

// Reads the lines as a sequence of tab-separated names and values. A selector line only sets
// sector, entry or channel, and the value lines after it are filed under that name until the next
// selector: "ColorAdjustmentSelector" with "Red", then "ColorAdjustmentHue" with "0.5", sets
// BC6x2/Hue/Red to "0.5". When a feature occurs twice, the later line wins.
QJsonObject CalibrationResult::ParseSettings(QString& text)
{
    QJsonObject s = settingsTemplate();
    QString sector, entry, channel;
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList parts = line.split(QLatin1Char('\t'));
        // QStringList::value gives an empty string for a missing part, so a line without a tab,
        // such as a comment, needs no check of its own; a name that matches no branch is skipped.
        const QString key = parts.value(0), value = parts.value(1);
        if (key == QLatin1String("BlackLevelRaw") || key == QLatin1String("BlackLevel"))
            s.insert(QStringLiteral("BlackLevel"), value);
        else if (key == QLatin1String("Gamma"))
            s.insert(QStringLiteral("Gamma"), value);
        else if (key == QLatin1String("VdkHue"))
            setMember(s, QStringLiteral("HSBC"), QStringLiteral("Hue"), value);
        else if (key == QLatin1String("VdkSaturation"))
            setMember(s, QStringLiteral("HSBC"), QStringLiteral("Saturation"), value);
        else if (key == QLatin1String("VdkBrightness"))
            setMember(s, QStringLiteral("HSBC"), QStringLiteral("Brightness"), value);
        else if (key == QLatin1String("VdkContrast"))
            setMember(s, QStringLiteral("HSBC"), QStringLiteral("Contrast"), value);
        else if (key == QLatin1String("ColorAdjustmentSelector") || key == QLatin1String("VdkColorAdjustmentSelector"))
            sector = value;
        else if (key == QLatin1String("ColorAdjustmentHue") || key == QLatin1String("VdkColorAdjustmentHue")
                 || key == QLatin1String("ColorAdjustmentHueRaw") || key == QLatin1String("VdkColorAdjustmentHueRaw"))
            setNested(s, QStringLiteral("BC6x2"), QStringLiteral("Hue"), sector, value);
        else if (key == QLatin1String("ColorAdjustmentSaturation")
                 || key == QLatin1String("VdkColorAdjustmentSaturation")
                 || key == QLatin1String("ColorAdjustmentSaturationRaw")
                 || key == QLatin1String("VdkColorAdjustmentSaturationRaw"))
            setNested(s, QStringLiteral("BC6x2"), QStringLiteral("Saturation"), sector, value);
        else if (key == QLatin1String("ColorTransformationValueSelector"))
            entry = value;
        else if (key == QLatin1String("ColorTransformationValue")
                 || key == QLatin1String("ColorTransformationValueRaw"))
            setMember(s, QStringLiteral("Matrix"), entry, value);
        else if (key == QLatin1String("BalanceRatioSelector"))
            channel = value;
        else if (key == QLatin1String("BalanceRatio") || key == QLatin1String("BalanceRatioRaw"))
            setMember(s, QStringLiteral("WhiteBalance"), channel, value);
    }
    return s;
}

QJsonObject CalibrationResult::GetResultsJson()
{
    // BuildHTMLTable recognises a results object by just these two keys and then draws one row for
    // each, so they must be spelt the same there.
    QJsonObject results;
    results.insert(QStringLiteral("Original"), ParseSettings(m_storedSettings));
    results.insert(QStringLiteral("Calibrated"), ParseSettings(m_actualSettings));
    return results;
}

// Replaces what is not a letter, digit or one of the listed signs with an underscore: "../cam:1"
// first becomes ".._cam_1" and then "_._cam_1". Separators cannot survive, so the result is a
// single path component, and it is never empty.
QString CalibrationResult::SafeFileNameComponent(const QString& name)
{
    QString safe;
    for (const QChar c : name) {
        const bool allowed = c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_')
            || c == QLatin1Char('.') || c == QLatin1Char(' ') || c == QLatin1Char('(') || c == QLatin1Char(')');
        safe += allowed ? c : QLatin1Char('_');
    }
    // No hidden or parent-folder names.
    while (safe.startsWith(QLatin1Char('.')))
        safe[0] = QLatin1Char('_');
    return safe.isEmpty() ? QStringLiteral("_") : safe;
}

// Builds basePath/folderWord_camera_date_time, with the camera name made fit for a file name.
// folder receives the last name tried even on failure, so only the return value tells whether it
// was made.
bool CalibrationResult::CreateOutputFolder(QString folderWord, QString basePath, QString& folder)
{
    const QString stem = withSeparator(basePath) + folderWord + QLatin1Char('_') + SafeFileNameComponent(m_cameraName)
        + QLatin1Char('_') + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_hhmmss"));
    folder = stem;
    // The base folder and its parents may be missing, and mkdir below makes just one level.
    if (!QDir(withSeparator(basePath)).mkpath(QStringLiteral(".")))
        return false;
    // The dated folder is this save's own, made new: one of the same name
    // (another viewer's save of a camera of the same name in the same
    // second, or an earlier save here) is never written into; a number is
    // added instead. Made in one step, so that two viewers cannot both take
    // the same name.
    for (int attempt = 1; attempt <= 100; ++attempt) {
        // The first try has no number, so the second folder of the same second ends in "_2" and
        // the last one tried in "_100".
        if (attempt > 1)
            folder = stem + QLatin1Char('_') + QString::number(attempt);
        if (::mkdir(QFile::encodeName(folder).constData(), 0777) == 0)
            return true;
        // Only a name already in use is worth another number; a missing permission or a full disk
        // would fail the same way each time.
        if (errno != EEXIST)
            return false;
    }
    return false;
}

bool CalibrationResult::CreateTextFile(QString folder, QString fileName, QString text)
{
    // Written whole or not at all: a second save to the same file replaces
    // it instead of leaving the tail of a longer one.
    QSaveFile file(withSeparator(folder) + fileName);
    // QSaveFile writes to a temporary file, and the target is replaced only by commit.
    if (!file.open(QIODevice::WriteOnly))
        return false;
    {
        // The stream buffers its text, so it has to be flushed and gone before commit; otherwise
        // the end of the text could miss the file. commit also reports write errors that happened
        // earlier.
        QTextStream stream(&file);
        stream << text << "\n";
        stream.flush();
    }
    return file.commit();
}

bool CalibrationResult::CreateImageFile(QString folder, QString fileName, const QImage& image)
{
    QSaveFile file(withSeparator(folder) + fileName);
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG", -1)) {
        // Without this a half-written picture could still be committed; cancelling leaves a file
        // already at the path untouched.
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

// Decides whether a save path means a file or a folder to save in. The file need not exist:
// "report.HTML" counts for the suffix html, while an existing folder called "old.html" is still
// taken as a folder.
bool CalibrationResult::NamesFile(const QString& path, const QStringList& suffixes)
{
    const QFileInfo info(path);
    return !info.isDir() && suffixes.contains(info.suffix(), Qt::CaseInsensitive);
}

namespace {

// The folder of a file path, made when missing.
bool MakeFolderOf(const QFileInfo& file) { return QDir(file.absolutePath()).mkpath(QStringLiteral(".")); }

// Takes the code as an argument because errno may be changed by a call made between the failure
// and the message.
QString systemError(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

// One file of a save: its name is the save's stem followed by the ending.
struct SNewFile
{
    // Starts with the dot or underscore that separates it from the stem, or is the whole file name
    // when the stem is empty.
    QString ending;
    QByteArray data;
};

// FilterSettings and the joined report lines end without a line break, so exactly one is added
// here.
QByteArray textFile(const QString& text) { return (text + QLatin1Char('\n')).toUtf8(); }

// An empty array stands for failure, as a PNG is never empty. Encoding into memory lets
// SaveSummaryToFilePath find a bad picture before it has made a folder or file.
QByteArray pngFile(const QImage& image)
{
    QByteArray data;
    QBuffer buffer(&data);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG", -1))
        return QByteArray();
    return data;
}

// What is at a path a save would write: nothing (Free), a file of the
// user's (Taken: a regular file, a link to one or a dangling link), or what
// no save may replace (Refused: a FIFO, a device, a folder, a link to one;
// why says which, in the words of the viewer's settings-file check).
enum class EPlace
{
    Free,
    Taken,
    Refused
};

// why is set only along with Refused. A place that cannot be examined, for instance for lack of
// permission, is Refused too, since nothing is known about what is there.
EPlace placeOf(const QString& path, QString& why)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info
    {};
    // lstat looks at the link itself. stat would report a dangling link as ENOENT, and the name
    // would pass for free although O_EXCL in writeNewFile fails on it.
    if (::lstat(name.constData(), &info) != 0) {
        if (errno == ENOENT)
            return EPlace::Free;
        why = QStringLiteral("cannot be looked at: ") + systemError(errno);
        return EPlace::Refused;
    }
    if (S_ISREG(info.st_mode))
        return EPlace::Taken;
    struct stat target
    {};
    // A link whose target does not exist still occupies the name, so it counts as Taken and the
    // save moves on to another stem.
    if (S_ISLNK(info.st_mode) && ::stat(name.constData(), &target) != 0 && errno == ENOENT)
        return EPlace::Taken;
    return Utils::isRegularFile(path, &why) ? EPlace::Taken : EPlace::Refused;
}

// Writes data to path as a new file: never over anything that is there
// (made in one step, so that a file that appeared since the check is not
// replaced either). clash tells that something was there.
bool writeNewFile(const QString& path, const QByteArray& data, bool& clash, QString& error)
{
    clash = false;
    // O_EXCL together with O_CREAT makes the check and the creation one step and does not follow a
    // link at the path. The mode 0666 is narrowed by the process's umask.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        // Only EEXIST lets the caller try another stem; other errors, such as a missing folder,
        // end the save.
        clash = errno == EEXIST;
        error =
            QStringLiteral("The file %1 cannot be written: %2").arg(QDir::toNativeSeparators(path), systemError(errno));
        return false;
    }
    qint64 done = 0;
    // write may take fewer bytes than asked, so the loop goes on from done until everything is
    // out. Empty data skips it and leaves an empty file.
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.constData() + done, size_t(data.size() - done));
        // A signal that arrived before anything was written is no error; the same piece is tried
        // again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // errno is kept before close and unlink can change it. A result of 0 sets no errno, so
            // it is reported as a full disk. The partial file is removed, which is right because
            // this call created it.
            const int code = n < 0 ? errno : ENOSPC;
            ::close(fd);
            ::unlink(QFile::encodeName(path).constData());
            error = QStringLiteral("The file %1 cannot be written: %2")
                        .arg(QDir::toNativeSeparators(path), systemError(code));
            return false;
        }
        done += n;
    }
    // Some file systems, network ones above all, report a failed write only at close, so the file
    // counts as written only after that.
    if (::close(fd) != 0) {
        const int code = errno;
        ::unlink(QFile::encodeName(path).constData());
        error =
            QStringLiteral("The file %1 cannot be written: %2").arg(QDir::toNativeSeparators(path), systemError(code));
        return false;
    }
    return true;
}

// Writes the files of one save into folder under stem, all of them new:
// files already there are never written over. When one of them is there
// already, the save takes the next free stem ("report_2", "report_3", ...)
// if renumber allows it, and fails otherwise. A name that is no regular file
// (a FIFO, a device, a folder, a link to one) is refused, named in error, and
// nothing is written. stem receives the stem used. Written all or none.
bool writeNewFiles(const QString& folder, QString& stem, const QList<SNewFile>& files, bool renumber, QString& error)
{
    // Numbers are always added to the stem as given, so the third try is "report_3" and not
    // "report_2_3".
    const QString given = stem;
    const QDir dir(folder);
    for (int attempt = 1; attempt <= 100; ++attempt) {
        const QString candidate = attempt == 1 ? given : given + QLatin1Char('_') + QString::number(attempt);
        bool taken = false;
        // The names of all files are looked at before the first is written, so that the files of
        // one save share one number: if only "report_original.png" exists, the page moves to
        // "report_2.html" as well.
        for (const SNewFile& file : files) {
            const QString path = dir.filePath(candidate + file.ending);
            QString why;
            const EPlace place = placeOf(path, why);
            // Only the name that was asked for leads to a refusal. On later tries a FIFO or folder
            // at a numbered name just counts as taken, and the next number is tried.
            if (place == EPlace::Refused && attempt == 1) {
                error = QStringLiteral("The file %1 %2; it is left as it is, and nothing was saved.")
                            .arg(QDir::toNativeSeparators(path), why);
                return false;
            }
            taken = taken || place != EPlace::Free;
        }
        if (taken && !renumber) {
            error =
                QStringLiteral("The folder %1 holds files of this save already.").arg(QDir::toNativeSeparators(folder));
            return false;
        }
        if (taken)
            continue;
        // Records what this try has created, so that undoing it removes these files and none that
        // were there before.
        QStringList made;
        bool clash = false;
        for (const SNewFile& file : files) {
            const QString path = dir.filePath(candidate + file.ending);
            if (!writeNewFile(path, file.data, clash, error)) {
                for (const QString& done : qAsConst(made))
                    QFile::remove(done);
                // A file that appeared after the check is treated like one found by it. The break
                // leaves the inner loop with clash still set, which sends the outer loop to the
                // next number.
                if (clash && renumber)
                    break;
                return false;
            }
            made << path;
        }
        if (clash)
            continue;
        // Set only on success; on failure the caller's stem keeps the value it came with.
        stem = candidate;
        return true;
    }
    error = QStringLiteral("The folder %1 holds no free name for %2 and its files.")
                .arg(QDir::toNativeSeparators(folder), given);
    return false;
}

} // namespace

// Takes two kinds of path: one ending in .zefs names the file itself, and another is a folder in
// which a dated folder with Calibrated.zefs is made. written is set only on success and error only
// on failure; both may be null.
bool CalibrationResult::SaveSettingsToFilePath(const QString& basePath, QString* written, QString* error)
{
    QString why;
    // Captures why by reference, so the reason must be stored there before failed is called.
    const auto failed = [&] {
        if (error)
            *error = why;
        return false;
    };
    const QByteArray settings = textFile(m_actualSettings);
    if (NamesFile(basePath, {QStringLiteral("zefs")})) {
        const QFileInfo file(basePath);
        if (!MakeFolderOf(file)) {
            why = QStringLiteral("The folder %1 cannot be made.").arg(QDir::toNativeSeparators(file.absolutePath()));
            return failed();
        }
        // The settings file gets a new name rather than replace one there.
        QString stem = file.completeBaseName();
        // The suffix is kept as the user typed it, and the stem is everything before the last dot:
        // "my.cam.ZEFS" splits into "my.cam" and ".ZEFS".
        const QList<SNewFile> named = {{QLatin1Char('.') + file.suffix(), settings}};
        if (!writeNewFiles(file.absolutePath(), stem, named, true, why))
            return failed();
        // writeNewFiles may have added a number to stem, so the reported path is put together only
        // now.
        if (written)
            *written = QDir::toNativeSeparators(QDir(file.absolutePath()).filePath(stem + named.first().ending));
        return true;
    }
    QString folder;
    if (!CreateOutputFolder(QStringLiteral("Camera_Settings_Vardek"), basePath, folder)) {
        why = QStringLiteral("No output folder can be made in %1.").arg(QDir::toNativeSeparators(basePath));
        return failed();
    }
    QString stem = QStringLiteral("Calibrated");
    // No renumbering here: the folder was made new by this save, so a file already in it is
    // unexpected and reported as an error.
    if (!writeNewFiles(folder, stem, {{QStringLiteral(".zefs"), settings}}, false, why))
        return failed();
    if (written)
        *written = QDir::toNativeSeparators(withSeparator(folder) + stem + QStringLiteral(".zefs"));
    return true;
}

// Writes the page, both settings texts and both pictures as one group. Page and pictures are
// produced first, so that a failure there leaves no empty dated folder behind. written receives
// the page's path when a file was named, and otherwise the dated folder.
bool CalibrationResult::SaveSummaryToFilePath(const QString& basePath, const QImage& before, const QImage& after,
                                              QJsonObject results, QString* written, QString* error)
{
    QString why;
    const auto failed = [&] {
        if (error)
            *error = why;
        return false;
    };
    QStringList lines;
    GenerateSummary(lines, results);
    const QByteArray page = textFile(lines.join(QLatin1Char('\n')));
    const QByteArray calibratedImage = pngFile(after), originalImage = pngFile(before);
    if (calibratedImage.isEmpty() || originalImage.isEmpty()) {
        why = QStringLiteral("The pictures of the report cannot be encoded.");
        return failed();
    }
    // The report page and its companions under one stem: the page's base
    // name and an underscore before the companions' names, or, in the dated
    // folder, the default names.
    const bool named = NamesFile(basePath, {QStringLiteral("html"), QStringLiteral("htm")});
    const QFileInfo file(basePath);
    QString folder;
    if (named) {
        folder = file.absolutePath();
        if (!MakeFolderOf(file)) {
            why = QStringLiteral("The folder %1 cannot be made.").arg(QDir::toNativeSeparators(folder));
            return failed();
        }
    } else if (!CreateOutputFolder(QStringLiteral("Calibration_Report"), basePath, folder)) {
        why = QStringLiteral("No output folder can be made in %1.").arg(QDir::toNativeSeparators(basePath));
        return failed();
    }
    // For "report.html" the companions are "report_calibrated.zefs", "report_original.png" and so
    // on; after a clash they are "report_2_calibrated.zefs" beside "report_2.html". In the dated
    // folder the stem is empty and the endings are the full names.
    const QString companion = named ? QStringLiteral("_") : QString();
    const QString pageEnding = named ? QLatin1Char('.') + file.suffix() : QStringLiteral("calibration_report.html");
    const QList<SNewFile> files = {{pageEnding, page},
                                   {companion + QStringLiteral("calibrated.zefs"), textFile(m_actualSettings)},
                                   {companion + QStringLiteral("original.zefs"), textFile(m_storedSettings)},
                                   {companion + QStringLiteral("calibrated.png"), calibratedImage},
                                   {companion + QStringLiteral("original.png"), originalImage}};
    QString stem = named ? file.completeBaseName() : QString();
    // A file the user named may move to a numbered stem, while the dated folder is new and needs
    // none.
    if (!writeNewFiles(folder, stem, files, named, why))
        return failed();
    if (written)
        *written = QDir::toNativeSeparators(named ? QDir(folder).filePath(stem + pageEnding) : folder);
    return true;
}

// Appends the whole page to lines. results should hold Original and Calibrated as GetResultsJson
// builds them, and PreciseColors for the colour table. Style sheet and logos are embedded, so the
// page needs no other file to be displayed.
void CalibrationResult::GenerateSummary(QStringList& lines, QJsonObject results)
{
    // Has to come before the first read of a ":/" path, which finds nothing until the resources
    // are registered.
    initExportResources();
    // The name is escaped once here and used in the title and in the body, so a sign such as "<"
    // in it cannot break the markup.
    const QString camera = m_cameraName.toHtmlEscaped();
    const QDateTime now = QDateTime::currentDateTime();
    lines << QStringLiteral("<!DOCTYPE html><html>");
    // The page is written in UTF-8; browsers that are not told take their
    // locale's default encoding.
    lines << QStringLiteral("<head><meta charset=\"utf-8\"><title>Calibration Report for %1</title>").arg(camera);
    // The sheet is joined with + and not passed through arg(), so a percent sign with a digit in
    // it is not taken for a place marker.
    lines << QStringLiteral("<style>") + GetFileContent(QStringLiteral(":/Chromix/resources/summary.css"))
            + QStringLiteral("</style></head>");
    lines << QStringLiteral("<body>");
    lines << QStringLiteral("<div style=\"min-width:800px;margin:0 auto;\"><div class=\"row\"><img "
                            "src=\"data:image/png;base64,")
            + GetBase64OfImage(QStringLiteral(":/Chromix/resources/logo.png"))
            + QStringLiteral("\" alt=\"Vardek AG\" width=\"283\" height=\"92\" align=\"right\" class=\"logo\"/></div>");
    lines << QStringLiteral("<div class=\"title\"><h1>Color Calibration Report</h1></div>");
    lines << QStringLiteral("<div class=\"report-camera-info\">%1</div>").arg(camera);
    lines << QStringLiteral("<div class=\"report-info\">%1<br/>%2</div>")
                 .arg(now.toString(QStringLiteral("yyyy\\MM\\dd")), now.toString(QStringLiteral("hh:mm:ss")));
    lines << QStringLiteral("<div class=\"container\">");
    // The second member chooses the content: null for the colour table, an empty string for the
    // fixed text about the LUT, and otherwise the path of a settings group, with "/" between
    // levels.
    const std::pair<const char*, const char*> sections[] = {
        {QT_TRANSLATE_NOOP("QObject", "Colors"), nullptr},
        {QT_TRANSLATE_NOOP("QObject", "Black Level"), "BlackLevel"},
        {QT_TRANSLATE_NOOP("QObject", "White Balance"), "WhiteBalance"},
        {QT_TRANSLATE_NOOP("QObject", "Color Transformation"), "Matrix"},
        {QT_TRANSLATE_NOOP("QObject", "Color Adjustment Hue"), "BC6x2/Hue"},
        {QT_TRANSLATE_NOOP("QObject", "Color Adjustment Saturation"), "BC6x2/Saturation"},
        {QT_TRANSLATE_NOOP("QObject", "Gamma"), "Gamma"},
        {QT_TRANSLATE_NOOP("QObject", "Hue, Saturation, Brightness, Contrast"), "HSBC"},
        {QT_TRANSLATE_NOOP("QObject", "LUT"), ""},
    };
    for (const auto& section : sections) {
        lines << QStringLiteral("<br/><div class=\"subtitle\"><h2>%1</h2></div><div class=\"separator\"></div>")
                     .arg(tr(section.first).toHtmlEscaped());
        // The null check must stay first, as the next branch reads the first character of the
        // string.
        if (!section.second)
            BuildColorTable(lines, results);
        else if (!*section.second)
            lines << QStringLiteral("<div class=\"info-text\"><br>")
                    + tr("To use the Color Calibrator, the LUT had to be disabled. Using a LUT and the Color "
                         "Calibrator "
                         "at the same time, would adversely affect the color calibration.")
                          .toHtmlEscaped()
                    + QStringLiteral("</br></div>");
        else
            BuildHTMLTable(lines, QLatin1String(section.second), results, QString(), false);
    }
    lines << QStringLiteral("</div><div class=\"row\"><img src=\"data:image/png;base64,")
            + GetBase64OfImage(QStringLiteral(":/Chromix/resources/logo_s.png"))
            + QStringLiteral("\" align=\"right\" class=\"logo\" alt=\"Vardek AG\"/></div></div>");
    lines << QStringLiteral("</body></html>");
}

// Works by recursion in three stages: a results object becomes a table with one call for each of
// its two halves, a path with "/" is followed one level at a time, and a plain key finally yields
// a row. Only that last stage writes rows, preceded by a header row if header is set.
void CalibrationResult::BuildHTMLTable(QStringList& lines, QString path, QJsonObject object, QString column,
                                       bool header)
{
    if (object.contains(QStringLiteral("Original")) && object.contains(QStringLiteral("Calibrated"))) {
        lines << QStringLiteral("<table id=\"results\">");
        // This row brings the header for both. The cells of the next row fit under it because both
        // halves start from settingsTemplate.
        BuildHTMLTable(lines, path, object.value(QStringLiteral("Original")).toObject(), QStringLiteral("Original"),
                       true);
        BuildHTMLTable(lines, path, object.value(QStringLiteral("Calibrated")).toObject(), QStringLiteral("Current"),
                       header);
        lines << QStringLiteral("</table>");
        return;
    }
    QStringList parts = path.split(QLatin1Char('/'));
    // "BC6x2/Hue" goes on with the object "BC6x2" and the path "Hue". A missing level becomes an
    // empty object, and its row then has an empty value.
    if (parts.size() >= 2) {
        const QString first = parts.takeFirst();
        BuildHTMLTable(lines, parts.join(QLatin1Char('/')), object.value(first).toObject(), column, header);
        return;
    }
    auto cell = [](const char* tag, const QString& text) {
        return QStringLiteral("<%1>%2</%1>").arg(QLatin1String(tag), text.toHtmlEscaped());
    };
    QStringList headerCells, rowCells;
    const QJsonValue value = object.value(path);
    const QJsonObject members = value.toObject();
    // toObject gives an empty object for a plain value, so this branch serves single settings such
    // as Gamma: a title cell and one value cell.
    if (members.isEmpty()) {
        if (header) {
            headerCells << QStringLiteral("<th>&nbsp;</th>") << cell("th", BeautifyRowTitle(path));
        }
        rowCells << cell("td", BeautifyRowTitle(column)) << cell("td", value.toVariant().toString());
    } else {
        bool first = true;
        // QJsonObject iterates its keys in sorted order, so white balance is shown as Blue, Green,
        // Red, whatever the order of insertion.
        for (auto it = members.begin(); it != members.end(); ++it) {
            // The first pass adds the row's title cell and, above it, a blank header cell that
            // keeps the header aligned with the values.
            if (first) {
                if (header)
                    headerCells << QStringLiteral("<th>&nbsp;</th>");
                rowCells << cell("td", column);
                first = false;
            }
            if (header)
                headerCells << cell("th", BeautifyRowTitle(it.key()));
            rowCells << cell("td", it.value().toVariant().toString());
        }
    }
    if (header)
        lines << QStringLiteral("<tr>") + headerCells.join(QString()) + QStringLiteral("</tr>");
    lines << QStringLiteral("<tr>") + rowCells.join(QString()) + QStringLiteral("</tr>");
}

// Draws one row for each colour in PreciseColors, with its members as columns. A colour's name
// must hold no "/", which BuildHTMLTable would read as a path.
void CalibrationResult::BuildColorTable(QStringList& lines, QJsonObject results)
{
    const QJsonObject colours = ConvertColorJsonObjectToRGB(results.value(QStringLiteral("PreciseColors")).toObject());
    // Collected apart from lines so that isEmpty is true for the first colour only, which gives
    // the table a single header row.
    QStringList rows;
    for (auto it = colours.begin(); it != colours.end(); ++it)
        BuildHTMLTable(rows, it.key(), colours, it.key(), rows.isEmpty());
    lines << QStringLiteral("<table id=\"results\">");
    lines << rows;
    lines << QStringLiteral("</table>");
}

// Looks up the title by exact match and translates it; a key not in the list, such as "Red" or
// "Gain00", is shown as it is.
QString CalibrationResult::BeautifyRowTitle(QString key)
{
    static const std::pair<const char*, const char*> titles[] = {
        {"DeltaE", QT_TRANSLATE_NOOP("QObject", "Delta E")},
        {"DeltaC", QT_TRANSLATE_NOOP("QObject", "Delta C")},
        {"Initial", QT_TRANSLATE_NOOP("QObject", "Original")},
        {"Target", QT_TRANSLATE_NOOP("QObject", "Target")},
        {"BlackLevel", QT_TRANSLATE_NOOP("QObject", "Black Level")},
        {"Original", QT_TRANSLATE_NOOP("QObject", "Original")},
        {"Calibrated", QT_TRANSLATE_NOOP("QObject", "Current")},
    };
    for (const auto& t : titles)
        if (key == QLatin1String(t.first))
            return tr(t.second);
    return key;
}

// "#ff8000" becomes "R: 255 G: 128 B: 0". Text without "#" is returned unchanged, and digits that
// cannot be read give three zeros. Of a longer value such as "#80ff8000" only the lowest 24 bits
// count.
QString CalibrationResult::ConvertHexToRgb(QString text)
{
    if (!text.contains(QLatin1Char('#')))
        return text;
    bool ok = false;
    const uint n = text.remove(QLatin1Char('#')).toUInt(&ok, 16);
    const uint v = ok ? n : 0;
    return QStringLiteral("R: %1 G: %2 B: %3").arg((v >> 16) & 255).arg((v >> 8) & 255).arg(v & 255);
}

// Converts the strings inside each colour and leaves numbers as they are. inner is a copy, so the
// result is collected in out instead of appearing in object.
QJsonObject CalibrationResult::ConvertColorJsonObjectToRGB(QJsonObject object)
{
    QJsonObject out;
    for (auto it = object.begin(); it != object.end(); ++it) {
        QJsonObject inner = it.value().toObject();
        for (auto m = inner.begin(); m != inner.end(); ++m)
            if (m.value().isString())
                m.value() = ConvertHexToRgb(m.value().toString());
        out.insert(it.key(), inner);
    }
    return out;
}

// A file that cannot be opened gives an empty string, so the report is still written, only without
// that picture's data.
QString CalibrationResult::GetBase64OfImage(QString path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLatin1(file.readAll().toBase64());
}

// The bytes are read as UTF-8, matching the charset the page declares; an unreadable file gives an
// empty style sheet and not an error.
QString CalibrationResult::GetFileContent(QString path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}
