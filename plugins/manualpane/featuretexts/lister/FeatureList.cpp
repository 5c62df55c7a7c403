// Lists the features of every node map our cameras and the SDK expose, one
// JSON object per line, for the feature-text generator
// (featuretexts/generate.py). Run it with the emulations switched on:
//
//   ZELTO_MIRROX=1 ZELTO_GIGE_EMULATION=1 ZELTO_USB_EMULATION=1 zs_featurelist
//
// and once more with the producers on the simulated camera module
// (LD_PRELOAD=libmipisim.so MIPISIM_DEVICES=... GENICAM_GENTL64_PATH=...).
// Each line names the documentation context the pane looks the texts up in
// ("GenICam" for the camera, "HostTransportLayer", "StreamGrabber",
// "Interface", "ImageFormatConverter", "" for the event grabber), the node,
// its interface type, unit, range and entries, and the source it came from.
#include <GenApi/GenApi.h>
#include <Zelto/ImageFormatConverter.h>
#include <Zelto/InstantCamera.h>
#include <Zelto/TlFactory.h>
#include <Zelto/Zelto.h>

#include <cstdio>
#include <exception>
#include <iostream>
#include <sstream>
#include <string>

namespace {

// Returns the text as a complete JSON string, surrounding quotes included, so callers write its
// result straight after a colon. Bytes from 0x80 up pass through unchanged, so the output is UTF-8
// only where the input is.
std::string json(const std::string& text)
{
    std::string out = "\"";
    // The unsigned type matters: as a signed char, a byte such as 0xc3 would be negative, fall
    // below 0x20 and be escaped as a control character.
    for (const unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c < 0x20) {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
            out += buffer;
        } else {
            out += char(c);
        }
    }
    return out + "\"";
}

// Names the principal interface type; types without a case of their own are still listed, as
// "other".
const char* typeName(GenApi::EInterfaceType type)
{
    switch (type) {
    case GenApi::intfIInteger:
        return "IInteger";
    case GenApi::intfIBoolean:
        return "IBoolean";
    case GenApi::intfICommand:
        return "ICommand";
    case GenApi::intfIFloat:
        return "IFloat";
    case GenApi::intfIString:
        return "IString";
    case GenApi::intfIRegister:
        return "IRegister";
    case GenApi::intfICategory:
        return "ICategory";
    case GenApi::intfIEnumeration:
        return "IEnumeration";
    default:
        return "other";
    }
}

// Anything outside the three named levels counts as "Invisible".
const char* visibilityName(GenApi::EVisibility visibility)
{
    switch (visibility) {
    case GenApi::Beginner:
        return "Beginner";
    case GenApi::Expert:
        return "Expert";
    case GenApi::Guru:
        return "Guru";
    default:
        return "Invisible";
    }
}

// Formats through a default stream, so floating-point values carry six significant digits:
// 1234567.0 gives 1.23457e+06, while integers are written in full.
template <class T>
std::string number(T value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}

// Prints one line for each feature node of the map; context and source are copied into every line
// unchanged. A null map prints nothing, so callers can pass on a map pointer without testing it.
void dump(GenApi::INodeMap* map, const char* context, const std::string& source)
{
    if (!map)
        return;
    GenApi::NodeList_t nodes;
    map->GetNodes(nodes);
    for (GenApi::INode* node : nodes) {
        // Nodes that are not features, such as the registers and helper nodes behind them, are
        // skipped.
        if (!node->IsFeature())
            continue;
        const GenApi::EInterfaceType type = node->GetPrincipalInterfaceType();
        std::ostringstream line;
        // These fields are written for every feature, whatever its type. The writable flag tells
        // the access at the moment of the dump, so it depends on the state the device is in.
        line << "{\"context\":" << json(context) << ",\"source\":" << json(source)
             << ",\"name\":" << json(node->GetName().c_str()) << ",\"type\":" << json(typeName(type))
             << ",\"visibility\":" << json(visibilityName(node->GetVisibility()))
             << ",\"displayName\":" << json(node->GetDisplayName().c_str())
             << ",\"tooltip\":" << json(node->GetToolTip().c_str())
             << ",\"description\":" << json(node->GetDescription().c_str())
             << ",\"writable\":" << (GenApi::IsWritable(node) ? "true" : "false");
        try {
            // The cast alone does not decide: a node that offers the integer interface but is
            // principally another type falls through to the branches below.
            if (auto* integer = dynamic_cast<GenApi::IInteger*>(node); integer && type == GenApi::intfIInteger) {
                line << ",\"unit\":" << json(integer->GetUnit().c_str());
                // The range is asked for only while the node is readable; otherwise the line has a
                // unit but no min, max or inc. The numbers are written as JSON strings, not as
                // bare numbers.
                if (GenApi::IsReadable(node))
                    line << ",\"min\":" << json(number(integer->GetMin()))
                         << ",\"max\":" << json(number(integer->GetMax()))
                         << ",\"inc\":" << json(number(integer->GetInc()));
            } else if (auto* real = dynamic_cast<GenApi::IFloat*>(node); real && type == GenApi::intfIFloat) {
                line << ",\"unit\":" << json(real->GetUnit().c_str());
                if (GenApi::IsReadable(node))
                    line << ",\"min\":" << json(number(real->GetMin())) << ",\"max\":" << json(number(real->GetMax()));
            } else if (auto* enumeration = dynamic_cast<GenApi::IEnumeration*>(node)) {
                GenApi::NodeList_t entries;
                enumeration->GetEntries(entries);
                line << ",\"entries\":[";
                // Cleared only after an entry is written, so a skipped node leaves no stray comma:
                // two entries around a skipped one give {...},{...}.
                bool first = true;
                for (GenApi::INode* entryNode : entries) {
                    auto* entry = dynamic_cast<GenApi::IEnumEntry*>(entryNode);
                    if (!entry)
                        continue;
                    line << (first ? "" : ",") << "{\"name\":" << json(entry->GetSymbolic().c_str())
                         << ",\"displayName\":" << json(entryNode->GetDisplayName().c_str())
                         << ",\"tooltip\":" << json(entryNode->GetToolTip().c_str()) << "}";
                    first = false;
                }
                line << "]";
            }
        } catch (const std::exception&) {
            // A range that cannot be read now is simply left out.
        }
        line << "}";
        // The line is printed only once it is whole, so an exception that leaves the loop earlier
        // puts no partial object on the output.
        std::cout << line.str() << "\n";
    }
}

// Opens the camera before dumping its four node maps. An exception passes to the loop in main,
// which counts it and goes on with the next camera.
void dumpCamera(const Zelto::CDeviceInfo& info)
{
    // Device class and model joined by a colon; two cameras of one model therefore share the same
    // source.
    const std::string source = std::string(info.GetDeviceClass().c_str()) + ":" + info.GetModelName().c_str();
    Zelto::CInstantCamera camera(Zelto::CTlFactory::GetInstance().CreateDevice(info));
    camera.Open();
    dump(&camera.GetNodeMap(), "GenICam", source);
    dump(&camera.GetTLNodeMap(), "HostTransportLayer", source);
    dump(&camera.GetStreamGrabberNodeMap(), "StreamGrabber", source);
    dump(&camera.GetEventGrabberNodeMap(), "", source);
    camera.Close();
}

} // namespace

// The JSON goes to standard output and the error messages to standard error, so the output can be
// redirected on its own.
int main()
{
    // Declared first so that it is destroyed last, after the converter, the lists and the cameras
    // that use the library.
    Zelto::CZeltoAutoInitTerm autoInitTerm;
    int failures = 0;
    try {
        Zelto::CImageFormatConverter converter;
        dump(&converter.GetNodeMap(), "ImageFormatConverter", "converter");

        Zelto::TlInfoList layers;
        Zelto::CTlFactory::GetInstance().EnumerateTls(layers);
        for (const Zelto::CTlInfo& layerInfo : layers) {
            Zelto::ITransportLayer* layer = Zelto::CTlFactory::GetInstance().CreateTl(layerInfo);
            // A layer that cannot be created is passed over without counting as a failure.
            if (!layer)
                continue;
            const std::string source = layerInfo.GetDeviceClass().c_str();
            dump(layer->GetNodeMap(), "HostTransportLayer", source);
            Zelto::InterfaceInfoList interfaces;
            layer->EnumerateInterfaces(interfaces);
            for (const Zelto::CInterfaceInfo& interfaceInfo : interfaces) {
                // Caught per interface, so one that fails does not keep the others, or the
                // cameras, from being listed.
                try {
                    Zelto::IInterface* port = layer->CreateInterface(interfaceInfo);
                    if (!port)
                        continue;
                    port->Open();
                    dump(port->GetNodeMap(), "Interface", source);
                    port->Close();
                    layer->DestroyInterface(port);
                } catch (const std::exception& e) {
                    std::cerr << "interface of " << source << ": " << e.what() << "\n";
                    ++failures;
                }
            }
            // Released only after the loop, because the interfaces are created and destroyed
            // through this layer.
            Zelto::CTlFactory::GetInstance().ReleaseTl(layer);
        }

        Zelto::DeviceInfoList devices;
        Zelto::CTlFactory::GetInstance().EnumerateDevices(devices);
        for (const Zelto::CDeviceInfo& info : devices) {
            try {
                dumpCamera(info);
            } catch (const std::exception& e) {
                std::cerr << info.GetFullName().c_str() << ": " << e.what() << "\n";
                ++failures;
            }
        }
    } catch (const std::exception& e) {
        // Errors outside the two inner handlers, such as a failing enumeration, end the run here;
        // lines already printed remain.
        std::cerr << e.what() << "\n";
        return 1;
    }
    // One failed interface or camera is enough for exit status 1, even though the rest was listed.
    return failures == 0 ? 0 : 1;
}
