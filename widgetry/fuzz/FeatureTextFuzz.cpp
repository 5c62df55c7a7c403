// Fuzz target: text typed into a feature's editor in the feature tree, set
// as the tree sets it (widgetry/src/NodetreeItem.cpp: cut at a NUL, an
// integer first checked against the feature's limits, then the parameter
// parses and writes it). The first byte picks the camera (bit 0: the
// emulated GigE camera's description, else the small camera of
// tunables/fuzz/FuzzCamera.h) and the feature; the rest is the text, UTF-8.
// Invariants (abort() when broken): a refused text says why and leaves
// every register as it was; a text taken leaves the feature at a value
// within its limits, and at the value typed: the integer the limit check
// read, the float typed (to the register's precision), the entry named,
// the string typed, the switch named. Liveness (at start, before any
// input): texts of the corpus that a working tree takes, a value of each
// kind on each camera, are taken and read back as typed.
#include "FuzzCamera.h"

#include <Utils/Exceptions.h>
#include <Widgetry/ComboSlider.h>

#include <QCoreApplication>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

namespace {

using FeatureFuzz::check;

const char* const kSmall[] = {"Width",       "OffsetX", "Gain", "GainSelector", "ExposureTime",
                              "PixelFormat", "Label",   "Flag", "SensorWidth"};
const char* const kGigE[] = {"Width",
                             "Height",
                             "AcquisitionFrameRate",
                             "PixelFormat",
                             "TriggerMode",
                             "TriggerSource",
                             "DeviceUserID",
                             "PtpEnable",
                             "GevSCPSPacketSize",
                             "ActionDeviceKey",
                             "DeviceLinkThroughputLimit",
                             "GevTimestampTickFrequency"};

// The feature holds what was typed, within its limits.
void checkTaken(GenApi::INode* node, const QString& text, const QString& name)
{
    const QByteArray bytes = text.toUtf8();
    if (auto* e = dynamic_cast<GenApi::IEnumeration*>(node)) {
        GenApi::IEnumEntry* entry = e->GetCurrentEntry();
        check(entry && GenApi::IsAvailable(entry->GetNode()), "an entry set that is not available", name);
        check(QByteArray(entry->GetSymbolic().c_str()) == bytes.trimmed(), "an entry set that was not typed",
              name + QLatin1Char(' ') + text);
    } else if (auto* b = dynamic_cast<GenApi::IBoolean*>(node)) {
        const QByteArray word = bytes.trimmed().toLower();
        if (word == "1" || word == "true")
            check(b->GetValue(), "a switch typed on is off", name);
        else if (word == "0" || word == "false")
            check(!b->GetValue(), "a switch typed off is on", name);
    } else if (auto* i = dynamic_cast<GenApi::IInteger*>(node)) {
        const int64_t v = i->GetValue(), min = i->GetMin(), max = i->GetMax(), inc = i->GetInc();
        check(v >= min && v <= max, "an integer set outside its limits", name + QLatin1Char(' ') + text);
        check(inc <= 1 || (uint64_t(v) - uint64_t(min)) % uint64_t(inc) == 0, "an integer set off its grid", name);
        qint64 typed = 0;
        check(Widgetry::typedInteger(text, typed) && typed == v, "an integer set that was not typed",
              name + QLatin1Char(' ') + text + QLatin1String(" -> ") + QString::number(v));
    } else if (auto* f = dynamic_cast<GenApi::IFloat*>(node)) {
        const double v = f->GetValue();
        check(std::isfinite(v) && v >= f->GetMin() && v <= f->GetMax(), "a float set outside its limits",
              name + QLatin1Char(' ') + text + QLatin1String(" -> ") + QString::number(v, 'g', 17));
        bool ok = false;
        const double typed = text.trimmed().toDouble(&ok);
        if (ok && f->GetIncMode() == GenApi::noIncrement)
            check(v == typed || float(v) == float(typed), "a float set that was not typed",
                  name + QLatin1Char(' ') + text + QLatin1String(" -> ") + QString::number(v, 'g', 17));
    } else if (auto* s = dynamic_cast<GenApi::IString*>(node)) {
        check(QByteArray(s->GetValue().c_str()) == bytes, "a string set that was not typed", name);
    }
}

// One input through the invariants: whether the feature took the text.
bool set(const uint8_t* data, size_t size)
{
    if (size < 1)
        return false;
    const bool gige = data[0] & 1;
    FeatureFuzz::Camera& camera = FeatureFuzz::camera(gige);
    camera.reset();
    const size_t features = gige ? std::size(kGigE) : std::size(kSmall);
    const QString name = QString::fromLatin1((gige ? kGigE : kSmall)[(data[0] >> 1) % features]);
    QString text = QString::fromUtf8(reinterpret_cast<const char*>(data) + 1, int(size - 1));
    // As the tree hands it on: up to a first NUL.
    const int nul = text.indexOf(QChar(0));
    if (nul >= 0)
        text.truncate(nul);

    const QSharedPointer<Tunables::IParameter> parameter =
        camera.tunables->get(Tunables::ParameterPath::CameraDevice + QLatin1Char('/') + name);
    check(parameter && !parameter->isEmpty(), "a fuzzed feature is missing", name);
    GenApi::INode* node = camera.nodeMap->GetNode(name.toLatin1().constData());
    const std::vector<uint8_t> before = camera.registers();
    if (auto* integer = qobject_cast<Tunables::IIntegerParameter*>(parameter.data());
        integer && parameter->isWriteable()) {
        const QString refusal =
            Widgetry::integerRefusal(text, integer->getMinimum(), integer->getMaximum(), integer->getIncrement());
        if (!refusal.isEmpty()) {
            check(refusal.contains(QString::number(integer->getMinimum())), "a refusal without the limits", refusal);
            return false;
        }
    }
    try {
        parameter->parseAndSetValue(text);
    } catch (const Core::Exception::BaseException& e) {
        check(!e.message().trimmed().isEmpty(), "a refused text gives no reason", name);
        check(camera.registers() == before, "a refused text changed registers", name + QLatin1Char(' ') + text);
        return false;
    }
    check(parameter->isWriteable(), "a feature that cannot be written took a text", name);
    try {
        checkTaken(node, text, name);
    } catch (const GenICam::GenericException& e) {
        check(false, "a value set cannot be read back",
              name + QLatin1Char(' ') + QString::fromUtf8(e.GetDescription()));
    }
    return true;
}

// The feature the first byte picks on its camera.
int pick(bool gige, const char* name)
{
    const char* const* names = gige ? kGigE : kSmall;
    const size_t count = gige ? std::size(kGigE) : std::size(kSmall);
    for (size_t i = 0; i < count; ++i)
        if (std::strcmp(names[i], name) == 0)
            return int(i << 1) | (gige ? 1 : 0);
    check(false, "a liveness feature is not fuzzed", QString::fromLatin1(name));
    return 0;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FeatureFuzz::start("feature_text_fuzz");
    // Texts a working tree takes (the corpus's small-Width-0, gige-Width-38
    // and one of each other kind); each must be taken and read back as
    // typed (the invariants of a text taken).
    const struct
    {
        bool gige;
        const char* feature;
        const char* text;
    } valid[] = {{false, "Width", "1024"},
                 {false, "Gain", "2.5"},
                 {false, "GainSelector", "Red"},
                 {false, "Label", "bench left"},
                 {false, "Flag", "true"},
                 {true, "Width", "4096"},
                 {true, "AcquisitionFrameRate", "12"},
                 {true, "TriggerMode", "On"},
                 {true, "DeviceUserID", "left"}};
    for (const auto& v : valid) {
        QByteArray input(1, char(pick(v.gige, v.feature)));
        input += v.text;
        check(set(reinterpret_cast<const uint8_t*>(input.constData()), size_t(input.size())),
              "a valid text was not taken (liveness)", QString::fromLatin1(v.feature) + QLatin1Char(' ') + v.text);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    set(data, size);
    return 0;
}
