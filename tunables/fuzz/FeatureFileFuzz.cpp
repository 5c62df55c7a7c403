// Fuzz target: a feature file the user loads (Camera > Load Features), which
// may come from another machine or person, read through the parameter
// collection as the viewer reads it. The first byte picks the camera (bit 0:
// the emulated GigE camera's description, else a small camera with a
// selector; FuzzCamera.h); the rest is the file. Bit 1 prepends a stream's
// first line, so that what follows is read as an excerpt of one (values
// without the model and checksum a whole stream carries, which a mutation
// rarely keeps right) and reaches the writes.
// Invariants (abort() when broken): a refused file says why and leaves every
// register as it was (unless the message says that values could not be set
// back); a file taken reports the values it set, each of them is the
// feature's value now (features outside any selector), and a file that set
// nothing changed nothing. Liveness (at start, before any input): files a
// working loader takes, an excerpt of the corpus and a whole stream the
// collection saves of each camera, are taken and set their values.
#include "FuzzCamera.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using FeatureFuzz::check;

QTemporaryDir* g_folder = nullptr;

// The feature's value equals the text a file gave it.
bool holds(GenApi::INode* node, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    try {
        if (auto* e = dynamic_cast<GenApi::IEnumeration*>(node)) {
            GenApi::IEnumEntry* entry = e->GetCurrentEntry();
            return entry && QByteArray(entry->GetSymbolic().c_str()) == bytes;
        }
        if (auto* b = dynamic_cast<GenApi::IBoolean*>(node))
            return b->GetValue() == (bytes == "1" || bytes == "true");
        if (auto* i = dynamic_cast<GenApi::IInteger*>(node)) {
            // Decimal, as a save writes it; other notations are left to
            // the read-back of the text itself.
            bool ok = false;
            const qint64 wanted = text.trimmed().toLongLong(&ok, 10);
            return QByteArray(i->ToString().c_str()) == bytes || !ok || i->GetValue() == wanted;
        }
        if (auto* f = dynamic_cast<GenApi::IFloat*>(node)) {
            bool ok = false;
            const double wanted = text.trimmed().toDouble(&ok);
            // A 4-byte float register keeps the nearest float.
            return !ok || f->GetValue() == wanted || float(f->GetValue()) == float(wanted);
        }
        // Read as the viewer reads a string (bytes that are no UTF-8 show
        // as replacement characters, in the report as in the feature tree).
        if (auto* s = dynamic_cast<GenApi::IString*>(node))
            return QString::fromUtf8(s->GetValue().c_str()) == text;
    } catch (const GenICam::GenericException&) {
        return false;
    }
    return true;
}

// One input through the invariants: the number of values the load reports
// set, -1 when it refused the file.
int load(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    FeatureFuzz::Camera& camera = FeatureFuzz::camera(data[0] & 1);
    camera.reset();
    QByteArray file(reinterpret_cast<const char*>(data) + 1, int(size - 1));
    if (data[0] & 2)
        file.prepend("# GenApi feature stream, format 1\n");
    const QString path = g_folder->filePath(QStringLiteral("features.zefs"));
    {
        QFile out(path);
        check(out.open(QIODevice::WriteOnly | QIODevice::Truncate), "scratch file");
        out.write(file);
    }
    const std::vector<uint8_t> before = camera.registers();
    QString error;
    QStringList written;
    const bool taken = camera.tunables->loadFeatureStream(path, error, Tunables::ParameterPath::CameraDevice, &written);
    const std::vector<uint8_t> after = camera.registers();
    if (!taken) {
        check(!error.trimmed().isEmpty(), "a refused file gives no reason");
        check(written.isEmpty(), "a refused file reports values set");
        if (!error.contains(QLatin1String("could not be set back")))
            check(before == after, "a refused file changed registers", error);
        return -1;
    }
    if (written.isEmpty()) {
        check(before == after, "a file that set nothing changed registers");
        return 0;
    }
    // The last value each feature outside a selector's walk was given.
    QHash<QString, QString> last;
    for (const QString& line : written) {
        const int equals = line.indexOf(QLatin1String(" = "));
        check(equals > 0, "a reported value without its feature", line);
        last.insert(line.left(equals), line.mid(equals + 3));
    }
    for (auto it = last.cbegin(); it != last.cend(); ++it) {
        GenApi::INode* node = camera.nodeMap->GetNode(it.key().toUtf8().constData());
        check(node != nullptr, "a reported feature the camera does not have", it.key());
        GenApi::FeatureList_t selecting;
        if (auto* selector = dynamic_cast<GenApi::ISelector*>(node))
            selector->GetSelectingFeatures(selecting);
        if (!selecting.empty())
            continue;
        check(holds(node, it.value()), "a value reported set is not the feature's value",
              it.key() + QLatin1String(" = ") + it.value());
    }
    return int(written.size());
}

// A file a working loader takes, into the camera the first byte picks; it
// must be taken and set at least one value.
void mustTake(const QByteArray& input, const char* what)
{
    const int set = load(reinterpret_cast<const uint8_t*>(input.constData()), size_t(input.size()));
    check(set > 0, "a valid feature file was not taken (liveness)", QString::fromLatin1(what));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FeatureFuzz::start("feature_file_fuzz");
    g_folder = new QTemporaryDir();
    // The corpus's excerpt-width and gige-excerpt-size.
    mustTake(QByteArray("\x02Width\t320\n"), "excerpt-width");
    mustTake(QByteArray("\x03Width\t1024\nHeight\t768\nPtpEnable\t1\n"), "gige-excerpt-size");
    for (const bool gige : {false, true}) {
        FeatureFuzz::Camera& camera = FeatureFuzz::camera(gige);
        camera.reset();
        const QByteArray saved =
            camera.tunables->saveFeatureStreamToString(Tunables::ParameterPath::CameraDevice).toUtf8();
        check(!saved.isEmpty(), "the collection saved no stream (liveness)");
        mustTake(QByteArray(1, gige ? '\x01' : '\x00') + saved, gige ? "a saved GigE stream" : "a saved stream");
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    load(data, size);
    return 0;
}
