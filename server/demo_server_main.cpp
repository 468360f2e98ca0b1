// demo_server [--port N] [--fault SUFFIX=KIND ...] FOLDER
// Serves FOLDER as the vendor's server until killed. KIND: 404, cut, slow, empty.
#include "server/http_server.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  // Used when --port is absent. A non-numeric --port value becomes 0 through atoi, which Start
  // takes as any free port.
  unsigned short port = 8360;
  std::string folder;
  std::vector<std::pair<std::string, demo::Fault>> faults;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--port") && i + 1 < argc) {
      port = static_cast<unsigned short>(std::atoi(argv[++i]));
    } else if (!std::strcmp(argv[i], "--fault") && i + 1 < argc) {
      std::string rule = argv[++i];
      // rfind splits at the last '=', so a suffix may itself contain '='. Without any '=', the
      // kind is empty and the whole rule is the suffix, so "up.exe" gives (up.exe, kNone).
      size_t eq = rule.rfind('=');
      std::string kind = eq == std::string::npos ? "" : rule.substr(eq + 1);
      // Unknown kinds become kNone, which still counts as a rule: a later kNone rule overrides an
      // earlier fault for the same path.
      demo::Fault fault = kind == "404" ? demo::Fault::kNotFound
                          : kind == "cut" ? demo::Fault::kCutMidBody
                          : kind == "slow" ? demo::Fault::kSlowBody
                          : kind == "empty" ? demo::Fault::kEmptyAnswer
                          : kind == "stall" ? demo::Fault::kStallMidBody : demo::Fault::kNone;
      faults.emplace_back(rule.substr(0, eq), fault);
    } else {
      // Any other argument is taken as the folder; the last one wins.
      folder = argv[i];
    }
  }
  if (folder.empty()) {
    std::fprintf(stderr, "usage: demo_server [--port N] [--fault SUFFIX=404|cut|slow|empty|stall] FOLDER\n");
    return 2;
  }
  demo::HttpServer server(folder);
  for (auto& f : faults) server.SetFault(f.first, f.second);
  if (!server.Start(port)) {
    std::fprintf(stderr, "demo_server: cannot listen on 127.0.0.1:%u\n", port);
    return 1;
  }
  std::printf("serving %s on http://%s/plugininstall/\n", folder.c_str(), server.Host().c_str());
  std::fflush(stdout);
  // The server runs on its own threads; the main thread only sleeps until the process is killed.
  for (;;) Sleep(INFINITE);
}
