// The engine in a program whose user runs a decimal-comma locale: the program
// sets the C library's locale from the environment, yet descriptions,
// formulas and feature files keep their decimal point.
#include "TestXml.h"

#include <GenApi/GenApi.h>
#include <ZsTest/ScopedLocale.h>

#include <gtest/gtest.h>

#include <cstdio>

using namespace GenApi;
using namespace GenICam;

namespace {

// Locales with a decimal comma. The loops skip the whole test at the first one that is not
// available, so the later names are then not tried.
const char* const kLocales[] = {"de_DE.UTF-8", "fr_FR.UTF-8", "ru_RU.UTF-8"};

// Gain lies in an eight-byte register while Exposure keeps its value in the node. Limits,
// increment, formula constants and exponents are all written with a point or as 1e3, so each is a
// number that a comma locale could misread.
const std::string kLocaleNodes = R"(
  <Category Name="Root"><pFeature>Gain</pFeature><pFeature>Exposure</pFeature></Category>
  <FloatReg Name="GainReg"><Address>0</Address><Length>8</Length><AccessMode>RW</AccessMode><pPort>Device</pPort>
    </FloatReg>
  <Float Name="Gain"><pValue>GainReg</pValue><Min>0.5</Min><Max>12.75</Max><Inc>0.25</Inc>
    <Representation>Linear</Representation><DisplayNotation>Fixed</DisplayNotation><DisplayPrecision>2</DisplayPrecision>
    <Streamable>Yes</Streamable></Float>
  <SwissKnife Name="Doubled"><pVariable Name="G">Gain</pVariable><Formula>G*1.5+0.25</Formula></SwissKnife>
  <IntSwissKnife Name="Rounded"><pVariable Name="G">Gain</pVariable><Formula>ROUND(G*2.5)</Formula></IntSwissKnife>
  <Float Name="Exposure"><Value>1e3</Value><Min>0.001</Min><Max>1e6</Max><Streamable>Yes</Streamable></Float>
)";

// The port is declared before the map and so destroyed after it, as the map stays connected to it.
// The 64 bytes leave room for GainReg at bytes 0 to 7.
struct DecimalCamera
{
    DecimalCamera() : port(64)
    {
        map = CreateNodeMapFromXml(Describe(kLocaleNodes));
        map->Connect(&port);
    }
    // The smart pointer is a temporary, but the node belongs to the map, so the reference holds as
    // long as the camera does.
    IFloat& Float(const char* n) { return *CFloatPtr(map->GetNode(n)); }
    CMemoryPort port;
    std::unique_ptr<INodeMap> map;
};

} // namespace

TEST(Locale, DescriptionsFormulasAndValueTextsKeepTheDecimalPoint)
{
    for (const char* name : kLocales) {
        ScopedLocale locale(name);
        if (!locale.available())
            GTEST_SKIP() << locale.why();
        char probe[16];
        // snprintf follows the C library's locale. Without this check the test could pass under a
        // locale that writes a point and prove nothing.
        std::snprintf(probe, sizeof probe, "%.1f", 1.5);
        ASSERT_STREQ(probe, "1,5") << name << " writes a decimal comma, as the test needs";

        // Built while the locale is set, so that the description is parsed under it too.
        DecimalCamera cam;
        IFloat& gain = cam.Float("Gain");
        EXPECT_DOUBLE_EQ(gain.GetMin(), 0.5) << name;
        EXPECT_DOUBLE_EQ(gain.GetMax(), 12.75) << name;
        EXPECT_DOUBLE_EQ(gain.GetInc(), 0.25) << name;
        EXPECT_DOUBLE_EQ(cam.Float("Exposure").GetValue(), 1000.0) << name;

        gain.FromString("2.5");
        EXPECT_DOUBLE_EQ(gain.GetValue(), 2.5) << name;
        // Two decimals, from the Fixed notation and the DisplayPrecision of 2.
        EXPECT_EQ(gain.ToString(), "2.50") << name;
        // 2.5 * 1.5 + 0.25 = 4.0. Had the text been cut at the point and read as 2, this would be
        // 3.25.
        EXPECT_DOUBLE_EQ(cam.Float("Doubled").GetValue(), 4.0) << name;
        // 2.5 * 2.5 = 6.25, rounded to 6.
        EXPECT_EQ(CIntegerPtr(cam.map->GetNode("Rounded"))->GetValue(), 6) << name;
        // A comma is not a decimal separator in these texts in any locale.
        EXPECT_THROW(gain.FromString("3,5"), InvalidArgumentException) << name;
        // The refused text must leave the earlier value in place.
        EXPECT_DOUBLE_EQ(gain.GetValue(), 2.5) << name;
    }
}

TEST(Locale, FeatureStreamsReadTheSameInEveryLocale)
{
    for (const char* name : kLocales) {
        // Declared outside the block, so that the stream saved under the locale can be loaded
        // after the block has ended.
        gcstring savedThere;
        {
            ScopedLocale locale(name);
            if (!locale.available())
                GTEST_SKIP() << locale.why();
            DecimalCamera cam;
            // Gain values must fit the grid of 0.25 from 0.5: 3.75 is 13 steps up. They and 12.125
            // are exact in binary, so they compare equal after the trip through text.
            cam.Float("Gain").SetValue(3.75);
            cam.Float("Exposure").SetValue(12.125);
            savedThere = SaveFeatureStream(*cam.map);
        }
        EXPECT_NE(savedThere.find("3.75"), std::string::npos) << name << ":\n" << savedThere;
        DecimalCamera here;
        LoadFeatureStream(*here.map, savedThere);
        EXPECT_DOUBLE_EQ(here.Float("Gain").GetValue(), 3.75) << name;
        EXPECT_DOUBLE_EQ(here.Float("Exposure").GetValue(), 12.125) << name;

        // The opposite direction uses a new Gain, so that a leftover 3.75 cannot pass. Exposure
        // keeps the value loaded above and so makes both trips.
        here.Float("Gain").SetValue(7.5);
        const gcstring savedHere = SaveFeatureStream(*here.map);
        // Set after saving and before the new camera is built, so that only the reading side runs
        // under the locale.
        ScopedLocale locale(name);
        DecimalCamera there;
        LoadFeatureStream(*there.map, savedHere);
        EXPECT_DOUBLE_EQ(there.Float("Gain").GetValue(), 7.5) << name;
        EXPECT_DOUBLE_EQ(there.Float("Exposure").GetValue(), 12.125) << name;
    }
}

// Under a Turkish locale the C library's case mapping leaves 'i' and 'I'
// alone; formula functions are still found whatever case they are written in.
TEST(Locale, FormulaFunctionsAreFoundInATurkishLocale)
{
    ScopedLocale locale("tr_TR.UTF-8");
    if (!locale.available())
        GTEST_SKIP() << locale.why();
    // Both spellings give 0 - 1 + 4 = 3.
    const auto map = CreateNodeMapFromXml(Describe(R"(
      <SwissKnife Name="Lower"><Formula>sin(0) + sgn(-2) + sqrt(16)</Formula></SwissKnife>
      <SwissKnife Name="Upper"><Formula>SIN(0) + SGN(-2) + SQRT(16)</Formula></SwissKnife>)"));
    EXPECT_DOUBLE_EQ(CFloatPtr(map->GetNode("Lower"))->GetValue(), 3.0);
    EXPECT_DOUBLE_EQ(CFloatPtr(map->GetNode("Upper"))->GetValue(), 3.0);
}
