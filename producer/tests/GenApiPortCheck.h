// Our GenICam engine over a producer port: a GenApi port that forwards to the
// port's read and write, and a walk that reads every feature of a node map.
#pragma once

#include <GenApi/GenApi.h>
#include <GenApi/NodeMapFactory.h>

#include <GenTL/GenTL.h>

#include <functional>
#include <string>
#include <vector>

// The access function is handed in at construction, so this class knows nothing of handles or
// libraries: GenApi calls Read or Write, the function moves the bytes, and its status goes through
// Check.
class ForwardingPort : public GenApi::CPortImpl
{
public:
    using Access = std::function<GC_ERROR(uint64_t address, void* buffer, size_t size, bool write)>;
    explicit ForwardingPort(Access access) : m_access(std::move(access)) {}

    void Read(void* buffer, int64_t address, int64_t length) override
    {
        Check(m_access(static_cast<uint64_t>(address), buffer, static_cast<size_t>(length), false), address);
    }
    void Write(const void* buffer, int64_t address, int64_t length) override
    {
        // One Access signature serves both directions, so the const is cast away here; a function
        // called with write set must treat the buffer as input and leave it unchanged.
        Check(m_access(static_cast<uint64_t>(address), const_cast<void*>(buffer), static_cast<size_t>(length), true),
              address);
    }

private:
    // Read and Write return void, so a status other than success can only be reported by throwing.
    // The two functions below catch std::exception and turn the message into text.
    static void Check(GC_ERROR status, int64_t address)
    {
        if (status != GC_ERR_SUCCESS)
            throw std::runtime_error("port access at " + std::to_string(address)
                                     + " failed: " + std::to_string(status));
    }
    Access m_access;
};

// Reads every implemented, readable feature below Root (commands excepted);
// the names of those that fail, with the reason.
inline std::vector<std::string> ReadAllFeatures(GenApi::INodeMap& map, size_t* count = nullptr)
{
    std::vector<std::string> failures;
    size_t read = 0;
    // A std::function, because the lambda has to name itself to descend into nested categories.
    std::function<void(GenApi::INode*)> walk = [&](GenApi::INode* node) {
        auto* category = dynamic_cast<GenApi::ICategory*>(node);
        if (category == nullptr)
            return;
        GenApi::FeatureList_t features;
        category->GetFeatures(features);
        for (GenApi::IValue* value : features) {
            GenApi::INode* child = value->GetNode();
            const std::string name = child->GetName();
            // The try sits inside the loop, so one failing feature is recorded and its siblings
            // are still read. An exception from a nested category's own feature list lands here
            // too, under that category's name.
            try {
                if (child->GetPrincipalInterfaceType() == GenApi::intfICategory) {
                    walk(child);
                    continue;
                }
                if (child->GetPrincipalInterfaceType() == GenApi::intfICommand || !GenApi::IsReadable(value))
                    continue;
                value->ToString();
                // Reached once ToString has returned, so a failed feature is in the list but not
                // in the count; categories, commands and unreadable features are in neither.
                ++read;
            } catch (const std::exception& e) {
                failures.push_back(name + ": " + e.what());
            }
        }
    };
    GenApi::INode* root = map.GetNode("Root");
    if (root == nullptr)
        failures.push_back("Root: missing");
    else
        walk(root);
    if (count)
        *count = read;
    return failures;
}

inline std::string FeatureText(GenApi::INodeMap& map, const char* name)
{
    // A dynamic_cast of null yields null, so an absent node and a node without a value both come
    // out as "missing".
    auto* value = dynamic_cast<GenApi::IValue*>(map.GetNode(name));
    if (value == nullptr)
        return "missing";
    try {
        return value->ToString();
    } catch (const std::exception& e) {
        return std::string("error: ") + e.what();
    }
}
