/*
 * Has the openssl command line write a key pair that is valid for one day into a temporary
 * directory, and throws if the command fails.
 */
#pragma once

#include <cstdlib>
#include <stdexcept>

#include "support/TemporaryDirectory.h"

namespace harness {

/// A new self-signed certificate for 127.0.0.1 and its key, as PEM files.
class Certificate {
public:
    Certificate() {
        // The address stands in subjectAltName because that is where TLS clients look for an IP
        // address. With -nodes the key has no passphrase, so it can be loaded unattended.
        const std::string command =
            "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 1 -subj /CN=quorvel "
            "-addext subjectAltName=IP:127.0.0.1 -out '" +
            File() + "' -keyout '" + KeyFile() + "' 2>/dev/null";
        if (std::system(command.c_str()) != 0) {
            throw std::runtime_error("openssl could not make a certificate");
        }
    }

    std::string File() const { return directory.Path() / "certificate.pem"; }
    std::string KeyFile() const { return directory.Path() / "key.pem"; }

private:
    support::TemporaryDirectory directory;
};

}  // namespace harness
