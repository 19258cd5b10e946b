/*
 * Pins down which URLs an Address can be built from: https to a named host, plain http to a
 * loopback host, and a std::runtime_error for the rest.
 */
#include "http/Address.h"

#include <gmock/gmock.h>

namespace http {
namespace {

TEST(Address, AllowsPlainHttpOnlyOnLoopback) {
    for (const char* url : {"https://example.org", "http://localhost:8080/", "http://127.0.0.1",
                            "http://127.8.9.10:1", "http://[::1]:8080"}) {
        EXPECT_NO_THROW(Address{url}) << url;
    }
    for (const char* url : {"http://example.org", "http://10.0.0.1", "http://127.0.0.1.example.org",
                            "http://localhost@example.org", "http://example.org#@localhost",
                            "ftp://localhost", "file:///etc/passwd", "localhost:8080", "https://", ""}) {
        EXPECT_THROW(Address{url}, std::runtime_error) << url;
    }
}

}  // namespace
}  // namespace http
