#include "Diarist/Logging.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QVector>

#include <cstdio>
#include <mutex>

namespace Core {
namespace Logging {

namespace {

std::mutex g_mutex; // a lock the thread tools can follow
QVector<ILogListener*> g_listeners;
// Set while this thread is inside the handler's locked part. A listener that
// logs (or registers or removes a listener) from its callback would otherwise
// wait for the lock it already holds.
thread_local bool t_inHandler = false;

void log_impl(const QString& line)
{
    std::fputs(line.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
}

bool lineFormat(QtMsgType type, QString* format, ELogLevel* level)
{
    switch (type) {
    case QtDebugMsg:
        *format = QStringLiteral("[%1][Debug] %2: %3\n");
        *level = ELogLevel::Debug;
        return true;
    case QtInfoMsg:
        *format = QStringLiteral("[%1][Info] %2: %3\n");
        *level = ELogLevel::Info;
        return true;
    case QtWarningMsg:
        *format = QStringLiteral("[%1][Warning] %2: %3\n");
        *level = ELogLevel::Warning;
        return true;
    case QtCriticalMsg:
        *format = QStringLiteral("[%1][Critical] %2: %3\n");
        *level = ELogLevel::Critical;
        return true;
    case QtFatalMsg:
        *format = QStringLiteral("[%1][Fatal] %2: %3\n");
        *level = ELogLevel::Fatal;
        return true;
    }
    return false;
}

void customMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const QDateTime now = QDateTime::currentDateTime();
    QString category = context.category ? QString::fromUtf8(context.category) : QString();
    QString message = text;

    // The category ends at the first "};" and the text is all that follows,
    // semicolons included (a reason such as "... free in <folder>; a
    // recording keeps ..."). An empty text leaves the message as it is.
    if ((category == QLatin1String("default") || category.isEmpty()) && message.startsWith(QLatin1String("@{"))) {
        const int end = message.indexOf(QLatin1String("};"), 2);
        if (end >= 2 && end + 2 < message.size()) {
            category = message.mid(2, end - 2);
            message = message.mid(end + 2);
        }
    }

    message = boundedText(message);

    QString format;
    ELogLevel level;
    if (!lineFormat(type, &format, &level))
        return;
    const bool writeLine = type != QtDebugMsg || QLibraryInfo::isDebugBuild();
    const QString line = format.arg(now.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"))).arg(category).arg(message);

    if (t_inHandler) {
        // Logged from a listener (Qt itself diverts most of these to its
        // default output): this thread holds the lock already, so the line
        // cannot interleave; listeners are not called again.
        if (writeLine)
            log_impl(line);
        return;
    }

    std::lock_guard<std::mutex> locker(g_mutex);
    if (writeLine)
        log_impl(line);
    if (type == QtDebugMsg || category == QLatin1String("default"))
        return;
    struct Reentry
    {
        Reentry() { t_inHandler = true; }
        ~Reentry() { t_inHandler = false; }
    } reentry;
    // A copy: a listener may register or remove listeners while we walk.
    const QVector<ILogListener*> listeners = g_listeners;
    for (ILogListener* listener : listeners)
        listener->log(level, message, category, now);
}

} // namespace

QString boundedText(const QString& text)
{
    if (text.size() <= kMaxEntryCharacters)
        return text;
    int cut = kMaxEntryCharacters;
    if (text.at(cut - 1).isHighSurrogate())
        --cut;
    // One pass: a "%2" in the text stays as it is.
    return QCoreApplication::translate("Core::Logging", "%1 ... (%2 characters in all)")
        .arg(text.left(cut), QLocale().toString(text.size()));
}

void initLogger() { qInstallMessageHandler(customMessageHandler); }

void unInitLogger() { qInstallMessageHandler(nullptr); }

void registerLogListener(ILogListener* listener)
{
    if (t_inHandler) {
        g_listeners.append(listener);
        return;
    }
    std::lock_guard<std::mutex> locker(g_mutex);
    g_listeners.append(listener);
}

void removeLogListener(ILogListener* listener)
{
    if (t_inHandler) {
        g_listeners.removeOne(listener);
        return;
    }
    std::lock_guard<std::mutex> locker(g_mutex);
    g_listeners.removeOne(listener);
}

} // namespace Logging
} // namespace Core
