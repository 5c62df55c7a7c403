/*
 * Multiplies every channel of the 24 patches by m_scale before clamping.
 */
#include "original.h"

void Original::Apply()
{
    for (long r = 0; r < 24; ++r)
        for (long c = 0; c < 3; ++c)
            Output()(r, c) = Clamp(Input()(r, c) * m_scale);
}
