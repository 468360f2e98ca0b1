#include "common/fetch_text.h"

#include <windows.h>
#include <wininet.h>

namespace quornix {

namespace {

class InternetHandle {
 public:
  explicit InternetHandle(HINTERNET handle) : handle_(handle) {}
  ~InternetHandle() {
    if (handle_) InternetCloseHandle(handle_);
  }
  InternetHandle(const InternetHandle&) = delete;
  InternetHandle& operator=(const InternetHandle&) = delete;
  HINTERNET get() const { return handle_; }

 private:
  HINTERNET handle_;
};

std::string AgentName() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, sizeof path);
  std::string name = path;
  name = name.substr(name.find_last_of('\\') + 1);
  return name.substr(0, name.find_last_of('.'));
}

}  // namespace

std::string FetchText(const std::string& url, unsigned long connectTimeoutMs) {
  InternetHandle session(InternetOpenA(AgentName().c_str(), INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0));
  if (!session.get()) return "";
  DWORD timeout = connectTimeoutMs;
  DWORD retries = 30;
  InternetSetOptionA(session.get(), INTERNET_OPTION_CONNECT_TIMEOUT, &timeout, sizeof timeout);
  InternetSetOptionA(session.get(), INTERNET_OPTION_CONNECT_RETRIES, &retries, sizeof retries);
  InternetHandle file(InternetOpenUrlA(session.get(), url.c_str(), nullptr, 0,
                                       INTERNET_FLAG_RELOAD | INTERNET_FLAG_DONT_CACHE, 1));
  if (!file.get()) return "";
  DWORD status = 0;
  DWORD size = sizeof status;
  if (HttpQueryInfoA(file.get(), HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &size, nullptr) &&
      (status < 200 || status >= 300))
    return "";
  std::string body;
  char buffer[4096];
  for (;;) {
    DWORD read = 0;
    if (!InternetReadFile(file.get(), buffer, sizeof buffer, &read)) return "";
    if (read == 0) break;
    body.append(buffer, read);
  }
  std::string text;
  text.reserve(body.size());
  for (char c : body)
    if (c != '\n' && c != '\r') text += c;
  return text;
}

}  // namespace quornix
