#pragma once

#include <GenApi/GenApi.h>

#include <QJsonObject>
#include <QString>

namespace Tunables {
namespace Internal {

// The tree of visible, implemented features below one node as JSON objects.
class CNodemapToJsonConverter
{
public:
    static QJsonObject getJson(GenApi::INode* node);
    static QJsonObject visitNode(GenApi::INode* node);
    static QString getNodeType(GenApi::INode* node);
    static QString getNodeVisibility(GenApi::INode* node);
};

} // namespace Internal
} // namespace Tunables
