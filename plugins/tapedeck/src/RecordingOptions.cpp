/*
 * Keeps the options of a recording behind one mutex, tells changes by signal, and moves the values
 * to and from QSettings, in one group per name. Getters copy a field under the lock; setters
 * compare and write under it and emit once it is released. While the object is not editable, the
 * option setters change nothing. Restoring passes the stored values through range checks and then
 * through the same setters, so listeners hear of them as of other changes. It also remembers the
 * texts it read, and a later save compares with these to write only what needs writing.
 */
#include "Tapedeck/RecordingOptions.h"

#include <Diarist/Logging.h>
#include <Zelto/VideoWriter.h>

#include <QDir>
#include <QSettings>

#include <cmath>

namespace Plugin {
namespace Tapedeck {

namespace {

// Serves both as the constructor's default and as the fallback when no folder is stored, so the
// two agree.
QString homeFolder() { return QDir::toNativeSeparators(QDir::homePath()); }

// Qt copies the arguments of a queued signal through its meta-type system, which finds a type by
// the name in the signature; hence the fully qualified names. The result only exists so that a
// static can be initialised with it.
bool registerTypes()
{
    qRegisterMetaType<EOutputType>("Plugin::Tapedeck::EOutputType");
    qRegisterMetaType<EVideoOutputType>("Plugin::Tapedeck::EVideoOutputType");
    qRegisterMetaType<EImageOutputType>("Plugin::Tapedeck::EImageOutputType");
    qRegisterMetaType<ETimeUnit>("Plugin::Tapedeck::ETimeUnit");
    qRegisterMetaType<QSharedPointer<CRecordingOptions>>("QSharedPointer<Plugin::Tapedeck::CRecordingOptions>");
    return true;
}

} // namespace

CRecordingOptions::CRecordingOptions(QObject* parent) : QObject(parent), m_outputFolder(homeFolder())
{
    // A function-local static is initialised once, at the first construction, even when several
    // threads construct at the same time.
    static const bool registered = registerTypes();
    Q_UNUSED(registered)
}

// Takes the values as they come: neither the ranges that tryRestoreFromSettings applies nor the
// Mp4 check of setVideoOutputType is made here, so the caller must pass usable ones.
CRecordingOptions::CRecordingOptions(EOutputType outputType, EVideoOutputType videoOutputType,
                                     EImageOutputType imageOutputType, QString outputFolder,
                                     bool stopSamplingLimitEnabled, ETimeUnit stopSamplingTimeUnit,
                                     int stopSamplingLimit, ETimeUnit sampleRateUnit, int sampleRate,
                                     int queueBufferSize, bool fixedFpsPlaybackEnabled, double fpsPlaybackRate,
                                     bool compressionEnabled, int videoQuality, QObject* parent)
    : QObject(parent)
    , m_outputType(outputType)
    , m_videoOutputType(videoOutputType)
    , m_imageOutputType(imageOutputType)
    , m_outputFolder(std::move(outputFolder))
    , m_stopSamplingLimitEnabled(stopSamplingLimitEnabled)
    , m_stopSamplingTimeUnit(stopSamplingTimeUnit)
    , m_stopSamplingLimit(stopSamplingLimit)
    , m_sampleRateUnit(sampleRateUnit)
    , m_sampleRate(sampleRate)
    , m_queueBufferSize(queueBufferSize)
    , m_fixedFpsPlaybackEnabled(fixedFpsPlaybackEnabled)
    , m_fpsPlaybackRate(fpsPlaybackRate)
    , m_compressionEnabled(compressionEnabled)
    , m_videoQuality(videoQuality)
{
    // This static is separate from the one in the other constructor, so registerTypes can run
    // twice in a process; registering a type again just yields its existing id.
    static const bool registered = registerTypes();
    Q_UNUSED(registered)
}

CRecordingOptions::~CRecordingOptions() = default;

// The return value is copied before the lock's destructor runs, so a reader gets a whole QString
// even while another thread sets it.
#define ZS_GETTER(Type, name, field)                                                                                   \
    Type CRecordingOptions::name() const                                                                               \
    {                                                                                                                  \
        QMutexLocker lock(&m_mutex);                                                                                   \
        return field;                                                                                                  \
    }
ZS_GETTER(EOutputType, getOutputType, m_outputType)
ZS_GETTER(EVideoOutputType, getVideoOutputType, m_videoOutputType)
ZS_GETTER(EImageOutputType, getImageOutputType, m_imageOutputType)
ZS_GETTER(QString, getOutputFolder, m_outputFolder)
ZS_GETTER(bool, isStopSamplingLimitEnabled, m_stopSamplingLimitEnabled)
ZS_GETTER(ETimeUnit, getStopSamplingTimeUnit, m_stopSamplingTimeUnit)
ZS_GETTER(int, getStopSamplingLimit, m_stopSamplingLimit)
ZS_GETTER(ETimeUnit, getSampleRateUnit, m_sampleRateUnit)
ZS_GETTER(int, getSampleRate, m_sampleRate)
ZS_GETTER(int, getQueueBufferSize, m_queueBufferSize)
ZS_GETTER(bool, isFixedFpsPlaybackEnabled, m_fixedFpsPlaybackEnabled)
ZS_GETTER(double, getFpsPlaybackRate, m_fpsPlaybackRate)
ZS_GETTER(bool, isCompressionEnabled, m_compressionEnabled)
ZS_GETTER(int, getVideoQuality, m_videoQuality)
ZS_GETTER(bool, isEditable, m_editable)
#undef ZS_GETTER

template <class T>
bool CRecordingOptions::store(T& field, const T& value)
{
    // The editable check and the write share one lock, so setEditable(false) cannot slip in
    // between them. False means both "locked" and "already that value"; in either case the caller
    // emits nothing.
    QMutexLocker lock(&m_mutex);
    if (!m_editable || field == value)
        return false;
    field = value;
    return true;
}

// The lock is gone when store returns, so a slot connected directly may call the getters or
// setters of this object. The signal carries the value this call stored; with several threads
// setting, the field may hold a newer one by then.
#define ZS_SETTER(Type, name, field, signal)                                                                           \
    void CRecordingOptions::name(Type value)                                                                           \
    {                                                                                                                  \
        if (store(field, value))                                                                                       \
            emit signal(value);                                                                                        \
    }
ZS_SETTER(ETimeUnit, setSampleRateUnit, m_sampleRateUnit, sampleRateUnitChanged)
ZS_SETTER(int, setSampleRate, m_sampleRate, sampleRateChanged)
ZS_SETTER(int, setQueueBufferSize, m_queueBufferSize, queueBufferSizeChanged)
ZS_SETTER(bool, setFixedFpsPlaybackEnabled, m_fixedFpsPlaybackEnabled, fixedFpsPlaybackEnabledChanged)
ZS_SETTER(bool, setCompressionEnabled, m_compressionEnabled, compressionEnabledChanged)
ZS_SETTER(int, setVideoQuality, m_videoQuality, videoQualityChanged)
ZS_SETTER(EImageOutputType, setImageOutputType, m_imageOutputType, imageOutputTypeChanged)
ZS_SETTER(QString, setOutputFolder, m_outputFolder, outputFolderChanged)
ZS_SETTER(bool, setStopSamplingLimitEnabled, m_stopSamplingLimitEnabled, stopSamplingLimitEnabledChanged)
ZS_SETTER(int, setStopSamplingLimit, m_stopSamplingLimit, stopSamplingLimitChanged)
ZS_SETTER(ETimeUnit, setStopSamplingTimeUnit, m_stopSamplingTimeUnit, stopSamplingTimeUnitChanged)
ZS_SETTER(EOutputType, setOutputType, m_outputType, outputTypeChanged)
#undef ZS_SETTER

void CRecordingOptions::setFpsPlaybackRate(double rate)
{
    {
        // The bound is absolute, not scaled to the rate. Near 25 it spans a few neighbouring
        // doubles; near 1000 these lie about 1.1e-13 apart, so there only an identical rate counts
        // as equal.
        QMutexLocker lock(&m_mutex);
        // Differences below 100 machine epsilons count as equal.
        if (!m_editable || std::fabs(m_fpsPlaybackRate - rate) < 2.220446049250313e-14)
            return;
        m_fpsPlaybackRate = rate;
    }
    // Emitted outside the inner block, so that slots run without the lock.
    emit fpsPlaybackRateChanged(rate);
}

// A refused type leaves the former one in place and emits nothing; a caller that must know the
// outcome has to read the getter.
void CRecordingOptions::setVideoOutputType(EVideoOutputType type)
{
    // MP4 only where the SDK can write it.
    if (type == EVideoOutputType::Mp4 && !Zelto::CVideoWriter::IsSupported())
        return;
    if (store(m_videoOutputType, type))
        emit videoOutputTypeChanged(type);
}

// Cannot go through store, which refuses every write while m_editable is false: options once
// locked could then never be unlocked.
void CRecordingOptions::setEditable(bool editable)
{
    {
        QMutexLocker lock(&m_mutex);
        if (m_editable == editable)
            return;
        m_editable = editable;
    }
    emit editableChanged(editable);
}

// QSettings takes a slash as the start of a subgroup, so a name holding one would be split.
// Separators become their hex code, "Cam/1" giving "Tapedeck/Cam%2F1". The percent sign is escaped
// too, which keeps names apart: a name that really reads "Cam%2F1" becomes "Cam%252F1".
QString CRecordingOptions::settingsGroup(const QString& name)
{
    QString escaped;
    escaped.reserve(name.size());
    for (const QChar c : name) {
        if (c == QLatin1Char('%') || c == QLatin1Char('/') || c == QLatin1Char('\\'))
            escaped += QStringLiteral("%%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
        else
            escaped += c;
    }
    return QStringLiteral("Tapedeck/") + escaped;
}

void CRecordingOptions::tryRestoreFromSettings(const QString& name)
{
    // Checked up front because the setters would ignore the values while m_stored already claimed
    // them as read.
    if (!isEditable() || name.isEmpty())
        return;
    QSettings settings;
    settings.beginGroup(settingsGroup(name));
    // Holds the raw texts, before any correction. A stored queue size of 0 stays "0" here while
    // the option becomes 1, so the next save sees a difference and writes the corrected value.
    m_stored.clear();
    m_storedName = name;
    for (const QString& key : settings.childKeys())
        m_stored.insert(key, settings.value(key).toString());
    // A file edited by hand or left by another version may hold values that
    // the settings pane cannot show and a recording cannot use (a queue of
    // no frames drops every frame, an unknown output type records nothing):
    // such a value is brought into the pane's range, an unknown choice gets
    // its default, and the log names what was replaced.
    QStringList replaced;
    // An enumerator has no meaningful nearest neighbour, so an unreadable or too large number
    // gives the fallback instead of being clamped. The upper bound is the last enumerator; one
    // added behind it must be named in the calls below, or it is replaced on reading.
    const auto choice = [&](const char* key, unsigned fallback, unsigned last) {
        bool ok = false;
        const unsigned value = settings.value(QLatin1String(key), fallback).toUInt(&ok);
        if (ok && value <= last)
            return value;
        replaced << QLatin1String(key);
        return fallback;
    };
    // A number out of range goes to the nearer bound, text that is no number to the fallback: for
    // the queue size, 0 gives 1, 200000 gives 99999 and "abc" gives 100.
    const auto count = [&](const char* key, int fallback, int low, int high) {
        bool ok = false;
        const int value = settings.value(QLatin1String(key), fallback).toInt(&ok);
        if (ok && value >= low && value <= high)
            return value;
        replaced << QLatin1String(key);
        return ok ? qBound(low, value, high) : fallback;
    };
    // Used when nothing is stored and also when the stored choice is unusable, so the default
    // follows what the SDK can write on this machine.
    const unsigned defaultOutput = Zelto::CVideoWriter::IsSupported() ? 0u : 1u;
    setOutputType(EOutputType(choice("outputType", defaultOutput, unsigned(EOutputType::ImageSequence))));
    setVideoOutputType(EVideoOutputType(choice("videoOutputType", 0u, unsigned(EVideoOutputType::Mp4))));
    setImageOutputType(EImageOutputType(choice("imageOutputType", 1u, unsigned(EImageOutputType::Tiff))));
    setFixedFpsPlaybackEnabled(settings.value(QStringLiteral("fixedFpsPlaybackEnabled"), true).toBool());
    const double rate = settings.value(QStringLiteral("fpsPlaybackRate"), 25.0).toDouble();
    // Written as a negated range because every comparison with NaN is false: this form reports
    // NaN, while "rate < 0.01 || rate > 1000.0" would let it pass.
    if (!(rate >= 0.01 && rate <= 1000.0))
        replaced << QStringLiteral("fpsPlaybackRate");
    // NaN has no place in an ordering, so it is replaced before qBound; other rates are clamped,
    // 5000 to 1000 for instance.
    setFpsPlaybackRate(std::isnan(rate) ? 25.0 : qBound(0.01, rate, 1000.0));
    setCompressionEnabled(settings.value(QStringLiteral("compressionEnabled"), false).toBool());
    setVideoQuality(count("videoQuality", 85, 0, 100));
    setQueueBufferSize(count("queueBufferSize", 100, 1, 99999));
    setSampleRate(count("sampleRate", 40, 1, 99999));
    setSampleRateUnit(ETimeUnit(choice("sampleRateUnit", 1u, unsigned(ETimeUnit::Days))));
    setStopSamplingLimitEnabled(settings.value(QStringLiteral("stopSamplingLimitEnabled"), false).toBool());
    setStopSamplingLimit(count("stopSamplingLimit", 5, 1, 99999));
    setStopSamplingTimeUnit(ETimeUnit(choice("stopSamplingTimeUnit", 3u, unsigned(ETimeUnit::Days))));
    setOutputFolder(settings.value(QStringLiteral("outputFolder"), homeFolder()).toString());
    settings.endGroup();
    // An option not stored was read as its default: that is the value this
    // object read, too.
    for (const auto& entry : settingsValues())
        if (!m_stored.contains(entry.first))
            m_stored.insert(entry.first, entry.second.toString());
    if (!replaced.isEmpty())
        Core::Logging::log(Core::Logging::ELogLevel::Warning,
                           tr("The recording settings of \"%1\" held values that cannot be used, replaced were: %2.")
                               .arg(name, replaced.join(QStringLiteral(", "))),
                           name);
}

void CRecordingOptions::saveToSettings(const QString& name) const
{
    if (name.isEmpty())
        return;
    QSettings settings;
    settings.beginGroup(settingsGroup(name));
    // Only what is missing or reads otherwise is written: each write
    // rewrites the whole settings file, and every open camera's options are
    // saved when it closes (all of them when the viewer quits). A value this
    // object has not changed since it last read or wrote it is left as
    // stored: another viewer with the same camera may have stored a new one.
    if (m_storedName != name) {
        // The remembered texts belong to another group. Without them no value counts as unchanged,
        // so each one that differs from what is stored under the new name is written.
        m_stored.clear();
        m_storedName = name;
    }
    // Say 40 was read and another viewer has since stored 80. If this object still holds 40, the
    // 80 stays; if it was set to 60, the 60 is written over it. Texts are compared because some
    // QSettings formats give values back as strings, where a stored true returns as "true".
    const auto keep = [&](const QString& key, const QVariant& value) {
        const QString text = value.toString();
        const auto known = m_stored.constFind(key);
        const bool unchanged = known != m_stored.constEnd() && *known == text;
        if (!settings.contains(key) || (!unchanged && settings.value(key).toString() != text))
            settings.setValue(key, value);
        // Noted even when nothing was written, so that the next save measures changes from this
        // one.
        m_stored.insert(key, text);
    };
    for (const auto& entry : settingsValues())
        keep(entry.first, entry.second);
    settings.endGroup();
}

// The keys must match those tryRestoreFromSettings reads. Enumerators go out as unsigned numbers,
// so their order is part of the stored format: renumbering them changes the meaning of existing
// settings. Each getter locks for itself, so a change from another thread may fall between two
// entries.
QVector<QPair<QString, QVariant>> CRecordingOptions::settingsValues() const
{
    return {{QStringLiteral("outputType"), unsigned(getOutputType())},
            {QStringLiteral("videoOutputType"), unsigned(getVideoOutputType())},
            {QStringLiteral("imageOutputType"), unsigned(getImageOutputType())},
            {QStringLiteral("fixedFpsPlaybackEnabled"), isFixedFpsPlaybackEnabled()},
            {QStringLiteral("fpsPlaybackRate"), getFpsPlaybackRate()},
            {QStringLiteral("compressionEnabled"), isCompressionEnabled()},
            {QStringLiteral("videoQuality"), getVideoQuality()},
            {QStringLiteral("queueBufferSize"), getQueueBufferSize()},
            {QStringLiteral("sampleRate"), getSampleRate()},
            {QStringLiteral("sampleRateUnit"), unsigned(getSampleRateUnit())},
            {QStringLiteral("stopSamplingLimitEnabled"), isStopSamplingLimitEnabled()},
            {QStringLiteral("stopSamplingLimit"), getStopSamplingLimit()},
            {QStringLiteral("stopSamplingTimeUnit"), unsigned(getStopSamplingTimeUnit())},
            {QStringLiteral("outputFolder"), getOutputFolder()},
            {QStringLiteral("aviCompressionOptions"), serializeCompressOptions()}};
}

QByteArray CRecordingOptions::serializeCompressOptions() const { return QByteArray(); }

void CRecordingOptions::deserializeCompressOptions(const QByteArray&) {}

} // namespace Tapedeck
} // namespace Plugin
