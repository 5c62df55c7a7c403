/*
 * Switches a camera's image processing to neutral values or to calibrated ones, and backs up and
 * restores its settings. The setters fetch the parameter interface through tunables(), which
 * throws when there is none, and isOlder() picks between the parameter names and steps of the two
 * feature generations. Setters for white balance, matrix, color adjustment and gamma end in
 * saveToUserSet(), which does nothing until setUserSet() has turned saving on. Auto brightness
 * runs apart from this on a worker object in its own thread: startAutoBrightness() retires the
 * previous pair before it creates the next, and waitForAutoBrightness() blocks until the thread
 * has ended.
 */
#include "camerajustify.h"

#include "internal/model/model/cameraautobrightnesshelper.h"

#include <Tunables/Tunables.h>
#include <Tunables/ZTCamera.h>
#include <Utils/Exceptions.h>

#include <QCoreApplication>
#include <QDebug>
#include <QThread>

namespace ZT = Tunables::ZTCamera;
using Tunables::BooleanParameterName;
using Tunables::CommandParameterName;
using Tunables::EnumParameterName;
using Tunables::FloatParameterName;
using Tunables::IntegerParameterName;

namespace {

// Saving and loading must name the same map, otherwise a backup text would be applied to other
// parameters than it was taken from.
const QString kDeviceMap = QStringLiteral("@CameraDevice");

// The null test comes first because the other two calls go through the pointer.
template <class P>
bool usable(const QSharedPointer<P>& p)
{
    return p && !p->isEmpty() && p->isWriteable();
}

// Joins two alternative names with a bar, so "A" and "B" give "A|B", one name that covers both
// spellings of a parameter.
FloatParameterName either(const FloatParameterName& a, const FloatParameterName& b)
{
    return FloatParameterName(QStringLiteral("%1|%2").arg(a.text(), b.text()));
}

// A parameter that is absent or read-only is skipped without telling the caller, so one call
// sequence can serve cameras with different feature sets.
void setEnumIfWritable(const QSharedPointer<Tunables::ITunables>& t, const QString& name, const QString& value)
{
    auto p = t->get(EnumParameterName(name));
    if (usable(p))
        p->setValue(value);
}

void trySetEnumIfWritable(const QSharedPointer<Tunables::ITunables>& t, const QString& name, const QString& value)
{
    auto p = t->get(EnumParameterName(name));
    if (usable(p))
        p->trySetValue(value);
}

void setFloatIfWritable(const QSharedPointer<Tunables::ITunables>& t, const QString& name, double value)
{
    auto p = t->get(FloatParameterName(name));
    if (usable(p))
        p->setValue(value);
}

} // namespace

CameraJustify::CameraJustify(QSharedPointer<Plugin::DeviceRoster::ICamera> camera) : m_camera(camera) {}

CameraJustify::~CameraJustify()
{
    retireWorker();
    m_camera.reset();
}

void CameraJustify::retireWorker()
{
    // A running adjustment needs the calibration model's lock, which the
    // caller may hold: stop it and let its thread end on its own, then free
    // both, instead of waiting for it here.
    if (m_worker)
        m_worker->stop();
    if (m_thread && m_thread->isFinished()) {
        delete m_worker;
        delete m_thread;
    } else if (m_thread) {
        // Local copies, because both members are set to null below while the lambda still needs
        // the objects.
        QThread* thread = m_thread;
        CameraAutoBrightnessHelper* worker = m_worker;
        // A result that the retired worker emits from here on must not be passed on as a result of
        // this object.
        disconnect(worker, nullptr, this, nullptr);
        // The application object is the context, not this object, so the cleanup still runs after
        // this object is destroyed. The worker is deleted only once its thread has finished.
        QObject::connect(
            thread, &QThread::finished, QCoreApplication::instance(),
            [thread, worker] {
                delete worker;
                thread->deleteLater();
            },
            Qt::QueuedConnection);
        // Only asks the event loop to end; a doWork() in progress returns first, and then finished
        // is emitted.
        thread->quit();
    } else {
        delete m_worker;
    }
    m_thread = nullptr;
    m_worker = nullptr;
}

// Unlike retireWorker(), this blocks. Don't call it while holding the calibration model's lock:
// the running adjustment needs that lock and could not end. Both pointers stay set, so the next
// retireWorker() finds a finished thread and deletes the pair directly.
void CameraJustify::waitForAutoBrightness()
{
    if (m_worker)
        m_worker->stop();
    if (m_thread) {
        m_thread->quit();
        m_thread->wait();
    }
}

// Never returns null, so callers use the result unchecked but must expect the exception.
QSharedPointer<Tunables::ITunables> CameraJustify::tunables() const
{
    QSharedPointer<Tunables::ITunables> t = m_camera ? m_camera->getTunables() : nullptr;
    if (!t)
        throw Core::Exception::InvalidOperationException(QStringLiteral("The camera has no parameters."));
    return t;
}

// Versions below SFNC 2.0.0 count as older; they use names such as BlackLevelRaw and
// BalanceRatioAbs, and separate enable switches.
bool CameraJustify::isOlder(const QSharedPointer<Tunables::ITunables>& t) const
{
    return t->getSfncVersion() < Tunables::Sfnc_2_0_0;
}

QString CameraJustify::saveNodemapSettings() { return tunables()->saveFeatureStreamToString(kDeviceMap); }

void CameraJustify::loadNodemapSettings(const QString& text)
{
    QString errors;
    // A refused text leaves the camera as it was; say so instead of reporting success.
    if (!tunables()->loadFeatureStreamFromString(text, errors, kDeviceMap))
        throw Core::Exception::InvalidOperationException(errors);
}

// There are two independent slots, and a new backup replaces the previous text in its slot.
void CameraJustify::backupTunables(bool second)
{
    (second ? m_secondBackup : m_storedSettings) = saveNodemapSettings();
}

void CameraJustify::restoreTunables(bool second)
{
    // An empty slot means no backup was taken, and the camera is then left unchanged without an
    // error.
    const QString& text = second ? m_secondBackup : m_storedSettings;
    if (!text.isEmpty())
        loadNodemapSettings(text);
}

// Stores the choice for the later setters and also saves the camera's present state at once. With
// save false, later calls of saveToUserSet() return without writing.
void CameraJustify::setUserSet(const QString& name, bool save, bool setDefault)
{
    m_userSet = name;
    m_saveToUserSet = save;
    m_setAsDefault = setDefault;
    saveToUserSet(tunables());
}

void CameraJustify::saveToUserSet(QSharedPointer<Tunables::ITunables> t)
{
    if (!m_saveToUserSet)
        return;
    // The selector decides which set the save command writes, so it has to be set before the
    // command runs.
    t->get(EnumParameterName(QStringLiteral("UserSetSelector")))->setValue(m_userSet);
    if (m_setAsDefault)
        t->get(EnumParameterName(QStringLiteral("UserSetDefault")))->setValue(m_userSet);
    t->get(CommandParameterName(QStringLiteral("UserSetSave")))->execute(true);
}

void CameraJustify::disableTestImage()
{
    const auto t = tunables();
    setEnumIfWritable(t, QStringLiteral("TestImageSelector"), QStringLiteral("Off"));
    setEnumIfWritable(t, QStringLiteral("TestPattern"), QStringLiteral("Off"));
}

void CameraJustify::disableDemosaicing()
{
    setEnumIfWritable(tunables(), QStringLiteral("DemosaicingMode"), QStringLiteral("Simple"));
}

void CameraJustify::disableAutoGainAndAutoExposure()
{
    const auto t = tunables();
    trySetEnumIfWritable(t, QStringLiteral("ExposureAuto"), QStringLiteral("Off"));
    trySetEnumIfWritable(t, QStringLiteral("GainAuto"), QStringLiteral("Off"));
}

void CameraJustify::disableAutofunctions()
{
    const auto t = tunables();
    trySetEnumIfWritable(t, QStringLiteral("BalanceWhiteAuto"), QStringLiteral("Off"));
    trySetEnumIfWritable(t, QStringLiteral("TonalRangeAuto"), QStringLiteral("Off"));
    trySetEnumIfWritable(t, QStringLiteral("TonalRangeEnable"), QStringLiteral("Off"));
    trySetEnumIfWritable(t, QStringLiteral("VdkContrastMode"), QStringLiteral("Linear"));
    disableAutoGainAndAutoExposure();
}

// Neutral values: hue, brightness and contrast are offsets with 0 as no change, while saturation
// is a factor and needs 1.
void CameraJustify::disableHSBC()
{
    const auto t = tunables();
    setFloatIfWritable(t, QStringLiteral("VdkHue"), 0.0);
    setFloatIfWritable(t, QStringLiteral("VdkSaturation"), 1.0);
    setFloatIfWritable(t, QStringLiteral("VdkBrightness"), 0.0);
    setFloatIfWritable(t, QStringLiteral("VdkContrast"), 0.0);
}

void CameraJustify::disableBlackLevel()
{
    const auto t = tunables();
    t->get(EnumParameterName(QStringLiteral("BlackLevelSelector")))->setValue(QStringLiteral("All"));
    if (isOlder(t))
        t->get(IntegerParameterName(QStringLiteral("BlackLevelRaw")))->setValue(0, true);
    else
        t->get(FloatParameterName(QStringLiteral("BlackLevel")))->setValue(0.0);
}

void CameraJustify::disableLUT()
{
    const auto t = tunables();
    t->get(EnumParameterName(QStringLiteral("LUTSelector")))->setValue(QStringLiteral("Luminance"));
    t->get(BooleanParameterName(QStringLiteral("LUTEnable")))->setValue(false, true);
}

// Both formats are tried in turn. A camera that accepts both ends in Mono12; one that refuses
// Mono12 keeps Mono8.
void CameraJustify::activateMonoImage()
{
    const auto t = tunables();
    trySetEnumIfWritable(t, QStringLiteral("PixelFormat"), QStringLiteral("Mono8"));
    trySetEnumIfWritable(t, QStringLiteral("PixelFormat"), QStringLiteral("Mono12"));
}

void CameraJustify::setWhiteBalance(double red, double green, double blue)
{
    const auto t = tunables();
    auto selector = t->get(EnumParameterName(QStringLiteral("BalanceRatioSelector")));
    auto ratio =
        t->get(FloatParameterName(isOlder(t) ? QStringLiteral("BalanceRatioAbs") : QStringLiteral("BalanceRatio")));
    const std::pair<const char*, double> channels[] = {{"Red", red}, {"Blue", blue}, {"Green", green}};
    // The ratio parameter acts on the selected channel, so the selector must be written before
    // each value. The user set is saved once, after all three.
    for (const auto& c : channels) {
        selector->setValue(QString::fromLatin1(c.first));
        ratio->setValue(c.second);
    }
    saveToUserSet(t);
}

void CameraJustify::disableWhiteBalance() { setWhiteBalance(1.0, 1.0, 1.0); }

// Only the six off-diagonal entries of m are used. Each diagonal entry is computed as 1 minus the
// other two in its row, which keeps neutral grey unchanged. For a row 0 of 1.5, -0.3, -0.2 the
// code writes Gain01 = -0.3 and Gain02 = -0.2, then Gain00 = 1 + 0.3 + 0.2 = 1.5.
void CameraJustify::setMatrix(const dlib::matrix<double, 3, 3>& m)
{
    const auto t = tunables();
    const bool older = isOlder(t);
    auto selector = t->get(ZT::ColorTransformationValueSelector);
    auto value = t->get(ZT::ColorTransformationValue);
    if (older) {
        auto lightSource = t->get(ZT::LightSourceSelector);
        auto processedRaw = t->get(ZT::ProcessedRawEnable);
        // On older cameras the light source depends on whether the processed raw switch exists:
        // "Custom" with it, "Off" without it.
        if (!processedRaw->isEmpty()) {
            if (processedRaw->isWriteable())
                processedRaw->setValue(true, true);
            lightSource->setValue(QStringLiteral("Custom"));
        } else {
            lightSource->setValue(QStringLiteral("Off"));
        }
    } else {
        t->get(ZT::LightSourcePreset || ZT::VdkLightSourcePreset)->setValue(QStringLiteral("Off"));
    }
    for (long r = 0; r < 3; ++r) {
        // The two off-diagonal columns of the row: 1 and 2 for row 0, 0 and 2 for row 1, 0 and 1
        // for row 2.
        const long a = r == 0 ? 1 : 0, b = r == 2 ? 1 : 2;
        auto entry = [](long row, long column) { return QStringLiteral("Gain%1%2").arg(row).arg(column); };
        selector->trySetValue(entry(r, a));
        value->trySetValue(m(r, a));
        // Reads back what the camera holds, since it may round the value. If -0.3 is kept as
        // -0.296875, the diagonal above becomes 1.496875 and the row still sums to 1. An
        // unreadable value counts as 0.
        const double x = value->getValueOrDefault(0.0);
        selector->trySetValue(entry(r, b));
        value->trySetValue(m(r, b));
        const double y = value->getValueOrDefault(0.0);
        selector->trySetValue(entry(r, r));
        value->trySetValue(1.0 - x - y);
    }
    saveToUserSet(t);
}

void CameraJustify::disableMatrix()
{
    setMatrix(dlib::identity_matrix<double>(3));
    const auto t = tunables();
    if (isOlder(t))
        return;
    auto preset = t->get(ZT::LightSourcePreset || ZT::VdkLightSourcePreset);
    if (usable(preset))
        preset->setValue(QStringLiteral("Off"));
    else
        qDebug() << "Couldn't get or write (Vdk)LightSourcePreset";
}

// The vector holds six hues, then six saturations, both in the order of the sector names below.
// Sector i takes v(i) and v(i + 6), so Green, at index 2, gets v(2) and v(8).
void CameraJustify::setBC6x2Op(const dlib::matrix<double, 12, 1>& v)
{
    const auto t = tunables();
    if (isOlder(t)) {
        auto processedRaw = t->get(ZT::ProcessedRawEnable);
        if (usable(processedRaw))
            processedRaw->setValue(true, true);
        auto enable = t->get(ZT::ColorAdjustmentEnable || ZT::VdkColorAdjustmentEnable);
        if (usable(enable))
            enable->setValue(true, true);
    }
    auto hue = t->get(either(ZT::ColorAdjustmentHue, ZT::VdkColorAdjustmentHue));
    auto saturation = t->get(either(ZT::ColorAdjustmentSaturation, ZT::VdkColorAdjustmentSaturation));
    auto selector = t->get(ZT::ColorAdjustmentSelector || ZT::VdkColorAdjustmentSelector);
    // Hue, saturation and selector are needed together; if one can't be used, no sector is
    // written.
    if (!usable(hue) || !usable(saturation) || !usable(selector)) {
        qDebug() << "Color adjustment not available:" << hue->getName() << saturation->getName() << selector->getName();
    } else {
        const char* sectors[] = {"Red", "Yellow", "Green", "Cyan", "Blue", "Magenta"};
        for (long i = 0; i < 6; ++i) {
            selector->setValue(QString::fromLatin1(sectors[i]));
            hue->setValue(v(i));
            saturation->setValue(v(i + 6));
        }
    }
    saveToUserSet(t);
}

void CameraJustify::disableBC6x2Op()
{
    const auto t = tunables();
    if (isOlder(t)) {
        auto enable = t->get(ZT::ColorAdjustmentEnable || ZT::VdkColorAdjustmentEnable);
        if (usable(enable))
            enable->setValue(false, true);
    }
    dlib::matrix<double, 12, 1> neutral;
    // Six hue shifts of 0 followed by six saturation factors of 1, matching the layout
    // setBC6x2Op() reads.
    neutral = 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1;
    setBC6x2Op(neutral);
}

// The enable argument takes effect only on older cameras. On newer ones the value alone decides,
// which is why disableGamma() passes 1.0, a linear curve, along with false.
void CameraJustify::setGamma(double gamma, bool enable)
{
    const auto t = tunables();
    const bool older = isOlder(t);
    auto value = t->get(FloatParameterName(QStringLiteral("Gamma")));
    if (older)
        t->get(EnumParameterName(QStringLiteral("GammaSelector")))->setValue(QStringLiteral("User"));
    value->setValue(gamma);
    if (older)
        t->get(BooleanParameterName(QStringLiteral("GammaEnable")))->setValue(enable, true);
    saveToUserSet(t);
}

void CameraJustify::disableGamma() { setGamma(1.0, false); }

// Newer cameras get no gamma change here; for them the call only saves the user set, if saving is
// on.
void CameraJustify::setSRGBGamma(bool enable)
{
    const auto t = tunables();
    if (isOlder(t)) {
        t->get(EnumParameterName(QStringLiteral("GammaSelector")))->setValue(QStringLiteral("sRGB"));
        t->get(BooleanParameterName(QStringLiteral("GammaEnable")))->setValue(enable, true);
    }
    saveToUserSet(t);
}

void CameraJustify::startAutoBrightness(CalibrationInterface* model)
{
    // Must come first, because the two members are overwritten below and the earlier thread and
    // worker would be lost.
    retireWorker();
    m_thread = new QThread;
    m_worker = new CameraAutoBrightnessHelper(model, tunables());
    m_worker->moveToThread(m_thread);
    // The worker now belongs to the new thread, so doWork() runs there and not in the caller's
    // thread.
    connect(m_thread, &QThread::started, m_worker, &CameraAutoBrightnessHelper::doWork);
    // Signal to signal: listeners connect to this object once and need not know about the worker,
    // which changes with each start.
    connect(m_worker, &CameraAutoBrightnessHelper::AutoBrightnessFinished, this,
            &CameraJustify::AutoBrightnessFinished);
    m_thread->start();
}
