#include "Parameter.h"

#include "Tunables/ObjectState.h"
#include "Tunables/ParameterData.h"

namespace Tunables {

ParameterData::~ParameterData() = default;

CObjectState::CObjectState(QObject* /*owner*/) : QObject(nullptr) {}

CObjectState::~CObjectState() = default;

namespace Internal {

// Every parameter calls this as it is made; registering normalises the type
// names, which costs more than making the parameter, so it is done once.
void registerParameterMetaTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<QSharedPointer<Tunables::IParameter>>("QSharedPointer<Tunables::IParameter>");
        qRegisterMetaType<QSharedPointer<const Tunables::ParameterData>>("QSharedPointer<const ParameterData>");
        qRegisterMetaType<QPointer<Tunables::IParameter>>("QPointer<Tunables::IParameter>");
        return true;
    }();
    Q_UNUSED(registered)
}

EParameterType parameterTypeOf(GenApi::INode* node)
{
    switch (node->GetPrincipalInterfaceType()) {
    case GenApi::intfIInteger:
        return EParameterType::Integer;
    case GenApi::intfIBoolean:
        return EParameterType::Boolean;
    case GenApi::intfIFloat:
        return EParameterType::Float;
    case GenApi::intfICommand:
        return EParameterType::Command;
    case GenApi::intfIString:
        return EParameterType::String;
    case GenApi::intfIEnumeration:
        return EParameterType::Enumeration;
    case GenApi::intfICategory:
        return EParameterType::Category;
    case GenApi::intfIRegister:
        return EParameterType::Register;
    default:
        return EParameterType::None;
    }
}

} // namespace Internal
} // namespace Tunables
