/*
 * Offers one fixed interface as the content of the transport layer. The first list update puts its
 * description into m_moduleIndex, and CreateInterface later turns that entry into a module with a
 * handle. RecursiveLock guards the update.
 */
#include "SystemMCM.h"

#include "InterfaceMCM.h"
#include "ProducerModel.h"

const char* const SystemMCM::kPortId = "Vardek Klix GenTL System Module";
const char* const SystemMCM::kInterfaceId = "Vardek Klix GenTL Interface Module";

GC_ERROR SystemMCM::UpdateInterfaceList(bool8_t* changed, uint64_t)
{
    RecursiveLock lock(m_lock);
    if (!m_initialized)
        return GC_ERR_NOT_INITIALIZED;
    if (changed)
        *changed = m_moduleIndex.empty() ? 1 : 0;
    // A filled list stays as it is: a repeated call reports changed = 0 and indices keep their
    // meaning.
    if (!m_moduleIndex.empty())
        return GC_ERR_SUCCESS;
    auto info = boost::make_shared<CDefaultInterfaceInfo>(kInterfaceId, "Custom", "MIPI CSI-2", 5);
    if (m_moduleIndex.Find(info->GetID()) == m_moduleIndex.size())
        m_moduleIndex.Append(info, false, true);
    ClampSelectedIndex();
    return GC_ERR_SUCCESS;
}

void SystemMCM::CreatePortInfo()
{
    m_portInfo =
        boost::make_shared<CDefaultPortInfo>(1, kPortId, "TLSystem", "TLPort", "Vardek", ProducerModel::kModelName,
                                             "1.0.0.0", "Custom", "Vardek Klix GenTL Producer");
}

GC_ERROR SystemMCM::CreateInterface(size_t index, GenTLHandle_t* handle)
{
    auto module = boost::make_shared<InterfaceMCM>(m_moduleIndex.at(index).info, m_handle);
    GC_ERROR status = module->Initialize();
    // Leaving here keeps a module that failed to initialise out of the registry and the index.
    if (status != GC_ERR_SUCCESS)
        return status;
    // The handle comes from the registry, so the module learns it only after insertion.
    const GenTLHandle_t interfaceHandle = HandleRegistry::Instance().InsertModule(module);
    module->SetGenTLModuleHandle(interfaceHandle);
    m_moduleIndex.AddModule(index, module);
    *handle = interfaceHandle;
    return GC_ERR_SUCCESS;
}

boost::shared_ptr<ISystem> CreateSystemModule(const boost::shared_ptr<IEnumerationInfo>& systemInfo)
{
    return boost::make_shared<SystemMCM>(systemInfo);
}
