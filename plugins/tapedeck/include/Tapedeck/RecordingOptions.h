#pragma once

#include "Tapedeck/TapedeckGlobal.h"

#include <QByteArray>
#include <QMap>
#include <QMetaType>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <QSharedPointer>
#include <QString>
#include <QVariant>
#include <QVector>

namespace Plugin {
namespace Tapedeck {

enum class EOutputType : quint32
{
    Video = 0,
    ImageSequence = 1
};

enum class EVideoOutputType : quint32
{
    Mp4 = 0
};

enum class EImageOutputType : quint32
{
    Bitmap = 0,
    Tiff = 1
};

enum class ETimeUnit : quint32
{
    Frames = 0,
    Milliseconds = 1,
    Seconds = 2,
    Minutes = 3,
    Hours = 4,
    Days = 5
};

// Every choice that governs the recordings of one camera. Getters and
// setters are thread-safe; a setter stores and signals only a changed value
// and does nothing while the options are not editable (a recording that
// uses them runs). Change signals are emitted after the lock is released,
// so a directly connected slot may read the options again.
class TAPEDECK_EXPORT CRecordingOptions : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Plugin::Tapedeck::EOutputType outputType READ getOutputType WRITE setOutputType NOTIFY outputTypeChanged)
    Q_PROPERTY(Plugin::Tapedeck::EVideoOutputType videoOutputType READ getVideoOutputType WRITE setVideoOutputType
                   NOTIFY videoOutputTypeChanged)
    Q_PROPERTY(Plugin::Tapedeck::EImageOutputType imageOutputType READ getImageOutputType WRITE setImageOutputType
                   NOTIFY imageOutputTypeChanged)
    Q_PROPERTY(QString outputFolder READ getOutputFolder WRITE setOutputFolder NOTIFY outputFolderChanged)
    Q_PROPERTY(bool stopSamplingLimitEnabled READ isStopSamplingLimitEnabled WRITE setStopSamplingLimitEnabled NOTIFY
                   stopSamplingLimitEnabledChanged)
    Q_PROPERTY(Plugin::Tapedeck::ETimeUnit stopSamplingTimeUnit READ getStopSamplingTimeUnit WRITE
                   setStopSamplingTimeUnit NOTIFY stopSamplingTimeUnitChanged)
    Q_PROPERTY(
        int stopSamplingLimit READ getStopSamplingLimit WRITE setStopSamplingLimit NOTIFY stopSamplingLimitChanged)
    Q_PROPERTY(Plugin::Tapedeck::ETimeUnit sampleRateUnit READ getSampleRateUnit WRITE setSampleRateUnit NOTIFY
                   sampleRateUnitChanged)
    Q_PROPERTY(int sampleRate READ getSampleRate WRITE setSampleRate NOTIFY sampleRateChanged)
    Q_PROPERTY(int queueBufferSize READ getQueueBufferSize WRITE setQueueBufferSize NOTIFY queueBufferSizeChanged)
    // Holds the fixed-rate flag (true: a fixed playback rate), not its negation.
    Q_PROPERTY(bool automaticFpsPlaybackEnabled READ isFixedFpsPlaybackEnabled WRITE setFixedFpsPlaybackEnabled NOTIFY
                   fixedFpsPlaybackEnabledChanged)
    Q_PROPERTY(double fpsPlaybackRate READ getFpsPlaybackRate WRITE setFpsPlaybackRate NOTIFY fpsPlaybackRateChanged)
    Q_PROPERTY(
        bool compressionEnabled READ isCompressionEnabled WRITE setCompressionEnabled NOTIFY compressionEnabledChanged)
    Q_PROPERTY(int videoQuality READ getVideoQuality WRITE setVideoQuality NOTIFY videoQualityChanged)
    Q_PROPERTY(bool editable READ isEditable WRITE setEditable NOTIFY editableChanged)

public:
    explicit CRecordingOptions(QObject* parent = nullptr);
    CRecordingOptions(EOutputType outputType, EVideoOutputType videoOutputType, EImageOutputType imageOutputType,
                      QString outputFolder, bool stopSamplingLimitEnabled, ETimeUnit stopSamplingTimeUnit,
                      int stopSamplingLimit, ETimeUnit sampleRateUnit, int sampleRate, int queueBufferSize,
                      bool fixedFpsPlaybackEnabled, double fpsPlaybackRate, bool compressionEnabled, int videoQuality,
                      QObject* parent = nullptr);
    ~CRecordingOptions() override;

    EOutputType getOutputType() const;
    EVideoOutputType getVideoOutputType() const;
    EImageOutputType getImageOutputType() const;
    QString getOutputFolder() const;
    bool isStopSamplingLimitEnabled() const;
    ETimeUnit getStopSamplingTimeUnit() const;
    int getStopSamplingLimit() const;
    ETimeUnit getSampleRateUnit() const;
    int getSampleRate() const;
    int getQueueBufferSize() const;
    bool isFixedFpsPlaybackEnabled() const;
    double getFpsPlaybackRate() const;
    bool isCompressionEnabled() const;
    int getVideoQuality() const;
    bool isEditable() const;

    // Reads the values stored under the settings name (the camera's name)
    // and applies them through the setters; nothing while not editable or
    // for an empty name. A stored value the settings pane cannot show (a
    // count out of its range, an unknown choice) is replaced, with a warning.
    void tryRestoreFromSettings(const QString& name);
    // Writes the values under the settings name that are missing there or
    // that changed since this object last read or wrote them there: a value
    // another viewer stored meanwhile stays unless this one changed it too.
    // Nothing for an empty name.
    void saveToSettings(const QString& name) const;
    // The settings group of a name: "Tapedeck/" and the name, with the
    // characters that would open nested groups ("/", "\") and "%"
    // percent-encoded so that a camera name is always one group.
    static QString settingsGroup(const QString& name);

    QByteArray serializeCompressOptions() const;
    void deserializeCompressOptions(const QByteArray& options);

public slots:
    void setSampleRateUnit(Plugin::Tapedeck::ETimeUnit unit);
    void setSampleRate(int rate);
    void setQueueBufferSize(int size);
    void setFixedFpsPlaybackEnabled(bool enabled);
    void setFpsPlaybackRate(double rate);
    void setCompressionEnabled(bool enabled);
    void setVideoQuality(int quality);
    void setVideoOutputType(Plugin::Tapedeck::EVideoOutputType type);
    void setImageOutputType(Plugin::Tapedeck::EImageOutputType type);
    void setOutputFolder(QString folder);
    void setStopSamplingLimitEnabled(bool enabled);
    void setStopSamplingLimit(int limit);
    void setStopSamplingTimeUnit(Plugin::Tapedeck::ETimeUnit unit);
    void setOutputType(Plugin::Tapedeck::EOutputType type);
    void setEditable(bool editable);

signals:
    void videoOutputTypeChanged(Plugin::Tapedeck::EVideoOutputType type);
    void imageOutputTypeChanged(Plugin::Tapedeck::EImageOutputType type);
    void outputFolderChanged(QString folder);
    void stopSamplingLimitEnabledChanged(bool enabled);
    void stopSamplingTimeUnitChanged(Plugin::Tapedeck::ETimeUnit unit);
    void stopSamplingLimitChanged(int limit);
    void sampleRateUnitChanged(Plugin::Tapedeck::ETimeUnit unit);
    void sampleRateChanged(int rate);
    void queueBufferSizeChanged(int size);
    void fixedFpsPlaybackEnabledChanged(bool enabled);
    void fpsPlaybackRateChanged(double rate);
    void compressionEnabledChanged(bool enabled);
    void videoQualityChanged(int quality);
    void outputTypeChanged(Plugin::Tapedeck::EOutputType type);
    void editableChanged(bool editable);

private:
    // Stores value into field under the lock when editable and different;
    // answers whether it changed.
    template <class T>
    bool store(T& field, const T& value);
    // The options under their settings keys, as they are written.
    QVector<QPair<QString, QVariant>> settingsValues() const;

    EOutputType m_outputType = EOutputType::ImageSequence;
    EVideoOutputType m_videoOutputType = EVideoOutputType::Mp4;
    EImageOutputType m_imageOutputType = EImageOutputType::Tiff;
    QString m_outputFolder;
    bool m_stopSamplingLimitEnabled = false;
    ETimeUnit m_stopSamplingTimeUnit = ETimeUnit::Minutes;
    int m_stopSamplingLimit = 5;
    ETimeUnit m_sampleRateUnit = ETimeUnit::Milliseconds;
    int m_sampleRate = 40;
    int m_queueBufferSize = 100;
    bool m_fixedFpsPlaybackEnabled = true;
    double m_fpsPlaybackRate = 25.0;
    bool m_compressionEnabled = false;
    int m_videoQuality = 85;
    bool m_editable = true;
    mutable QMutex m_mutex;
    // The stored texts of the values as this object last read or wrote them,
    // and under which settings name (both used in the GUI thread only).
    mutable QMap<QString, QString> m_stored;
    mutable QString m_storedName;
};

} // namespace Tapedeck
} // namespace Plugin

Q_DECLARE_METATYPE(Plugin::Tapedeck::EOutputType)
Q_DECLARE_METATYPE(Plugin::Tapedeck::EVideoOutputType)
Q_DECLARE_METATYPE(Plugin::Tapedeck::EImageOutputType)
Q_DECLARE_METATYPE(Plugin::Tapedeck::ETimeUnit)
Q_DECLARE_METATYPE(QSharedPointer<Plugin::Tapedeck::CRecordingOptions>)
