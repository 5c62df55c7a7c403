// Feature streams: the streamable features of a node map as text.
#include "Engine.h"

#include <GenApi/FeatureStream.h>

#include <cinttypes>
#include <cstdio>
#include <unordered_set>

namespace GenApi {

using namespace Detail;

namespace {

const char* const kMagic = "# GenApi feature stream";
const int kFormat = 1;

std::string Escape(const std::string& v)
{
    std::string out;
    out.reserve(v.size());
    for (char c : v) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
    return out;
}

bool Unescape(const std::string& v, std::string& out)
{
    out.clear();
    for (size_t i = 0; i < v.size(); ++i) {
        if (v[i] != '\\') {
            out += v[i];
            continue;
        }
        if (++i >= v.size())
            return false;
        switch (v[i]) {
        case '\\':
            out += '\\';
            break;
        case 't':
            out += '\t';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        default:
            return false;
        }
    }
    return true;
}

// FNV-1a over the feature lines: tells a damaged or cut file from a whole one.
uint64_t Hash(uint64_t h, const std::string& line)
{
    for (unsigned char c : line) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    h ^= '\n';
    h *= 1099511628211ULL;
    return h;
}
const uint64_t kHashSeed = 1469598103934665603ULL;

std::string ValueText(IValue* value)
{
    if (IFloat* f = dynamic_cast<IFloat*>(value))
        return FormatDouble(f->GetValue(), fnAutomatic, 17); // exact round trip
    return value->ToString().c_str();
}

bool Storable(INode* node)
{
    if (!node || !node->IsStreamable())
        return false;
    const EInterfaceType t = node->GetPrincipalInterfaceType();
    if (t == intfICommand || t == intfICategory || t == intfIPort || t == intfIEnumEntry || t == intfIBase)
        return false;
    return dynamic_cast<IValue*>(node) && IsReadable(node->GetAccessMode()) && IsWritable(node->GetAccessMode());
}

class Saver
{
public:
    explicit Saver(INodeMap& map) : m_map(map) {}

    void Run()
    {
        // Features in the order of the category tree; then any streamable
        // node outside it, in description order.
        std::vector<INode*> order;
        std::unordered_set<INode*> seen;
        if (INode* root = m_map.GetNode("Root")) {
            std::vector<INode*> stack{root};
            while (!stack.empty()) {
                INode* n = stack.back();
                stack.pop_back();
                if (!seen.insert(n).second)
                    continue;
                order.push_back(n);
                if (ICategory* c = dynamic_cast<ICategory*>(n)) {
                    FeatureList_t features;
                    c->GetFeatures(features);
                    for (auto it = features.rbegin(); it != features.rend(); ++it)
                        stack.push_back((*it)->GetNode());
                }
            }
        }
        NodeList_t all;
        m_map.GetNodes(all);
        for (INode* n : all)
            if (seen.insert(n).second)
                order.push_back(n);
        for (INode* n : order) {
            if (!Storable(n))
                continue;
            // A selected feature is written in its selector's walk, unless
            // no selector can walk it.
            FeatureList_t selecting;
            CSelectorPtr(n)->GetSelectingFeatures(selecting);
            bool walked = false;
            for (IValue* s : selecting)
                if (Storable(s->GetNode()))
                    walked = true;
            if (!walked)
                Emit(n, 0);
        }
    }

    std::vector<std::string> lines;

private:
    void Line(INode* n, const std::string& value)
    {
        lines.push_back(std::string(n->GetName().c_str()) + "\t" + Escape(value));
    }

    std::vector<std::string> SelectorValues(INode* selector)
    {
        std::vector<std::string> values;
        if (CEnumerationPtr e = selector) {
            StringList_t symbolics;
            e->GetSymbolics(symbolics);
            for (const auto& s : symbolics)
                values.push_back(s);
        } else if (CIntegerPtr i = selector) {
            const int64_t min = i->GetMin(), max = i->GetMax(), inc = i->GetInc();
            for (int64_t v = min; v <= max && values.size() < 4096; v += inc) {
                values.push_back(std::to_string(v));
                if (v > INT64_MAX - inc)
                    break;
            }
        } else if (CBooleanPtr(selector).IsValid()) {
            values = {"0", "1"};
        }
        return values;
    }

    void Emit(INode* n, int depth)
    {
        IValue* value = dynamic_cast<IValue*>(n);
        FeatureList_t selected;
        CSelectorPtr(n)->GetSelectedFeatures(selected);
        if (selected.empty() || depth > 8) {
            try {
                Line(n, ValueText(value));
            } catch (const GenericException&) {
                // Not readable at this selector position: nothing to store.
            }
            return;
        }
        const std::string original = ValueText(value);
        for (const std::string& v : SelectorValues(n)) {
            try {
                value->FromString(v.c_str());
            } catch (const GenericException&) {
                continue;
            }
            Line(n, v);
            for (IValue* s : selected)
                if (Storable(s->GetNode()))
                    Emit(s->GetNode(), depth + 1);
        }
        try {
            value->FromString(original.c_str());
        } catch (const GenericException&) {
            // The device no longer takes the old position; the stream still
            // ends on it so that loading restores it where it can.
        }
        Line(n, original);
    }

    INodeMap& m_map;
};

struct Item
{
    INode* node;
    IValue* value;
    std::string text;
    size_t line;
};

} // namespace

gcstring FeatureStreamModelName(INodeMap& map)
{
    AutoLock lock(map.GetLock());
    if (INode* n = map.GetNode("DeviceModelName")) {
        IValue* v = dynamic_cast<IValue*>(n);
        if (v && IsReadable(n->GetAccessMode())) {
            try {
                return v->ToString();
            } catch (const GenericException&) {
            }
        }
    }
    return map.GetModelName();
}

gcstring SaveFeatureStream(INodeMap& map)
{
    AutoLock lock(map.GetLock());
    Saver saver(map);
    saver.Run();
    std::string out = std::string(kMagic) + ", format " + std::to_string(kFormat) + "\n";
    out += "# Model: " + Escape(FeatureStreamModelName(map)) + "\n";
    out += "# Vendor: " + Escape(map.GetVendorName()) + "\n";
    uint64_t h = kHashSeed;
    for (const std::string& line : saver.lines) {
        out += line + "\n";
        h = Hash(h, line);
    }
    char trailer[64];
    std::snprintf(trailer, sizeof trailer, "# Checksum: %016" PRIx64 "\n", h);
    out += trailer;
    return out;
}

void LoadFeatureStream(INodeMap& map, const gcstring& text, const FeatureStreamOptions& options)
{
    AutoLock lock(map.GetLock());
    // 1. Parse and check everything; nothing is written before this passes.
    std::vector<std::string> lines;
    {
        size_t pos = 0;
        while (pos < text.size()) {
            size_t end = text.find('\n', pos);
            if (end == std::string::npos)
                end = text.size();
            std::string line = text.substr(pos, end - pos);
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            lines.push_back(line);
            pos = end + 1;
        }
    }
    auto damaged = [](size_t line, const std::string& why) {
        GCTHROW(RuntimeException, "Feature stream is damaged (line " + std::to_string(line + 1) + "): " + why);
    };
    const std::string magic = std::string(kMagic) + ", format " + std::to_string(kFormat);
    if (lines.empty() || lines[0] != magic)
        GCTHROW(RuntimeException, "Not a feature stream of a known format");
    std::string model;
    bool haveModel = false, haveChecksum = false;
    uint64_t h = kHashSeed;
    std::vector<Item> items;
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.empty())
            continue;
        if (haveChecksum)
            damaged(i, "text after the checksum");
        if (line[0] == '#') {
            if (line.rfind("# Model: ", 0) == 0) {
                if (!Unescape(line.substr(9), model))
                    damaged(i, "bad model name");
                haveModel = true;
            } else if (line.rfind("# Checksum: ", 0) == 0) {
                char expected[32];
                std::snprintf(expected, sizeof expected, "%016" PRIx64, h);
                if (line.substr(12) != expected)
                    damaged(i, "checksum mismatch");
                haveChecksum = true;
            }
            continue;
        }
        h = Hash(h, line);
        const size_t tab = line.find('\t');
        if (tab == std::string::npos || tab == 0)
            damaged(i, "expected a feature name, a tab and a value");
        const std::string name = line.substr(0, tab);
        std::string value;
        if (!Unescape(line.substr(tab + 1), value))
            damaged(i, "bad escape in the value of '" + name + "'");
        INode* node = map.GetNode(name.c_str());
        IValue* v = dynamic_cast<IValue*>(node);
        if (!v || !IsImplemented(node->GetAccessMode()))
            GCTHROW(RuntimeException,
                    "Feature stream line " + std::to_string(i + 1) + ": this device has no feature '" + name + "'");
        // The value must at least be of the feature's kind.
        bool ok = true;
        int64_t iv = 0;
        double dv = 0;
        if (dynamic_cast<IInteger*>(node))
            ok = ParseInt(value, iv);
        else if (dynamic_cast<IFloat*>(node))
            ok = ParseDouble(value, dv);
        else if (IEnumeration* e = dynamic_cast<IEnumeration*>(node))
            ok = e->GetEntryByName(value.c_str()) != nullptr;
        else if (dynamic_cast<IBoolean*>(node))
            ok = value == "0" || value == "1" || value == "true" || value == "false";
        if (!ok)
            GCTHROW(RuntimeException,
                    "Feature stream line " + std::to_string(i + 1) + ": '" + value + "' is no value of feature '" + name
                        + "'");
        items.push_back(Item{node, v, value, i});
    }
    if (!haveModel)
        GCTHROW(RuntimeException, "Feature stream names no device model");
    if (!haveChecksum)
        GCTHROW(RuntimeException, "Feature stream is damaged: it ends without its checksum");
    if (options.checkModel) {
        const std::string mine = FeatureStreamModelName(map).c_str();
        if (model != mine)
            GCTHROW(InvalidArgumentException,
                    "Feature stream was saved from model '" + model + "'; this device is '" + mine + "'");
    }

    // 2. Write in file order; a later pass repairs values that depend on
    // features further down.
    std::string errors;
    const int passes = options.passes < 1 ? 1 : options.passes;
    for (int pass = 0; pass < passes; ++pass) {
        errors.clear();
        size_t failed = 0;
        for (const Item& item : items) {
            try {
                if (IsWritable(item.node->GetAccessMode()))
                    item.value->FromString(item.text.c_str());
                else
                    GCTHROW(AccessException, "Node '" + item.node->GetName() + "' is not writable");
            } catch (const GenericException& e) {
                if (failed++ < 5)
                    errors += std::string(errors.empty() ? "" : "; ") + e.GetDescription();
            }
        }
        if (!failed)
            return;
        errors = std::to_string(failed) + " value(s) could not be written: " + errors;
    }
    GCTHROW(RuntimeException, "Feature stream: " + errors);
}

} // namespace GenApi
