// The URL list of a port: where the port's description file lies in its own
// register space ("local" scheme), with size, versions and SHA1.
#pragma once

#include "InfoUtilities.h"

#include <boost/make_shared.hpp>

#include <sstream>
#include <vector>

// Describes where a port's description file can be found and hands this out in the forms a
// consumer asks for. Each entry builds its URL text once in the constructor and answers single
// questions through GetInfo. The list class joins the URL texts of its entries into one block for
// GetPortURL and passes GetPortURLInfo on to the entry at the given index. Entries are shared
// pointers, so a list and other holders can use the same one.
class CDefaultUrlInfo : public IEnumerationInfo
{
public:
    CDefaultUrlInfo(const std::string& fileName, uint64_t address, uint64_t size, int32_t schemaMajor,
                    int32_t schemaMinor, int32_t fileMajor, int32_t fileMinor, int32_t fileSubMinor, bool appendSchema,
                    const char* sha1)
        : m_sha1(sha1 ? sha1 : "")
        , m_fileName(fileName)
        , m_address(address)
        , m_size(size)
        , m_schemaMajor(schemaMajor)
        , m_schemaMinor(schemaMinor)
        , m_fileMajor(fileMajor)
        , m_fileMinor(fileMinor)
        , m_fileSubMinor(fileSubMinor)
    {
        std::ostringstream url;
        url << "local:///" << fileName << ';' << std::hex << std::nouppercase << address << ';' << size;
        if (appendSchema)
            url << "?SchemaVersion=" << schemaMajor << '.' << schemaMinor << ".0";
        m_url = url.str();
    }

    GC_ERROR GetInfo(int32_t command, INFO_DATATYPE* type, void* buffer, size_t* size) override
    {
        switch (command) {
        case URL_INFO_URL:
            return CopyStringInfo(type, buffer, size, m_url, "URL_INFO_URL");
        case URL_INFO_SCHEMA_VER_MAJOR:
            return CopyInt32Info(type, buffer, size, m_schemaMajor, "URL_INFO_SCHEMA_VER_MAJOR");
        case URL_INFO_SCHEMA_VER_MINOR:
            return CopyInt32Info(type, buffer, size, m_schemaMinor, "URL_INFO_SCHEMA_VER_MINOR");
        case URL_INFO_FILE_VER_MAJOR:
            return CopyInt32Info(type, buffer, size, m_fileMajor, "URL_INFO_FILE_VER_MAJOR");
        case URL_INFO_FILE_VER_MINOR:
            return CopyInt32Info(type, buffer, size, m_fileMinor, "URL_INFO_FILE_VER_MINOR");
        case URL_INFO_FILE_VER_SUBMINOR:
            return CopyInt32Info(type, buffer, size, m_fileSubMinor, "URL_INFO_FILE_VER_SUBMINOR");
        case URL_INFO_FILE_SHA1_HASH:
            // The hash is optional: a null sha1 was stored as an empty string, and the command
            // then counts as not implemented instead of returning an empty text.
            if (m_sha1.empty())
                return NotImplementedInfo(type, size);
            return CopyStringInfo(type, buffer, size, m_sha1, "URL_INFO_FILE_SHA1_HASH");
        case URL_INFO_FILE_REGISTER_ADDRESS:
            return CopyUInt64Info(type, buffer, size, m_address, "URL_INFO_FILE_REGISTER_ADDRESS");
        case URL_INFO_FILE_SIZE:
            return CopyUInt64Info(type, buffer, size, m_size, "URL_INFO_FILE_SIZE");
        case URL_INFO_SCHEME:
            return CopyInt32Info(type, buffer, size, URL_SCHEME_LOCAL, "URL_INFO_SCHEME");
        case URL_INFO_FILENAME:
            return CopyStringInfo(type, buffer, size, m_fileName, "URL_INFO_FILENAME");
        default:
            return NotImplementedInfo(type, size);
        }
    }
    GC_ERROR GetPrivateInfo(int32_t, INFO_DATATYPE*, void*, size_t*) override { return GC_ERR_NOT_IMPLEMENTED; }
    // The pointer refers to m_url inside this object, so it is valid only as long as the entry
    // lives.
    const char* GetID() override { return m_url.c_str(); }
    // Makes a full copy with its own strings, independent of the original's lifetime.
    boost::shared_ptr<IEnumerationInfo> Clone() override { return boost::make_shared<CDefaultUrlInfo>(*this); }

private:
    std::string m_url;
    std::string m_sha1;
    std::string m_fileName;
    uint64_t m_address;
    uint64_t m_size;
    int32_t m_schemaMajor, m_schemaMinor;
    int32_t m_fileMajor, m_fileMinor, m_fileSubMinor;
};

class CUrlInfoVector
{
public:
    // Meant to be called twice: with a null buffer it only reports the needed size, then it
    // copies. Each URL ends with a NUL and one more NUL closes the list, so "a" and "bc" take 2 +
    // 3 + 1 = 6 bytes.
    virtual GC_ERROR GetPortURL(char* buffer, size_t* size)
    {
        std::string text;
        for (const auto& info : m_urls) {
            text += info->GetID();
            text += '\0';
        }
        text += '\0';
        if (text.size() == 1)
            text += '\0'; // an empty list still reads as two NUL bytes
        if (buffer == nullptr) {
            *size = text.size();
            return GC_ERR_SUCCESS;
        }
        // Checked before copying, so a buffer that is too small receives no partial list.
        if (*size < text.size())
            return GC_ERR_INVALID_PARAMETER;
        std::memcpy(buffer, text.data(), text.size());
        *size = text.size();
        return GC_ERR_SUCCESS;
    }

    virtual GC_ERROR GetPortURLInfo(uint32_t index, int32_t command, INFO_DATATYPE* type, void* buffer, size_t* size)
    {
        if (index >= m_urls.size())
            return GC_ERR_INVALID_INDEX;
        if (!m_urls[index])
            return GC_ERR_ERROR;
        return m_urls[index]->GetInfo(command, type, buffer, size);
    }

    // The order of the calls sets the index for GetPortURLInfo and the order in GetPortURL;
    // duplicates are kept.
    void addUrl(const boost::shared_ptr<IEnumerationInfo>& info) { m_urls.push_back(info); }
    size_t size() const { return m_urls.size(); }
    void clear() { m_urls.clear(); }

protected:
    // Protected and not virtual, so a list cannot be deleted through a pointer to this base;
    // objects are made from the derived final class.
    ~CUrlInfoVector() = default;

private:
    std::vector<boost::shared_ptr<IEnumerationInfo>> m_urls;
};

// The concrete list held by every port.
class CPortUrlList final : public CUrlInfoVector
{};
