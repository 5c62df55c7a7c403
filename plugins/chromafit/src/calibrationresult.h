// The settings of a calibration before and after, as feature-set texts: the
// results document the wizard shows, the calibrated settings file and the
// report folder with both settings, an HTML report and the chart images.
#pragma once

#include <QImage>
#include <QJsonObject>
#include <QString>
#include <QStringList>

class CalibrationResult
{
public:
    explicit CalibrationResult(const QString& cameraName);
    virtual ~CalibrationResult();

    void SetStoredSettings(QString& text);
    void SetActualSettings(QString& text);
    QJsonObject GetResultsJson();
    // A base path that names a file (NamesFile) is the file written: the
    // settings file, or the report page with the other report files beside
    // it under its base name ("summary.html" gives "summary_calibrated.zefs",
    // ...). Any other base path is the folder in which the dated output
    // folder is made. written receives the file or folder written.
    // Files already there are never written over: when one of the names is
    // taken, the save takes the next free base name ("summary_2.html" with
    // "summary_2_calibrated.zefs", ...), which written then names. A name
    // that is no regular file (a FIFO, a device, a folder, a link to one) is
    // left as it is and the save fails, with error naming it.
    bool SaveSettingsToFilePath(const QString& basePath, QString* written = nullptr, QString* error = nullptr);
    bool SaveSummaryToFilePath(const QString& basePath, const QImage& before, const QImage& after, QJsonObject results,
                               QString* written = nullptr, QString* error = nullptr);
    // True when the path is not an existing folder and ends in one of the
    // suffixes (without the dot, case ignored).
    static bool NamesFile(const QString& path, const QStringList& suffixes);

    QString FilterSettings(QString& text);
    QJsonObject ParseSettings(QString& text);
    bool CreateOutputFolder(QString folderWord, QString basePath, QString& folder);
    bool CreateTextFile(QString folder, QString fileName, QString text);
    bool CreateImageFile(QString folder, QString fileName, const QImage& image);

    void GenerateSummary(QStringList& lines, QJsonObject results);
    void BuildHTMLTable(QStringList& lines, QString path, QJsonObject object, QString column, bool header);
    void BuildColorTable(QStringList& lines, QJsonObject results);
    QString BeautifyRowTitle(QString key);
    QString ConvertHexToRgb(QString text);
    QJsonObject ConvertColorJsonObjectToRGB(QJsonObject object);
    QString GetBase64OfImage(QString path);
    QString GetFileContent(QString path);

    // The camera name as one safe file-name component.
    static QString SafeFileNameComponent(const QString& name);

private:
    QString m_storedSettings;
    QString m_actualSettings;
    QString m_cameraName;
};
