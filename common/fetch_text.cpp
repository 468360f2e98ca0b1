#include "common/fetch_text.h"

#include <windows.h>
#include <wininet.h>

#include <atomic>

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

// One request, run on a thread of its own: WinINet's receive time-out does not cover the
// wait for the response under Wine, so the caller watches for progress and gives up on a
// request that makes none. Shared by the caller and the thread; the last one out deletes it.
struct Fetch {
  std::string url;
  unsigned long connectTimeoutMs = 0;
  std::atomic<DWORD> lastProgress{GetTickCount()};
  std::atomic<int> references{2};
  HANDLE done = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  bool ok = false;
  std::string body;

  ~Fetch() { CloseHandle(done); }
  void Release() {
    if (--references == 0) delete this;
  }
  void Progressed() { lastProgress = GetTickCount(); }
};

bool ReadBody(Fetch& fetch) {
  InternetHandle session(InternetOpenA(AgentName().c_str(), INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0));
  if (!session.get()) return false;
  DWORD timeout = fetch.connectTimeoutMs;
  DWORD retries = 30;
  DWORD stall = kFetchStallTimeoutMs;
  InternetSetOptionA(session.get(), INTERNET_OPTION_CONNECT_TIMEOUT, &timeout, sizeof timeout);
  InternetSetOptionA(session.get(), INTERNET_OPTION_CONNECT_RETRIES, &retries, sizeof retries);
  InternetSetOptionA(session.get(), INTERNET_OPTION_RECEIVE_TIMEOUT, &stall, sizeof stall);
  InternetHandle file(InternetOpenUrlA(session.get(), fetch.url.c_str(), nullptr, 0,
                                       INTERNET_FLAG_RELOAD | INTERNET_FLAG_DONT_CACHE, 1));
  if (!file.get()) return false;
  fetch.Progressed();
  DWORD status = 0;
  DWORD size = sizeof status;
  if (HttpQueryInfoA(file.get(), HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &size, nullptr) &&
      (status < 200 || status >= 300))
    return false;
  char buffer[4096];
  for (;;) {
    DWORD read = 0;
    if (!InternetReadFile(file.get(), buffer, sizeof buffer, &read)) return false;
    if (read == 0) return true;
    if (fetch.body.size() + read > kMaxFetchedTextBytes) return false;
    fetch.body.append(buffer, read);
    fetch.Progressed();
  }
}

DWORD WINAPI RunFetch(void* parameter) {
  auto* fetch = static_cast<Fetch*>(parameter);
  fetch->ok = ReadBody(*fetch);
  SetEvent(fetch->done);
  fetch->Release();
  return 0;
}

constexpr DWORD kWatchPollMs = 100;

}  // namespace

bool TryFetchText(const std::string& url, unsigned long connectTimeoutMs, std::string& text) {
  text.clear();
  auto* fetch = new Fetch;
  fetch->url = url;
  fetch->connectTimeoutMs = connectTimeoutMs;
  DWORD id = 0;
  HANDLE thread = CreateThread(nullptr, 0, RunFetch, fetch, 0, &id);
  if (!thread) {
    delete fetch;
    return false;
  }
  CloseHandle(thread);
  bool finished = false;
  while (!(finished = WaitForSingleObject(fetch->done, kWatchPollMs) == WAIT_OBJECT_0))
    if (GetTickCount() - fetch->lastProgress >= kFetchStallTimeoutMs) break;
  // A request given up on is left to end by itself; nothing of it is read any more.
  bool ok = finished && fetch->ok;
  if (ok) {
    text.reserve(fetch->body.size());
    for (char c : fetch->body)
      if (c != '\n' && c != '\r') text += c;
  }
  fetch->Release();
  return ok;
}

std::string FetchText(const std::string& url, unsigned long connectTimeoutMs) {
  std::string text;
  return TryFetchText(url, connectTimeoutMs, text) ? text : "";
}

}  // namespace quornix
