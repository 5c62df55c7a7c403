#pragma once

#include "Picturepane/PicturepaneGlobal.h"

#include <Flowbase/NodeData.h>

#include <QColor>
#include <QMetaType>
#include <QRect>
#include <QVector>

namespace Plugin {
namespace Flowworks {

// One rectangle outline over the image, in image pixels.
struct Overlay
{
    QRect rect;
    QColor color;
};

// Node data: the overlays the image window draws over the picture.
class PICTUREPANE_EXPORT COverlayData : public Plugin::Flowbase::CNodeData
{
public:
    COverlayData() = default;
    explicit COverlayData(const QVector<Overlay>& list) : overlays(list) {}
    ~COverlayData() override;

    Plugin::Flowbase::SNodeDataType type() const override;

    QVector<Overlay> overlays;
};

} // namespace Flowworks
} // namespace Plugin

Q_DECLARE_METATYPE(Plugin::Flowworks::COverlayData)
