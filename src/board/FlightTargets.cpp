/*
 * Keeps one process-wide installed FlightTargets pointer; while it is null, flightTargets()
 * answers with a shared do-nothing instance.
 */
#include "board/FlightTargets.h"

namespace {

FlightTargets noTargets;
FlightTargets* installedTargets = nullptr;

}  // namespace

FlightTargets& flightTargets() { return installedTargets ? *installedTargets : noTargets; }
void setFlightTargets(FlightTargets* targets) { installedTargets = targets; }
FlightTargets* installedFlightTargets() { return installedTargets; }
