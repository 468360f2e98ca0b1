/*
 * Serves files over HTTP/1.0 on the loopback address, with faults that can be injected per path
 * suffix. Start binds and listens, then an accept thread hands each connection to a detached
 * thread running Serve, counted in active_. Serve reads the request head and logs the decoded path
 * under mutex_. It then picks the fault for the path's suffix, maps the path below the folder, and
 * answers with the file or a 404 shaped by that fault. Stop closes the listener to end the accept
 * loop, sets stopping_ to release stalled connections, and waits a bounded time for active_ to
 * reach zero.
 */
#include "server/http_server.h"

#include <windows.h>

#include <cstring>

namespace demo {
namespace {

const char kPrefix[] = "/plugininstall/";

// Returns -1 for a non-hex character so that PercentDecode can leave such a '%' as it is.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::string PercentDecode(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // A '%' is decoded only when two hex digits follow it, otherwise it is kept literally. For
    // example, "a%2Fb" gives "a/b", which MapPath then splits like any other slash. A '+' becomes
    // a space, as in form encoding.
    if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
      out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
      i += 2;
    } else if (text[i] == '+') {
      out += ' ';
    } else {
      out += text[i];
    }
  }
  return out;
}

bool EndsWith(const std::string& text, const std::string& suffix) {
  return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// send may take only part of the buffer, so this loops until everything is sent. It returns false
// on an error or a closed connection.
bool SendAll(SOCKET s, const char* data, size_t size) {
  while (size > 0) {
    int sent = send(s, data, static_cast<int>(size), 0);
    if (sent <= 0) return false;
    data += sent;
    size -= sent;
  }
  return true;
}

// Reads a whole file; a directory counts as failure. An empty file succeeds without calling
// ReadFile, which avoids indexing an empty string.
bool ReadFileBytes(const std::string& path, std::string& out) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD attributes = GetFileAttributesA(path.c_str());
  bool ok = !(attributes & FILE_ATTRIBUTE_DIRECTORY);
  if (ok) {
    out.resize(GetFileSize(file, nullptr));
    DWORD read = 0;
    ok = out.empty() || (ReadFile(file, &out[0], static_cast<DWORD>(out.size()), &read, nullptr) && read == out.size());
  }
  CloseHandle(file);
  return ok;
}

// Maps a decoded path below the folder; false for anything that would leave it.
bool MapPath(const std::string& folder, const std::string& path, std::string& local) {
  local = folder;
  std::string segment;
  // i runs one past the end so the last segment is flushed like one ending in a slash. Empty and
  // "." segments are dropped and backslashes also split, so "a//./b\c" under "C:\f" becomes
  // "C:\f\a\b\c". Any ".." segment or ':' fails the whole mapping.
  for (size_t i = 0; i <= path.size(); ++i) {
    if (i == path.size() || path[i] == '/' || path[i] == '\\') {
      if (segment == "..") return false;
      if (!segment.empty() && segment != ".") local += "\\" + segment;
      segment.clear();
    } else if (path[i] == ':') {
      return false;
    } else {
      segment += path[i];
    }
  }
  return true;
}

}  // namespace

HttpServer::HttpServer(std::string folder) : folder_(std::move(folder)) {
  while (!folder_.empty() && (folder_.back() == '\\' || folder_.back() == '/')) folder_.pop_back();
  WSADATA data;
  // Winsock is started once per instance and balanced by WSACleanup in the destructor.
  WSAStartup(MAKEWORD(2, 2), &data);
}

HttpServer::~HttpServer() {
  Stop();
  WSACleanup();
}

bool HttpServer::Start(unsigned short port) {
  listener_ = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  if (listener_ == INVALID_SOCKET) return false;
  sockaddr_in address = {};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(port);
  // On failure the socket is closed and listener_ reset, so Stop finds no socket to close.
  if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listener_, 16) != 0) {
    closesocket(listener_);
    listener_ = INVALID_SOCKET;
    return false;
  }
  int length = sizeof address;
  // Reads back the bound port, which is needed when port 0 let the system choose it.
  getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
  port_ = ntohs(address.sin_port);
  acceptThread_ = std::thread([this] { AcceptLoop(); });
  return true;
}

void HttpServer::Stop() {
  // stopping_ is set first so that stalled Serve threads leave their wait loops.
  stopping_ = true;
  if (listener_ != INVALID_SOCKET) {
    // Closing the listener makes the blocking accept fail, which ends AcceptLoop so that the join
    // below returns.
    closesocket(listener_);
    listener_ = INVALID_SOCKET;
  }
  if (acceptThread_.joinable()) acceptThread_.join();
  // Connection threads are detached and cannot be joined, so Stop polls active_ for at most 500 x
  // 10 ms, which is 5 seconds.
  for (int i = 0; i < 500 && active_ > 0; ++i) Sleep(10);
}

std::string HttpServer::Host() const { return "127.0.0.1:" + std::to_string(port_); }

void HttpServer::SetFault(const std::string& suffix, Fault fault) {
  std::lock_guard<std::mutex> lock(mutex_);
  faults_.emplace_back(suffix, fault);
}

void HttpServer::ClearFaults() {
  std::lock_guard<std::mutex> lock(mutex_);
  faults_.clear();
}

std::vector<std::string> HttpServer::Requests() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return requests_;
}

int HttpServer::CountRequests(const std::string& suffix) const {
  std::lock_guard<std::mutex> lock(mutex_);
  int count = 0;
  for (const std::string& r : requests_) count += EndsWith(r, suffix) ? 1 : 0;
  return count;
}

Fault HttpServer::FaultFor(const std::string& path) const {
  std::lock_guard<std::mutex> lock(mutex_);
  // Rules are searched newest first, so a later SetFault with a matching suffix overrides an
  // earlier one.
  for (auto it = faults_.rbegin(); it != faults_.rend(); ++it)
    if (EndsWith(path, it->first)) return it->second;
  return Fault::kNone;
}

void HttpServer::AcceptLoop() {
  for (;;) {
    SOCKET client = accept(listener_, nullptr, nullptr);
    if (client == INVALID_SOCKET) return;
    // Counted before the thread starts, so the count covers the connection from the moment it is
    // accepted.
    ++active_;
    std::thread([this, client] {
      Serve(client);
      closesocket(client);
      --active_;
    }).detach();
  }
}

void HttpServer::WaitUntilStopping() const {
  while (!stopping_) Sleep(50);
}

void HttpServer::Serve(SOCKET client) {
  std::string request;
  char buffer[2048];
  // Reads until the blank line that ends the head, giving up past 64 KiB; any request body is not
  // read.
  while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
    int got = recv(client, buffer, sizeof buffer, 0);
    if (got <= 0) return;
    request.append(buffer, got);
  }
  // The target is the text between the first two spaces of the request line, so "GET
  // /plugininstall/a.txt HTTP/1.0" gives "/plugininstall/a.txt".
  size_t space = request.find(' ');
  size_t space2 = request.find(' ', space + 1);
  if (space == std::string::npos || space2 == std::string::npos) return;
  std::string target = request.substr(space + 1, space2 - space - 1);
  // Targets outside the prefix get an empty 404 and are not logged.
  if (target.compare(0, sizeof kPrefix - 1, kPrefix) != 0) {
    const char notFound[] = "HTTP/1.0 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    SendAll(client, notFound, sizeof notFound - 1);
    return;
  }
  std::string path = PercentDecode(target.substr(sizeof kPrefix - 1));
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // The logged path keeps its query, which is what Requests and CountRequests report.
    requests_.push_back(path);
  }
  // Fault lookup and file lookup use the path without its query, so "web/up.asp?ver=134" becomes
  // "web/up.asp".
  std::string pathOnly = path.substr(0, path.find('?'));
  Fault fault = FaultFor(pathOnly);
  // Nothing is written; the thread started in AcceptLoop closes the socket after Serve returns.
  if (fault == Fault::kEmptyAnswer) return;
  if (fault == Fault::kNoAnswer) {
    WaitUntilStopping();
    return;
  }

  std::string body;
  bool found;
  // The update query is answered from web/up.txt and never gets a 404: a missing file gives a 200
  // with an empty body.
  if (_stricmp(pathOnly.c_str(), "web/up.asp") == 0) {
    std::string local;
    found = true;
    if (MapPath(folder_, "web/up.txt", local)) ReadFileBytes(local, body);
  } else {
    std::string local;
    found = MapPath(folder_, pathOnly, local) && ReadFileBytes(local, body);
  }
  // A 404 fault still reads the file first; its contents are simply not sent.
  if (!found || fault == Fault::kNotFound) {
    const char notFound[] = "HTTP/1.0 404 Not Found\r\nContent-Length: 9\r\nConnection: close\r\n\r\nnot found";
    SendAll(client, notFound, sizeof notFound - 1);
    return;
  }
  std::string header = "HTTP/1.0 200 OK\r\nContent-Type: application/octet-stream\r\nCache-Control: no-store\r\n"
                       "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n";
  if (!SendAll(client, header.data(), header.size())) return;
  if (fault == Fault::kCutMidBody) {
    // Half the announced body, then an orderly close: the client must notice the short
    // body itself. (A reset makes some HTTP clients resend the request again and again.)
    SendAll(client, body.data(), body.size() / 2);
    shutdown(client, SD_SEND);
    return;
  }
  if (fault == Fault::kStallMidBody) {
    SendAll(client, body.data(), body.size() / 2);
    WaitUntilStopping();
    return;
  }
  if (fault == Fault::kSlowBody) {
    // Sends 256-byte chunks 100 ms apart, so a 1000-byte body takes four sends and about 400 ms.
    for (size_t sent = 0; sent < body.size(); sent += 256) {
      if (!SendAll(client, body.data() + sent, body.size() - sent < 256 ? body.size() - sent : 256)) return;
      Sleep(100);
    }
    return;
  }
  SendAll(client, body.data(), body.size());
}

}  // namespace demo
