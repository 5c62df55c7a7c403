// The children of a module (interfaces of the system, devices of an
// interface, streams of a device) in the order in which they were found.
#pragma once

#include "InfoUtilities.h"

#include <boost/shared_ptr.hpp>

#include <cassert>
#include <cstring>
#include <stdexcept>
#include <vector>

template <typename ModuleT>
class CModuleIndex
{
public:
    struct EnumerationData
    {
        boost::shared_ptr<IEnumerationInfo> info;
        boost::shared_ptr<ModuleT> module;
        bool present = false;
        bool isNew = false;
    };

    CModuleIndex() = default;
    CModuleIndex(const CModuleIndex&) = delete;
    CModuleIndex& operator=(const CModuleIndex&) = delete;

    size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    EnumerationData& at(size_t index) { return m_entries.at(index); }

    void Append(const boost::shared_ptr<IEnumerationInfo>& info, bool present, bool isNew)
    {
        EnumerationData entry;
        entry.info = info;
        entry.present = present;
        entry.isNew = isNew;
        m_entries.push_back(std::move(entry));
    }

    // The index of the first entry whose info has this id, or size() when none.
    size_t Find(const char* id) const
    {
        if (id == nullptr)
            return m_entries.size();
        for (size_t i = 0; i < m_entries.size(); ++i) {
            if (m_entries[i].info && std::strcmp(m_entries[i].info->GetID(), id) == 0)
                return i;
        }
        return m_entries.size();
    }

    void AddModule(size_t index, const boost::shared_ptr<ModuleT>& module)
    {
        EnumerationData& entry = m_entries.at(index);
        assert(entry.module == NULL && "m_moduleIndex.at(index).module == NULL");
        entry.module = module;
    }

    // Removes the entry at the index; its module must already be closed.
    void Erase(size_t index) { m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(index)); }

    // Closes every open child, swallowing its failures, and drops every entry.
    void CloseAll()
    {
        std::vector<EnumerationData> entries;
        entries.swap(m_entries);
        for (auto& entry : entries) {
            entry.info.reset();
            if (entry.module) {
                try {
                    entry.module->Close();
                } catch (...) {
                    // A child that fails to close is dropped all the same.
                }
                entry.module.reset();
            }
        }
    }

    ~CModuleIndex() { CloseAll(); }

private:
    std::vector<EnumerationData> m_entries;
};
