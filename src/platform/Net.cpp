/*
 * Resolves IPv4 addresses and runs one-shot TCP request/response exchanges, with every wait
 * measured against a deadline in microseconds on realMicros()'s clock. Socket owns a non-blocking
 * descriptor and closes it on scope exit. waitFor turns the time left into poll timeouts.
 * tcpExchange connects, sends the whole request, and then reads until the peer closes. Along the
 * way, each outcome is mapped to an ExchangeResult, which exchangeResultText turns into a message.
 */
#include "platform/Net.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <vector>

#include "platform/Clock.h"

namespace plat {

namespace {

class Socket {
 public:
  // The socket is created non-blocking, so connect, send and recv return at once and all waiting
  // goes through waitFor.
  Socket() : fd_(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {}
  ~Socket() {
    if (fd_ >= 0) ::close(fd_);
  }
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

// Waits for events on fd until the deadline: true when one came.
bool waitFor(int fd, short events, int64_t deadlineMicros) {
  for (;;) {
    const int64_t left = deadlineMicros - realMicros();
    if (left <= 0) return false;
    pollfd p{fd, events, 0};
    // The microseconds left are rounded up to whole milliseconds, so 1500 µs gives 2 ms, and a
    // remainder under 1 ms still waits instead of polling with 0.
    const int r = ::poll(&p, 1, int((left + 999) / 1000));
    if (r > 0) return true;
    if (r == 0) return false;
    // Only an interrupted poll is retried, against the same deadline.
    if (errno != EINTR) return false;
  }
}

}  // namespace

uint32_t resolveIPv4(const std::string& host, int64_t deadlineMicros) {
  if (host.empty()) return 0;
  if (host.find_first_not_of("0123456789.") == std::string::npos) {
    int dots = 0;
    for (char c : host) dots += c == '.';
    // Example: "127.1" is digits and dots with one dot, so it gives 0 here rather than any
    // shorthand form.
    if (dots < 3) return 0;
    in_addr a{};
    if (::inet_pton(AF_INET, host.c_str(), &a) != 1) return 0;
    return ntohl(a.s_addr);
  }
  // The lookup runs on the C library's own helper thread so that a slow
  // name server cannot hold the caller past its deadline.
  struct Lookup {
    std::string name;
    addrinfo hints{};
    gaicb request{};
  };
  // The request lives on the heap because the asynchronous lookup writes into it and may outlive
  // this call.
  auto* q = new Lookup;
  q->name = host;
  q->hints.ai_family = AF_INET;
  q->hints.ai_socktype = SOCK_STREAM;
  q->request.ar_name = q->name.c_str();
  q->request.ar_request = &q->hints;
  gaicb* list[1] = {&q->request};
  if (::getaddrinfo_a(GAI_NOWAIT, list, 1, nullptr) != 0) {
    delete q;
    return 0;
  }
  while (::gai_error(&q->request) == EAI_INPROGRESS) {
    // With no deadline set, the loop waits in one-second slices until the lookup ends.
    const int64_t left = deadlineMicros > 0 ? deadlineMicros - realMicros() : 1'000'000;
    if (left <= 0) {
      // A lookup that cannot be cancelled still writes into q when it ends:
      // q is left to it rather than freed under its feet.
      static std::vector<Lookup*> abandoned;
      if (::gai_cancel(&q->request) == EAI_CANCELED)
        delete q;
      else
        abandoned.push_back(q);
      return 0;
    }
    // Example: 2,500,000 µs left becomes 2 s and 500,000,000 ns.
    const timespec wait{time_t(left / 1'000'000), long(left % 1'000'000) * 1000};
    const gaicb* pending[1] = {&q->request};
    ::gai_suspend(pending, 1, &wait);
  }
  uint32_t out = 0;
  if (::gai_error(&q->request) == 0) {
    addrinfo* found = q->request.ar_result;
    // The first IPv4 entry in the result list is used.
    for (addrinfo* i = found; i && !out; i = i->ai_next)
      if (i->ai_family == AF_INET) out = ntohl(reinterpret_cast<sockaddr_in*>(i->ai_addr)->sin_addr.s_addr);
    if (found) ::freeaddrinfo(found);
  }
  delete q;
  return out;
}

ExchangeResult tcpExchange(uint32_t address, int port, const std::string& request, int64_t deadlineMicros,
                           std::string& response) {
  response.clear();
  if (address == 0 || port <= 0 || port > 65535) return ExchangeResult::NoAddress;
  Socket s;
  if (s.fd() < 0) return ExchangeResult::Failed;
  sockaddr_in local{};
  local.sin_family = AF_INET;
  // Binds to the wildcard address with port 0, so the system picks the local address and port.
  if (::bind(s.fd(), reinterpret_cast<sockaddr*>(&local), sizeof local) != 0) return ExchangeResult::Failed;
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(uint16_t(port));
  to.sin_addr.s_addr = htonl(address);
  if (::connect(s.fd(), reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
    // A non-blocking connect normally reports EINPROGRESS; anything else is an immediate result.
    if (errno != EINPROGRESS) return errno == ECONNREFUSED ? ExchangeResult::Refused : ExchangeResult::Failed;
    if (!waitFor(s.fd(), POLLOUT, deadlineMicros)) return ExchangeResult::TimedOut;
    int err = 0;
    socklen_t len = sizeof err;
    ::getsockopt(s.fd(), SOL_SOCKET, SO_ERROR, &err, &len);
    if (err != 0) return err == ECONNREFUSED ? ExchangeResult::Refused : ExchangeResult::Failed;
  }
  size_t sent = 0;
  while (sent < request.size()) {
    // MSG_NOSIGNAL makes a peer that has closed show up as a send error instead of raising
    // SIGPIPE.
    const ssize_t n = ::send(s.fd(), request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
    if (n > 0) {
      sent += size_t(n);
    } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
      if (!waitFor(s.fd(), POLLOUT, deadlineMicros)) return ExchangeResult::TimedOut;
    } else {
      return ExchangeResult::Failed;
    }
  }
  char buf[4096];
  for (;;) {
    const ssize_t n = ::recv(s.fd(), buf, sizeof buf, 0);
    if (n > 0) {
      response.append(buf, size_t(n));
    } else if (n == 0) {
      // A zero-byte read means the peer closed its side, so response now holds everything it sent.
      return ExchangeResult::Answered;
    } else if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) {
      if (!waitFor(s.fd(), POLLIN, deadlineMicros)) return ExchangeResult::TimedOut;
    } else {
      return ExchangeResult::Failed;
    }
  }
}

const char* exchangeResultText(ExchangeResult r) {
  switch (r) {
    case ExchangeResult::Answered: return "answered";
    case ExchangeResult::NoAddress: return "no address for the server";
    case ExchangeResult::Refused: return "connection refused";
    case ExchangeResult::TimedOut: return "no answer in time";
    case ExchangeResult::Failed: return "network error";
  }
  return "";
}

}  // namespace plat
