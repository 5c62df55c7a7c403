/*
 * Checks who owns what and in which order handlers are asked. Inner scopes end the life of a
 * feature or collection in mid-test, and QPointers, which turn null when their object is deleted,
 * show what went with it. The handler test uses a stub that counts its calls.
 */
#include "Foundry/CFactoryHandlerCollection.h"
#include "Foundry/CFeature.h"
#include "Foundry/CFeatureCollection.h"

#include <gtest/gtest.h>

#include <QPointer>

using namespace Core::Factory;

namespace {
// Gives a fixed answer and counts how often it was asked, so a test can tell a refusal from never
// being reached.
class CHandler : public IFactoryHandler
{
public:
    explicit CHandler(bool accepts) : m_accepts(accepts) {}
    bool canHandle(IFactory*) override
    {
        ++asked;
        return m_accepts;
    }
    int asked = 0;

private:
    bool m_accepts;
};
} // namespace

TEST(Feature, StartsEmptyAsStartupFeatureAndOwnsItsFactories)
{
    QPointer<IFactory> factory;
    {
        CFeature feature(Core::CId("Test.Feature"));
        EXPECT_TRUE(feature.isStartupFeature());
        EXPECT_TRUE(feature.getFactories().isEmpty());
        EXPECT_EQ(feature.getId(), Core::CId("Test.Feature"));
        feature.setIsStartupFeature(false);
        EXPECT_FALSE(feature.isStartupFeature());

        auto* f = new IFactory(Core::CId("Test.Factory"));
        factory = f;
        EXPECT_FALSE(f->isInFeature());
        feature.addFactory(f);
        // Added twice on purpose: the list grows to 2, while the QObject tree still holds one
        // child and deletes it once.
        feature.addFactory(f);
        EXPECT_TRUE(f->isInFeature());
        EXPECT_EQ(f->parent(), &feature);
        ASSERT_EQ(feature.getFactories().size(), 2);
        EXPECT_EQ(feature.findChildren<IFactory*>().size(), 1) << "one parent however often it is added";
    }
    EXPECT_TRUE(factory.isNull()) << "factories go with their feature";
}

TEST(FeatureCollection, IsTheOnlyOwnerBesidesOtherSharedPointers)
{
    // Parent of both features at first; it outlives the collection, so a feature that dies earlier
    // was not deleted by its parent.
    QObject plugin;
    QPointer<IFeature> onlyInCollection;
    QSharedPointer<IFeature> keptElsewhere(new CFeature(Core::CId("Kept"), &plugin));
    {
        CFeatureCollection collection;
        auto feature = QSharedPointer<IFeature>(new CFeature(Core::CId("Only"), &plugin));
        onlyInCollection = feature.data();
        collection.addFeature(feature);
        collection.addFeature(keptElsewhere);
        // Leaves the collection as the last owner of this feature, while keptElsewhere still
        // shares the other one.
        feature.reset();
        EXPECT_EQ(collection.getFeatures().size(), 2);
        EXPECT_EQ(keptElsewhere->parent(), nullptr)
            << "a second (QObject) owner would delete it behind the shared pointers";
    }
    // The collection's end deleted the feature only it held; the other survives through the
    // pointer outside.
    EXPECT_TRUE(onlyInCollection.isNull());
    ASSERT_FALSE(keptElsewhere.isNull());
    EXPECT_EQ(keptElsewhere->getId(), Core::CId("Kept"));
}

TEST(FactoryHandlerCollection, FirstAcceptingHandlerWins)
{
    CFactoryHandlerCollection handlers;
    // May live on the stack because it is never added to a feature, which would take ownership.
    IFactory factory(Core::CId("F"));
    EXPECT_EQ(handlers.findHandler(&factory), nullptr);

    CHandler refuses(false), first(true), second(true);
    handlers.registerHandler(&refuses);
    handlers.registerHandler(&first);
    handlers.registerHandler(&second);
    EXPECT_EQ(handlers.findHandler(&factory), &first);
    // The search asked the refusing handler once, went on to first and stopped there, so second
    // was never asked.
    EXPECT_EQ(refuses.asked, 1);
    EXPECT_EQ(second.asked, 0);
}
