#pragma once

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

namespace harness {

/// A bare connection to a port on 127.0.0.1, for what a well-behaved client would never do.
class RawClient {
public:
    explicit RawClient(const std::string& url) : descriptor(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        const sockaddr_in address{.sin_family = AF_INET,
                                  .sin_port = htons(std::stoi(url.substr(url.rfind(':') + 1))),
                                  .sin_addr = {htonl(INADDR_LOOPBACK)}};
        const timeval watchdog{.tv_sec = 30};
        setsockopt(descriptor, SOL_SOCKET, SO_RCVTIMEO, &watchdog, sizeof watchdog);
        if (connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            throw std::runtime_error("cannot connect to " + url);
        }
    }

    ~RawClient() { close(descriptor); }

    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    void Write(std::string_view text) const { send(descriptor, text.data(), text.size(), MSG_NOSIGNAL); }

    /// The next bytes to arrive; empty once the server has hung up.
    std::string Read() const {
        char block[4096];
        const ssize_t count = recv(descriptor, block, sizeof block, 0);
        if (count < 0 && errno == EAGAIN) throw std::runtime_error("the server neither answers nor hangs up");
        return {block, count > 0 ? static_cast<std::size_t>(count) : 0};
    }

    /// Sends the headers of a POST, and returns once the server has taken it in hand and asks for the body.
    void BeginPost(const std::string& path, std::size_t length) const {
        Write("POST " + path + " HTTP/1.1\r\nHost: x\r\nExpect: 100-continue\r\nContent-Length: " +
              std::to_string(length) + "\r\n\r\n");
        if (!Read().starts_with("HTTP/1.1 100")) throw std::runtime_error("the server wants no body");
    }

private:
    int descriptor;
};

}  // namespace harness
