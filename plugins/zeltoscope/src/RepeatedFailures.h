#pragma once

#include "Zeltoscope/ZeltoscopeGlobal.h"

#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>
#include <QTimer>

#include <functional>

namespace Plugin {
namespace Zeltoscope {

// Keeps a burst of failures of one kind from one source (a camera losing
// packets on every frame) from flooding the message log: the first failure
// is written at once, the ones after it are counted and written once per
// interval into one entry of the burst, replaced in place. Failures whose
// texts differ only in their figures ("12 packets are missing", "13 packets
// are missing") are of one kind. A burst ends with the first interval that
// brings no failure of its kind.
class ZELTOSCOPE_EXPORT CRepeatedFailures : public QObject
{
    Q_OBJECT
public:
    // Writes the line that counts `count` failures of a burst; `text` is the
    // latest of them. `entryId` is the burst's counting entry (0 before its
    // first count); the writer answers the id of the entry it wrote, which
    // the burst's next count replaces.
    using CountWriter = std::function<int(const QString& sourceName, const QString& text, int count, int entryId)>;

    CRepeatedFailures(int intervalMs, CountWriter writer, QObject* parent = nullptr);

    // Counts one failure of `source` (a unique key; `sourceName` is what the
    // log calls it). True when it is the first of its burst and is to be
    // written now.
    bool admit(const QString& source, const QString& sourceName, const QString& text);
    // Writes what is counted for the source and ends its bursts (its grab
    // stopped): no count is lost.
    void flush(const QString& source);
    // Writes what is counted; bursts without a failure in the interval end.
    void tick();

private:
    struct SBurst
    {
        QString sourceName;
        QString text;
        int count = 0;
        int entryId = 0;
    };
    using Key = QPair<QString, QString>;

    QMap<Key, SBurst> m_bursts;
    QTimer m_timer;
    CountWriter m_writer;
};

} // namespace Zeltoscope
} // namespace Plugin
