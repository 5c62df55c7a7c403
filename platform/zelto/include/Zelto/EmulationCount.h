// The number of emulated cameras an environment variable asks for:
// ZELTO_MIRROX (default 1, 0..256), ZELTO_GIGE_EMULATION (default 0, 0..16)
// and ZELTO_USB_EMULATION (default 0, 0..16).
//
// A text that is no whole number, or a number outside the limits, never
// fails: a number outside is limited, a text that is none gives the
// variable's default. Either way the reading says which number is used and
// why, and the emulation writes that to standard error once per text.
#pragma once

#include <Zelto/ZeltoExport.h>

#include <GenICam/GCString.h>

namespace Zelto {

using GenICam::gcstring;

struct SEmulationCount
{
    int count = 0;
    // Empty when the text's own number is used; otherwise one sentence that
    // names the variable and its text, the number used and why.
    gcstring note;
};

// The text of a variable: a decimal whole number (leading blanks and a sign
// allowed, nothing after it) limited to 0..maximum; any other text gives
// `otherwise`.
ZELTO_API SEmulationCount ParseEmulationCount(const char* variable, const char* text, int otherwise, int maximum);

// One of the three variables as the emulation reads it now; unset gives its
// default without a note.
ZELTO_API SEmulationCount EmulationCountFromEnvironment(const char* variable);

// Writes an emulation variable's note ("Zelto emulation: <note>") to
// standard error once per text of that variable: the emulations read their
// variables at every enumeration, request or frame. An empty note only
// marks the text as told.
ZELTO_API void TellEmulationNote(const char* variable, const char* text, const gcstring& note);

} // namespace Zelto
