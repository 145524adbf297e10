// A plain TCP client for short request/response exchanges, and IPv4 host
// lookup. Every wait is bounded: a server that never answers, or a port where
// nothing listens, costs at most the time the caller allows.
#pragma once

#include <cstdint>
#include <string>

namespace plat {

// IPv4 address of host, most significant byte first; 0 when there is none.
// Digits and dots with at least three dots are read as a.b.c.d; digits and
// dots with fewer dots give 0; any other name goes to the system's lookup,
// which is given up (0) at deadlineMicros on realMicros()'s clock when one
// is set.
uint32_t resolveIPv4(const std::string& host, int64_t deadlineMicros = 0);

enum class ExchangeResult { Answered, NoAddress, Refused, TimedOut, Failed };

// Connects to address:port, writes request whole and reads until the server
// closes the connection, all before deadlineMicros on realMicros()'s clock.
ExchangeResult tcpExchange(uint32_t address, int port, const std::string& request, int64_t deadlineMicros,
                           std::string& response);

const char* exchangeResultText(ExchangeResult r);

}  // namespace plat
