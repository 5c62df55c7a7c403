/*
 * Turns one discovery record into the values GenTL reports, with an ID made of manufacturer, model
 * and serial number by which later discovery passes recognise the same camera.
 */
#pragma once
// What the interface knows about one discovered camera node: the GenTL
// device values and the driver's full discovery record.
#include "DefaultInterface.h"
#include "Enumerator.h"

#include <boost/make_shared.hpp>

class CDeviceInfoMCM final : public CDefaultDeviceInfo
{
public:
    explicit CDeviceInfoMCM(const V4lX::DeviceDiscoveryInfo& info)
        : discoveryInfo(boost::make_shared<V4lX::DeviceDiscoveryInfo>(info))
    {
        const std::string& serial = info.serialNumber;
        const std::size_t colon = serial.find(':');
        // Keeps what follows the first colon: "ab:1234" becomes "1234", while a serial without a
        // colon stays whole.
        const std::string s = colon == std::string::npos ? serial : serial.substr(colon + 1);
        m_id = info.manufacturerName + " " + info.modelName + " (" + s + ")";
        m_vendor = info.manufacturerName;
        m_model = info.modelName;
        m_tlType = "Custom";
        // A name that is empty or only spaces and tabs counts as unset, and the model name is
        // shown instead.
        const bool named = info.userDefinedName.find_first_not_of(" \t") != std::string::npos;
        m_displayName = (named ? info.userDefinedName : info.modelName) + " (" + s + ")";
        m_accessStatus = DEVICE_ACCESS_STATUS_UNKNOWN;
        m_tlTypeValue = 5;
        m_product = "Grove Klix MIPI";
        m_manufacturer = info.manufacturerInfo;
        m_serialNumber = s;
        m_version = "Unknown";
        m_userDefinedName = info.userDefinedName;
    }

    // The copy shares the discovery record through its pointer instead of duplicating it.
    boost::shared_ptr<IEnumerationInfo> Clone() override { return boost::make_shared<CDeviceInfoMCM>(*this); }

    boost::shared_ptr<V4lX::DeviceDiscoveryInfo> discoveryInfo;
};
