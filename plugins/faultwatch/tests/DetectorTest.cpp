/*
 * Tests the integer detector's comparison and the catalogue of problems without any camera or
 * service. evaluate() builds a detector for one relation and threshold, feeds it a value as text
 * and turns the emitted signal into a word, which the first test compares over a table of cases.
 * The other tests read the catalogue directly: first its order and some properties, then its texts
 * under one translator after another, set against the English texts collected beforehand.
 */
#include "Faultwatch/Constants.h"
#include "ParameterFaultwatch.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace Plugin::Faultwatch;
using namespace Plugin::Faultwatch::Internal;

namespace {
// "detected", "solved" for one evaluation of the value text.
QString evaluate(EEvaluationType relation, qint64 threshold, const QString& valueText)
{
    CAutomatedIntegerParameterFaultwatch detector({}, threshold, relation, catalogueProblem("2020"), nullptr);
    // Both spies must exist before the evaluation, since a spy records only what is emitted after
    // its creation.
    QSignalSpy detected(&detector, &AAutomatedParameterFaultwatch::problemDetected);
    QSignalSpy solved(&detector, &AAutomatedParameterFaultwatch::problemSolved);
    auto data = QSharedPointer<Tunables::IntegerParameterData>::create();
    // Set as plain text, so that empty and non-numeric values can be tried as well.
    data->valueText = valueText;
    detector.evaluateParameter(data);
    // No signal, or more than one, comes back as text such as "signals: 2". It matches no expected
    // word and shows the count in the failure message.
    if (detected.count() + solved.count() != 1)
        return QStringLiteral("signals: %1").arg(detected.count() + solved.count());
    return detected.count() ? QStringLiteral("detected") : QStringLiteral("solved");
}
} // namespace

TEST(ParameterFaultwatch, EveryEvaluationEmitsExactlyOneSignalByTheRelation)
{
    // The cases sit on both sides of each limit: with Less and 1500, 1499 is detected and 1500 is
    // solved. Text that is no number and a relation outside the enumeration must still end in one
    // signal, "solved".
    struct Case
    {
        EEvaluationType relation;
        // 64 bits wide, like the counters: 4294967296 is 2 to the power of 32 and would become 0
        // if cut to 32 bits.
        qint64 threshold;
        QString text;
        QString expected;
    } cases[] = {
        {EEvaluationType::NotEqual, 0, "0", "solved"},
        {EEvaluationType::NotEqual, 0, "3", "detected"},
        {EEvaluationType::NotEqual, 0, "", "solved"},
        {EEvaluationType::NotEqual, 0, "abc", "solved"},
        {EEvaluationType::Less, 1500, "1499", "detected"},
        {EEvaluationType::Less, 1500, "1500", "solved"},
        {EEvaluationType::Less, 1500, "9000", "solved"},
        {EEvaluationType::LessOrEqual, 262144, "262144", "detected"},
        {EEvaluationType::LessOrEqual, 262144, "262145", "solved"},
        {EEvaluationType::LessOrEqual, 262144, "-5", "detected"},
        {EEvaluationType::Equal, 7, "7", "detected"},
        {EEvaluationType::Greater, 7, "8", "detected"},
        {EEvaluationType::GreaterOrEqual, 7, "6", "solved"},
        // A counter beyond 32 bits still counts (it is not read as 0).
        {EEvaluationType::NotEqual, 0, "4294967296", "detected"},
        {EEvaluationType(42), 0, "5", "solved"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(evaluate(c.relation, c.threshold, c.text), c.expected)
            << int(c.relation) << " " << c.threshold << " " << c.text.toStdString();
}

TEST(ParameterFaultwatch, CatalogueHasTheTenProblemsInAnnouncementOrder)
{
    // The order is not numeric, as 1001 comes before 1000, so sorting the IDs would break this.
    EXPECT_EQ(announcementOrder(),
              (QVector<QString>{"1001", "1000", "2000", "2010", "2020", "2030", "2040", "3000", "3001", "3002"}));
    const auto trigger = catalogueProblem("3000");
    EXPECT_EQ(trigger.getProperty<QString>("Title"), "Trigger Mode is \"On\"");
    EXPECT_EQ(trigger.getProperty("Severity").value<Plugin::Faultguide::ESeverity>(), Plugin::Faultguide::Info);
    EXPECT_TRUE(catalogueProblem("2020").getProperty<QString>("Description").contains("website.Also"));
    EXPECT_EQ(catalogueProblem("1000").getProperty("Severity").value<Plugin::Faultguide::ESeverity>(),
              Plugin::Faultguide::Error);
    EXPECT_FALSE(catalogueProblem("1000").hasProperty("Source"));
}

// In the Chinese, Japanese and Korean viewer every problem reads in the
// user's language, with the same mark-up as the English text (its line
// breaks and the parameter names in bold stay where they were).
TEST(ParameterFaultwatch, CatalogueTextsAreTranslatedWithTheirMarkUp)
{
    // Collects the tags in order of appearance: "a<br><b>c</b>" gives <br>, <b> and </b>. Two
    // texts match if their tags do, whatever the words between them.
    const auto tags = [](const QString& html) {
        QStringList found;
        auto it = QRegularExpression(QStringLiteral("<[^>]*>")).globalMatch(html);
        while (it.hasNext())
            found << it.next().captured();
        return found;
    };
    // Collected before a translator is installed, as the texts would no longer be the English ones
    // afterwards.
    QMap<QString, QPair<QString, QString>> english;
    for (const QString& id : announcementOrder()) {
        const auto problem = catalogueProblem(id);
        english[id] = {problem.getProperty<QString>("Title"), problem.getProperty<QString>("Description")};
    }
    for (const char* language : {"zh", "ja", "ko"}) {
        SCOPED_TRACE(language);
        QTranslator translator;
        ASSERT_TRUE(translator.load(QStringLiteral(":/translation/Faultwatch_%1.qm").arg(QLatin1String(language))));
        QCoreApplication::installTranslator(&translator);
        for (const QString& id : announcementOrder()) {
            SCOPED_TRACE(id.toStdString());
            // Fetched again under the installed translator, because the texts stored above stay
            // English.
            const auto problem = catalogueProblem(id);
            const QString title = problem.getProperty<QString>("Title");
            const QString description = problem.getProperty<QString>("Description");
            EXPECT_NE(title, english[id].first);
            EXPECT_NE(description, english[id].second);
            EXPECT_FALSE(title.isEmpty() || description.isEmpty());
            EXPECT_EQ(tags(description), tags(english[id].second)) << description.toStdString();
        }
        // Removed before the next language is loaded, so that a text missing there cannot be
        // filled in from this one.
        QCoreApplication::removeTranslator(&translator);
    }
    // Fails if the catalogue kept a translated text from an earlier call.
    EXPECT_EQ(catalogueProblem("2000").getProperty<QString>("Title"), english["2000"].first) << "English again";
}
