#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <thread>

#include "platform/Clock.h"
#include "platform/Net.h"

namespace {

// A loopback listener on a free port; closed with the object.
class Listener {
 public:
  Listener() {
    fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    // sin_port stays 0, which tells the kernel to choose the port at bind time.
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(fd, 4);
    socklen_t len = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    // The kernel-chosen port, converted from network to host byte order.
    port = ntohs(a.sin_port);
  }
  ~Listener() { close(); }
  // May be called early, as in the refused case. Setting fd to -1 stops the destructor from
  // closing the descriptor a second time.
  void close() {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
  int fd = -1;
  int port = 0;
};

constexpr uint32_t kLoopback = 0x7f000001;

TEST(Net, DottedAddressesAndNames) {
  const std::pair<std::string, uint32_t> cases[] = {
      {"127.0.0.1", kLoopback}, {"10.1.2.3", 0x0a010203}, {"1.2.3", 0}, {"12", 0}, {"", 0}, {"300.1.1.1", 0},
  };
  for (const auto& [host, want] : cases) EXPECT_EQ(plat::resolveIPv4(host), want) << host;
  EXPECT_EQ(plat::resolveIPv4("localhost"), kLoopback);
  EXPECT_EQ(plat::resolveIPv4("localhost", plat::realMicros() + 2'000'000), kLoopback);
  // A deadline already past gives up at once, whatever the name server does.
  const int64_t t0 = plat::realMicros();
  // The deadline t0 - 1 has already passed, so the lookup must return 0 in well under half a
  // second.
  EXPECT_EQ(plat::resolveIPv4("collector.example.invalid", t0 - 1), 0u);
  EXPECT_LT(plat::realMicros() - t0, 500'000);
}

TEST(Net, ExchangeAnswersRefusesAndGivesUpInTime) {
  {
    Listener server;
    std::string got;
    std::thread t([&] {
      const int c = ::accept(server.fd, nullptr, nullptr);
      char buf[256];
      // A single recv; the four bytes of "PING" are expected to arrive in one read.
      const ssize_t n = ::recv(c, buf, sizeof buf, 0);
      if (n > 0) got.assign(buf, size_t(n));
      const std::string reply = "HTTP/1.0 200 OK\r\n\r\nok";
      ::send(c, reply.data(), reply.size(), 0);
      ::close(c);
    });
    std::string response;
    EXPECT_EQ(plat::tcpExchange(kLoopback, server.port, "PING", plat::realMicros() + 2'000'000, response),
              plat::ExchangeResult::Answered);
    t.join();
    EXPECT_EQ(got, "PING");
    EXPECT_EQ(response, "HTTP/1.0 200 OK\r\n\r\nok");
  }
  {
    Listener gone;
    const int port = gone.port;
    // The port is released, so a connection to it is refused rather than left waiting.
    gone.close();
    std::string response;
    EXPECT_EQ(plat::tcpExchange(kLoopback, port, "PING", plat::realMicros() + 2'000'000, response),
              plat::ExchangeResult::Refused);
  }
  {
    // Accepted by the kernel, never answered: the deadline ends the wait.
    Listener silent;
    std::string response;
    const int64_t t0 = plat::realMicros();
    EXPECT_EQ(plat::tcpExchange(kLoopback, silent.port, "PING", t0 + 300'000, response),
              plat::ExchangeResult::TimedOut);
    const int64_t took = plat::realMicros() - t0;
    // At least 290 ms of the 300 ms budget must pass, which shows the wait ends at the deadline
    // and not before.
    EXPECT_GE(took, 290'000);
    EXPECT_LT(took, 1'000'000);
  }
  std::string response;
  EXPECT_EQ(plat::tcpExchange(0, 80, "PING", plat::realMicros() + 100'000, response), plat::ExchangeResult::NoAddress);
}

}  // namespace
