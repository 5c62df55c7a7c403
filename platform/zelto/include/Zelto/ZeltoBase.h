// Life time and version of the camera SDK.
#pragma once

#include <Zelto/ZeltoExport.h>

namespace Zelto {

// Counted start-up and shut-down, nestable from any thread. Every
// ZeltoInitialize needs one ZeltoTerminate. Transport layers, once loaded,
// stay for the life of the process: devices may outlive the count.
ZELTO_API void ZeltoInitialize();
ZELTO_API void ZeltoTerminate(bool shutDownLogging = true);

// "major.minor.subminor.build".
ZELTO_API const char* GetZeltoVersionString();
ZELTO_API void GetZeltoVersion(unsigned int* major, unsigned int* minor, unsigned int* subminor, unsigned int* build);

// The real-time priority range the grab-loop thread can be given
// (GrabLoopThreadPriority). Throws RuntimeException when the platform has none.
ZELTO_API void GetRTThreadPriorityCapabilities(int& minimum, int& maximum);

// RAII form of the pair above.
class CZeltoAutoInitTerm
{
public:
    CZeltoAutoInitTerm() { ZeltoInitialize(); }
    ~CZeltoAutoInitTerm() { ZeltoTerminate(true); }
    CZeltoAutoInitTerm(const CZeltoAutoInitTerm&) = delete;
    CZeltoAutoInitTerm& operator=(const CZeltoAutoInitTerm&) = delete;
};

} // namespace Zelto
