/*
 * Backs the camera's own settings and the event grabber's with small in-memory register blocks,
 * and describes those registers in generated XML so that GenApi node maps can present them as
 * features. The constructor writes defaults, builds the maps and connects them to the ports. The
 * parameter objects at the end bypass the node maps and read or write the registers directly, so
 * both routes share one storage.
 */
#include "InstanceParameters.h"

#include "XmlBuilder.h"

#include <Zelto/InstantCamera.h>

#include <GenApi/NodeMapFactory.h>
#include <GenICam/GCException.h>

namespace Zelto::Internal {

namespace {

SNodeOptions Doc(const char* toolTip)
{
    SNodeOptions options;
    options.toolTip = toolTip;
    return options;
}

std::string InstanceXml()
{
    CXmlBuilder x("CameraInstance", "Vardek", "Parameters of the instant camera");
    x.Category("Root", {"BufferHandling", "GrabLoop", "Monitoring"});
    x.Category("BufferHandling", {"MaxNumBuffer", "MaxNumQueuedBuffer", "ClearBufferModeEnable"});
    x.IntReg("MaxNumBufferReg", CInstanceParameters::MaxNumBuffer, 4, "RW", false);
    x.Integer("MaxNumBuffer", "MaxNumBufferReg", "1", std::to_string(CInstanceParameters::MaxBuffers), 1,
              Doc("Buffers the grab allocates."));
    x.IntReg("MaxNumQueuedBufferReg", CInstanceParameters::MaxNumQueuedBuffer, 4, "RW", false);
    x.Integer("MaxNumQueuedBuffer", "MaxNumQueuedBufferReg", "1", std::to_string(CInstanceParameters::MaxBuffers), 1,
              Doc("Buffers queued to the stream at the same time."));
    x.IntReg("ClearBufferModeEnableReg", CInstanceParameters::ClearBufferModeEnable, 4, "RW", false);
    x.Boolean("ClearBufferModeEnable", "ClearBufferModeEnableReg", Doc("Clears every buffer before it is queued."));
    x.Category("GrabLoop",
               {"GrabLoopThreadPriorityOverride", "GrabLoopThreadPriority", "GrabLoopThreadUseTimeout",
                "GrabLoopThreadTimeout"});
    x.IntReg("GrabLoopThreadPriorityOverrideReg", CInstanceParameters::GrabLoopThreadPriorityOverride, 4, "RW", false);
    x.Boolean("GrabLoopThreadPriorityOverride", "GrabLoopThreadPriorityOverrideReg",
              Doc("Runs the grab-loop thread at GrabLoopThreadPriority."));
    x.IntReg("GrabLoopThreadPriorityReg", CInstanceParameters::GrabLoopThreadPriority, 4, "RW", false);
    // The limits 1 and 99 are repeated as numbers in the CInstantCamera constructor; change both,
    // or the node map and the parameter object accept different values.
    x.Integer("GrabLoopThreadPriority", "GrabLoopThreadPriorityReg", "1", "99", 1,
              Doc("Real-time priority of the grab-loop thread."));
    x.IntReg("GrabLoopThreadUseTimeoutReg", CInstanceParameters::GrabLoopThreadUseTimeout, 4, "RW", false);
    x.Boolean("GrabLoopThreadUseTimeout", "GrabLoopThreadUseTimeoutReg",
              Doc("Ends the grab when no result arrives within GrabLoopThreadTimeout."));
    x.IntReg("GrabLoopThreadTimeoutReg", CInstanceParameters::GrabLoopThreadTimeout, 4, "RW", false);
    // The lambda runs on the spot: it adds the unit to the options Doc returns. The upper limit
    // 4294967295 is the largest value the 4-byte register holds.
    x.Integer("GrabLoopThreadTimeout", "GrabLoopThreadTimeoutReg", "0", "4294967295", 1, [] {
        SNodeOptions o = Doc("Time-out of the grab-loop thread.");
        o.unit = "ms";
        return o;
    }());
    x.Category("Monitoring", {"MonitorModeActive", "GrabCameraEvents"});
    x.IntReg("MonitorModeActiveReg", CInstanceParameters::MonitorModeActive, 4, "RW", false);
    x.Boolean("MonitorModeActive", "MonitorModeActiveReg",
              Doc("Opens the camera without controlling it; another application runs the acquisition."));
    x.IntReg("GrabCameraEventsReg", CInstanceParameters::GrabCameraEvents, 4, "RW", false);
    x.Boolean("GrabCameraEvents", "GrabCameraEventsReg", Doc("Receives the camera's events."));
    x.Port("Device");
    return x.Finish();
}

std::string EventGrabberXml()
{
    CXmlBuilder x("EventGrabber", "Vardek", "Parameters of the event grabber");
    x.Category("Root", {"NumBuffer"});
    // Address 0 lies in the event grabber's own port, so it does not collide with MaxNumBuffer,
    // which has offset 0 in the instance port.
    x.IntReg("NumBufferReg", 0, 4, "RW", false);
    x.Integer("NumBuffer", "NumBufferReg", "1", "1000", 1, Doc("Buffers for camera events."));
    x.Port("Device");
    return x.Finish();
}

} // namespace

CInstanceParameters::CInstanceParameters() : m_port(Size), m_eventPort(0x10)
{
    m_port.SetU32(MaxNumBuffer, 10);
    m_port.SetU32(MaxNumQueuedBuffer, 10);
    m_port.SetU32(GrabLoopThreadPriority, 25);
    m_port.SetU32(GrabLoopThreadTimeout, 0xFFFFFFFFu);
    m_eventPort.SetU32(0, 20);
    // Function-local statics: the XML text is built for the first instance and reused by later
    // ones, while each instance gets its own node maps and registers.
    static const std::string instanceXml = InstanceXml();
    static const std::string eventXml = EventGrabberXml();
    m_map = GenApi::CNodeMapFactory::FromXmlString(instanceXml).CreateNodeMap("CameraInstance");
    // The name has to equal the port declared by x.Port, through which the register nodes reach
    // this memory.
    m_map->Connect(&m_port, "Device");
    m_eventMap = GenApi::CNodeMapFactory::FromXmlString(eventXml).CreateNodeMap("EventGrabber");
    m_eventMap->Connect(&m_eventPort, "Device");
}

} // namespace Zelto::Internal

namespace Zelto {

int64_t CInstanceIntegerParameter::GetValue() const { return int64_t(m_store->Port().GetU32(m_address)); }

void CInstanceIntegerParameter::SetValue(int64_t value)
{
    if (value < m_min || value > m_max)
        throw GenICam::OutOfRangeException("The value " + std::to_string(value) + " is outside ["
                                           + std::to_string(m_min) + ", " + std::to_string(m_max) + "].");
    // The range test has to come before this cast, which would cut a larger number to 32 bits:
    // 4294967297 would be stored as 1.
    const uint32_t raw = uint32_t(value);
    m_store->Port().Write(&raw, m_address, 4);
}

bool CInstanceIntegerParameter::TrySetValue(int64_t value)
{
    // Tested here as well so that a value out of range gives false and leaves the register alone,
    // where SetValue would throw.
    if (value < m_min || value > m_max)
        return false;
    SetValue(value);
    return true;
}

bool CInstanceBooleanParameter::GetValue() const { return m_store->Port().GetU32(m_address) != 0; }

void CInstanceBooleanParameter::SetValue(bool value)
{
    const uint32_t raw = value ? 1 : 0;
    m_store->Port().Write(&raw, m_address, 4);
}

} // namespace Zelto
