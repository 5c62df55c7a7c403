/*
 * Turns a problem id into a ready Problem with translated title, description and severity, all
 * taken from one fixed table. Both catalogueProblem overloads look the id up through find and
 * translate the texts of the row they get; they differ in whether the result carries a device as
 * its source. announcementOrder reads the same table from top to bottom, so the order of the rows
 * is also the order of announcement. The table is built on first use and does not change
 * afterwards, which is why plain pointers to its rows can be passed around here.
 */
#include "Faultwatch/Constants.h"

#include <QCoreApplication>

namespace Plugin {
namespace Faultwatch {

using Plugin::Faultguide::ESeverity;
using Plugin::Faultguide::Problem;
using namespace Constants;

namespace {

// The texts are English in the table and translated when a problem is made
// of them, so that the catalogue of the user's language applies.
const char kContext[] = "Plugin::Faultwatch::Catalogue";

// One row of the table. The two texts are raw pointers to string literals, which live as long as
// the program, so a row manages no memory but that of its id.
struct SEntry
{
    // Compared by text, so it also matches an id from another source file, each of which gets its
    // own copy of the constants from the header.
    QString id;
    // The English text doubles as the lookup key for its translation: changing a character here
    // loses the existing translation until the translation files are updated too.
    const char* title;
    // Also a lookup key as a whole, markup included.
    const char* description;
    // Error stands for a device that cannot be used, Warning for trouble with the image data while
    // grabbing, Info for settings worth knowing about.
    ESeverity severity;
};

// Hands out the table by const reference, so callers neither copy nor alter it. The rows are not
// in numeric order: 1001 comes before 1000, and the others follow in rising order. Moving a row
// changes the order of announcement.
const QVector<SEntry>& entries()
{
    // Built on the first call, and C++ makes that first call thread-safe. QT_TRANSLATE_NOOP only
    // marks a text for the translation tools and leaves the literal as it is. Its context must
    // equal kContext: otherwise the lookup in titleOf and descriptionOf misses and the user sees
    // the English text.
    static const QVector<SEntry> list = {
        {PROBLEM_ID_DEVICE_USB2,
         QT_TRANSLATE_NOOP("Plugin::Faultwatch::Catalogue", "Device Doesn't Support USB 2.0 High-Speed"),
         QT_TRANSLATE_NOOP(
             "Plugin::Faultwatch::Catalogue",
             "The device can't be used when connected to a USB 2.0 port. Check whether the host controller "
             "or hub that the device is connected to is USB 3.x-compatible. Also check whether the cable "
             "is USB 3.x-compatible and connected correctly."),
         ESeverity::Error},
        {PROBLEM_ID_GIGE_DEVICE_UNREACHABLE,
         QT_TRANSLATE_NOOP("Plugin::Faultwatch::Catalogue", "GigE Device Unreachable"),
         QT_TRANSLATE_NOOP("Plugin::Faultwatch::Catalogue",
                           "Currently, you will not be able to use the device. Make sure that the IP address of the "
                           "device is in the same subnet as the adapter that the device is connected to."),
         ESeverity::Error},
        {PROBLEM_ID_BUFFER_INCOMPLETE,
         QT_TRANSLATE_NOOP("Plugin::Faultwatch::Catalogue", "Buffer(s) Grabbed Incompletely"),
         QT_TRANSLATE_NOOP("Plugin::Faultwatch::Catalogue",
                           "One or more incompletely grabbed buffers with at least one failed packet have been "
                           "detected. This can be caused by performance problems of the network hardware used, i.e., "
                           "network adapter, switch, or ethernet cable.</br>Use the Bandwidth Manager to optimize the "
                           "<b>Packet Size</b> and the <b>Inter-Packet Delay</b> camera parameters."),
         ESeverity::Warning},
        {PROBLEM_ID_BUFFER_UNDERRUN, QT_TRANSLATE_NOOP("Plugin::Faultwatch::Catalogue", "Buffer Underrun Detected"),
         QT_TRANSLATE_NOOP("Plugin::Faultwatch::Catalogue",
                           "One or more frames were lost due to insufficient buffers in the input grabbing "
                           "queue.</br>Use the Bandwidth Manager to decrease the camera bandwidth. This affects the "
                           "<b>Inter-Packet Delay</b> and <b>Packet Size</b> camera parameters in the <b>Transport "
                           "Layer</b> category."),
         ESeverity::Warning},
        {PROBLEM_ID_FAILED_BUFFER, QT_TRANSLATE_NOOP("Plugin::Faultwatch::Catalogue", "Failed Buffer(s) Detected"),
         QT_TRANSLATE_NOOP(
             "Plugin::Faultwatch::Catalogue",
             "One or more buffers with the status \"Failed\" have been detected.</br>Use the Bandwidth "
             "Manager to decrease the camera bandwidth. This affects the <b>Device Link Throughput "
             "Limit</b> camera parameter.</br>If this doesn't fix the problem, check whether you're using "
             "a suitable host controller or hub. For a list of accessories recommended by Vardek, see the "
             "<i>Recommended Accessories for Vardek USB 3.0 Cameras</i> (RW583920) application note, "
             "which is available on the Vardek website.Also check whether the host controller driver is "
             "up-to-date and whether the cable is USB 3.0-compatible and connected correctly."),
         ESeverity::Warning},
        {PROBLEM_ID_MISSED_FRAME, QT_TRANSLATE_NOOP("Plugin::Faultwatch::Catalogue", "Missed Frame(s) Detected"),
         QT_TRANSLATE_NOOP("Plugin::Faultwatch::Catalogue",
                           "One or more missed frames have been detected. The xHCI host controller used may not "
                           "support the bandwidth of the camera or may not retrieve the acquired images in time. "
                           "<br>Increasing the <b>Maximum Transfer Size</b> camera parameter may fix this.</br>Use the "
                           "Bandwidth Manager to decrease the camera bandwidth. This affects the <b>Device Link "
                           "Throughput Limit</b> camera parameter."),
         ESeverity::Warning},
        {PROBLEM_ID_STREAM_RESYNC,
         QT_TRANSLATE_NOOP("Plugin::Faultwatch::Catalogue", "USB Stream Resynchronization Detected"),
         QT_TRANSLATE_NOOP(
             "Plugin::Faultwatch::Catalogue",
             "If the host gets out of sync within the streaming process, it initiates a "
             "resynchronization, and the camera's internal buffer is flushed. This may occur when the "
             "connection between the camera and the host is faulty. A host being out of sync results in "
             "massive image loss.</br>Check whether you're using a suitable host controller or hub. For a "
             "list of accessories recommended by Vardek, see the <i>Recommended Accessories for Vardek "
             "USB 3.0 Cameras</i> (RW583920) application note, which is available on the Vardek "
             "website.</br>Also check whether the host controller driver is up-to-date and whether the "
             "cable is USB 3.0-compatible and connected correctly."),
         ESeverity::Warning},
        {PROBLEM_ID_TRIGGER_MODE_ON, QT_TRANSLATE_NOOP("Plugin::Faultwatch::Catalogue", "Trigger Mode is \"On\""),
         QT_TRANSLATE_NOOP("Plugin::Faultwatch::Catalogue",
                           "The camera is configured for triggered image acquisition. You can use hardware or software "
                           "trigger signals to trigger image captures at desired points in time."),
         ESeverity::Info},
        {PROBLEM_ID_OPTIMIZE_PACKET_SIZE,
         QT_TRANSLATE_NOOP("Plugin::Faultwatch::Catalogue", "Tip: Optimize Packet Size"),
         QT_TRANSLATE_NOOP("Plugin::Faultwatch::Catalogue",
                           "The <b>Packet Size</b> parameter should always be set to the maximum value that your "
                           "network hardware can handle.</br>For most configurations, a packet size of 1500 bytes is "
                           "sufficient. If required, you can increase the packet size to reduce Ethernet overhead load "
                           "and improve network efficiency. Vardek recommends increasing the packet size to a maximum "
                           "of 9014 bytes."),
         ESeverity::Info},
        {PROBLEM_ID_OPTIMIZE_MAXIMUM_TRANSFER_SIZE,
         QT_TRANSLATE_NOOP("Plugin::Faultwatch::Catalogue", "Tip: Optimize Maximum Transfer Size"),
         QT_TRANSLATE_NOOP("Plugin::Faultwatch::Catalogue",
                           "Use the <b>Maximum Transfer Size</b> parameter to specify the maximum USB data transfer "
                           "size in bytes. Generally, the higher the <b>Maximum Transfer Size</b> value, the lower the "
                           "CPU load."),
         ESeverity::Info},
    };
    return list;
}

// Returns the row of an id, or null if the table has none. The scan stops at the first match, so
// ids must be unique: a second row with the same id would be listed by announcementOrder but never
// found here. The pointer stays valid because it points into the static table.
const SEntry* find(const QString& id)
{
    for (const SEntry& entry : entries())
        if (entry.id == id)
            return &entry;
    return nullptr;
}

// Translates on each call, so the translators installed at that moment decide the language. If
// none has the text, Qt returns the English source.
QString titleOf(const SEntry& entry) { return QCoreApplication::translate(kContext, entry.title); }

QString descriptionOf(const SEntry& entry) { return QCoreApplication::translate(kContext, entry.description); }

} // namespace

// The form used for announcing. For example, "3000" gives the trigger mode title with severity
// Info, while "9999" matches no row and takes the branch that passes on the bare id.
Problem catalogueProblem(const QString& id)
{
    const SEntry* entry = find(id);
    return entry ? Problem(entry->id, titleOf(*entry), descriptionOf(*entry), entry->severity) : Problem(id);
}

Problem catalogueProblem(const QString& id, const QSharedPointer<Plugin::DeviceRoster::IBaseInfo>& device)
{
    const SEntry* entry = find(id);
    // The constructor that takes only an id has no place for a device, so the source is set by
    // hand. Without this step an unknown id would lose its device.
    if (!entry) {
        Problem problem(id);
        // The parameter type has already converted a camera pointer to the base pointer, so the
        // variant holds the same type whichever kind of device the caller passed.
        problem.setProperty(Plugin::Faultguide::Constants::PROPERTY_SOURCE, QVariant::fromValue(device));
        return problem;
    }
    return Problem(entry->id, titleOf(*entry), descriptionOf(*entry), entry->severity, device);
}

// Derived from the table and not from a second list, so a new row is announced without further
// changes. As the rows stand, "1001" comes first and "3002" last.
QVector<QString> announcementOrder()
{
    QVector<QString> ids;
    for (const SEntry& entry : entries())
        ids.append(entry.id);
    return ids;
}

} // namespace Faultwatch
} // namespace Plugin
