/*
 * Turns an address text into a listening socket: `Open` splits and checks the text, resolves the
 * host, has `Listen` create the socket and asks `PortOf` which port it got. A failure to parse,
 * resolve or bind is thrown with the address and the reason. The descriptor is non-blocking and is
 * not inherited across exec.
 */
#include "http/listener/ListeningSocket.h"

#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace http {
namespace {

// The 16-bit number makes from_chars refuse 65536, the check for the terminator refuses "80a", and
// an empty text fails for want of digits.
bool IsPort(const std::string& text) {
    std::uint16_t number = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
    return result.ec == std::errc{} && *result.ptr == '\0';
}

/// Returns -1, with errno set, on failure.
int Listen(const addrinfo& place) {
    const int descriptor = socket(place.ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (descriptor < 0) return -1;

    // Lets a restarted server have its port back while the old connections linger.
    const int on = 1;
    setsockopt(descriptor, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    if (bind(descriptor, place.ai_addr, place.ai_addrlen) == 0 && listen(descriptor, SOMAXCONN) == 0) {
        return descriptor;
    }
    // close may overwrite errno, from which `Open` words its error.
    const int reason = errno;
    close(descriptor);
    errno = reason;
    return -1;
}

// Asks the socket itself, since for port 0 the system picks the number during bind.
std::string PortOf(int descriptor) {
    sockaddr_storage storage{};
    auto* bound = reinterpret_cast<sockaddr*>(&storage);
    socklen_t size = sizeof storage;
    getsockname(descriptor, bound, &size);
    char port[NI_MAXSERV] = {};
    getnameinfo(bound, size, nullptr, 0, port, sizeof port, NI_NUMERICSERV);
    return port;
}

}  // namespace

ListeningSocket ListeningSocket::Open(const std::string& address) {
    const auto failure = [&](const std::string& reason) {
        return std::runtime_error("cannot listen on " + address + ": " + reason);
    };
    // Splitting at the last colon turns "[::1]:8080" into "[::1]" and "8080". Without a colon the
    // port is empty, which `IsPort` refuses.
    const std::size_t colon = address.rfind(':');
    const std::string host = address.substr(0, colon);
    const std::string port = colon == address.npos ? "" : address.substr(colon + 1);
    if (host.empty() || !IsPort(port)) throw failure("write it as HOST:PORT, such as 127.0.0.1:8080");

    const bool bracketed = host.starts_with('[') && host.ends_with(']');
    // getaddrinfo takes an IPv6 address without brackets; `host` keeps them for the address
    // returned.
    const std::string name = bracketed ? host.substr(1, host.size() - 2) : host;
    const addrinfo hints{.ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (const int error = getaddrinfo(name.c_str(), port.c_str(), &hints, &found)) {
        throw failure(gai_strerror(error));
    }
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> owned(found, freeaddrinfo);

    const int descriptor = Listen(*found);
    if (descriptor < 0) throw failure(std::strerror(errno));
    return {descriptor, host + ":" + PortOf(descriptor)};
}

}  // namespace http
