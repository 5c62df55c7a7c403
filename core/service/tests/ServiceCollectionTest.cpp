/*
 * Checks the collection through its public calls: order and duplicates, the release of references,
 * and lookup by interface.
 */
#include "Bureaux/CServiceCollection.h"

#include <gtest/gtest.h>

#include <QPointer>

using namespace Core::Service;

namespace {
// Has no Q_OBJECT, so it is looked up with dynamicCast, which relies on C++ type information
// rather than on the meta-object.
class IGreeting : public IService
{
public:
    using IService::IService;
    virtual QString greet() const = 0;
};
class CGreeting : public IGreeting
{
public:
    QString greet() const override { return QStringLiteral("hello"); }
};
} // namespace

TEST(ServiceCollection, KeepsDuplicatesAndRemovesOneEntryAtATime)
{
    CServiceCollection collection;
    EXPECT_TRUE(collection.getServices().isEmpty());

    auto a = QSharedPointer<IService>(new CGreeting);
    auto b = QSharedPointer<IService>(new IService);
    collection.registerService(a);
    collection.registerService(b);
    collection.registerService(a);
    const auto before = collection.getServices();
    ASSERT_EQ(before.size(), 3);

    // The list goes from [a, b, a] to [b, a]: the first a is removed and the later one stays.
    collection.deRegisterService(a);
    const auto after = collection.getServices();
    ASSERT_EQ(after.size(), 2);
    EXPECT_EQ(after.at(0), b);
    EXPECT_EQ(after.at(1), a);
    EXPECT_EQ(before.size(), 3) << "a copy handed out earlier does not change";

    // This object was never registered. Matching is by address, so the call changes nothing
    // although b has the same type.
    collection.deRegisterService(QSharedPointer<IService>(new IService));
    EXPECT_EQ(collection.getServices().size(), 2);
}

TEST(ServiceCollection, ReleasesServicesNobodyElseHolds)
{
    QPointer<IService> watched;
    {
        CServiceCollection collection;
        auto s = QSharedPointer<IService>(new CGreeting);
        watched = s.data();
        collection.registerService(s);
        auto other = QSharedPointer<IService>(new IService);
        QPointer<IService> otherWatched = other.data();
        collection.registerService(other);
        other.reset();
        // The temporary list holds the service until the end of this statement. After that no
        // reference is left, so the check that follows can expect null.
        collection.deRegisterService(collection.getServices().at(1));
        EXPECT_TRUE(otherWatched.isNull()) << "deregistering drops the last reference";
        // From here the collection is the only owner of the first service.
        s.reset();
        EXPECT_FALSE(watched.isNull());
    }
    EXPECT_TRUE(watched.isNull()) << "destroying the collection drops its references";
}

TEST(ServiceCollection, ServicesAreFoundByInterface)
{
    CServiceCollection collection;
    // The plain service comes first, so the loop has to pass over an entry whose cast gives null.
    collection.registerService(QSharedPointer<IService>(new IService));
    collection.registerService(QSharedPointer<IService>(new CGreeting));
    QSharedPointer<IGreeting> found;
    for (const auto& s : collection.getServices())
        if ((found = s.dynamicCast<IGreeting>()))
            break;
    ASSERT_TRUE(found);
    EXPECT_EQ(found->greet(), "hello");
    EXPECT_STREQ(IService::staticMetaObject.className(), "Core::Service::IService");
}
