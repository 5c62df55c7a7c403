/*
 * Derives per-channel gains from summed grey patches and multiplies all 24 patches by them; Apply
 * uses the gains of the last Calculate, or 1 before any.
 */
#include "whitebalance.h"

#include <algorithm>

bool WhiteBalance::Calculate()
{
    double sum[3] = {0, 0, 0};
    const int first = m_checker->GetIndex80percent();
    for (int p = first; p < first + 3; ++p) {
        // One channel at 250 or more drops the whole patch, as clipping would distort its channel
        // ratios.
        if (std::max({Input()(p, 0), Input()(p, 1), Input()(p, 2)}) >= 250.0)
            continue;
        for (int c = 0; c < 3; ++c)
            sum[c] += Input()(p, c);
    }
    const double m = std::max({sum[0], sum[1], sum[2]});
    m_valid = sum[0] > 0 && sum[1] > 0 && sum[2] > 0;
    // Sums of 300, 400 and 200 give gains of about 1.33, 1 and 2.
    for (int c = 0; c < 3; ++c)
        m_gain[c] = m_valid ? m / sum[c] : 1.0;
    return m_valid;
}

void WhiteBalance::Apply()
{
    for (long r = 0; r < 24; ++r)
        for (long c = 0; c < 3; ++c)
            Output()(r, c) = Input()(r, c) * m_gain[c];
    // No gain is below 1, so bright patches can leave the input's range.
    ClipResult();
}
