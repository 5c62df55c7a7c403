#pragma once

#include "Faultguide/FaultguideGlobal.h"

#include <DeviceRoster/DeviceInfo.h>
#include <Utils/Exceptions.h>

#include <QCoreApplication>
#include <QMap>
#include <QMetaType>
#include <QObject>
#include <QSharedDataPointer>
#include <QString>
#include <QVariant>
#include <QVector>

namespace Plugin {
namespace Faultguide {

enum ESeverity : qint32
{
    Info = 0,
    Warning = 1,
    Error = 2
};

namespace Constants {
const QString PROPERTY_ID = QStringLiteral("ID");
const QString PROPERTY_TITLE = QStringLiteral("Title");
const QString PROPERTY_DESCRIPTION = QStringLiteral("Description");
const QString PROPERTY_SEVERITY = QStringLiteral("Severity");
const QString PROPERTY_SOURCE = QStringLiteral("Source");
} // namespace Constants

// One diagnosed condition: a value record of named properties ("ID",
// "Title", "Description", "Severity", "Source" and any others). Copies
// share the property map until one of them is written, so a copy handed to
// another thread is not affected by later changes of its source.
class FAULTGUIDE_EXPORT Problem : public QObject
{
    Q_OBJECT
public:
    Problem();
    explicit Problem(const QString& id);
    Problem(const QString& id, const QString& title, const QString& description, ESeverity severity);
    Problem(const QString& id, const QString& title, const QString& description, ESeverity severity,
            QSharedPointer<Plugin::DeviceRoster::IBaseInfo> source);
    Problem(const Problem& other);
    Problem& operator=(const Problem& other);
    ~Problem() override;

    void setProperty(const QString& name, const QVariant& value);
    bool hasProperty(const QString& name) const;
    // Throws Core::Exception::InvalidArgumentException when the name is absent.
    QVariant getProperty(const QString& name) const;
    // The property converted to T; throws when it is absent or does not
    // convert.
    template <class T>
    T getProperty(const QString& name) const
    {
        const QVariant value = getProperty(name);
        if (!value.canConvert<T>())
            throw Core::Exception::InvalidArgumentException(
                tr("Cannot cast property with the name \"%1\" to the desired type. ").arg(name));
        return value.value<T>();
    }
    QVector<QString> getPropertyNames() const;

private:
    struct Data;
    QSharedDataPointer<Data> d;
};

} // namespace Faultguide
} // namespace Plugin

Q_DECLARE_METATYPE(Plugin::Faultguide::ESeverity)
Q_DECLARE_METATYPE(Plugin::Faultguide::Problem)
