/*
 * Stores a problem as a map of named QVariant values in shared data, which the longer constructors
 * fill by delegating to the shorter ones. Copies take over the data pointer, yet a later write to
 * one does not show in the other. Reading a name that was not set throws, so optional values are
 * probed first.
 */
#include "Faultguide/Problem.h"

#include <QSharedData>

namespace Plugin {
namespace Faultguide {

struct Problem::Data : public QSharedData
{
    QMap<QString, QVariant> properties;
};

namespace {
void registerSeverity()
{
    // The function-local static makes the registration run once, however many problems are built
    // and from whichever threads.
    static const int id = qRegisterMetaType<ESeverity>("Plugin::Faultguide::ESeverity");
    Q_UNUSED(id)
}
} // namespace

Problem::Problem() : d(new Data) {}

Problem::Problem(const QString& id) : Problem() { setProperty(Constants::PROPERTY_ID, id); }

Problem::Problem(const QString& id, const QString& title, const QString& description, ESeverity severity) : Problem(id)
{
    registerSeverity();
    setProperty(Constants::PROPERTY_TITLE, title);
    setProperty(Constants::PROPERTY_DESCRIPTION, description);
    setProperty(Constants::PROPERTY_SEVERITY, QVariant::fromValue(severity));
}

Problem::Problem(const QString& id, const QString& title, const QString& description, ESeverity severity,
                 QSharedPointer<Plugin::DeviceRoster::IBaseInfo> source)
    : Problem(id, title, description, severity)
{
    setProperty(Constants::PROPERTY_SOURCE, QVariant::fromValue(source));
}

// A QObject cannot be copied, so the base starts afresh: parent and signal connections stay with
// the source.
Problem::Problem(const Problem& other) : QObject(nullptr), d(other.d) {}

Problem& Problem::operator=(const Problem& other)
{
    d = other.d;
    return *this;
}

Problem::~Problem() = default;

void Problem::setProperty(const QString& name, const QVariant& value) { d->properties.insert(name, value); }

bool Problem::hasProperty(const QString& name) const { return d->properties.contains(name); }

QVariant Problem::getProperty(const QString& name) const
{
    const auto it = d->properties.constFind(name);
    if (it == d->properties.constEnd())
        throw Core::Exception::InvalidArgumentException(
            tr("No property with the name \"%1\" was found in this problem instance.").arg(name));
    return it.value();
}

// The map iterates by key, so names come out sorted, whatever the order they were set in:
// Description, ID, Severity.
QVector<QString> Problem::getPropertyNames() const
{
    QVector<QString> names;
    names.reserve(d->properties.size());
    for (auto it = d->properties.constBegin(); it != d->properties.constEnd(); ++it)
        names.append(it.key());
    return names;
}

} // namespace Faultguide
} // namespace Plugin
