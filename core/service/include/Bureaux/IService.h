#pragma once

#include "Bureaux/BureauxGlobal.h"

#include <QObject>

namespace Core {
namespace Service {

// Common base of every service a plug-in offers to the others. Services are
// handed around as QSharedPointer<IService> and found by casting to the
// interface a consumer needs (dynamic_cast or qobject_cast), never by name.
class BUREAUX_EXPORT IService : public QObject
{
    Q_OBJECT
public:
    explicit IService(QObject* parent = nullptr);
};

} // namespace Service
} // namespace Core
