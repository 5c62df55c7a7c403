// Interfaces of the node-map engine. A node object implements INode plus the
// typed interfaces of its kind; reach them with dynamic_cast or the smart
// pointers of Pointer.h.
#pragma once

#include <GenApi/Synch.h>
#include <GenApi/Types.h>

#include <functional>

namespace GenApi {

class INodeMap;
class IEnumEntry;
class IPort;

class IBase
{
public:
    virtual EAccessMode GetAccessMode() const = 0;

protected:
    virtual ~IBase() = default;
};

// Called with the node whose value (or a value it depends on) changed.
using NodeCallback_t = std::function<void(INode*)>;

class INode : virtual public IBase
{
public:
    virtual gcstring GetName(bool fullQualified = false) const = 0;
    virtual ENameSpace GetNameSpace() const = 0;
    virtual EVisibility GetVisibility() const = 0;
    virtual void InvalidateNode() = 0;
    virtual bool IsCachable() const = 0;
    virtual EYesNo IsAccessModeCacheable() const = 0;
    virtual ECachingMode GetCachingMode() const = 0;
    virtual int64_t GetPollingTime() const = 0;
    virtual gcstring GetToolTip() const = 0;
    virtual gcstring GetDescription() const = 0;
    virtual gcstring GetDisplayName() const = 0;
    virtual gcstring GetDeviceName() const = 0;
    virtual gcstring GetDocuURL() const = 0;
    virtual bool IsDeprecated() const = 0;
    virtual gcstring GetEventID() const = 0;
    virtual bool IsStreamable() const = 0;
    virtual bool IsFeature() const = 0;
    virtual EInterfaceType GetPrincipalInterfaceType() const = 0;
    virtual INode* GetAlias() const = 0;
    virtual INode* GetCastAlias() const = 0;
    virtual INodeMap* GetNodeMap() const = 0;

    // Neighbours in the dependency graph; see ELinkType.
    virtual void GetChildren(NodeList_t& children, ELinkType linkType = ctReadingChildren) const = 0;
    virtual void GetParents(NodeList_t& parents, ELinkType linkType = ctParentNodes) const = 0;

    // Properties as the description gives them. Pointer properties start with
    // "p"; several values are joined with tab characters.
    virtual void GetPropertyNames(gcstring_vector& names) const = 0;
    virtual bool GetProperty(const gcstring& name, gcstring& value, gcstring& attribute) const = 0;

    // Overrides that only ever restrict: the effective access mode is the
    // stricter of the computed and the imposed one, likewise the visibility.
    virtual void ImposeAccessMode(EAccessMode mode) = 0;
    virtual void ImposeVisibility(EVisibility visibility) = 0;

    // The callback runs on the writer's thread whenever this node or anything
    // it depends on changes; with cb_PostInsideLock inside the node map's
    // lock, with cb_PostOutsideLock after the writer released it. Deregister
    // with GenApi::Deregister(handle) or DeregisterCallback(handle).
    virtual CallbackHandleType RegisterCallback(NodeCallback_t callback, ECallbackType type = cb_PostInsideLock) = 0;
    virtual bool DeregisterCallback(CallbackHandleType handle) = 0;

protected:
    ~INode() override = default;
};

class IValue : virtual public IBase
{
public:
    virtual INode* GetNode() = 0;
    virtual gcstring ToString(bool verify = false, bool ignoreCache = false) = 0;
    virtual void FromString(const gcstring& value, bool verify = true) = 0;
    virtual bool IsValueCacheValid() const = 0;

protected:
    ~IValue() override = default;
};

class IInteger : virtual public IValue
{
public:
    virtual void SetValue(int64_t value, bool verify = true) = 0;
    virtual int64_t GetValue(bool verify = false, bool ignoreCache = false) = 0;
    virtual int64_t GetMin() = 0;
    virtual int64_t GetMax() = 0;
    virtual EIncMode GetIncMode() = 0;
    virtual int64_t GetInc() = 0;
    virtual int64_autovector_t GetListOfValidValues(bool bounded = true) = 0;
    virtual ERepresentation GetRepresentation() = 0;
    virtual gcstring GetUnit() = 0;
    virtual void ImposeMin(int64_t value) = 0;
    virtual void ImposeMax(int64_t value) = 0;

    IInteger& operator=(int64_t value)
    {
        SetValue(value);
        return *this;
    }
    int64_t operator()() { return GetValue(); }

protected:
    ~IInteger() override = default;
};

class IFloat : virtual public IValue
{
public:
    virtual void SetValue(double value, bool verify = true) = 0;
    virtual double GetValue(bool verify = false, bool ignoreCache = false) = 0;
    virtual double GetMin() = 0;
    virtual double GetMax() = 0;
    virtual bool HasInc() = 0;
    virtual EIncMode GetIncMode() = 0;
    virtual double GetInc() = 0;
    virtual double_autovector_t GetListOfValidValues(bool bounded = true) = 0;
    virtual ERepresentation GetRepresentation() = 0;
    virtual gcstring GetUnit() const = 0;
    virtual EDisplayNotation GetDisplayNotation() const = 0;
    virtual int64_t GetDisplayPrecision() const = 0;
    virtual void ImposeMin(double value) = 0;
    virtual void ImposeMax(double value) = 0;

    IFloat& operator=(double value)
    {
        SetValue(value);
        return *this;
    }
    double operator()() { return GetValue(); }

protected:
    ~IFloat() override = default;
};

class IBoolean : virtual public IValue
{
public:
    virtual void SetValue(bool value, bool verify = true) = 0;
    virtual bool GetValue(bool verify = false, bool ignoreCache = false) = 0;

    IBoolean& operator=(bool value)
    {
        SetValue(value);
        return *this;
    }
    bool operator()() { return GetValue(); }

protected:
    ~IBoolean() override = default;
};

class ICommand : virtual public IValue
{
public:
    virtual void Execute(bool verify = true) = 0;
    virtual bool IsDone(bool verify = true) = 0;
    void operator()() { Execute(); }

protected:
    ~ICommand() override = default;
};

class IString : virtual public IValue
{
public:
    virtual void SetValue(const gcstring& value, bool verify = true) = 0;
    virtual gcstring GetValue(bool verify = false, bool ignoreCache = false) = 0;
    virtual int64_t GetMaxLength() = 0;

    IString& operator=(const gcstring& value)
    {
        SetValue(value);
        return *this;
    }
    gcstring operator()() { return GetValue(); }

protected:
    ~IString() override = default;
};

class IEnumEntry : virtual public IValue
{
public:
    virtual int64_t GetValue() = 0;
    virtual gcstring GetSymbolic() const = 0;
    virtual double GetNumericValue() = 0;
    virtual bool IsSelfClearing() = 0;

protected:
    ~IEnumEntry() override = default;
};

class IEnumeration : virtual public IValue
{
public:
    virtual void GetSymbolics(StringList_t& symbolics) = 0;
    virtual void GetEntries(NodeList_t& entries) = 0;
    virtual void SetIntValue(int64_t value, bool verify = true) = 0;
    virtual int64_t GetIntValue(bool verify = false, bool ignoreCache = false) = 0;
    virtual IEnumEntry* GetEntryByName(const gcstring& symbolic) = 0;
    virtual IEnumEntry* GetEntry(int64_t intValue) = 0;
    virtual IEnumEntry* GetCurrentEntry(bool verify = false, bool ignoreCache = false) = 0;

    IEnumeration& operator=(const gcstring& symbolic)
    {
        FromString(symbolic);
        return *this;
    }

protected:
    ~IEnumeration() override = default;
};

class ICategory : virtual public IValue
{
public:
    virtual void GetFeatures(FeatureList_t& features) = 0;

protected:
    ~ICategory() override = default;
};

class IRegister : virtual public IValue
{
public:
    virtual void Set(const uint8_t* buffer, int64_t length, bool verify = true) = 0;
    virtual void Get(uint8_t* buffer, int64_t length, bool verify = false, bool ignoreCache = false) = 0;
    virtual int64_t GetLength() = 0;
    virtual int64_t GetAddress() = 0;

protected:
    ~IRegister() override = default;
};

// Byte access to a register space. The owner of a node map (the camera SDK,
// a transport layer, a test) implements it and connects it to the map's Port
// node; the Port node itself implements IPort by forwarding.
class IPort : virtual public IBase
{
public:
    virtual void Read(void* buffer, int64_t address, int64_t length) = 0;
    virtual void Write(const void* buffer, int64_t address, int64_t length) = 0;

protected:
    ~IPort() override = default;
};

// Base for port implementations that are not nodes.
class CPortImpl : public IPort
{
public:
    EAccessMode GetAccessMode() const override { return RW; }
    ~CPortImpl() override = default;
};

class ISelector : virtual public IBase
{
public:
    virtual bool IsSelector() const = 0;
    virtual void GetSelectedFeatures(FeatureList_t& features) const = 0;
    virtual void GetSelectingFeatures(FeatureList_t& features) const = 0;

protected:
    ~ISelector() override = default;
};

class INodeMap
{
public:
    virtual ~INodeMap() = default;

    // All nodes in the order of the description.
    virtual void GetNodes(NodeList_t& nodes) const = 0;
    // Null when the map has no node of that name.
    virtual INode* GetNode(const gcstring& name) const = 0;
    virtual size_t GetNumNodes() const = 0;
    // Drops every cached value and access mode.
    virtual void InvalidateNodes() const = 0;
    // Connects a register space to the Port node of that name. Without a
    // name: the Port named "Device", else the first Port that is no chunk
    // port (<ChunkID>) or event port (<EventID>), else the first Port.
    // False if there is none.
    virtual bool Connect(IPort* port, const gcstring& portName = gcstring()) = 0;
    // Advances the polling clock: nodes whose polling time ran out are
    // invalidated and their callbacks fire.
    virtual void Poll(int64_t elapsedTimeMs) = 0;
    virtual CLock& GetLock() const = 0;
    // Device name given at creation ("Device" by default).
    virtual gcstring GetDeviceName() const = 0;
    // Attributes of the RegisterDescription root.
    virtual gcstring GetModelName() const = 0;
    virtual gcstring GetVendorName() const = 0;
    virtual gcstring GetStandardNameSpace() const = 0;
    virtual void GetSchemaVersion(int64_t& major, int64_t& minor, int64_t& subMinor) const = 0;
    virtual void GetDeviceVersion(int64_t& major, int64_t& minor, int64_t& subMinor) const = 0;
};

// Deregisters a callback registered on any node of any live node map.
// Returns false for an unknown (or already deregistered) handle.
bool Deregister(CallbackHandleType handle);

// Registers a member function of a client object as a node callback.
template <class Client>
CallbackHandleType Register(INode* node, Client& client, void (Client::*member)(INode*),
                            ECallbackType type = cb_PostInsideLock)
{
    Client* target = &client;
    return node->RegisterCallback([target, member](INode* changed) { (target->*member)(changed); }, type);
}

// Registers a free function or any callable taking INode*.
template <class Function>
CallbackHandleType Register(INode* node, Function function, ECallbackType type = cb_PostInsideLock)
{
    return node->RegisterCallback(NodeCallback_t(std::move(function)), type);
}

// Access-mode helpers.
inline bool IsReadable(EAccessMode mode) { return mode == RO || mode == RW; }
inline bool IsWritable(EAccessMode mode) { return mode == WO || mode == RW; }
inline bool IsImplemented(EAccessMode mode) { return mode != NI; }
inline bool IsAvailable(EAccessMode mode) { return mode != NI && mode != NA; }
inline bool IsReadable(const IBase* node) { return node && IsReadable(node->GetAccessMode()); }
inline bool IsWritable(const IBase* node) { return node && IsWritable(node->GetAccessMode()); }
inline bool IsImplemented(const IBase* node) { return node && IsImplemented(node->GetAccessMode()); }
inline bool IsAvailable(const IBase* node) { return node && IsAvailable(node->GetAccessMode()); }

} // namespace GenApi
