/*
 * Thins out repeated failure messages. admit() sorts each failure into a burst by source and kind
 * and tells the caller whether to write it; the timer's tick() and flush() pass the counted rest
 * to the writer. The map of bursts is the shared state, and the timer runs only while the map has
 * entries.
 */
#include "RepeatedFailures.h"

#include <QRegularExpression>

#include <utility>

namespace Plugin {
namespace Zeltoscope {

namespace {
// Replaces each run of digits by one "#", on a copy, as replace() changes the string in place:
// "Frame 7: 120 of 1500" becomes "Frame #: # of #".
QString kindOf(const QString& text)
{
    static const QRegularExpression figures(QStringLiteral("\\d+"));
    return QString(text).replace(figures, QStringLiteral("#"));
}
} // namespace

CRepeatedFailures::CRepeatedFailures(int intervalMs, CountWriter writer, QObject* parent)
    : QObject(parent), m_writer(std::move(writer))
{
    m_timer.setInterval(intervalMs);
    connect(&m_timer, &QTimer::timeout, this, &CRepeatedFailures::tick);
}

bool CRepeatedFailures::admit(const QString& source, const QString& sourceName, const QString& text)
{
    const Key key(source, kindOf(text));
    auto it = m_bursts.find(key);
    if (it == m_bursts.end()) {
        // The count starts at 0 because the caller writes this first failure itself. Of five
        // failures in a row the first returns true and the other four leave a count of 4.
        m_bursts.insert(key, SBurst{sourceName, text, 0});
        if (!m_timer.isActive())
            m_timer.start();
        return true;
    }
    it->text = text;
    ++it->count;
    return false;
}

void CRepeatedFailures::flush(const QString& source)
{
    for (auto it = m_bursts.begin(); it != m_bursts.end();) {
        if (it.key().first != source) {
            ++it;
            continue;
        }
        // Copied first, since erase() destroys the entry the writer's arguments come from.
        const SBurst burst = *it;
        it = m_bursts.erase(it);
        if (burst.count > 0 && m_writer)
            m_writer(burst.sourceName, burst.text, burst.count, burst.entryId);
    }
    if (m_bursts.isEmpty())
        m_timer.stop();
}

void CRepeatedFailures::tick()
{
    // Counts are collected and reset before any writer call, so a writer that reaches back into
    // this object does not disturb the walk over the map.
    QList<QPair<Key, SBurst>> counted;
    for (auto it = m_bursts.begin(); it != m_bursts.end();) {
        // Nothing came since the last tick: the burst ends, and the next failure of this kind is
        // again written at once.
        if (it->count == 0) {
            it = m_bursts.erase(it);
            continue;
        }
        counted << qMakePair(it.key(), *it);
        it->count = 0;
        ++it;
    }
    if (m_bursts.isEmpty())
        m_timer.stop();
    if (!m_writer)
        return;
    for (const auto& entry : qAsConst(counted)) {
        const SBurst& burst = entry.second;
        const int id = m_writer(burst.sourceName, burst.text, burst.count, burst.entryId);
        // The burst's next count replaces this entry.
        auto it = m_bursts.find(entry.first);
        if (it != m_bursts.end())
            it->entryId = id;
    }
}

} // namespace Zeltoscope
} // namespace Plugin
