#include "calibrationresult.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QSaveFile>
#include <QTextStream>

#include <cerrno>

#include <sys/stat.h>

inline void initExportResources() { Q_INIT_RESOURCE(exportresources); }

namespace {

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

QString tr(const char* text) { return QCoreApplication::translate("QObject", text); }

QString withSeparator(QString path)
{
    if (!path.endsWith(QLatin1Char('/')) && !path.endsWith(QDir::separator()))
        path += QLatin1Char('/');
    return path;
}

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

void setMember(QJsonObject& root, const QString& group, const QString& key, const QString& value)
{
    QJsonObject o = root.value(group).toObject();
    o.insert(key, value);
    root.insert(group, o);
}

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

QString CalibrationResult::FilterSettings(QString& text)
{
    QStringList kept;
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        bool keep = line.contains(QLatin1Char('#')) && !isWholeStreamLine(line);
        for (const char* name : kFilter)
            keep = keep || line.contains(QLatin1String(name));
        if (keep)
            kept << line;
    }
    return kept.join(QLatin1Char('\n'));
}

QJsonObject CalibrationResult::ParseSettings(QString& text)
{
    QJsonObject s = settingsTemplate();
    QString sector, entry, channel;
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList parts = line.split(QLatin1Char('\t'));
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
    QJsonObject results;
    results.insert(QStringLiteral("Original"), ParseSettings(m_storedSettings));
    results.insert(QStringLiteral("Calibrated"), ParseSettings(m_actualSettings));
    return results;
}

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

bool CalibrationResult::CreateOutputFolder(QString folderWord, QString basePath, QString& folder)
{
    const QString stem = withSeparator(basePath) + folderWord + QLatin1Char('_') + SafeFileNameComponent(m_cameraName)
        + QLatin1Char('_') + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_hhmmss"));
    folder = stem;
    if (!QDir(withSeparator(basePath)).mkpath(QStringLiteral(".")))
        return false;
    // The dated folder is this save's own, made new: one of the same name
    // (another viewer's save of a camera of the same name in the same
    // second, or an earlier save here) is never written into; a number is
    // added instead. Made in one step, so that two viewers cannot both take
    // the same name.
    for (int attempt = 1; attempt <= 100; ++attempt) {
        if (attempt > 1)
            folder = stem + QLatin1Char('_') + QString::number(attempt);
        if (::mkdir(QFile::encodeName(folder).constData(), 0777) == 0)
            return true;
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
    if (!file.open(QIODevice::WriteOnly))
        return false;
    {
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
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool CalibrationResult::NamesFile(const QString& path, const QStringList& suffixes)
{
    const QFileInfo info(path);
    return !info.isDir() && suffixes.contains(info.suffix(), Qt::CaseInsensitive);
}

namespace {

// The folder of a file path, made when missing.
bool MakeFolderOf(const QFileInfo& file) { return QDir(file.absolutePath()).mkpath(QStringLiteral(".")); }

} // namespace

bool CalibrationResult::SaveSettingsToFilePath(const QString& basePath, QString* written)
{
    if (NamesFile(basePath, {QStringLiteral("zefs")})) {
        const QFileInfo file(basePath);
        if (!MakeFolderOf(file) || !CreateTextFile(file.absolutePath(), file.fileName(), m_actualSettings))
            return false;
        if (written)
            *written = QDir::toNativeSeparators(file.absoluteFilePath());
        return true;
    }
    QString folder;
    if (!CreateOutputFolder(QStringLiteral("Camera_Settings_Vardek"), basePath, folder))
        return false;
    const QString fileName = QStringLiteral("Calibrated.zefs");
    if (!CreateTextFile(folder, fileName, m_actualSettings))
        return false;
    if (written)
        *written = QDir::toNativeSeparators(withSeparator(folder) + fileName);
    return true;
}

bool CalibrationResult::SaveSummaryToFilePath(const QString& basePath, const QImage& before, const QImage& after,
                                              QJsonObject results, QString* written)
{
    // The report page and, by default, its companions' names in the folder.
    QString folder;
    QString page = QStringLiteral("calibration_report.html");
    QString prefix;
    if (NamesFile(basePath, {QStringLiteral("html"), QStringLiteral("htm")})) {
        const QFileInfo file(basePath);
        if (!MakeFolderOf(file))
            return false;
        folder = file.absolutePath();
        page = file.fileName();
        prefix = file.completeBaseName() + QLatin1Char('_');
    } else if (!CreateOutputFolder(QStringLiteral("Calibration_Report"), basePath, folder)) {
        return false;
    }
    if (!CreateTextFile(folder, prefix + QStringLiteral("calibrated.zefs"), m_actualSettings)
        || !CreateTextFile(folder, prefix + QStringLiteral("original.zefs"), m_storedSettings))
        return false;
    QStringList lines;
    GenerateSummary(lines, results);
    if (!CreateTextFile(folder, page, lines.join(QLatin1Char('\n'))))
        return false;
    if (!CreateImageFile(folder, prefix + QStringLiteral("calibrated.png"), after)
        || !CreateImageFile(folder, prefix + QStringLiteral("original.png"), before))
        return false;
    if (written)
        *written = QDir::toNativeSeparators(prefix.isEmpty() ? folder : withSeparator(folder) + page);
    return true;
}

void CalibrationResult::GenerateSummary(QStringList& lines, QJsonObject results)
{
    initExportResources();
    const QString camera = m_cameraName.toHtmlEscaped();
    const QDateTime now = QDateTime::currentDateTime();
    lines << QStringLiteral("<!DOCTYPE html><html>");
    // The page is written in UTF-8; browsers that are not told take their
    // locale's default encoding.
    lines << QStringLiteral("<head><meta charset=\"utf-8\"><title>Calibration Report for %1</title>").arg(camera);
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

void CalibrationResult::BuildHTMLTable(QStringList& lines, QString path, QJsonObject object, QString column,
                                       bool header)
{
    if (object.contains(QStringLiteral("Original")) && object.contains(QStringLiteral("Calibrated"))) {
        lines << QStringLiteral("<table id=\"results\">");
        BuildHTMLTable(lines, path, object.value(QStringLiteral("Original")).toObject(), QStringLiteral("Original"),
                       true);
        BuildHTMLTable(lines, path, object.value(QStringLiteral("Calibrated")).toObject(), QStringLiteral("Current"),
                       header);
        lines << QStringLiteral("</table>");
        return;
    }
    QStringList parts = path.split(QLatin1Char('/'));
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
    if (members.isEmpty()) {
        if (header) {
            headerCells << QStringLiteral("<th>&nbsp;</th>") << cell("th", BeautifyRowTitle(path));
        }
        rowCells << cell("td", BeautifyRowTitle(column)) << cell("td", value.toVariant().toString());
    } else {
        bool first = true;
        for (auto it = members.begin(); it != members.end(); ++it) {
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

void CalibrationResult::BuildColorTable(QStringList& lines, QJsonObject results)
{
    const QJsonObject colours = ConvertColorJsonObjectToRGB(results.value(QStringLiteral("PreciseColors")).toObject());
    QStringList rows;
    for (auto it = colours.begin(); it != colours.end(); ++it)
        BuildHTMLTable(rows, it.key(), colours, it.key(), rows.isEmpty());
    lines << QStringLiteral("<table id=\"results\">");
    lines << rows;
    lines << QStringLiteral("</table>");
}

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

QString CalibrationResult::ConvertHexToRgb(QString text)
{
    if (!text.contains(QLatin1Char('#')))
        return text;
    bool ok = false;
    const uint n = text.remove(QLatin1Char('#')).toUInt(&ok, 16);
    const uint v = ok ? n : 0;
    return QStringLiteral("R: %1 G: %2 B: %3").arg((v >> 16) & 255).arg((v >> 8) & 255).arg(v & 255);
}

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

QString CalibrationResult::GetBase64OfImage(QString path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLatin1(file.readAll().toBase64());
}

QString CalibrationResult::GetFileContent(QString path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}
