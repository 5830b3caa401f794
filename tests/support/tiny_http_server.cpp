/*
 * Answers HTTP over plain POSIX sockets, one connection at a time, on a thread that the
 * constructor starts. The thread accepts a client, reads the request up to the end of its headers,
 * picks the reply by path and closes the connection. Waiting for a new client, for a silent one to
 * leave and between dripped bytes is cut into 20 ms polls, so the destructor's stop flag is soon
 * noticed there.
 */
#include "support/tiny_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>

namespace zubly::test {

TinyHttpServer::TinyHttpServer() {
  listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the kernel choose a free port; getsockname then reads back which one it was.
  addr.sin_port = 0;
  socklen_t len = sizeof addr;
  ok_ = listener_ >= 0 && ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
        ::listen(listener_, 8) == 0 && ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len) == 0;
  port_ = ntohs(addr.sin_port);
  if (ok_) thread_ = std::thread([this] { serve(); });
}

TinyHttpServer::~TinyHttpServer() {
  // The order matters: the flag ends the loop, the join waits until the thread has done with the
  // listener, and then the descriptor can be closed.
  stop_ = true;
  if (thread_.joinable()) thread_.join();
  if (listener_ >= 0) ::close(listener_);
}

void TinyHttpServer::serve() {
  while (!stop_) {
    pollfd p{listener_, POLLIN, 0};
    if (::poll(&p, 1, 20) <= 0) continue;  // wake up now and then to see stop_
    int client = ::accept(listener_, nullptr, nullptr);
    if (client < 0) continue;
    answer(client);
    ::close(client);
  }
}

void TinyHttpServer::answer(int client) {
  std::string request;
  char buf[1024];
  // TCP may deliver the request in pieces, so they are gathered until the blank line that ends the
  // headers.
  while (request.find("\r\n\r\n") == std::string::npos) {
    ssize_t n = ::recv(client, buf, sizeof buf, 0);
    if (n <= 0) return;
    request.append(buf, static_cast<size_t>(n));
  }
  // In "GET /big HTTP/1.1" the second space is at index 8, so 8 - 4 = 4 characters are taken:
  // "/big".
  std::string path = request.substr(4, request.find(' ', 4) - 4);       // after "GET "
  if (size_t scheme = path.find("://"); scheme != std::string::npos) {  // a proxy's request
    size_t slash = path.find('/', scheme + 3);
    path = slash == std::string::npos ? "/" : path.substr(slash);
  }
  if (path == "/silent") {
    ++requests_;
    waitForClientToGo(client);
    return;
  }
  std::string status = "200 OK", body = "hello", extra;
  if (path == "/redirect/file") {
    status = "302 Found", extra = "Location: file:///etc/hostname\r\n";
  } else if (path == "/redirect/here") {
    status = "302 Found", extra = "Location: /\r\n";
  } else if (path == "/missing") {
    status = "404 Not Found", body = "nope";
  } else if (path == "/big") {
    body = std::string(10000, 'x');
  } else if (path.rfind("/status/", 0) == 0) {
    // "/status/" is eight characters long, so "/status/503" leaves "503".
    const std::string code = path.substr(8);
    status = code + " Status", body = "status " + code;
  }
  std::string reply = "HTTP/1.1 " + status + "\r\n" + extra + "Content-Length: " + std::to_string(body.size()) +
                      "\r\nConnection: close\r\n\r\n" + body;
  // Counted before sending, so a client that has its answer finds it included in requests().
  ++requests_;
  if (path == "/drip") return drip(client, reply, 200);
  // MSG_NOSIGNAL: a client that stops reading early must not kill the tests.
  ::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
}

void TinyHttpServer::waitForClientToGo(int client) {
  char buf[256];
  while (!stop_) {
    pollfd p{client, POLLIN, 0};
    if (::poll(&p, 1, 20) <= 0) continue;
    if (::recv(client, buf, sizeof buf, 0) <= 0) return;  // closed (or broken)
  }
}

void TinyHttpServer::drip(int client, const std::string& reply, int gapMs) {
  for (char byte : reply) {
    if (::send(client, &byte, 1, MSG_NOSIGNAL) != 1) return;  // the client went
    for (int waited = 0; waited < gapMs && !stop_; waited += 20) ::poll(nullptr, 0, 20);
    if (stop_) return;
  }
}

int closedPort() {
  int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof addr;
  ::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  ::getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len);
  ::close(s);
  return ntohs(addr.sin_port);
}

}  // namespace zubly::test
