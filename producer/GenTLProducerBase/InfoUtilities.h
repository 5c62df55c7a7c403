// The info query contract shared by every info answer of the producer: the
// type is always reported, a null buffer asks for the size, a short buffer is
// refused untouched, an unknown command is "not implemented", and a delivered
// value is traced when info tracing is on.
#pragma once

#include "GenTLCommon.h"

#include <boost/shared_ptr.hpp>

#include <cinttypes>
#include <cstring>
#include <string>

// An info object: what a parent knows about a child, a port info or a URL info.
class IEnumerationInfo
{
public:
    virtual ~IEnumerationInfo() = default;
    virtual GC_ERROR GetInfo(int32_t command, INFO_DATATYPE* type, void* buffer, size_t* size) = 0;
    virtual GC_ERROR GetPrivateInfo(int32_t command, INFO_DATATYPE* type, void* buffer, size_t* size) = 0;
    virtual const char* GetID() = 0;
    virtual boost::shared_ptr<IEnumerationInfo> Clone() = 0;
};

namespace InfoDetail {
inline bool InfoTraceEnabled() { return GenTLTraceEnabled(GENTL_TRACE_ERROR, 5); }
} // namespace InfoDetail

// Copies a NUL-terminated id into a caller's buffer the GenTL way: a null
// buffer asks for the size, a short one gives GC_ERR_BUFFER_TOO_SMALL.
inline GC_ERROR CopyIdText(const char* text, char* buffer, size_t* size)
{
    const size_t needed = std::strlen(text) + 1;
    if (size == nullptr)
        return GC_ERR_INVALID_PARAMETER;
    if (buffer == nullptr) {
        *size = needed;
        return GC_ERR_SUCCESS;
    }
    if (*size < needed)
        return GC_ERR_BUFFER_TOO_SMALL;
    std::memcpy(buffer, text, needed);
    *size = needed;
    return GC_ERR_SUCCESS;
}

// The answer to a command that the object does not know.
inline GC_ERROR NotImplementedInfo(INFO_DATATYPE* type, size_t* size)
{
    *type = INFO_DATATYPE_UNKNOWN;
    *size = 0;
    return GC_ERR_NOT_IMPLEMENTED;
}

inline GC_ERROR CopyStringInfo(INFO_DATATYPE* type, void* buffer, size_t* size, const char* value, const char* name)
{
    *type = INFO_DATATYPE_STRING;
    const size_t needed = std::strlen(value) + 1;
    if (buffer == nullptr) {
        *size = needed;
        return GC_ERR_SUCCESS;
    }
    if (*size < needed)
        return GC_ERR_BUFFER_TOO_SMALL;
    std::memcpy(buffer, value, needed);
    *size = needed;
    if (InfoDetail::InfoTraceEnabled())
        GenTLTrace("Identifier '%s' (INFO_DATATYPE_STRING type, %llu size) : %s ", name,
                   static_cast<unsigned long long>(needed), value);
    return GC_ERR_SUCCESS;
}

inline GC_ERROR CopyStringInfo(INFO_DATATYPE* type, void* buffer, size_t* size, const std::string& value,
                               const char* name)
{
    return CopyStringInfo(type, buffer, size, value.c_str(), name);
}

inline GC_ERROR CopyBool8Info(INFO_DATATYPE* type, void* buffer, size_t* size, bool value, const char* name)
{
    *type = INFO_DATATYPE_BOOL8;
    if (buffer == nullptr) {
        *size = 1;
        return GC_ERR_SUCCESS;
    }
    if (*size == 0)
        return GC_ERR_BUFFER_TOO_SMALL;
    *static_cast<uint8_t*>(buffer) = value ? 1 : 0;
    *size = 1;
    if (InfoDetail::InfoTraceEnabled())
        GenTLTrace("Identifier '%s' (INFO_DATATYPE_BOOL8 type, %llu size) : %d", name, 1ULL, value ? 1 : 0);
    return GC_ERR_SUCCESS;
}

namespace InfoDetail {
template <typename T>
GC_ERROR CopyFixed(INFO_DATATYPE* type, INFO_DATATYPE typeValue, void* buffer, size_t* size, T value)
{
    *type = typeValue;
    if (buffer == nullptr) {
        *size = sizeof(T);
        return GC_ERR_SUCCESS;
    }
    if (*size < sizeof(T))
        return GC_ERR_BUFFER_TOO_SMALL;
    std::memcpy(buffer, &value, sizeof(T));
    *size = sizeof(T);
    return GC_ERR_SUCCESS;
}
} // namespace InfoDetail

inline GC_ERROR CopyInt32Info(INFO_DATATYPE* type, void* buffer, size_t* size, int32_t value, const char* name)
{
    GC_ERROR status = InfoDetail::CopyFixed(type, INFO_DATATYPE_INT32, buffer, size, value);
    if (status == GC_ERR_SUCCESS && buffer && InfoDetail::InfoTraceEnabled())
        GenTLTrace("Identifier '%s' (INFO_DATATYPE_INT32 type, %llu size) : %d ", name, 4ULL, value);
    return status;
}

inline GC_ERROR CopyUInt32Info(INFO_DATATYPE* type, void* buffer, size_t* size, uint32_t value, const char* name)
{
    GC_ERROR status = InfoDetail::CopyFixed(type, INFO_DATATYPE_UINT32, buffer, size, value);
    if (status == GC_ERR_SUCCESS && buffer && InfoDetail::InfoTraceEnabled())
        GenTLTrace("Identifier '%s' (INFO_DATATYPE_UINT32 type, %llu size) : %u ", name, 4ULL, value);
    return status;
}

inline GC_ERROR CopyUInt64Info(INFO_DATATYPE* type, void* buffer, size_t* size, uint64_t value, const char* name)
{
    GC_ERROR status = InfoDetail::CopyFixed(type, INFO_DATATYPE_UINT64, buffer, size, value);
    if (status == GC_ERR_SUCCESS && buffer && InfoDetail::InfoTraceEnabled())
        GenTLTrace("Identifier '%s' (INFO_DATATYPE_UINT64 type, %llu size) : %" PRIu64 " ", name, 8ULL, value);
    return status;
}

inline GC_ERROR CopyPtrInfo(INFO_DATATYPE* type, void* buffer, size_t* size, const void* value, const char* name)
{
    GC_ERROR status = InfoDetail::CopyFixed(type, INFO_DATATYPE_PTR, buffer, size, value);
    if (status == GC_ERR_SUCCESS && buffer && InfoDetail::InfoTraceEnabled())
        GenTLTrace("Identifier '%s' (INFO_DATATYPE_PTR type, %llu size) : %p ", name,
                   static_cast<unsigned long long>(sizeof(void*)), value);
    return status;
}

inline GC_ERROR CopySizeTInfo(INFO_DATATYPE* type, void* buffer, size_t* size, size_t value, const char* name)
{
    GC_ERROR status = InfoDetail::CopyFixed(type, INFO_DATATYPE_SIZET, buffer, size, value);
    if (status == GC_ERR_SUCCESS && buffer && InfoDetail::InfoTraceEnabled())
        GenTLTrace("Identifier '%s' (INFO_DATATYPE_SIZET type, %llu size) : %llu ", name,
                   static_cast<unsigned long long>(sizeof(size_t)), static_cast<unsigned long long>(value));
    return status;
}

// The text value of one string command, for the producer's own use; empty when
// the info is missing, the command fails, is not a string or is 1024 characters or longer.
inline std::string GetInfoString(const boost::shared_ptr<IEnumerationInfo>& info, int32_t command, bool isPrivate)
{
    if (!info)
        return std::string();
    char buffer[1024] = {};
    size_t size = sizeof buffer;
    INFO_DATATYPE type = INFO_DATATYPE_UNKNOWN;
    GC_ERROR status =
        isPrivate ? info->GetPrivateInfo(command, &type, buffer, &size) : info->GetInfo(command, &type, buffer, &size);
    if (status != GC_ERR_SUCCESS || type != INFO_DATATYPE_STRING || size == 0)
        return std::string();
    return std::string(buffer, strnlen(buffer, sizeof buffer));
}

// The INT32 value of private command 30000, or 0 when the info cannot answer it.
inline int32_t GetTLTypeValue(const boost::shared_ptr<IEnumerationInfo>& info)
{
    if (!info)
        return 0;
    int32_t value = 0;
    size_t size = sizeof value;
    INFO_DATATYPE type = INFO_DATATYPE_UNKNOWN;
    GC_ERROR status = info->GetPrivateInfo(MODULE_PRIVATE_INFO_TL_TYPE_VALUE, &type, &value, &size);
    if (status != GC_ERR_SUCCESS || type != INFO_DATATYPE_INT32 || size == 0)
        return 0;
    return value;
}
