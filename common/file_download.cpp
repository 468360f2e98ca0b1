#include "common/file_download.h"

#include <windows.h>
#include <urlmon.h>

#include <string>

namespace quornix {
namespace {

// One URLDownloadToFileA call, run on a thread of its own so that a binding which never
// gets an answer can be given up on. Under Wine a binding now and then sits before its
// request ever reaches the server; the caller then abandons it and tries once more.
// Shared by the caller and the thread; the last one out deletes it.
struct Attempt {
  enum State : int { kWaiting, kAnswered, kAbandoned };

  std::string url;
  std::string path;  // the attempt's own file, so an abandoned one never meets the next
  const DownloadProgress* progress = nullptr;
  const std::atomic<bool>* cancel = nullptr;
  std::atomic<int> state{kWaiting};
  std::atomic<int> references{2};
  HANDLE done = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  HRESULT result = E_FAIL;
  DWORD status = 0;
  ULONG total = 0;

  ~Attempt() { CloseHandle(done); }
  void Release() {
    if (--references == 0) delete this;
  }
  // A sign of the server (its answer or more data); false when the caller has already given up.
  bool Answered() {
    int expected = kWaiting;
    bool answered = state.compare_exchange_strong(expected, kAnswered) || expected == kAnswered;
    if (answered) lastSign = GetTickCount();
    return answered;
  }
  bool AbandonUnanswered() {
    int expected = kWaiting;
    return state.compare_exchange_strong(expected, kAbandoned);
  }
  // An answered transfer that has sent nothing for stallMs.
  bool AbandonStalled(DWORD stallMs) {
    int expected = kAnswered;
    return GetTickCount() - lastSign >= stallMs && state.compare_exchange_strong(expected, kAbandoned);
  }
  std::atomic<DWORD> lastSign{0};
};

// Reports progress, aborts on cancel, asks for the server's copy rather than a cached
// one, and remembers the HTTP status and announced length: URLDownloadToFileA itself
// reports success for an error page or a body cut short on some systems.
class BindCallback final : public IBindStatusCallback, public IHttpNegotiate {
 public:
  explicit BindCallback(Attempt& attempt) : attempt_(attempt) {}

  STDMETHODIMP QueryInterface(REFIID riid, void** out) override {
    if (riid == IID_IUnknown || riid == IID_IBindStatusCallback) {
      *out = static_cast<IBindStatusCallback*>(this);
      return S_OK;
    }
    if (riid == IID_IHttpNegotiate) {
      *out = static_cast<IHttpNegotiate*>(this);
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }

  // IHttpNegotiate
  STDMETHODIMP BeginningTransaction(LPCWSTR, LPCWSTR, DWORD, LPWSTR* additionalHeaders) override {
    *additionalHeaders = nullptr;
    return S_OK;
  }
  STDMETHODIMP OnResponse(DWORD code, LPCWSTR, LPCWSTR, LPWSTR* additionalHeaders) override {
    if (additionalHeaders) *additionalHeaders = nullptr;
    if (!attempt_.Answered()) return E_ABORT;
    attempt_.status = code;
    return S_OK;
  }
  // Lives on the attempt thread's stack for the duration of the blocking download.
  STDMETHODIMP_(ULONG) AddRef() override { return 2; }
  STDMETHODIMP_(ULONG) Release() override { return 1; }

  STDMETHODIMP OnStartBinding(DWORD, IBinding*) override { return S_OK; }
  STDMETHODIMP GetPriority(LONG*) override { return E_NOTIMPL; }
  STDMETHODIMP OnLowResource(DWORD) override { return S_OK; }
  STDMETHODIMP OnProgress(ULONG done, ULONG total, ULONG code, LPCWSTR) override {
    bool data = code == BINDSTATUS_BEGINDOWNLOADDATA || code == BINDSTATUS_DOWNLOADINGDATA ||
                code == BINDSTATUS_ENDDOWNLOADDATA;
    if (attempt_.state.load() == Attempt::kAbandoned || (data && !attempt_.Answered())) return E_ABORT;
    if (attempt_.cancel && attempt_.cancel->load()) return E_ABORT;
    if (!data) return S_OK;
    if (total > attempt_.total) attempt_.total = total;
    if (*attempt_.progress) (*attempt_.progress)(done, total);
    return S_OK;
  }
  STDMETHODIMP OnStopBinding(HRESULT, LPCWSTR) override { return S_OK; }
  STDMETHODIMP GetBindInfo(DWORD* flags, BINDINFO* info) override {
    *flags |= BINDF_GETNEWESTVERSION | BINDF_NOWRITECACHE | BINDF_PRAGMA_NO_CACHE;
    (void)info;
    return S_OK;
  }
  STDMETHODIMP OnDataAvailable(DWORD, DWORD, FORMATETC*, STGMEDIUM*) override { return S_OK; }
  STDMETHODIMP OnObjectAvailable(REFIID, IUnknown*) override { return S_OK; }

 private:
  Attempt& attempt_;
};

DWORD WINAPI RunAttempt(void* parameter) {
  auto* attempt = static_cast<Attempt*>(parameter);
  bool com = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
  {
    BindCallback callback(*attempt);
    attempt->result = URLDownloadToFileA(nullptr, attempt->url.c_str(), attempt->path.c_str(), 0,
                                         static_cast<IBindStatusCallback*>(&callback));
  }
  if (com) CoUninitialize();
  if (attempt->state.load() == Attempt::kAbandoned) DeleteFileA(attempt->path.c_str());
  SetEvent(attempt->done);
  attempt->Release();
  return 0;
}

// How long a binding may go without any answer from the server before it is given up.
constexpr DWORD kAnswerTimeoutMs = 15000;
// How long an answered transfer may go without data before it fails.
constexpr DWORD kStallTimeoutMs = 30000;
constexpr DWORD kCancelPollMs = 100;

enum class Outcome { kDone, kNoAnswer, kStalled, kCancelled };

// Runs one attempt into `path`; on kDone the attempt's result fields are copied out.
Outcome RunOnce(const std::string& url, const std::string& path, const DownloadProgress& progress,
                const std::atomic<bool>* cancel, HRESULT* result, DWORD* status, ULONG* total) {
  auto* attempt = new Attempt;
  attempt->url = url;
  attempt->path = path;
  attempt->progress = &progress;
  attempt->cancel = cancel;
  DWORD id = 0;
  HANDLE thread = CreateThread(nullptr, 0, RunAttempt, attempt, 0, &id);
  if (!thread) {
    delete attempt;
    return Outcome::kNoAnswer;
  }
  CloseHandle(thread);
  DWORD waited = 0;
  Outcome outcome = Outcome::kDone;
  while (WaitForSingleObject(attempt->done, kCancelPollMs) == WAIT_TIMEOUT) {
    waited += kCancelPollMs;
    if (cancel && cancel->load() && (attempt->AbandonUnanswered() || attempt->AbandonStalled(0))) {
      outcome = Outcome::kCancelled;
      break;
    }
    if (waited >= kAnswerTimeoutMs && attempt->AbandonUnanswered()) {
      outcome = Outcome::kNoAnswer;
      break;
    }
    if (attempt->AbandonStalled(kStallTimeoutMs)) {
      outcome = Outcome::kStalled;
      break;
    }
  }
  if (outcome == Outcome::kDone) {
    *result = attempt->result;
    *status = attempt->status;
    *total = attempt->total;
  }
  // An abandoned attempt never calls `progress` again and deletes its own file.
  attempt->Release();
  return outcome;
}

DWORD FileSizeOf(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return INVALID_FILE_SIZE;
  return data.nFileSizeLow;
}

}  // namespace

std::string StagingPath(const std::string& localPath) { return localPath + ".download"; }

void CreateParentFolders(const std::string& filePath) {
  for (size_t i = 0; i < filePath.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(filePath[i]);
    if (IsDBCSLeadByte(c) && i + 1 < filePath.size()) {
      ++i;
      continue;
    }
    if ((c == '\\' || c == '/') && i > 2) CreateDirectoryA(filePath.substr(0, i).c_str(), nullptr);
  }
}

bool DownloadToStaging(const std::string& url, const std::string& localPath, const DownloadProgress& progress,
                       const std::atomic<bool>* cancel) {
  if (cancel && cancel->load()) return false;
  std::string staging = StagingPath(localPath);
  CreateParentFolders(staging);
  DeleteFileA(staging.c_str());
  for (int round = 1; round <= 2; ++round) {
    std::string path = staging + "." + std::to_string(round);
    HRESULT hr = E_FAIL;
    DWORD status = 0;
    ULONG total = 0;
    Outcome outcome = RunOnce(url, path, progress, cancel, &hr, &status, &total);
    if (outcome == Outcome::kCancelled || outcome == Outcome::kStalled) return false;
    if (outcome == Outcome::kNoAnswer) continue;
    bool complete = hr == S_OK && status >= 200 && status < 300 && FileSizeOf(path) != INVALID_FILE_SIZE &&
                    (total == 0 || FileSizeOf(path) == total);
    bool kept = complete && !(cancel && cancel->load()) &&
                MoveFileExA(path.c_str(), staging.c_str(), MOVEFILE_REPLACE_EXISTING);
    if (!kept) {
      DeleteFileA(path.c_str());
      return false;
    }
    return true;
  }
  return false;
}

bool CommitStagedFile(const std::string& localPath) {
  std::string staging = StagingPath(localPath);
  if (MoveFileExA(staging.c_str(), localPath.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return true;
  DeleteFileA(staging.c_str());
  return false;
}

void DiscardStagedFile(const std::string& localPath) { DeleteFileA(StagingPath(localPath).c_str()); }

bool DownloadFile(const std::string& url, const std::string& localPath, const DownloadProgress& progress,
                  const std::atomic<bool>* cancel) {
  return DownloadToStaging(url, localPath, progress, cancel) && CommitStagedFile(localPath);
}

}  // namespace quornix
