#pragma once

#include "Diarist/DiaristGlobal.h"

#include <QDateTime>
#include <QDebug>
#include <QMessageLogger>
#include <QString>

// The viewer's logging core. Once initLogger() is installed, every Qt message
// of the process becomes one line "[time][Level] category: text" on standard
// error, and every message with a category of its own reaches the registered
// listeners (debug messages excepted). A plug-in gives a message a category
// with the functions below, which write the prefix "@{category};text".
namespace Core {
namespace Logging {

enum class ELogLevel
{
    Debug = 0, // never reaches listeners
    Info = 1,
    Warning = 2,
    Critical = 3,
    Fatal = 4 // the functions below emit it as critical
};

// Receives the categorized messages. Called on the thread that logged, with
// the logging core's lock held: hand the message to your own thread before
// touching widgets. A message logged from inside log() still reaches standard
// error but no listener; a listener may also register or remove listeners.
class ILogListener
{
public:
    virtual ~ILogListener() = default;
    virtual void log(ELogLevel level, const QString& message, const QString& category, QDateTime time) = 0;
};

// A text for one log entry or one box: a longer one than this keeps its
// first characters and says how long it was. Every categorized message is
// bounded so; a reason that quotes what it refused should name a few words
// of it in the first place.
constexpr int kMaxEntryCharacters = 4000;
DIARIST_EXPORT QString boundedText(const QString& text);

DIARIST_EXPORT void initLogger();
DIARIST_EXPORT void unInitLogger();
// The registrant keeps the listener alive until it removes it.
DIARIST_EXPORT void registerLogListener(ILogListener* listener);
DIARIST_EXPORT void removeLogListener(ILogListener* listener);

namespace Detail {
inline QMessageLogger logger() { return QMessageLogger(nullptr, 0, nullptr, "default"); }
} // namespace Detail

// Note the order: text first, category second.
inline void log(ELogLevel level, const QString& message, const QString& category)
{
    const QByteArray c = category.toUtf8();
    const QByteArray m = message.toUtf8();
    switch (level) {
    case ELogLevel::Debug:
        Detail::logger().debug("@{%s};%s", c.constData(), m.constData());
        break;
    case ELogLevel::Info:
        Detail::logger().info("@{%s};%s", c.constData(), m.constData());
        break;
    case ELogLevel::Warning:
        Detail::logger().warning("@{%s};%s", c.constData(), m.constData());
        break;
    case ELogLevel::Critical:
    case ELogLevel::Fatal:
        Detail::logger().critical("@{%s};%s", c.constData(), m.constData());
        break;
    }
}

inline void logInfo(const QString& message, const QString& category) { log(ELogLevel::Info, message, category); }

inline void logCritical(const QString& message, const QString& category)
{
    log(ELogLevel::Critical, message, category);
}

inline void logDebug(const QString& message, const QString& category) { log(ELogLevel::Debug, message, category); }

// Without a category: the text, quoted, as a debug message of category "default".
inline void logDebug(const QString& message) { Detail::logger().debug() << message; }

} // namespace Logging
} // namespace Core
