#pragma once

#include <QJsonObject>

namespace Plugin {
namespace Hubrix {

// An object that writes itself to JSON and reads itself back.
class ISerializable
{
public:
    virtual ~ISerializable() = default;
    virtual QJsonObject save() const = 0;
    virtual void restore(const QJsonObject&) {}
};

} // namespace Hubrix
} // namespace Plugin
