/*
 * Scales all channels alike until the grey patch's brightest channel meets its target, then clips;
 * black keeps gain 1.
 */
#include "digitalgain.h"

#include <algorithm>

void DigitalGain::Calculate()
{
    const long grey = m_checker->GetIndex80percent();
    const double m = std::max({Input()(grey, 0), Input()(grey, 1), Input()(grey, 2)});
    m_gain = m == 0 ? 1.0 : m_checker->GetBrightness80percent(false) / m;
}

void DigitalGain::Apply()
{
    Output() = Input() * m_gain;
    ClipResult();
}
