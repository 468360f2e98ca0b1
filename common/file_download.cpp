#include "common/file_download.h"

#include <windows.h>
#include <urlmon.h>

namespace quornix {
namespace {

// Reports progress, aborts on cancel, asks for the server's copy rather than a cached
// one, and remembers the HTTP status and announced length: URLDownloadToFileA itself
// reports success for an error page or a body cut short on some systems.
class BindCallback final : public IBindStatusCallback, public IHttpNegotiate {
 public:
  BindCallback(const DownloadProgress& progress, const std::atomic<bool>* cancel)
      : progress_(progress), cancel_(cancel) {}

  DWORD status() const { return status_; }
  ULONG announcedLength() const { return total_; }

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
    status_ = code;
    if (additionalHeaders) *additionalHeaders = nullptr;
    return S_OK;
  }
  // Lives on the caller's stack for the duration of the blocking download.
  STDMETHODIMP_(ULONG) AddRef() override { return 2; }
  STDMETHODIMP_(ULONG) Release() override { return 1; }

  STDMETHODIMP OnStartBinding(DWORD, IBinding*) override { return S_OK; }
  STDMETHODIMP GetPriority(LONG*) override { return E_NOTIMPL; }
  STDMETHODIMP OnLowResource(DWORD) override { return S_OK; }
  STDMETHODIMP OnProgress(ULONG done, ULONG total, ULONG, LPCWSTR) override {
    if (cancel_ && cancel_->load()) return E_ABORT;
    if (total > total_) total_ = total;
    if (progress_) progress_(done, total);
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
  const DownloadProgress& progress_;
  const std::atomic<bool>* cancel_;
  DWORD status_ = 0;
  ULONG total_ = 0;
};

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
  BindCallback callback(progress, cancel);
  HRESULT hr = URLDownloadToFileA(nullptr, url.c_str(), staging.c_str(), 0, static_cast<IBindStatusCallback*>(&callback));
  bool complete = hr == S_OK && callback.status() >= 200 && callback.status() < 300 &&
                  FileSizeOf(staging) != INVALID_FILE_SIZE &&
                  (callback.announcedLength() == 0 || FileSizeOf(staging) == callback.announcedLength());
  if (!complete || (cancel && cancel->load())) {
    DeleteFileA(staging.c_str());
    return false;
  }
  return true;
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
