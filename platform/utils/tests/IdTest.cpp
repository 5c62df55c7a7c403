/*
 * Checks identifier objects, their use as keys, and the exception hierarchy. The first three tests
 * build ids from text, parts and suffixes, generate fresh ones, and look entries up through
 * separately built equal keys. The last test throws a derived exception and reads it through its
 * base.
 */
#include "Utils/Id.h"
#include "Utils/Exceptions.h"

#include <gtest/gtest.h>

#include <QMap>
#include <unordered_map>

using Core::CId;

TEST(CId, BuildsFromTextAndPartsAndSuffixes)
{
    EXPECT_TRUE(CId().isEmpty());
    EXPECT_EQ(CId("Zeltoscope.Menu.Tools").toString(), "Zeltoscope.Menu.Tools");
    EXPECT_EQ(CId("Plugin", "Nodetree", "Factory"), CId("Plugin.Nodetree.Factory"));
    EXPECT_EQ(CId("Devicepicker", "DockWidget"), CId("Devicepicker.DockWidget"));
    EXPECT_EQ(CId("Focusgauge.Widget").withSuffix("ToggleView").toString(), "Focusgauge.Widget.ToggleView");
    // A suffix that brings its own dot gets no second one, so the result matches the dotless form.
    EXPECT_EQ(CId("Picturepane.Window").withSuffix(".InitialDummy").toString(), "Picturepane.Window.InitialDummy");
    EXPECT_EQ(CId("Picturepane.Window").withSuffix(3).toString(), "Picturepane.Window.3");
    EXPECT_EQ(CId(QString::fromUtf8("Ä.b")).toString(), QString::fromUtf8("Ä.b"));
}

TEST(CId, CreatedIdsAreUniqueAndRoundTrip)
{
    const CId a = CId::createId();
    const CId b = CId::createId();
    EXPECT_NE(a, b);
    EXPECT_EQ(CId(a.toString().toLocal8Bit()), a);
}

TEST(CId, WorksAsKeyOfHashAndOrderedMaps)
{
    std::unordered_map<CId, int> h{{CId("a.b"), 1}};
    QMap<CId, int> m{{CId("a.b"), 2}};
    QHash<CId, int> q{{CId("a.b"), 3}};
    EXPECT_EQ(h.at(CId("a.b")), 1);
    EXPECT_EQ(m.value(CId("a.b")), 2);
    EXPECT_EQ(q.value(CId("a.b")), 3);
}

TEST(Exceptions, CarryTheirMessageAndCatchByBase)
{
    try {
        // The handler names the base type, yet typeName() must still report the derived class, so
        // it has to be caught by reference.
        throw Core::Exception::ObjectDisposedException("Gain: object disposed");
    } catch (const Core::Exception::InvalidOperationException& e) {
        EXPECT_EQ(e.message(), "Gain: object disposed");
        EXPECT_STREQ(e.typeName(), "ObjectDisposedException");
    }
}
