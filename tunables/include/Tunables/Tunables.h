/*
 * Gives one device object's parameters a single point of lookup: a caller passes a full name, made
 * of a node-map name and a feature name, and receives a shared parameter handle. The kind of name
 * passed selects the overload and so the interface that comes back. The prefixes and version
 * constants serve the same callers, for building names and for comparing the result of
 * getSfncVersion.
 */
#pragma once

#include "Tunables/ITunables.h"
#include "Tunables/ObjectState.h"

#include <QVersionNumber>

namespace Tunables {

namespace ParameterPath {
// Add a slash and the feature to get a full name: CameraDevice + "/Gain" gives
// "@CameraDevice/Gain".
const QString CameraInstance = QStringLiteral("@CameraInstance");
const QString CameraDevice = QStringLiteral("@CameraDevice");
// The ZTStream names spell this prefix out in their literals, so a change here has to be made
// there too.
const QString StreamGrabber0 = QStringLiteral("@StreamGrabber0");
const QString DeviceTransportLayer = QStringLiteral("@DeviceTransportLayer");
const QString ChunkData = QStringLiteral("@ChunkData");
const QString EventGrabber = QStringLiteral("@EventGrabber");
const QString PixelDataConverter = QStringLiteral("@PixelDataConverter");
const QString VideoWriter = QStringLiteral("@VideoWriter");
const QString Interface = QStringLiteral("@Interface");
} // namespace ParameterPath

// Three zero segments are not a null QVersionNumber: isNull() returns false, so compare with this
// constant instead. It sorts below the versions that follow, so an undefined version fails a test
// such as >= Sfnc_2_0_0.
const QVersionNumber Sfnc_VersionUndefined(0, 0, 0);
const QVersionNumber Sfnc_1_2_1(1, 2, 1);
const QVersionNumber Sfnc_1_3_0(1, 3, 0);
const QVersionNumber Sfnc_1_4_0(1, 4, 0);
const QVersionNumber Sfnc_1_5_0(1, 5, 0);
const QVersionNumber Sfnc_1_5_1(1, 5, 1);
// Comparison goes segment by segment, so 1.5.1 is below 2.0.0. Trailing zeros count:
// QVersionNumber(2, 0) sorts before this constant.
const QVersionNumber Sfnc_2_0_0(2, 0, 0);
const QVersionNumber Sfnc_2_1_0(2, 1, 0);
const QVersionNumber Sfnc_2_2_0(2, 2, 0);
const QVersionNumber Sfnc_2_5_0(2, 5, 0);

class CTunablesImpl;

// The parameter collection of one device object. The owner announces the
// node-map names once, then attaches and detaches the maps as the device
// opens and closes; everybody else uses ITunables.
class TUNABLES_EXPORT CTunables : public ITunables
{
    Q_OBJECT
public:
    explicit CTunables(QSharedPointer<CObjectState> objectState);
    ~CTunables() override;

    void announceNodeMap(const QString& name);
    // A plain pointer does not keep the map alive, so the owner must detach the name before the
    // map is destroyed.
    void attachNodeMap(const QString& name, GenApi::INodeMap* nodeMap);
    void detachNodeMap(const QString& name);
    void detachAllNodeMaps();

    QSharedPointer<IParameter> get(const QString& fullName) override;
    QSharedPointer<IParameter> get(const ParameterName& name) override;
    // An integer name also converts to QString, but this exact match wins over that conversion.
    QSharedPointer<IIntegerParameter> get(const IntegerParameterName& name) override;
    QSharedPointer<IBooleanParameter> get(const BooleanParameterName& name) override;
    QSharedPointer<IEnumParameter> get(const EnumParameterName& name) override;
    QSharedPointer<IFloatParameter> get(const FloatParameterName& name) override;
    QSharedPointer<IStringParameter> get(const StringParameterName& name) override;
    QSharedPointer<IPortParameter> get(const PortParameterName& name) override;
    QSharedPointer<IFileParameter> get(const FileParameterName& name) override;
    QSharedPointer<ICommandParameter> get(const CommandParameterName& name) override;
    bool contains(const QString& fullName) override;
    bool contains(const ParameterName& name) override;
    bool contains(const IntegerParameterName& name) override;
    bool contains(const BooleanParameterName& name) override;
    bool contains(const EnumParameterName& name) override;
    bool contains(const StringParameterName& name) override;
    bool contains(const FloatParameterName& name) override;
    bool contains(const PortParameterName& name) override;
    bool contains(const CommandParameterName& name) override;
    bool contains(const FileParameterName& name) override;
    QStringList getTunablesNames() override;
    QStringList getParameterRelation(QString fullName, EParameterRelation relation, bool flag) override;
    QList<QSharedPointer<IParameter>> getChildParameters(const QString& fullName) override;
    QList<QSharedPointer<IParameter>> getAllParameter() override;
    QVersionNumber getSfncVersion() override;
    QString saveFeatureStreamToString(const QString& nodeMapName, int* values = nullptr) override;
    bool loadFeatureStreamFromString(const QString& featureStream, QString& errorText,
                                     const QString& nodeMapName) override;
    // Default arguments follow the static type of the call, so a call through ITunables uses the
    // defaults declared there; keep both declarations equal.
    bool loadFeatureStream(const QString& fileName, QString& errorText, const QString& nodeMapName,
                           QStringList* written = nullptr, EFeatureStreamFault* fault = nullptr,
                           const FeatureStreamProgress& progress = {}) override;
    void invalidate() override;
    void poll(long elapsedMilliseconds) override;

private:
    CTunablesImpl* d;
};

} // namespace Tunables
