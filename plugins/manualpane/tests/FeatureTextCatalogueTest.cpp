// The feature-text catalogues cover every feature of the emulated camera in
// every language the documentation pane offers.

#include "DocWindow.h"
#include "FeatureTexts.h"
#include "TestSupport.h"

#include <GenApi/GenApi.h>
#include <Zelto/InstantCamera.h>
#include <Zelto/Mirrox.h>
#include <Zelto/TlFactory.h>

#include <QComboBox>
#include <QTextBrowser>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace WidgetryTest;

namespace {

// Each code completes a resource name: "de" loads ":/translation/genicam_de.qm". A language absent
// from this list is not checked.
const char* const kLanguages[] = {"de", "en", "es", "fr", "it", "ja", "ko", "ru", "zh"};

struct SNamedMap
{
    // Borrowed from the camera, which must outlive the entry.
    GenApi::INodeMap* map;
    const char* context; // the documentation context of the node map's features
};

} // namespace

// Walks all four node maps once per language and collects the failing keys instead of stopping at
// the first, so one run names every gap of a language.
TEST(FeatureTextCatalogues, EveryFeatureOfTheEmulatedCameraIsDescribedInEveryLanguage)
{
    Zelto::Mirrox::ResetEmulation();
    Zelto::CDeviceInfo filter;
    filter.SetDeviceClass(Zelto::MirroxDeviceClass);
    Zelto::CInstantCamera camera(Zelto::CTlFactory::GetInstance().CreateFirstDevice(filter));
    camera.Open();
    const SNamedMap maps[] = {{&camera.GetNodeMap(), "GenICam"},
                              {&camera.GetTLNodeMap(), "HostTransportLayer"},
                              {&camera.GetStreamGrabberNodeMap(), "StreamGrabber"},
                              {&camera.GetEventGrabberNodeMap(), ""}};

    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/translation/genicam_en.qm")));
    int features = 0;
    for (const char* language : kLanguages) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(QStringLiteral(":/translation/genicam_%1.qm").arg(QLatin1String(language))))
            << language;
        QStringList missing;
        QStringList untranslated;
        // Starts over for each language, so the count checked at the end is that of one pass and
        // not the sum of nine.
        features = 0;
        for (const SNamedMap& named : maps) {
            GenApi::NodeList_t nodes;
            named.map->GetNodes(nodes);
            for (GenApi::INode* node : nodes) {
                if (!node->IsFeature())
                    continue;
                ++features;
                const QByteArray name(node->GetName().c_str());
                for (const char* suffix : {"_Description", "_Tooltip"}) {
                    // Each feature needs two texts: Gain is looked up as "Gain_Description" and as
                    // "Gain_Tooltip".
                    const QByteArray key = name + suffix;
                    const QString text = translator.translate(named.context, key.constData());
                    // QTranslator answers an unknown key with an empty string, which counts as
                    // missing. A text identical to the English one counts as untranslated; English
                    // itself is exempt, since it would always match.
                    if (text.isEmpty())
                        missing << QString::fromLatin1(key);
                    else if (qstrcmp(language, "en") != 0 && text == english.translate(named.context, key.constData()))
                        untranslated << QString::fromLatin1(key);
                }
            }
        }
        EXPECT_TRUE(missing.isEmpty()) << language << ": " << missing.join(", ").toStdString();
        EXPECT_TRUE(untranslated.isEmpty()) << language << ": " << untranslated.join(", ").toStdString();
    }
    // Without this bound the test would pass on empty node maps, because both lists would stay
    // empty.
    EXPECT_GT(features, 50);
}

TEST(FeatureTextCatalogues, ThePageOfGainIsKoreanInKorean)
{
    EmulatedCamera camera;
    ASSERT_TRUE(camera.isOpen());
    DocWindow window(QStringLiteral("Help"));
    window.onDeviceChanged(camera.info);
    // The language is set before the feature arrives, so the page is first written in Korean. The
    // checks below look for a piece of the feature's description and for a label of the page
    // itself.
    window.setLanguage(QStringLiteral("ko"));
    window.onCurrentChanged(camera.tunables->get(QStringLiteral("@CameraDevice/Gain")));
    const QString page = window.browser()->toPlainText();
    EXPECT_TRUE(page.contains(QString::fromUtf8("이미지 신호를 증폭하며"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QString::fromUtf8("노드 이름"))) << page.toStdString();
    // The event grabber's features live in the unnamed context.
    EXPECT_FALSE(TranslateGenicamProperty(QString(), QStringLiteral("NumBuffer_Description"), QString()).isEmpty());
    // The choice of language is kept in the settings, so Korean left behind would greet the next
    // window.
    window.setLanguage(QStringLiteral("en"));
}
