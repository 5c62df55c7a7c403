#pragma once

#include "Zeltoscope/ZeltoscopeGlobal.h"

#include <Bureaux/IService.h>
#include <Diarist/Logging.h>

#include <QDateTime>
#include <QString>

namespace Plugin {
namespace Zeltoscope {

// The message log: entries are added, updated in place by id, cleared and
// copied to the clipboard. Callable from any thread.
class ZELTOSCOPE_EXPORT ILoggingService : public Core::Service::IService
{
    Q_OBJECT
public:
    explicit ILoggingService(QObject* parent = nullptr) : Core::Service::IService(parent) {}

    virtual int logNewMessage(Core::Logging::ELogLevel level, const QString& source, const QString& message,
                              QDateTime time) = 0;
    virtual int logUpdateMessage(Core::Logging::ELogLevel level, const QString& source, const QString& message, int id,
                                 QDateTime time) = 0;
    // Whether the log still holds the entry of this id (the user may have
    // cleared it, or the cap dropped it). Asked in the log's own thread.
    virtual bool holdsEntry(int id) const = 0;
    virtual void clearAll() = 0;
    virtual void clearSelected() = 0;
    virtual void copyAll() = 0;
    virtual void copySelected() = 0;
};

} // namespace Zeltoscope
} // namespace Plugin
