// A module tree whose acquisition engine is simulated: the system lists one
// interface, the interface one device, the device one stream, and the stream
// "captures" when a test calls SimulateFrame, from any thread, the way a
// capture thread would: it writes into a buffer in the engine and signals the
// stream's buffer-available pipe, never touching the queues itself.
#pragma once

#include "DefaultDevice.h"
#include "DefaultInterface.h"
#include "DefaultStream.h"
#include "DefaultSystem.h"

#include <boost/make_shared.hpp>

#include <atomic>
#include <chrono>
#include <cstring>
#include <deque>
#include <mutex>
#include <set>
#include <thread>

// Buffers waiting for data are tracked twice, in the base class's m_toBeFilledQueue and in
// m_engine, which SimulateFrame walks from the oldest on. SimulateFrame marks a buffer in m_filled
// and signals the pipe; LowLevelUpdateQueues later moves it to m_outputQueue and, while acquiring,
// refills the engine from m_inputQueue. One mutex guards m_engine, m_filled and the pipe's state.
// Above the stream, the update methods fill the lists of system and interface, and the device
// fills its own in Initialize. The Create methods then build, initialize and register the child of
// an entry, so the list has to be filled first.
class SimStream : public CDefaultStream
{
public:
    // Written per frame and reported as both payload and filled size, so a buffer's memory must
    // hold at least 64 bytes.
    static constexpr uint64_t kPayloadSize = 64;

    // When set, streams run a capture thread of their own while they acquire,
    // filling one buffer every few milliseconds.
    static inline std::atomic<bool> autoCapture{false};

    SimStream(const boost::shared_ptr<IEnumerationInfo>& info, GenTLHandle_t parent)
        : CDefaultStream(info, parent), m_bufferAvailable(CreatePipePair())
    {}
    ~SimStream() override
    {
        // The capture thread has to end first: it signals the pipe that is closed next, and
        // destroying a std::thread that is still joinable ends the program.
        StopCapture();
        ClosePipePair(m_bufferAvailable);
    }

    void CreatePortInfo() override
    {
        m_portInfo =
            boost::make_shared<CDefaultPortInfo>(1, "Vardek Klix GenTL Stream Port", "TLDataStream", "StreamPort",
                                                 "Vardek", "Klix", "1.0.0.0", "Custom", "Vardek Klix GenTL Producer");
    }

    // The capture side fills the oldest buffer of the engine; false when it holds none.
    bool SimulateFrame()
    {
        std::lock_guard<std::mutex> lock(m_engineMutex);
        // Skipping filled buffers lets frames pile up before an update: with A, B and C in the
        // engine, two calls fill A and B. The filled ones therefore form the front part of
        // m_engine, which LowLevelUpdateQueues relies on.
        for (CDefaultStreamBuffer* buffer : m_engine) {
            if (m_filled.count(buffer))
                continue;
            // The whole payload carries the low byte of the frame count, so a test can tell frames
            // apart: the first is all 1s, the 255th all 0xFF, the 256th all 0.
            std::memset(buffer->GetMemory(), static_cast<int>(++m_frames & 0xFF), kPayloadSize);
            m_filled.insert(buffer);
            SetPipe(m_bufferAvailable);
            return true;
        }
        return false;
    }

    GC_ERROR failPrepare = GC_ERR_SUCCESS;
    int starts = 0, stops = 0;

protected:
    boost::shared_ptr<CDefaultStreamBuffer> CreateBuffer(uint64_t index) override
    {
        return boost::make_shared<CDefaultStreamBuffer>(index, m_handle);
    }
    GC_ERROR LowLevelPrepare() override { return failPrepare; }
    GC_ERROR LowLevelFlushToBeFilledQueue(Queue destination, QueueEnd end) override
    {
        std::lock_guard<std::mutex> lock(m_engineMutex);
        CStreamBufferQueue& target = GetQueue(destination);
        while (!m_toBeFilledQueue.empty()) {
            // Taking from the end opposite to the destination keeps the order. Flushing 1, 2, 3 to
            // the front of a queue holding 4 takes 3 first and gives 1, 2, 3, 4; to the back it
            // takes 1 first and gives 4, 1, 2, 3. The loop ends because each move takes the buffer
            // out of m_toBeFilledQueue.
            auto* buffer = static_cast<CDefaultStreamBuffer*>(end == QueueBack ? m_toBeFilledQueue.front()
                                                                               : m_toBeFilledQueue.back());
            Forget(buffer);
            if (end == QueueBack)
                target.move_back(buffer);
            else
                target.move_front(buffer);
        }
        // Forget has dropped the flushed buffers from m_filled too, so a pipe left signalled would
        // announce frames that are gone.
        ResetPipe(m_bufferAvailable);
        return GC_ERR_SUCCESS;
    }
    GC_ERROR LowLevelFinishGrab() override
    {
        StopCapture();
        return MoveBuffer(ToBeFilledQueue, InputQueue, QueueFront);
    }
    GC_ERROR LowLevelStartAcquisition() override
    {
        ++starts;
        // The flag is read only here, so changing it later does not affect a stream already
        // acquiring. The joinable check matters because assigning to a std::thread that is still
        // joinable ends the program.
        if (autoCapture && !m_capture.joinable()) {
            m_capturing = true;
            m_capture = std::thread([this]() {
                while (m_capturing) {
                    SimulateFrame();
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
                }
            });
        }
        return GC_ERR_SUCCESS;
    }
    GC_ERROR LowLevelStopAcquisition() override
    {
        ++stops;
        StopCapture();
        return GC_ERR_SUCCESS;
    }
    GC_ERROR LowLevelRegisterBuffer(CDefaultStreamBuffer*) override { return GC_ERR_SUCCESS; }
    GC_ERROR LowLevelDeregisterBuffer(CDefaultStreamBuffer*) override { return GC_ERR_SUCCESS; }
    GC_ERROR LowLevelQueueBuffer(CDefaultStreamBuffer* buffer) override
    {
        buffer->ResetInfo();
        std::lock_guard<std::mutex> lock(m_engineMutex);
        m_engine.push_back(buffer);
        m_toBeFilledQueue.move_back(buffer);
        return GC_ERR_SUCCESS;
    }
    PipePair* GetBufferAvailablePipe() override { return m_bufferAvailable; }
    GC_ERROR LowLevelUpdateQueues() override
    {
        std::lock_guard<std::mutex> lock(m_engineMutex);
        // Filled buffers leave the engine in the order they were handed to it.
        while (!m_engine.empty() && m_filled.count(m_engine.front())) {
            CDefaultStreamBuffer* buffer = m_engine.front();
            Forget(buffer);
            buffer->m_newData = true;
            buffer->m_sizeFilled = kPayloadSize;
            // Counts delivered buffers, not captured ones: if the first frame is flushed before an
            // update, the next delivered buffer is full of 2s yet gets id 1. Neither count
            // restarts with a new acquisition.
            buffer->m_frameId = ++m_frameId;
            m_outputQueue.move_back(buffer);
        }
        if (m_filled.empty())
            ResetPipe(m_bufferAvailable);
        // Outside an acquisition, queued buffers stay in the input queue, while the loop above
        // still delivers frames already captured.
        if (m_acquiring) {
            while (!m_inputQueue.empty()) {
                auto* buffer = static_cast<CDefaultStreamBuffer*>(m_inputQueue.front());
                buffer->ResetInfo();
                m_engine.push_back(buffer);
                m_toBeFilledQueue.move_back(buffer);
            }
        }
        return GC_ERR_SUCCESS;
    }
    uint64_t GetPayloadSize() override { return kPayloadSize; }

private:
    // The capture thread takes only the engine mutex, so stopping it under the
    // stream lock cannot deadlock.
    void StopCapture()
    {
        // Callers must not hold m_engineMutex: the thread may be waiting for it in SimulateFrame,
        // and join would never return. Repeated calls do no harm, as a joined thread is no longer
        // joinable.
        m_capturing = false;
        if (m_capture.joinable())
            m_capture.join();
    }

    void Forget(CDefaultStreamBuffer* buffer)
    {
        for (auto it = m_engine.begin(); it != m_engine.end(); ++it) {
            if (*it == buffer) {
                m_engine.erase(it);
                break;
            }
        }
        m_filled.erase(buffer);
    }

    std::mutex m_engineMutex;
    std::deque<CDefaultStreamBuffer*> m_engine;
    std::set<CDefaultStreamBuffer*> m_filled;
    PipePair* m_bufferAvailable;
    uint64_t m_frames = 0;
    uint64_t m_frameId = 0;
    std::atomic<bool> m_capturing{false};
    std::thread m_capture;
};

class SimDevice : public CDefaultDevice
{
public:
    using CDefaultDevice::CDefaultDevice;

    GC_ERROR Initialize() override
    {
        RecursiveLock lock(m_lock);
        m_streams.Append(boost::make_shared<CDefaultStaticStreamInfo>("Stream0", "Custom", 5), true, true);
        return CDefaultDevice::Initialize();
    }
    void CreatePortInfo() override
    {
        m_portInfo =
            boost::make_shared<CDefaultPortInfo>(1, "Vardek Klix GenTL Device Port", "TLDevice", "DevicePort", "Vardek",
                                                 "Klix", "1.0.0.0", "Custom", "Vardek Klix GenTL Producer");
    }
    // Fails either way and leaves the handle untouched; the code only tells an initialized device
    // from one that is not.
    GC_ERROR GetPort(GenTLHandle_t*) override
    {
        RecursiveLock lock(m_lock);
        return m_initialized ? GC_ERR_NOT_AVAILABLE : GC_ERR_NOT_INITIALIZED;
    }
    // Null as long as entry 0 holds no SimStream, that is, until CreateDataStream has stored one.
    boost::shared_ptr<SimStream> Stream() { return boost::dynamic_pointer_cast<SimStream>(m_streams.at(0).module); }

protected:
    GC_ERROR CreateDataStream(size_t index, GenTLHandle_t* handle) override
    {
        auto stream = boost::make_shared<SimStream>(m_streams.at(index).info, m_handle);
        GC_ERROR status = stream->Initialize();
        // A stream that fails to initialize is dropped before it is registered or stored, and the
        // caller's handle is not written.
        if (status != GC_ERR_SUCCESS)
            return status;
        const GenTLHandle_t streamHandle = HandleRegistry::Instance().InsertModule(stream);
        stream->SetGenTLModuleHandle(streamHandle);
        m_streams.AddModule(index, stream);
        *handle = streamHandle;
        return GC_ERR_SUCCESS;
    }
};

class SimInterface : public CDefaultInterface
{
public:
    using CDefaultInterface::CDefaultInterface;

    size_t deviceCount = 1;

    // The list only grows, and ids follow the position. With deviceCount 1 the first call adds
    // SimCam0 and reports a change, the second reports none; after deviceCount is raised to 3, the
    // next adds SimCam1 and SimCam2. Lowering the count removes nothing, and the time-out is
    // ignored.
    GC_ERROR UpdateDeviceList(bool8_t* changed, uint64_t) override
    {
        RecursiveLock lock(m_lock);
        if (!m_initialized)
            return GC_ERR_NOT_INITIALIZED;
        bool added = false;
        while (m_devices.size() < deviceCount) {
            auto info = boost::make_shared<CDefaultDeviceInfo>();
            info->m_id = "SimCam" + std::to_string(m_devices.size());
            info->m_vendor = "Vardek";
            info->m_model = "Sim";
            info->m_serialNumber = "SN" + std::to_string(m_devices.size());
            info->m_tlTypeValue = 5;
            m_devices.Append(info, true, true);
            added = true;
        }
        if (changed)
            *changed = added;
        SetDeviceListUpdated();
        return GC_ERR_SUCCESS;
    }
    void CreatePortInfo() override
    {
        m_portInfo =
            boost::make_shared<CDefaultPortInfo>(1, "Vardek Klix GenTL Interface Module", "TLInterface",
                                                 "InterfacePort", "Vardek", "Klix", "1.0.0.0", "Custom", "Vardek");
    }

protected:
    GC_ERROR CreateDevice(size_t index, int32_t flags, GenTLHandle_t* handle) override
    {
        auto device = boost::make_shared<SimDevice>(m_devices.at(index).info, m_handle, flags);
        GC_ERROR status = device->Initialize();
        if (status != GC_ERR_SUCCESS)
            return status;
        const GenTLHandle_t deviceHandle = HandleRegistry::Instance().InsertModule(device);
        device->SetGenTLModuleHandle(deviceHandle);
        m_devices.AddModule(index, device);
        *handle = deviceHandle;
        return GC_ERR_SUCCESS;
    }
};

class SimSystem : public CDefaultSystem
{
public:
    using CDefaultSystem::CDefaultSystem;

    GC_ERROR UpdateInterfaceList(bool8_t* changed, uint64_t) override
    {
        RecursiveLock lock(m_lock);
        if (!m_initialized)
            return GC_ERR_NOT_INITIALIZED;
        // Must be answered before the append below, or the first call would report no change.
        if (changed)
            *changed = m_moduleIndex.empty();
        if (m_moduleIndex.empty())
            m_moduleIndex.Append(boost::make_shared<CDefaultInterfaceInfo>("SimIF", "Custom", "Simulated", 5), false,
                                 true);
        ClampSelectedIndex();
        return GC_ERR_SUCCESS;
    }
    void CreatePortInfo() override
    {
        m_portInfo = boost::make_shared<CDefaultPortInfo>(1, "Vardek Klix GenTL System Module", "TLSystem", "TLPort",
                                                          "Vardek", "Sim", "1.0.0.0", "Custom", "Vardek");
    }

protected:
    GC_ERROR CreateInterface(size_t index, GenTLHandle_t* handle) override
    {
        auto iface = boost::make_shared<SimInterface>(m_moduleIndex.at(index).info, m_handle);
        GC_ERROR status = iface->Initialize();
        if (status != GC_ERR_SUCCESS)
            return status;
        // The registry issues the handle, so the interface can be told its own only after
        // insertion.
        const GenTLHandle_t interfaceHandle = HandleRegistry::Instance().InsertModule(iface);
        iface->SetGenTLModuleHandle(interfaceHandle);
        m_moduleIndex.AddModule(index, iface);
        *handle = interfaceHandle;
        return GC_ERR_SUCCESS;
    }
};
