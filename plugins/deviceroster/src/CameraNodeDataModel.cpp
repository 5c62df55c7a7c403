/*
 * Feeds the images and statistics of one camera into a flow graph, as a source node with no inputs
 * and two outputs. The camera handlers drop events of other cameras, wrap the data in a new
 * object, store it and emit dataUpdated with the port's index; outData then hands out what was
 * stored last. Port 0 carries the grab result and port 1 a JSON object. Each accepted event
 * replaces the stored object instead of changing it, so a node still holding the previous one
 * keeps it intact.
 */
#include "DeviceRoster/CameraNodeDataModel.h"

#include <QJsonObject>

namespace Plugin {
namespace Flowworks {

CJsonData::~CJsonData() = default;

Plugin::Flowbase::SNodeDataType CJsonData::type() const
{
    return {QStringLiteral("JsonObject"), QStringLiteral("JSON")};
}

} // namespace Flowworks

namespace DeviceRoster {
namespace Internal {

using Plugin::Flowbase::ENodePortType;

CCameraNodeDataModel::CCameraNodeDataModel()
{
    setNodeKind(Plugin::Flowbase::ENodeKind::Source);
    setUniqueName(QStringLiteral("VardekCameraSource"));
    // Qt finds the argument types of queued signals by name, so the spelling registered here has
    // to match the one used in the signal signatures.
    qRegisterMetaType<uint64_t>("uint64_t");
    qRegisterMetaType<CCompressionStatistic>("CCompressionStatistic");
    qRegisterMetaType<Zelto::CGrabResultPtr>("Zelto::CGrabResultPtr");
    registerInfoMetaTypes();
}

CCameraNodeDataModel::~CCameraNodeDataModel() = default;

void CCameraNodeDataModel::setCaption(const QString& caption) { m_caption = caption; }

QString CCameraNodeDataModel::caption() const { return m_caption; }

QString CCameraNodeDataModel::portCaption(ENodePortType, int) const { return QStringLiteral("ZeltoImage"); }

QString CCameraNodeDataModel::name() const { return QStringLiteral("VardekCameraSource"); }

unsigned int CCameraNodeDataModel::nPorts(ENodePortType side) const { return side == ENodePortType::Out ? 2 : 0; }

// The side is ignored because only outputs exist. Every index other than 0 counts as the JSON
// port, the same split as in outData, and the two must stay in step.
Plugin::Flowbase::SNodeDataType CCameraNodeDataModel::dataType(ENodePortType, int index) const
{
    if (index == 0)
        return Plugin::Flowbase::CZeltoGrabResultData().type();
    return Plugin::Flowworks::CJsonData().type();
}

// nPorts reports no inputs, so there is nothing to take in.
void CCameraNodeDataModel::setInData(Plugin::Flowbase::CNodeDataPtr, int) {}

Plugin::Flowbase::CNodeDataPtr CCameraNodeDataModel::outData(int index)
{
    if (index == 0)
        return m_ptrGrabResult;
    return m_ptrStatistics;
}

bool CCameraNodeDataModel::isUnique() { return true; }

// Compares object identity, not serial numbers or names: two info objects for the same camera do
// not match. If this node's info is not a camera info, own is null and equals a null cameraInfo.
bool CCameraNodeDataModel::isOwnCamera(const CameraInfoPtr& cameraInfo) const
{
    const auto own = qobject_cast<ICameraInfo*>(info().data());
    return own == cameraInfo.data();
}

void CCameraNodeDataModel::onCameraImageGrabbed(CameraInfoPtr cameraInfo, const Zelto::CGrabResultPtr& grabResult)
{
    if (!isOwnCamera(cameraInfo))
        return;
    m_ptrGrabResult = QSharedPointer<Plugin::Flowbase::CZeltoGrabResultData>::create(grabResult);
    emit dataUpdated(0);
}

void CCameraNodeDataModel::onCameraStatisticUpdated(CameraInfoPtr cameraInfo, qint64 imagesGrabbedCount,
                                                    qint64 imagesFailedCount, double fps, uint64_t bps,
                                                    CCompressionStatistic compressionStatistic)
{
    if (!isOwnCamera(cameraInfo))
        return;
    QJsonObject document;
    // QJsonValue has no constructor for unsigned 64-bit numbers, so the conversion has to be
    // explicit.
    document.insert(QStringLiteral("bps"), qint64(bps));
    document.insert(QStringLiteral("fps"), fps);
    document.insert(QStringLiteral("images_grabbed"), imagesGrabbedCount);
    document.insert(QStringLiteral("images_failed"), imagesFailedCount);
    // A null info can get past isOwnCamera when the node has no camera info either; the name is
    // then left out.
    if (cameraInfo)
        document.insert(QStringLiteral("camera_friendly_name"), cameraInfo->getFriendlyName());
    document.insert(QStringLiteral("compression_enabled"), compressionStatistic.compressionEnabled);
    // The keys below exist only while compression is on, so a reader has to test
    // compression_enabled before using them.
    if (compressionStatistic.compressionEnabled) {
        document.insert(QStringLiteral("compression_ratio"), compressionStatistic.compressionRatio);
        document.insert(QStringLiteral("min_compression_ratio"), compressionStatistic.minCompressionRatio);
        document.insert(QStringLiteral("max_compression_ratio"), compressionStatistic.maxCompressionRatio);
        document.insert(QStringLiteral("lossless_count"), compressionStatistic.losslessCount);
        document.insert(QStringLiteral("lossy_count"), compressionStatistic.lossyCount);
        document.insert(QStringLiteral("failed_count"), compressionStatistic.failedCount);
    }
    m_ptrStatistics = QSharedPointer<Plugin::Flowworks::CJsonData>::create(document);
    emit dataUpdated(1);
}

} // namespace Internal
} // namespace DeviceRoster
} // namespace Plugin
