// Information records of transport layers, interfaces and devices.
//
// A record is a set of named text properties. The getters below read the
// well-known ones; GetPropertyValue reads any. Records are plain values:
// copy them freely between threads.
#pragma once

#include <Zelto/ZeltoExport.h>

#include <GenICam/GCString.h>

#include <utility>
#include <vector>

namespace Zelto {

using GenICam::gcstring;
using GenICam::gcstring_vector;

// Property names shared by all records.
namespace Key {
// Getter, setter and availability check of a property all go through the same constant, so the
// three cannot drift apart. A name spelled differently in SetPropertyValue would not be seen by
// the getters below.
inline constexpr const char* DeviceClass = "DeviceClass";
inline constexpr const char* FriendlyName = "FriendlyName";
inline constexpr const char* FullName = "FullName";
inline constexpr const char* VendorName = "VendorName";
inline constexpr const char* TLType = "TLType";
inline constexpr const char* InfoID = "InfoID";
inline constexpr const char* ModelName = "ModelName";
inline constexpr const char* SerialNumber = "SerialNumber";
inline constexpr const char* UserDefinedName = "UserDefinedName";
inline constexpr const char* DeviceVersion = "DeviceVersion";
inline constexpr const char* DeviceFactory = "DeviceFactory";
inline constexpr const char* DeviceID = "DeviceID";
// Shared by CInterfaceInfo and CDeviceInfo: the id read from an interface record can be set
// unchanged in a device record to filter devices by interface.
inline constexpr const char* InterfaceID = "InterfaceID";
inline constexpr const char* Address = "Address";
inline constexpr const char* IpAddress = "IpAddress";
inline constexpr const char* SubnetMask = "SubnetMask";
inline constexpr const char* FileName = "FileName";
inline constexpr const char* Version = "Version";
} // namespace Key

// The derived records add accessors but no data, so copying one into a CInfoBase keeps all its
// properties. A data member added to a derived record would be lost in such a copy, and operator==
// would ignore it.
class ZELTO_API CInfoBase
{
public:
    // Starts with no property set. Used as a filter, such a record sets no condition.
    CInfoBase() = default;

    // Every property; false and an empty value when it is not set.
    bool GetPropertyValue(const gcstring& name, gcstring& value) const;
    bool GetPropertyAvailable(const gcstring& name) const;
    // Returns the base type, so a chained call after it sees only CInfoBase members; set the
    // properties of a derived record first.
    CInfoBase& SetPropertyValue(const gcstring& name, const gcstring& value);
    // Property names in the order they were first set.
    int GetPropertyNames(gcstring_vector& names) const;

    gcstring GetDeviceClass() const { return Get(Key::DeviceClass); }
    CInfoBase& SetDeviceClass(const gcstring& v) { return SetPropertyValue(Key::DeviceClass, v); }
    bool IsDeviceClassAvailable() const { return GetPropertyAvailable(Key::DeviceClass); }
    gcstring GetFriendlyName() const { return Get(Key::FriendlyName); }
    // CDeviceInfo does not redeclare this one: SetSerialNumber(s).SetFriendlyName(n) compiles on a
    // device record, the reverse order does not.
    CInfoBase& SetFriendlyName(const gcstring& v) { return SetPropertyValue(Key::FriendlyName, v); }
    bool IsFriendlyNameAvailable() const { return GetPropertyAvailable(Key::FriendlyName); }
    gcstring GetFullName() const { return Get(Key::FullName); }
    CInfoBase& SetFullName(const gcstring& v) { return SetPropertyValue(Key::FullName, v); }
    bool IsFullNameAvailable() const { return GetPropertyAvailable(Key::FullName); }
    gcstring GetVendorName() const { return Get(Key::VendorName); }
    CInfoBase& SetVendorName(const gcstring& v) { return SetPropertyValue(Key::VendorName, v); }
    bool IsVendorNameAvailable() const { return GetPropertyAvailable(Key::VendorName); }
    gcstring GetTLType() const { return Get(Key::TLType); }
    CInfoBase& SetTLType(const gcstring& v) { return SetPropertyValue(Key::TLType, v); }
    bool IsTLTypeAvailable() const { return GetPropertyAvailable(Key::TLType); }
    // Has no setter of its own; the value is written with SetPropertyValue(Key::InfoID, v).
    gcstring GetInfoID() const { return Get(Key::InfoID); }

    // True when every property set in `filter` has the same value here.
    bool Matches(const CInfoBase& filter) const;

    // Compares the pairs position by position, so order counts: ModelName then SerialNumber
    // differs from the same two values stored the other way round. Use Matches to compare only
    // chosen properties.
    bool operator==(const CInfoBase& other) const { return m_properties == other.m_properties; }
    bool operator!=(const CInfoBase& other) const { return !(*this == other); }

protected:
    // Protected, so the derived records can read by key while the storage stays private to the
    // base.
    gcstring Get(const char* name) const;

private:
    // A vector of pairs rather than a sorted map, because GetPropertyNames reports the order of
    // first setting. Sorting it would change that order.
    std::vector<std::pair<gcstring, gcstring>> m_properties;
};

// A transport layer: device class (its identity for CreateTl), TL type,
// names, and for GenTL producers the producer file.
class ZELTO_API CTlInfo : public CInfoBase
{
public:
    gcstring GetFileName() const { return Get(Key::FileName); }
    gcstring GetVersion() const { return Get(Key::Version); }
};

// Adds only the interface id; names, device class and TL type come from the base.
class ZELTO_API CInterfaceInfo : public CInfoBase
{
public:
    gcstring GetInterfaceID() const { return Get(Key::InterfaceID); }
    CInterfaceInfo& SetInterfaceID(const gcstring& v)
    {
        // The call yields a CInfoBase reference, so its result is dropped and the record itself is
        // returned to keep the derived type for chaining.
        SetPropertyValue(Key::InterfaceID, v);
        return *this;
    }
    bool IsInterfaceIDAvailable() const { return GetPropertyAvailable(Key::InterfaceID); }
};

// Serves both as the description of a found device and as a search filter for CTlFactory. In a
// filter, set only what must match: one holding just a serial number leaves model and vendor open.
class ZELTO_API CDeviceInfo : public CInfoBase
{
public:
    gcstring GetModelName() const { return Get(Key::ModelName); }
    CDeviceInfo& SetModelName(const gcstring& v) { return Set(Key::ModelName, v); }
    bool IsModelNameAvailable() const { return GetPropertyAvailable(Key::ModelName); }
    gcstring GetSerialNumber() const { return Get(Key::SerialNumber); }
    CDeviceInfo& SetSerialNumber(const gcstring& v) { return Set(Key::SerialNumber, v); }
    bool IsSerialNumberAvailable() const { return GetPropertyAvailable(Key::SerialNumber); }
    gcstring GetUserDefinedName() const { return Get(Key::UserDefinedName); }
    CDeviceInfo& SetUserDefinedName(const gcstring& v) { return Set(Key::UserDefinedName, v); }
    bool IsUserDefinedNameAvailable() const { return GetPropertyAvailable(Key::UserDefinedName); }
    gcstring GetDeviceVersion() const { return Get(Key::DeviceVersion); }
    CDeviceInfo& SetDeviceVersion(const gcstring& v) { return Set(Key::DeviceVersion, v); }
    bool IsDeviceVersionAvailable() const { return GetPropertyAvailable(Key::DeviceVersion); }
    // The name of the transport layer that reported the device.
    gcstring GetDeviceFactory() const { return Get(Key::DeviceFactory); }
    CDeviceInfo& SetDeviceFactory(const gcstring& v) { return Set(Key::DeviceFactory, v); }
    bool IsDeviceFactoryAvailable() const { return GetPropertyAvailable(Key::DeviceFactory); }
    // The device id and the addresses further down are read-only here; code that fills a record
    // writes them by key.
    gcstring GetDeviceID() const { return Get(Key::DeviceID); }
    gcstring GetInterfaceID() const { return Get(Key::InterfaceID); }
    CDeviceInfo& SetInterfaceID(const gcstring& v) { return Set(Key::InterfaceID, v); }
    bool IsInterfaceIDAvailable() const { return GetPropertyAvailable(Key::InterfaceID); }
    gcstring GetAddress() const { return Get(Key::Address); }
    gcstring GetIpAddress() const { return Get(Key::IpAddress); }
    gcstring GetSubnetMask() const { return Get(Key::SubnetMask); }

    // Hides the base setter to return CDeviceInfo, so that SetDeviceClass(c).SetSerialNumber(s)
    // compiles. It is not virtual: through a CInfoBase reference the base version runs, which
    // writes the same key.
    CDeviceInfo& SetDeviceClass(const gcstring& v) { return Set(Key::DeviceClass, v); }
    CDeviceInfo& SetFullName(const gcstring& v) { return Set(Key::FullName, v); }

private:
    // Common path of the device setters: stores through the base, then returns the derived type so
    // that calls can be chained in any order among them.
    CDeviceInfo& Set(const char* name, const gcstring& value)
    {
        SetPropertyValue(name, value);
        return *this;
    }
};

using TlInfoList = std::vector<CTlInfo>;
using InterfaceInfoList = std::vector<CInterfaceInfo>;
using DeviceInfoList = std::vector<CDeviceInfo>;
// Historical spellings.
using TlInfoList_t = TlInfoList;
using InterfaceInfoList_t = InterfaceInfoList;
using DeviceInfoList_t = DeviceInfoList;

} // namespace Zelto
