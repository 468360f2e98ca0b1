#pragma once
#include <winsock2.h>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace demo {

enum class Fault {
  kNone,
  kNotFound,     // answers 404
  kCutMidBody,   // announces the whole length, sends half, closes the connection
  kSlowBody,     // sends the body in small pieces with pauses
  kEmptyAnswer,  // closes the connection without a byte
  kNoAnswer,     // reads the request and then says nothing until the server stops
  kStallMidBody, // announces the whole length, sends half, then nothing until the server stops
};

// Serves FOLDER under "/plugininstall/": the request path is percent-decoded to
// bytes (code page 936 file names) and mapped below the folder; ".." is refused.
// "/plugininstall/web/up.asp" answers with FOLDER\web\up.txt, or the empty text.
class HttpServer {
 public:
  explicit HttpServer(std::string folder);
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  // port 0 picks a free one. Listens on 127.0.0.1 only.
  bool Start(unsigned short port = 0);
  void Stop();
  unsigned short Port() const { return port_; }
  std::string Host() const;  // "127.0.0.1:port"

  // Faults apply to requests whose decoded path (after "/plugininstall/") ends with `suffix`.
  void SetFault(const std::string& suffix, Fault fault);
  void ClearFaults();
  // Decoded request paths (after "/plugininstall/", query included), in arrival order.
  std::vector<std::string> Requests() const;
  int CountRequests(const std::string& suffix) const;

 private:
  void AcceptLoop();
  void Serve(SOCKET client);
  Fault FaultFor(const std::string& path) const;
  void WaitUntilStopping() const;

  std::string folder_;
  SOCKET listener_ = INVALID_SOCKET;
  unsigned short port_ = 0;
  std::thread acceptThread_;
  std::atomic<int> active_{0};
  std::atomic<bool> stopping_{false};
  mutable std::mutex mutex_;
  std::vector<std::pair<std::string, Fault>> faults_;
  std::vector<std::string> requests_;
};

}  // namespace demo
