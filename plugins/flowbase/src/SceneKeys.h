// Keys of the scene documents: a saved scene and the restore template.
#pragma once

#include <QString>

namespace Plugin {
namespace Flowbase {
namespace SceneKeys {
inline const QString kNodes = QStringLiteral("nodes");
inline const QString kConnections = QStringLiteral("connections");
inline const QString kConnection = QStringLiteral("connection");
inline const QString kModel = QStringLiteral("model");
inline const QString kName = QStringLiteral("name");
inline const QString kIsUnique = QStringLiteral("is_unique");
inline const QString kUniqueSources = QStringLiteral("unique_sources");
inline const QString kId = QStringLiteral("id");
} // namespace SceneKeys
} // namespace Flowbase
} // namespace Plugin
