// Reading a description's XML into node specifications.
#include "Engine.h"

#include <pugixml.hpp>

#include <cstring>

namespace GenApi {
namespace Detail {

namespace {

// How deep groups and embedded IntSwissKnife nodes may nest: each level is a
// call of the readers below, and a description is outside input.
constexpr int kMaxNesting = 64;

// Parses the XML with pugixml and flattens it into one list of node specifications. CollectNodes
// walks the root and its groups and makes a specification of each node element, while ReadProp and
// ReadProps turn child elements into properties, calling each other where IntSwissKnife elements
// nest. Embedded formulas, struct entries and enumeration entries join the same list. An
// enumeration entry refers to its enumeration by position in that list, so nodes may only be
// appended, never inserted or reordered. A structural error throws and ends the whole parse.
void ReadProps(const pugi::xml_node& element, NodeSpec& spec, Description& d, int depth);

// One child element of a node. An IntSwissKnife inside a register is one of
// its address terms and a node of its own: it joins the description, and the
// property keeps its name.
PropSpec ReadProp(const pugi::xml_node& child, const std::string& owner, Description& d, int depth)
{
    PropSpec prop;
    prop.name = child.name();
    if (prop.name == "IntSwissKnife") {
        // Direct children of a node are read at depth 0, so 64 nested levels pass and the 65th
        // throws.
        if (depth >= kMaxNesting)
            Throw(kRuntime, "Description: node '" + owner + "' has IntSwissKnife nodes nested too deeply");
        NodeSpec knife;
        knife.type = prop.name;
        knife.name = child.attribute("Name").value();
        if (knife.name.empty())
            Throw(kRuntime, "Description: node '" + owner + "' has an IntSwissKnife without name");
        knife.standardNameSpace = std::strcmp(child.attribute("NameSpace").value(), "Standard") == 0;
        // The inner properties are read before the formula itself is appended, so a formula nested
        // in another one stands ahead of it in the list.
        ReadProps(child, knife, d, depth + 1);
        prop.text = knife.name;
        d.nodes.push_back(std::move(knife));
        return prop;
    }
    // child_value gives only the first piece of text directly under the element; text that
    // continues after a nested element is not read.
    prop.text = Trimmed(child.child_value());
    for (const pugi::xml_attribute& a : child.attributes())
        prop.attrs.emplace_back(a.name(), a.value());
    return prop;
}

void ReadProps(const pugi::xml_node& element, NodeSpec& spec, Description& d, int depth)
{
    for (const pugi::xml_node& child : element.children()) {
        if (child.type() != pugi::node_element)
            continue;
        spec.props.push_back(ReadProp(child, spec.name, d, depth));
    }
}

bool IsContainer(const char* name) { return std::strcmp(name, "Group") == 0; }

void CollectNodes(const pugi::xml_node& parent, Description& d, int depth)
{
    // The root is depth 0, so 64 groups inside each other are accepted and the 65th throws.
    if (depth > kMaxNesting)
        Throw(kRuntime, "Description: groups nested too deeply");
    for (const pugi::xml_node& element : parent.children()) {
        if (element.type() != pugi::node_element)
            continue;
        const char* type = element.name();
        if (IsContainer(type)) {
            CollectNodes(element, d, depth + 1);
            continue;
        }
        const pugi::xml_attribute nameAttr = element.attribute("Name");
        const bool isStructReg = std::strcmp(type, "StructReg") == 0; // has no name of its own
        if (!nameAttr && !isStructReg) {
            // Root-level elements without a name are not nodes (e.g. extensions).
            continue;
        }
        NodeSpec spec;
        spec.type = type;
        // For a StructReg this name serves only error messages, since the specification itself
        // never enters the list.
        spec.name = isStructReg ? std::string("StructReg") : std::string(nameAttr.value());
        if (spec.name.empty())
            Throw(kRuntime, std::string("Description: a ") + type + " node has an empty name");
        spec.standardNameSpace = std::strcmp(element.attribute("NameSpace").value(), "Standard") == 0;
        const bool isEnum = spec.type == "Enumeration";
        const bool isStruct = spec.type == "StructReg";
        // Entries are set aside until the other children have been read: struct entries copy those
        // properties, and enumeration entries need the position their enumeration gets in the
        // list.
        std::vector<pugi::xml_node> subs;
        for (const pugi::xml_node& child : element.children()) {
            if (child.type() != pugi::node_element)
                continue;
            const bool sub = (isEnum && std::strcmp(child.name(), "EnumEntry") == 0)
                || (isStruct && std::strcmp(child.name(), "StructEntry") == 0);
            if (sub) {
                subs.push_back(child);
                continue;
            }
            spec.props.push_back(ReadProp(child, spec.name, d, 0));
        }
        if (isStruct) {
            // A StructReg is no node itself: each entry becomes a masked
            // register node with the struct's placement.
            for (const pugi::xml_node& entry : subs) {
                NodeSpec e;
                e.type = "StructEntry";
                e.name = entry.attribute("Name").value();
                if (e.name.empty())
                    Throw(kRuntime, "Description: StructReg '" + spec.name + "' has an entry without name");
                e.standardNameSpace = std::strcmp(entry.attribute("NameSpace").value(), "Standard") == 0;
                ReadProps(entry, e, d, 0);
                // A property of the entry hides the struct's property of the same name: an entry
                // with its own Length does not get the struct's. Address, pAddress and
                // IntSwissKnife are added even when the entry has one, as they are terms of the
                // placement. ToolTip, Description and DisplayName are never passed on, so that the
                // struct's texts do not appear on its entries.
                for (const PropSpec& p : spec.props)
                    if (!e.Find(p.name.c_str()) || p.name == "Address" || p.name == "pAddress"
                        || p.name == "IntSwissKnife")
                        if (!(p.name == "ToolTip" || p.name == "Description" || p.name == "DisplayName"))
                            e.props.push_back(p);
                d.nodes.push_back(std::move(e));
            }
            continue;
        }
        // Taken only now because reading the properties may already have appended embedded
        // formulas. With 10 nodes in the list and one such formula, the formula gets position 10
        // and the enumeration 11.
        const int index = static_cast<int>(d.nodes.size());
        d.nodes.push_back(std::move(spec));
        for (const pugi::xml_node& entry : subs) {
            NodeSpec e;
            e.type = "EnumEntry";
            e.entrySymbolic = entry.attribute("Name").value();
            if (e.entrySymbolic.empty())
                Throw(kRuntime,
                      "Description: Enumeration '" + d.nodes[static_cast<size_t>(index)].name
                          + "' has an entry without name");
            // The enumeration's name is fetched through the index because spec has been moved
            // from, and a reference into the vector would not survive a push_back that
            // reallocates. Entry On of LineMode becomes EnumEntry_LineMode_On.
            e.name = "EnumEntry_" + d.nodes[static_cast<size_t>(index)].name + "_" + e.entrySymbolic;
            e.standardNameSpace = std::strcmp(entry.attribute("NameSpace").value(), "Standard") == 0;
            e.parent = index;
            ReadProps(entry, e, d, 0);
            d.nodes.push_back(std::move(e));
        }
    }
}

} // namespace

std::shared_ptr<Description> ParseDescription(const std::string& xml)
{
    pugi::xml_document doc;
    // With the flag removed, pugixml leaves tabs and line breaks in attribute values instead of
    // turning them into spaces.
    const pugi::xml_parse_result result =
        doc.load_buffer(xml.data(), xml.size(), pugi::parse_default & ~pugi::parse_wconv_attribute);
    if (!result)
        Throw(kRuntime,
              std::string("Description is not well-formed XML: ") + result.description() + " at offset "
                  + std::to_string(result.offset));
    pugi::xml_node root = doc.document_element();
    const char* rootName = root.name();
    // A namespace prefix is skipped, so x:RegisterDescription passes as well as
    // RegisterDescription. A document without a root element has an empty name here and is
    // refused.
    const char* colon = std::strchr(rootName, ':');
    if (std::strcmp(colon ? colon + 1 : rootName, "RegisterDescription") != 0)
        Throw(kRuntime, std::string("Description root is '") + rootName + "', not RegisterDescription");
    auto d = std::make_shared<Description>();
    d->modelName = root.attribute("ModelName").value();
    d->vendorName = root.attribute("VendorName").value();
    d->toolTip = root.attribute("ToolTip").value();
    d->standardNameSpace = root.attribute("StandardNameSpace").value();
    // A missing major version counts as 1 and so passes the check below; any value other than 1 is
    // refused before a node is read.
    d->schema[0] = root.attribute("SchemaMajorVersion").as_llong(1);
    d->schema[1] = root.attribute("SchemaMinorVersion").as_llong(0);
    d->schema[2] = root.attribute("SchemaSubMinorVersion").as_llong(0);
    d->device[0] = root.attribute("MajorVersion").as_llong(0);
    d->device[1] = root.attribute("MinorVersion").as_llong(0);
    d->device[2] = root.attribute("SubMinorVersion").as_llong(0);
    if (d->schema[0] != 1)
        Throw(kRuntime, "Description schema version " + std::to_string(d->schema[0]) + " is not supported");
    CollectNodes(root, *d, 0);
    return d;
}
} // namespace Detail
} // namespace GenApi
