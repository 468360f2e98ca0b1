/*
 * Reads the host from server.ini and builds plain-http URLs from it.
 */
#include "common/server_config.h"

#include <windows.h>

namespace quornix {

std::string ServerHost(const std::string& programDirectory) {
  char host[256] = {};
  std::string ini = programDirectory + "server.ini";
  GetPrivateProfileStringA("server", "host", "", host, sizeof host, ini.c_str());
  // An empty or absent key reads as "", which falls back to the compiled-in host.
  return host[0] ? host : QUORNIX_SERVER_HOST;
}

std::string ServerUrl(const std::string& host, const std::string& path) { return "http://" + host + path; }

}  // namespace quornix
