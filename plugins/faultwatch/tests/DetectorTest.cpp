#include "Faultwatch/Constants.h"
#include "ParameterFaultwatch.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Plugin::Faultwatch;
using namespace Plugin::Faultwatch::Internal;

namespace {
// "detected", "solved" for one evaluation of the value text.
QString evaluate(EEvaluationType relation, qint64 threshold, const QString& valueText)
{
    CAutomatedIntegerParameterFaultwatch detector({}, threshold, relation, catalogueProblem("2020"), nullptr);
    QSignalSpy detected(&detector, &AAutomatedParameterFaultwatch::problemDetected);
    QSignalSpy solved(&detector, &AAutomatedParameterFaultwatch::problemSolved);
    auto data = QSharedPointer<Tunables::IntegerParameterData>::create();
    data->valueText = valueText;
    detector.evaluateParameter(data);
    if (detected.count() + solved.count() != 1)
        return QStringLiteral("signals: %1").arg(detected.count() + solved.count());
    return detected.count() ? QStringLiteral("detected") : QStringLiteral("solved");
}
} // namespace

TEST(ParameterFaultwatch, EveryEvaluationEmitsExactlyOneSignalByTheRelation)
{
    struct Case
    {
        EEvaluationType relation;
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
