// Feature streams: the streamable features of a node map as text.
#include "Engine.h"

#include <GenApi/FeatureStream.h>

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>
#include <unordered_set>

namespace GenApi {

using namespace Detail;

namespace {

const char* const kMagic = "# GenApi feature stream";
const int kFormat = 1;
// Bounds on a save: the positions of one integer selector, and the lines of
// the whole stream (nested selectors multiply).
const size_t kMaxSelectorPositions = 65536;
const size_t kMaxLines = size_t(1) << 19;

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

// A feature of the kind a stream holds: streamable, a value, not a command,
// and not a raw register that some feature reads (the feature in front of it
// checks ranges and increments; the register does not).
bool StreamKind(INode* node)
{
    if (!node || !node->IsStreamable())
        return false;
    const EInterfaceType t = node->GetPrincipalInterfaceType();
    if (t == intfICommand || t == intfICategory || t == intfIPort || t == intfIEnumEntry || t == intfIBase)
        return false;
    if (!dynamic_cast<IValue*>(node) || dynamic_cast<ICommand*>(node))
        return false;
    const CNode* c = dynamic_cast<const CNode*>(node);
    return !(c && c->m_register && !c->m_readers.empty());
}

bool Storable(INode* node)
{
    return StreamKind(node) && IsReadable(node->GetAccessMode()) && IsWritable(node->GetAccessMode());
}

// A selected feature is written in its selector's walk, unless no selector
// can walk it.
bool WalkedBySelector(INode* node)
{
    FeatureList_t selecting;
    CSelectorPtr(node)->GetSelectingFeatures(selecting);
    for (IValue* s : selecting)
        if (Storable(s->GetNode()))
            return true;
    return false;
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
        for (INode* n : order)
            if (Storable(n) && !WalkedBySelector(n))
                Emit(n, 0);
    }

    std::vector<std::string> lines;

private:
    void Line(INode* n, const std::string& value)
    {
        if (lines.size() >= kMaxLines)
            GCTHROW(RuntimeException,
                    "The selectors of this device span more than " + std::to_string(kMaxLines)
                        + " values; a feature stream cannot hold them");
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
            const int64_t min = i->GetMin(), max = i->GetMax(), inc = i->GetInc() > 0 ? i->GetInc() : 1;
            if (max >= min && uint64_t(max - min) / uint64_t(inc) >= kMaxSelectorPositions)
                GCTHROW(RuntimeException,
                        "Selector '" + selector->GetName() + "' has more than " + std::to_string(kMaxSelectorPositions)
                            + " positions; a feature stream cannot hold the features behind it");
            for (int64_t v = min; v <= max; v += inc) {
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
        auto restore = [&] {
            try {
                value->FromString(original.c_str());
            } catch (const GenericException&) {
                // The device no longer takes the old position; the stream
                // still ends on it so that loading restores it where it can.
            }
        };
        try {
            const std::vector<std::string> positions = SelectorValues(n);
            if (lines.size() + positions.size() > kMaxLines)
                Line(n, original); // throws: past the bound
            for (const std::string& v : positions) {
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
        } catch (...) {
            restore();
            throw;
        }
        restore();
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

// Runs a stream operation; other exceptions (memory) become GenICam ones.
template <typename F>
auto Guarded(const char* what, F&& f) -> decltype(f())
{
    try {
        return f();
    } catch (const GenericException&) {
        throw;
    } catch (const std::bad_alloc&) {
        GCTHROW(RuntimeException, std::string(what) + ": out of memory");
    } catch (const std::exception& e) {
        GCTHROW(RuntimeException, std::string(what) + ": " + e.what());
    }
}

FeatureStreamValues LoadChecked(INodeMap& map, const gcstring& text, const FeatureStreamOptions& options);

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

namespace {

size_t AddCapped(size_t a, size_t b) { return a > kMaxLines - std::min(b, kMaxLines) ? kMaxLines : a + b; }
size_t MulCapped(size_t a, size_t b) { return b && a > kMaxLines / b ? kMaxLines : a * b; }

// The positions a save walks a selector through, at most.
size_t SelectorPositions(INode* selector)
{
    try {
        if (CEnumerationPtr e = selector) {
            StringList_t symbolics;
            e->GetSymbolics(symbolics);
            return symbolics.size();
        }
        if (CIntegerPtr i = selector) {
            const int64_t min = i->GetMin(), max = i->GetMax(), inc = i->GetInc() > 0 ? i->GetInc() : 1;
            if (max < min)
                return 0;
            return size_t(std::min<uint64_t>(uint64_t(max - min) / uint64_t(inc) + 1, kMaxSelectorPositions));
        }
        if (CBooleanPtr(selector).IsValid())
            return 2;
    } catch (const GenericException&) {
    }
    return 1;
}

// The lines Saver::Emit writes for n, at most.
size_t EmitCapacity(INode* n, int depth)
{
    FeatureList_t selected;
    CSelectorPtr(n)->GetSelectedFeatures(selected);
    if (selected.empty() || depth > 8)
        return 1;
    size_t each = 1;
    for (IValue* s : selected)
        if (Storable(s->GetNode()))
            each = AddCapped(each, EmitCapacity(s->GetNode(), depth + 1));
    return AddCapped(MulCapped(SelectorPositions(n), each), 1);
}

} // namespace

size_t FeatureStreamCapacity(INodeMap& map)
{
    return Guarded("Counting the features of the feature stream", [&] {
        AutoLock lock(map.GetLock());
        NodeList_t all;
        map.GetNodes(all);
        size_t lines = 0;
        for (INode* n : all) {
            if (Storable(n) && !WalkedBySelector(n))
                lines = AddCapped(lines, EmitCapacity(n, 0));
        }
        return lines;
    });
}

gcstring SaveFeatureStream(INodeMap& map, size_t* values)
{
    return Guarded("Saving the feature stream", [&] {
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
        if (values)
            *values = saver.lines.size();
        return gcstring(out);
    });
}

FeatureStreamValues LoadFeatureStream(INodeMap& map, const gcstring& text, const FeatureStreamOptions& options)
{
    try {
        return Guarded("Loading the feature stream", [&] { return LoadChecked(map, text, options); });
    } catch (const GenericException&) {
        // What is not the stream's own fault is the device's refusal.
        if (options.fault && *options.fault == FeatureStreamFault::None)
            *options.fault = FeatureStreamFault::Refused;
        throw;
    }
}

namespace {

FeatureStreamValues LoadChecked(INodeMap& map, const gcstring& text, const FeatureStreamOptions& options)
{
    const auto fault = [&](FeatureStreamFault why) {
        if (options.fault)
            *options.fault = why;
    };
    fault(FeatureStreamFault::None);
    // 0. A stream of more values than the bound is refused by its count
    // alone, before its lines are split and looked up.
    if (options.maxValues) {
        size_t values = 0;
        const char* p = text.c_str();
        const char* const end = p + text.size();
        while (p < end) {
            const char* eol = static_cast<const char*>(std::memchr(p, '\n', size_t(end - p)));
            if (!eol)
                eol = end;
            if (eol > p && *p != '#' && !(eol - p == 1 && *p == '\r'))
                ++values;
            p = eol + 1;
        }
        if (values > options.maxValues) {
            fault(FeatureStreamFault::TooManyValues);
            GCTHROW(RuntimeException,
                    "The stream holds " + Grouped(values) + " values; a feature stream of this device holds at most "
                        + Grouped(options.maxValues));
        }
    }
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
    auto damaged = [&](size_t line, const std::string& why) {
        fault(FeatureStreamFault::NotAStream);
        GCTHROW(RuntimeException, "Feature stream is damaged (line " + std::to_string(line + 1) + "): " + why);
    };
    const std::string magic = std::string(kMagic) + ", format " + std::to_string(kFormat);
    if (lines.empty() || lines[0] != magic) {
        fault(FeatureStreamFault::NotAStream);
        GCTHROW(RuntimeException, "Not a feature stream of a known format");
    }
    const bool cutLastLine = text.empty() || text.c_str()[text.size() - 1] != '\n';
    if (lines.size() == 1 && cutLastLine)
        damaged(0, "the stream is cut short");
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
        // Names and values are looked up and written as C strings: a NUL
        // would cut them short and let the rest of the line pass unseen.
        if (line.find('\0') != std::string::npos)
            damaged(i, "a NUL character");
        if (line[0] == '#') {
            // Every header line ends with its newline; one without it is a
            // stream cut short inside its header (e.g. inside the model line,
            // which would otherwise pass as a note of an empty excerpt).
            if (i + 1 == lines.size() && cutLastLine)
                damaged(i, "the stream is cut short");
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
            damaged(i, "bad escape in the value of " + Quoted(name));
        INode* node = map.GetNode(name.c_str());
        IValue* v = dynamic_cast<IValue*>(node);
        if (!v || !IsImplemented(node->GetAccessMode()))
            GCTHROW(RuntimeException,
                    "Feature stream line " + std::to_string(i + 1) + ": this device has no feature " + Quoted(name));
        // Only what a save writes: no commands, no raw registers.
        if (!StreamKind(node))
            GCTHROW(RuntimeException,
                    "Feature stream line " + std::to_string(i + 1) + ": '" + name
                        + "' is not a feature that a feature stream stores");
        // The value must at least be of the feature's kind.
        bool ok = true;
        int64_t iv = 0;
        double dv = 0;
        if (dynamic_cast<IInteger*>(node))
            ok = ParseInt(value, iv);
        else if (dynamic_cast<IFloat*>(node))
            ok = ParseDouble(value, dv) && std::isfinite(dv);
        else if (IEnumeration* e = dynamic_cast<IEnumeration*>(node))
            ok = e->GetEntryByName(value.c_str()) != nullptr;
        else if (dynamic_cast<IBoolean*>(node))
            ok = value == "0" || value == "1" || value == "true" || value == "false";
        if (!ok)
            GCTHROW(RuntimeException,
                    "Feature stream line " + std::to_string(i + 1) + ": " + Quoted(value) + " is no value of feature '"
                        + name + "'");
        items.push_back(Item{node, v, value, i});
    }
    // A whole stream names its model and ends with its checksum. An excerpt
    // of one (values filtered by name, as calibration results are stored)
    // has neither: what it holds is checked line by line as above.
    if (haveModel && !haveChecksum) {
        fault(FeatureStreamFault::NotAStream);
        GCTHROW(RuntimeException, "Feature stream is damaged: it ends without its checksum");
    }
    // An excerpt holds at least one value: one that ends after its first
    // line is a stream cut short, and loading it would change nothing.
    if (!haveModel && items.empty()) {
        fault(FeatureStreamFault::NotAStream);
        GCTHROW(RuntimeException, "Feature stream is damaged: it ends after its header line, with no values");
    }
    if (haveModel && options.checkModel) {
        const std::string mine = FeatureStreamModelName(map).c_str();
        if (model != mine)
            GCTHROW(InvalidArgumentException,
                    "Feature stream was saved from model " + Quoted(model) + "; this device is '" + mine + "'");
    }

    // 2. Write in file order; a later pass repairs values that depend on
    // features further down. Each write notes the value it replaced, so that
    // a refused stream can be taken back whole.
    struct Change
    {
        const Item* item;
        std::string before;
    };
    std::vector<Change> journal;
    // Writes over a value that could not be read (an enumeration whose
    // register holds no entry's value): a refusal cannot take them back.
    size_t unrestorable = 0;
    std::string errors;
    const int passes = options.passes < 1 ? 1 : options.passes;
    for (int pass = 0; pass < passes; ++pass) {
        errors.clear();
        size_t failed = 0;
        for (const Item& item : items) {
            try {
                if (!IsWritable(item.node->GetAccessMode()))
                    GCTHROW(AccessException, "Node '" + item.node->GetName() + "' is not writable");
                std::string before;
                bool known = false;
                if (IsReadable(item.node->GetAccessMode())) {
                    try {
                        before = ValueText(item.value);
                        known = true;
                    } catch (const GenericException&) {
                    }
                }
                item.value->FromString(item.text.c_str());
                if (known)
                    journal.push_back(Change{&item, before});
                else
                    ++unrestorable;
            } catch (const GenericException& e) {
                if (failed++ < 5)
                    errors += std::string(errors.empty() ? "" : "; ") + "line " + std::to_string(item.line + 1) + " "
                        + item.node->GetName().c_str() + " = " + Quoted(item.text) + ": " + e.GetDescription();
            }
            if (options.progress)
                options.progress(size_t(&item - items.data()) + 1, items.size());
        }
        if (!failed) {
            FeatureStreamValues written;
            written.reserve(items.size());
            for (const Item& item : items)
                written.push_back(FeatureStreamValue{item.node->GetName(), item.text.c_str()});
            return written;
        }
        errors = std::to_string(failed) + " value(s) refused: " + errors;
    }
    // Refused: write back what changed, newest first, so that every value
    // goes back under the selector positions it was written at.
    for (int sweep = 0; sweep < 2 && !journal.empty(); ++sweep) {
        std::vector<Change> again;
        for (auto it = journal.rbegin(); it != journal.rend(); ++it) {
            try {
                it->item->value->FromString(it->before.c_str());
            } catch (const GenericException&) {
                again.push_back(*it);
            }
        }
        std::reverse(again.begin(), again.end());
        journal.swap(again);
    }
    if (!journal.empty() || unrestorable)
        GCTHROW(RuntimeException,
                "Feature stream not loaded; " + std::to_string(journal.size() + unrestorable)
                    + " changed value(s) could not be set back: " + errors);
    GCTHROW(RuntimeException, "Feature stream not loaded, the device is unchanged: " + errors);
}

} // namespace

} // namespace GenApi
