/*
 * Wraps one boolean node of a GenApi node map, looked up by name at construction. If the node is
 * absent or of another type, the pointer stays null: GetValue and SetValue then throw, while
 * TrySetValue and GetValueOrDefault test access first and fall back.
 */
#include <Zelto/Parameter.h>

#include <GenApi/Interfaces.h>
#include <GenICam/GCException.h>

namespace Zelto {

CBooleanParameter::CBooleanParameter(GenApi::INodeMap& nodeMap, const char* name)
    : m_node(dynamic_cast<GenApi::IBoolean*>(nodeMap.GetNode(name ? name : ""))), m_name(name)
{}

bool CBooleanParameter::IsReadable() const { return GenApi::IsReadable(m_node); }
bool CBooleanParameter::IsWritable() const { return GenApi::IsWritable(m_node); }

bool CBooleanParameter::GetValue() const
{
    if (!m_node)
        throw GenICam::AccessException("The boolean feature '" + m_name + "' does not exist.");
    return m_node->GetValue();
}

void CBooleanParameter::SetValue(bool value)
{
    if (!m_node)
        throw GenICam::AccessException("The boolean feature '" + m_name + "' does not exist.");
    m_node->SetValue(value);
}

bool CBooleanParameter::TrySetValue(bool value)
{
    // GenApi::IsWritable is false for a null node, so this test also protects the dereference
    // below.
    if (!IsWritable())
        return false;
    m_node->SetValue(value);
    return true;
}

bool CBooleanParameter::GetValueOrDefault(bool defaultValue) const
{
    return IsReadable() ? m_node->GetValue() : defaultValue;
}

} // namespace Zelto
