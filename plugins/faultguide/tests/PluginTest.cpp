/*
 * Takes the plugin through three lifetimes over one settings store and checks which muted ids each
 * leaves behind. A single initializer outlives all three and hands out the service that each
 * plugin registers. The runs build on each other: the first stores two ids, the second keeps one,
 * the third empties the list, so their order matters.
 */
#include "FaultguidePlugin.h"
#include "FaultguideService.h"

#include <Ventrix/IPluginInitializer.h>

#include <QSettings>

#include <gtest/gtest.h>

using namespace Plugin::Faultguide;

namespace {
class Initializer : public Core::Plugin::IPluginInitializer
{
public:
    void registerService(const QSharedPointer<Core::Service::IService>& s) override { m_services << s; }
    void deRegisterService(const QSharedPointer<Core::Service::IService>& s) override { m_services.removeOne(s); }
    QList<QSharedPointer<Core::Service::IService>> getServices() const override { return m_services; }
    void addFeature(const QSharedPointer<Core::Factory::IFeature>&) override {}
    QList<QSharedPointer<Core::Factory::IFeature>> getFeatures() const override { return {}; }

private:
    QList<QSharedPointer<Core::Service::IService>> m_services;
};

// Opens its own QSettings on each call, so the check reads the store and not the state of a
// plugin.
QVector<QString> storedIds()
{
    QSettings settings;
    settings.beginGroup("Faultguide");
    return settings.value("MutedProblemIDs").value<QVector<QString>>();
}
} // namespace

TEST(FaultguidePlugin, MutedIdsSurviveARunOnlyWhenAnnounced)
{
    // Settings persist between test runs, so leftovers would break the first run's expectation of
    // an empty list.
    QSettings().clear();
    Initializer initializer;
    {
        // First run: nothing stored, an empty list is written.
        CFaultguidePlugin plugin;
        ASSERT_TRUE(plugin.initialize(&initializer));
        auto service = initializer.getService<IFaultguideService>();
        ASSERT_TRUE(service);
        EXPECT_TRUE(service->getMutedProblems().isEmpty());
        service->announceProblem(Problem("3000", "T", "D", Info));
        service->announceProblem(Problem("3001", "T", "D", Info));
        service->muteProblem(Problem("3000"));
        service->muteProblem(Problem("3001"));
        plugin.unInitialize(&initializer);
        // The initializer outlives this block; a service left in its list could be found by the
        // next run in place of the new one.
        initializer.deRegisterService(service);
    }
    EXPECT_EQ(storedIds().size(), 2);
    {
        // Second run: only "3000" is announced, so only it is kept.
        CFaultguidePlugin plugin;
        plugin.initialize(&initializer);
        auto service = initializer.getService<IFaultguideService>();
        // A stored id does not show until its problem is announced, hence empty here and one entry
        // after the announcement.
        EXPECT_TRUE(service->getMutedProblems().isEmpty());
        service->announceProblem(Problem("3000", "T", "D", Info));
        EXPECT_EQ(service->getMutedProblems().size(), 1);
        plugin.unInitialize(&initializer);
        initializer.deRegisterService(service);
    }
    EXPECT_EQ(storedIds(), QVector<QString>{"3000"});
    {
        CFaultguidePlugin plugin;
        plugin.initialize(&initializer);
        auto service = initializer.getService<IFaultguideService>();
        service->announceProblem(Problem("3000", "T", "D", Info));
        service->unmuteAllProblems();
        plugin.unInitialize(&initializer);
        initializer.deRegisterService(service);
    }
    EXPECT_TRUE(storedIds().isEmpty());
    QSettings settings;
    // Unmuting everything leaves the key in place with an empty list; storedIds() alone could not
    // tell that from a missing key.
    EXPECT_TRUE(settings.contains("Faultguide/MutedProblemIDs"));
}
