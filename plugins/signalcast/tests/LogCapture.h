/*
 * Replaces Qt's message handler for the length of a scope and puts the previous one back
 * afterwards. The handler is a plain function without an instance, so the lines are static and
 * guarded by a mutex.
 */
#pragma once

#include <QMutex>
#include <QStringList>

#include <QtGlobal>

// Collects the log messages written while it lives.
class CLogCapture
{
public:
    CLogCapture()
    {
        s_lines.clear();
        m_previous = qInstallMessageHandler(&CLogCapture::handle);
    }
    ~CLogCapture() { qInstallMessageHandler(m_previous); }
    static QStringList lines()
    {
        QMutexLocker lock(&s_mutex);
        // Returns a copy, so callers can loop without holding the mutex.
        return s_lines;
    }
    static bool contains(const QString& text)
    {
        for (const QString& line : lines())
            if (line.contains(text))
                return true;
        return false;
    }

private:
    static void handle(QtMsgType, const QMessageLogContext&, const QString& message)
    {
        QMutexLocker lock(&s_mutex);
        s_lines << message;
    }
    QtMessageHandler m_previous = nullptr;
    static inline QMutex s_mutex;
    static inline QStringList s_lines;
};
