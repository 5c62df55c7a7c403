/*
 * Gives callers read access to one grabbed frame. The accessors answer from a state object that
 * the grab session fills after MakeData, and the image bytes stay in a pool buffer which that
 * state shares. When the result is destroyed, its state hands the buffer back to the session if
 * that still exists, so a pointer from GetBuffer should not be used after the last handle is gone.
 */
#include <Zelto/GrabResult.h>

#include "GrabSession.h"

#include <GenICam/GCException.h>

namespace Zelto {

using Internal::SGrabResultState;

CGrabResultData::CGrabResultData() : m_state(std::make_unique<SGrabResultState>()) {}
CGrabResultData::~CGrabResultData() = default;

std::shared_ptr<CGrabResultData> CGrabResultPtr::MakeData()
{
    // The new result has no frame yet; CGrabSession::Retrieve fills its state before wrapping it
    // in a handle.
    return std::shared_ptr<CGrabResultData>(new CGrabResultData());
}

CGrabResultData* CGrabResultPtr::operator->() const
{
    if (!m_data)
        throw GenICam::AccessException("The grab result handle refers to no result.");
    return m_data.get();
}

// A failed frame can still have a buffer, since Retrieve attaches one whatever the error code.
bool CGrabResultData::GrabSucceeded() const { return m_state->info.errorCode == 0; }
uint32_t CGrabResultData::GetErrorCode() const { return m_state->info.errorCode; }
GenICam::gcstring CGrabResultData::GetErrorDescription() const { return m_state->info.errorText; }
EPayloadType CGrabResultData::GetPayloadType() const { return EPayloadType(m_state->info.payloadType); }
EPixelType CGrabResultData::GetPixelType() const { return EPixelType(m_state->info.pixelType); }
uint32_t CGrabResultData::GetWidth() const { return m_state->info.width; }
uint32_t CGrabResultData::GetHeight() const { return m_state->info.height; }
uint32_t CGrabResultData::GetOffsetX() const { return m_state->info.offsetX; }
uint32_t CGrabResultData::GetOffsetY() const { return m_state->info.offsetY; }
uint32_t CGrabResultData::GetPaddingX() const { return m_state->info.paddingX; }
// Remains valid after the session stops, because the state shares ownership of the buffer.
const void* CGrabResultData::GetBuffer() const { return m_state->buffer ? m_state->buffer->memory.get() : nullptr; }
void* CGrabResultData::GetBuffer() { return m_state->buffer ? m_state->buffer->memory.get() : nullptr; }
size_t CGrabResultData::GetPayloadSize() const { return m_state->info.payloadSize; }
// The allocated capacity, as opposed to the payload size reported for the frame.
size_t CGrabResultData::GetBufferSize() const { return m_state->buffer ? m_state->buffer->size : 0; }
int64_t CGrabResultData::GetImageNumber() const { return m_state->imageNumber; }
int64_t CGrabResultData::GetNumberOfSkippedImages() const { return m_state->skipped; }
uint64_t CGrabResultData::GetBlockID() const { return m_state->info.frameId; }
bool CGrabResultData::HasShortBlockID() const { return m_state->info.shortFrameId; }
uint64_t CGrabResultData::GetFramesSkippedSince(uint64_t previous) const
{
    // With short ids, previous 65534 and id 2 give 2 skipped frames, 65535 and 1, as the counter
    // passes over 0. A previous or current id of 0 gives 0.
    return Internal::FramesSkipped(previous, m_state->info.frameId, m_state->info.shortFrameId);
}
int64_t CGrabResultData::GetBlockIdStepsFrom(uint64_t other) const
{
    // Negative when this frame is the older one: short id 65534 seen from 2 is -3.
    return Internal::BlockIdSteps(other, m_state->info.frameId, m_state->info.shortFrameId);
}
uint64_t CGrabResultData::GetTimeStamp() const { return m_state->info.timestamp; }
// -1 stands for no buffer because 0 is a valid pool index.
intptr_t CGrabResultData::GetBufferContext() const { return m_state->buffer ? intptr_t(m_state->buffer->index) : -1; }

} // namespace Zelto
