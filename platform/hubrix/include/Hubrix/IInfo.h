#pragma once

#include "Hubrix/IContext.h"

#include <QSharedPointer>

namespace Plugin {
namespace Hubrix {

// The described object (a device) that a data-flow scene carries and injects
// into its node models. It is also a context.
class IInfo : public IContext
{
    Q_OBJECT
public:
    explicit IInfo(QObject* parent = nullptr) : IContext(parent) {}
};

using InfoPtr = QSharedPointer<IInfo>;

} // namespace Hubrix
} // namespace Plugin
