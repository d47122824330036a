#pragma once

#include <string>
#include <thread>

namespace test {

/// A real HTTP server on a free loopback port that gives every request the same answer.
class LoopbackServer {
public:
    /// `head` is the status line and the headers, such as "HTTP/1.1 200 OK\r\nDate: ...". With an
    /// empty one the server takes connections and says nothing.
    explicit LoopbackServer(const std::string& head);
    ~LoopbackServer();

    /// "http://127.0.0.1:PORT/"
    const std::string& address() const { return address_; }

private:
    int listener_;
    std::string address_;
    std::thread thread_;
};

}  // namespace test
