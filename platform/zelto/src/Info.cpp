/*
 * Keeps named text properties in a flat list searched from the front. Setting replaces the first
 * entry of that name or appends a new one, and matching compares one list with another.
 */
#include <Zelto/Info.h>

namespace Zelto {

bool CInfoBase::GetPropertyValue(const gcstring& name, gcstring& value) const
{
    for (const auto& property : m_properties)
        if (property.first == name) {
            value = property.second;
            return true;
        }
    // Cleared so that the caller's old text cannot pass for the missing property.
    value.clear();
    return false;
}

bool CInfoBase::GetPropertyAvailable(const gcstring& name) const
{
    for (const auto& property : m_properties)
        if (property.first == name)
            return true;
    return false;
}

CInfoBase& CInfoBase::SetPropertyValue(const gcstring& name, const gcstring& value)
{
    for (auto& property : m_properties)
        if (property.first == name) {
            property.second = value;
            return *this;
        }
    m_properties.emplace_back(name, value);
    return *this;
}

int CInfoBase::GetPropertyNames(gcstring_vector& names) const
{
    names.clear();
    for (const auto& property : m_properties)
        names.push_back(property.first);
    return int(names.size());
}

// An empty filter matches everything. A property missing here fails the match even where the
// filter asks for an empty value.
bool CInfoBase::Matches(const CInfoBase& filter) const
{
    for (const auto& property : filter.m_properties) {
        gcstring value;
        if (!GetPropertyValue(property.first, value) || value != property.second)
            return false;
    }
    return true;
}

gcstring CInfoBase::Get(const char* name) const
{
    gcstring value;
    GetPropertyValue(name, value);
    return value;
}

} // namespace Zelto
