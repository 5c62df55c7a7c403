/*
 * Transfers the implementation of one BusDevice into a new one.
 */
#include "Ap1302Registers.h"

#include <utility>

BusDevice makeBusDevice(BusDevice&& source) { return BusDevice(std::move(source)); }
