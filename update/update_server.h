#pragma once

#include <string>
#include <string_view>

namespace orvelta::update {

struct UpdateServer {
    // "http://", "https://", or whatever other scheme the setting names, lower-cased.
    std::wstring scheme;
    // With its port, if it has one.
    std::wstring host;

    // Only an http or https server whose address names no query or fragment is asked for the version.
    bool IsWebServer() const;

    std::wstring AddressOf(std::wstring_view file) const;

    bool operator==(const UpdateServer&) const = default;
};

// A host without a scheme is an HTTP server. The empty setting gives the server that the build names.
UpdateServer ParseUpdateServer(std::wstring_view setting);

}  // namespace orvelta::update
