#pragma once

#include <QMetaType>

namespace Plugin {
namespace Tapedeck {

// The state of one recording.
enum class ERecordingState : int
{
    Initializing = 0,
    Started = 1,
    Paused = 2,
    StoppingWaitingForQueueEmptied = 3, // no more frames taken; queued images are still written
    Stopped = 4,
    Error = 5
};

} // namespace Tapedeck
} // namespace Plugin

Q_DECLARE_METATYPE(Plugin::Tapedeck::ERecordingState)
