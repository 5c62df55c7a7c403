// One opened emulated camera: its register space and GenICam description,
// the acquisition engine with its frame clock and triggers, the stream
// channel with buffer queues, file access and chunk data.
#pragma once

#include "../DeviceBase.h"
#include "../RegisterPort.h"
#include "ColorChartEmulation.h"
#include "FrameGenerator.h"
#include "OpticsEmulation.h"

#include <GenApi/Interfaces.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

namespace Zelto::Internal::Mirrox {

class CChunkParser;

class CMirroxCamera : public IStreamSource
{
public:
    // Builds the registers from the camera's persistent state (serial,
    // user-defined name) and the node maps over them.
    explicit CMirroxCamera(const std::string& serial);
    // The same camera described by another device XML (a personality that
    // adds features on ports of its own, connected by its owner).
    CMirroxCamera(const std::string& serial, const std::string& deviceXml);
    ~CMirroxCamera() override;

    GenApi::INodeMap* DeviceNodeMap() { return m_deviceMap.get(); }
    GenApi::INodeMap* TLNodeMap() { return m_tlMap.get(); }
    GenApi::INodeMap* StreamNodeMap() { return m_streamMap.get(); }

    // Runs once, in the thread that loses the camera, without the camera's
    // locks (it may wait for a thread that sets the callback): a call in
    // progress may outlast SetOnLost(nullptr).
    void SetOnLost(std::function<void()> callback);
    // Loss of the camera (hook, reset): stops everything, fails register
    // access, wakes waiters, calls onLost.
    void Lose(const std::string& reason);
    bool IsLost() const { return m_lost; }
    // Emulation: the camera is lost at its register access after the given
    // number of further ones (0: the next), and that access throws.
    void LoseAfterAccesses(int accesses) { m_accessesBeforeLoss = accesses; }
    // Emulation: while held, register writes wait until released or lost.
    void HoldWrites(bool hold);
    bool IsWriteHeld();
    // Frees the stream side; called by the device's Close.
    void Shutdown();

    IChunkParser* CreateChunkParser();
    void DestroyChunkParser(IChunkParser* parser);

    // IStreamSource
    size_t GetPayloadSize() override;
    void* Announce(uint8_t* memory, size_t size, void* context) override;
    void Revoke(void* handle) override;
    void Queue(void* handle) override;
    void StartAcquisition(bool monitorMode) override;
    void StopAcquisition(bool monitorMode) override;
    void Flush() override;
    EWaitResult WaitForBuffer(uint32_t timeoutMs, SFilledBuffer& out) override;
    void CancelWait() override;

    // The XML text of the camera description (same for every camera).
    static const std::string& DeviceXml();

private:
    struct SBuffer
    {
        uint8_t* memory;
        size_t size;
        void* context;
    };

    void ResetRegisters();
    void OnDeviceWrite(int64_t address, int64_t length);
    void CountAccess();
    void OnDeviceRead(int64_t address, int64_t length);
    void OnStreamRead(int64_t address, int64_t length);
    void ExecuteFileOperation();
    SFrameSettings ReadSettings() const;
    void RunAutoFunctions();
    // The compression descriptor of the current mode; empty when off.
    std::vector<uint8_t> Descriptor() const;
    size_t PayloadFor(const SFrameSettings& settings) const;
    double ResultingFrameRate() const;
    void AcquisitionStartLocked();
    void AcquisitionLoop();
    void StopThread();
    // The frame of these settings: the colour chart scene or the test image.
    void FillFrame(uint8_t* dst, const SFrameSettings& settings, uint64_t frameId);

    std::string m_serial;
    CColorChartEmulation m_colorChart; // its features, before the registers are reset
    CRegisterPort m_port;
    CRegisterPort m_chunkPort;
    CRegisterPort m_tlPort;
    CRegisterPort m_streamPort;
    std::unique_ptr<GenApi::INodeMap> m_deviceMap;
    std::unique_ptr<GenApi::INodeMap> m_tlMap;
    std::unique_ptr<GenApi::INodeMap> m_streamMap;

    // Acquisition and stream state.
    mutable std::mutex m_mutex;
    std::condition_variable m_cv;
    std::atomic<bool> m_lost{false};
    std::atomic<int> m_accessesBeforeLoss{-1}; // emulation: see LoseAfterAccesses
    void WaitWhileHeld();
    std::mutex m_holdMutex; // emulation: see HoldWrites
    std::condition_variable m_holdCv;
    bool m_holdWrites = false;
    int m_heldWrites = 0;
    bool m_streamRunning = false;
    bool m_acquiring = false;
    bool m_cancelled = false;
    bool m_stopThread = false;
    uint64_t m_framesLeft = 0; // 0: no limit
    uint64_t m_pendingTriggers = 0;
    uint64_t m_frameCounter = 0;
    std::chrono::steady_clock::time_point m_nextFrame;
    std::set<SBuffer*> m_announced;
    std::deque<SBuffer*> m_input;
    std::deque<SFilledBuffer> m_output;
    std::thread m_thread;
    uint64_t m_delivered = 0;
    uint64_t m_failed = 0;
    uint64_t m_skipped = 0;
    std::chrono::steady_clock::time_point m_epoch = std::chrono::steady_clock::now();

    CFrameGenerator m_generator; // used only by the acquisition thread
    COpticsEmulation m_optics{m_port, m_serial};
    std::vector<uint8_t> m_scratch; // the image before compression, same thread
    std::mutex m_fileMutex;
    bool m_fileOpen = false;
    uint32_t m_fileMode = 0;
    std::mutex m_parserMutex;
    std::set<CChunkParser*> m_parsers;
    std::mutex m_lostMutex;
    std::function<void()> m_onLost;
};

} // namespace Zelto::Internal::Mirrox
