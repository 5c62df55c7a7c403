#pragma once

#include "Widgetry/WidgetryGlobal.h"

#include <DeviceRoster/DeviceInfo.h>
#include <Tunables/ITunables.h>

#include <QDomDocument>
#include <QSharedPointer>

// Imposes the user levels and access modes of a filter file on a node map's
// features before the feature tree shows them. The file is chosen by the
// device's transport-layer type and the node map; a file in the share folder
// next to the program wins over the library's built-in one of the same name.
class WIDGETRY_EXPORT NodeMapFilter
{
public:
    static bool applyFilter(QSharedPointer<Tunables::ITunables> collection,
                            QSharedPointer<Plugin::DeviceRoster::IBaseInfo> device, const QString& nodeMap);
    static bool createDocument(QDomDocument& document, QSharedPointer<Plugin::DeviceRoster::IBaseInfo> device,
                               const QString& nodeMap);
    // A plain feature name is looked up in nodeMap when one is given (a bare
    // name would otherwise resolve in the collection's first node map).
    static bool processElement(QDomElement& feature, QSharedPointer<Tunables::ITunables> collection,
                               const QString& nodeMap = QString());
    // The candidate file paths, in the order they are tried.
    static QStringList candidatePaths(const QString& tlType, const QString& nodeMap);
};
