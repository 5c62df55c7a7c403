// The categorized lines of the message log, collected while it lives. Only
// for test programs that link the logging library (Diarist).
#pragma once

#include <Diarist/Logging.h>

#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

class CLogCollector : public Core::Logging::ILogListener
{
public:
    CLogCollector()
    {
        Core::Logging::initLogger();
        Core::Logging::registerLogListener(this);
    }
    ~CLogCollector() override { Core::Logging::removeLogListener(this); }
    CLogCollector(const CLogCollector&) = delete;
    CLogCollector& operator=(const CLogCollector&) = delete;

    void log(Core::Logging::ELogLevel level, const QString& message, const QString& category, QDateTime) override
    {
        QMutexLocker locker(&m_mutex);
        m_lines << QStringLiteral("%1|%2|%3").arg(int(level)).arg(category, message);
    }
    // Lines as "level|category|message" that contain the text.
    QStringList matching(const QString& text) const
    {
        QMutexLocker locker(&m_mutex);
        return m_lines.filter(text);
    }

private:
    mutable QMutex m_mutex;
    QStringList m_lines;
};
