#pragma once
#include <string>

namespace quornix {

// The server host (host[:port], no scheme): [server] host in server.ini beside
// the executable when present, else the compiled-in default.
std::string ServerHost(const std::string& programDirectory);

// "http://" + host + path; path starts with "/".
std::string ServerUrl(const std::string& host, const std::string& path);

}  // namespace quornix
