#pragma once

#include <Faultguide/Problem.h>

#include <QObject>
#include <QString>

// The ten camera problems the detectors raise: ids, titles, descriptions
// and severities. The texts are shown as rich text and stay in English.
namespace Plugin {
namespace Faultwatch {
namespace Constants {
Q_NAMESPACE

const QString PROBLEM_ID_GIGE_DEVICE_UNREACHABLE = QStringLiteral("1000");
const QString PROBLEM_ID_DEVICE_USB2 = QStringLiteral("1001");
const QString PROBLEM_ID_BUFFER_INCOMPLETE = QStringLiteral("2000");
const QString PROBLEM_ID_BUFFER_UNDERRUN = QStringLiteral("2010");
const QString PROBLEM_ID_FAILED_BUFFER = QStringLiteral("2020");
const QString PROBLEM_ID_MISSED_FRAME = QStringLiteral("2030");
const QString PROBLEM_ID_STREAM_RESYNC = QStringLiteral("2040");
const QString PROBLEM_ID_TRIGGER_MODE_ON = QStringLiteral("3000");
const QString PROBLEM_ID_OPTIMIZE_PACKET_SIZE = QStringLiteral("3001");
const QString PROBLEM_ID_OPTIMIZE_MAXIMUM_TRANSFER_SIZE = QStringLiteral("3002");

} // namespace Constants

// The catalogue entry of an id: the problem as it is announced (no source),
// or, with a device, as it is reported. An unknown id gives a problem with
// the id alone.
Plugin::Faultguide::Problem catalogueProblem(const QString& id);
Plugin::Faultguide::Problem catalogueProblem(const QString& id,
                                             const QSharedPointer<Plugin::DeviceRoster::IBaseInfo>& device);
// The ten ids in the order they are announced.
QVector<QString> announcementOrder();

} // namespace Faultwatch
} // namespace Plugin
