// Creating node maps from GenICam descriptions (RegisterDescription,
// schema 1.0 and 1.1): XML text, an XML file, or a zip archive holding one
// XML file (as a device port may serve it).
#pragma once

#include <GenApi/Interfaces.h>

#include <memory>

namespace GenApi {

enum EContentType
{
    ContentType_Auto = 0, // zip when the data starts with a zip signature, else XML
    ContentType_Xml = 1,
    ContentType_ZippedXml = 2
};

class CNodeMapFactory
{
public:
    // Parses a description file; throws FileNotFoundException,
    // FileIOException or RuntimeException (malformed description).
    CNodeMapFactory(EContentType type, const gcstring& fileName);
    // Parses a description held in memory (XML text or zip bytes).
    CNodeMapFactory(EContentType type, const void* data, size_t size);

    static CNodeMapFactory FromXmlString(const gcstring& xml)
    {
        return CNodeMapFactory(ContentType_Xml, xml.data(), xml.size());
    }

    CNodeMapFactory(const CNodeMapFactory&);
    CNodeMapFactory& operator=(const CNodeMapFactory&);
    CNodeMapFactory(CNodeMapFactory&&) noexcept;
    CNodeMapFactory& operator=(CNodeMapFactory&&) noexcept;
    ~CNodeMapFactory();

    // A new, independent node map of the description. The description is
    // checked here: unknown node references, formula syntax errors and
    // reference cycles throw RuntimeException naming the node.
    //
    // Loading is strict on purpose. Vendor description files do carry
    // references to nodes they never define (a pIsAvailable or pSelected of a
    // feature left out of that model, say); such a file is refused, and the
    // error names the node and the missing reference:
    //   Node 'Gain' (Float): refers to the unknown node 'GainRaw'
    // A lenient load would have to guess what the missing node answers.
    std::unique_ptr<INodeMap> CreateNodeMap(const gcstring& deviceName = "Device") const;

    // Drops the descriptions kept for reuse (same text gives the same
    // parsed description without parsing again).
    static void ClearCache();

    // The XML text of the description (after unzipping).
    const gcstring& GetXml() const;

    struct Impl; // the parsed description, shared by copies

private:
    std::shared_ptr<const Impl> m_impl;
};

// Shortcuts.
std::unique_ptr<INodeMap> CreateNodeMapFromXml(const gcstring& xml, const gcstring& deviceName = "Device");
std::unique_ptr<INodeMap> CreateNodeMapFromFile(const gcstring& fileName, const gcstring& deviceName = "Device");

// Unpacks the first .xml file of a zip archive held in memory; throws
// RuntimeException when the data is not a zip or has no XML file.
gcstring UnzipXml(const void* data, size_t size);

} // namespace GenApi
