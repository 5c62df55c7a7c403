// Wait objects: an event that threads wait for with a time-out.
#pragma once

#include <Zelto/ZeltoExport.h>

#include <memory>

namespace Zelto {

namespace Internal {
struct SWaitState;
}

// A handle of a wait object; copies refer to the same object. A default
// handle refers to none (IsValid false; Wait answers false).
class ZELTO_API WaitObject
{
public:
    WaitObject() = default;
    bool IsValid() const { return bool(m_state); }
    // True when the object is (or becomes) signalled within timeoutMs
    // (0xFFFFFFFF: without limit).
    bool Wait(unsigned int timeoutMs) const;
    // Suspends the calling thread.
    static void Sleep(unsigned int milliseconds);

protected:
    std::shared_ptr<Internal::SWaitState> m_state;
};

// A wait object that its owner signals and resets. It stays signalled until
// Reset.
class ZELTO_API WaitObjectEx : public WaitObject
{
public:
    WaitObjectEx() = default;
    static WaitObjectEx Create(bool signalled = false);
    void Signal();
    void Reset();
};

} // namespace Zelto
