#include "support/loopback_server.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace test {

namespace {

void serve(int listener, const std::string& answer) {
    for (int client; (client = accept(listener, nullptr, nullptr)) >= 0; close(client)) {
        char request[4096];
        if (recv(client, request, sizeof request, 0) > 0) {
            // The flag keeps a client that has hung up from ending the test with SIGPIPE.
            send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
        }
    }
}

}  // namespace

LoopbackServer::LoopbackServer(const std::string& head)
    : listener_(socket(AF_INET, SOCK_STREAM, 0)) {
    // The port stays 0, so the system picks a free one, which getsockname then reports.
    sockaddr_in place{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* any_place = reinterpret_cast<sockaddr*>(&place);
    socklen_t size = sizeof place;
    if (bind(listener_, any_place, size) != 0 || listen(listener_, SOMAXCONN) != 0 ||
        getsockname(listener_, any_place, &size) != 0) {
        throw std::runtime_error("no loopback port to listen on");
    }
    address_ = "http://127.0.0.1:" + std::to_string(ntohs(place.sin_port)) + "/";
    if (!head.empty()) {
        thread_ = std::thread{serve, listener_, head + "\r\nContent-Length: 5\r\n\r\nhello"};
    }
}

LoopbackServer::~LoopbackServer() {
    // Wakes a thread that waits in accept; without it the join could wait forever.
    shutdown(listener_, SHUT_RDWR);
    if (thread_.joinable()) {
        thread_.join();
    }
    close(listener_);
}

}  // namespace test
