#include "FaultguidePlugin.h"

#include "FaultguideService.h"
#include "ProblemLog.h"

#include <Ventrix/IPluginInitializer.h>

#include <QDataStream>
#include <QSettings>

namespace Plugin {
namespace Faultguide {

namespace {
const char* const Group = "Faultguide";
const char* const MutedKey = "MutedProblemIDs";

// The muted ids are stored as a QVector<QString>. The settings store reads
// every value of its file as soon as any plug-in writes a setting, and a
// value of a type it does not know then becomes invalid for good: the type
// is registered when the library is loaded, before any plug-in runs.
void registerMutedIdsType()
{
    qRegisterMetaType<QVector<QString>>("QVector<QString>");
    qRegisterMetaTypeStreamOperators<QVector<QString>>("QVector<QString>");
}
} // namespace

Q_CONSTRUCTOR_FUNCTION(registerMutedIdsType)

CFaultguidePlugin::CFaultguidePlugin() = default;

CFaultguidePlugin::~CFaultguidePlugin()
{
    m_problemLog.reset();
    m_service.reset();
    m_initializer.clear();
}

bool CFaultguidePlugin::initialize(QPointer<Core::Plugin::IPluginInitializer> initializer)
{
    registerMutedIdsType();
    m_initializer = initializer;
    m_service.reset(new Internal::FaultguideService(nullptr));
    if (initializer)
        initializer->registerService(m_service);

    QSettings settings;
    settings.beginGroup(QLatin1String(Group));
    const QVariant stored = settings.value(QLatin1String(MutedKey));
    if (stored.canConvert<QVector<QString>>()) {
        for (const QString& id : stored.value<QVector<QString>>())
            m_service->muteProblem(Problem(id));
    }
    settings.endGroup();
    return true;
}

bool CFaultguidePlugin::postInitialize()
{
    // The user learns of camera problems through the message log.
    if (m_service && !m_problemLog)
        m_problemLog.reset(new Internal::CProblemLog(m_service));
    return true;
}

bool CFaultguidePlugin::unInitialize(QPointer<Core::Plugin::IPluginInitializer>)
{
    m_problemLog.reset();
    if (!m_service)
        return true;
    QVector<QString> ids;
    for (const Problem& problem : m_service->getMutedProblems())
        if (problem.hasProperty(Constants::PROPERTY_ID))
            ids.append(problem.getProperty<QString>(Constants::PROPERTY_ID));
    QSettings settings;
    settings.beginGroup(QLatin1String(Group));
    settings.setValue(QLatin1String(MutedKey), QVariant::fromValue(ids));
    settings.endGroup();
    return true;
}

} // namespace Faultguide
} // namespace Plugin
