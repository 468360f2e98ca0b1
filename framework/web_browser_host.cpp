/*
 * Embeds the web browser object in a window as an in-place OLE control and hands it out as a
 * WebBrowserHost. Create makes a Site, whose Start checks for an HTML engine, creates the browser
 * and makes itself the client site. Start then activates the browser over the window's client area
 * and subscribes to its events, so DocumentComplete reaches the callback given to Create. The Site
 * starts with one reference, which the caller gives back through Destroy after it disconnects and
 * closes the browser.
 */
#include "framework/web_browser_host.h"

#include <exdisp.h>
#include <exdispid.h>
#include <mshtml.h>
#include <ole2.h>

#include <string>

namespace framework {
namespace {

const CLSID kWebBrowserClsid = {0x8856F961, 0x340A, 0x11D0, {0xA9, 0x6B, 0x00, 0xC0, 0x4F, 0xD7, 0x05, 0xA2}};
const CLSID kHtmlDocumentClsid = {0x25336920, 0x03F9, 0x11CF, {0x8F, 0xD0, 0x00, 0xAA, 0x00, 0x68, 0x6F, 0x13}};

// Without an HTML engine the browser object can be made but never shows a page.
bool HtmlEngineAvailable() {
  IUnknown* document = nullptr;
  // The document object is made and released at once; it serves only as a probe.
  if (FAILED(CoCreateInstance(kHtmlDocumentClsid, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown,
                              reinterpret_cast<void**>(&document))))
    return false;
  document->Release();
  return true;
}

// Client site, in-place site and frame, and the DWebBrowserEvents2 sink in one object.
class Site final : public IOleClientSite, public IOleInPlaceSite, public IOleInPlaceFrame, public IDispatch,
                   public WebBrowserHost {
 public:
  // The window is not owned; every site method reads its client rectangle or hands it to the
  // browser, so it must outlive the Site.
  Site(HWND window, DocumentComplete onComplete) : window_(window), onComplete_(std::move(onComplete)) {}

  bool Start() {
    if (!HtmlEngineAvailable()) return false;
    if (FAILED(CoCreateInstance(kWebBrowserClsid, nullptr, CLSCTX_INPROC_SERVER, IID_IOleObject,
                                reinterpret_cast<void**>(&object_))))
      return false;
    // The client site is set before activation so the browser can ask this object for its window
    // context.
    if (FAILED(object_->SetClientSite(static_cast<IOleClientSite*>(this)))) return false;
    RECT client;
    GetClientRect(window_, &client);
    // OLEIVERB_INPLACEACTIVATE shows the browser inside window_ over the whole client rectangle,
    // without UI activation.
    if (FAILED(object_->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, static_cast<IOleClientSite*>(this), 0, window_,
                               &client)))
      return false;
    if (FAILED(object_->QueryInterface(IID_IWebBrowser2, reinterpret_cast<void**>(&browser_)))) return false;
    // Events are optional: a failed subscription still leaves a working browser, only without
    // DocumentComplete callbacks.
    ConnectEvents();
    return true;
  }

  // WebBrowserHost
  bool Navigate(const char* url) override {
    if (!browser_) return false;
    // The URL is read as ANSI code-page text. The length counts the terminator, and SysAllocString
    // stops at it.
    int length = MultiByteToWideChar(CP_ACP, 0, url, -1, nullptr, 0);
    std::wstring wide(length, L'\0');
    MultiByteToWideChar(CP_ACP, 0, url, -1, &wide[0], length);
    BSTR target = SysAllocString(wide.c_str());
    VARIANT empty;
    // One VT_EMPTY variant serves for the flags, target frame, post data and headers, so all four
    // take the browser's defaults.
    VariantInit(&empty);
    HRESULT hr = browser_->Navigate(target, &empty, &empty, &empty, &empty);
    SysFreeString(target);
    return SUCCEEDED(hr);
  }

  void Resize(const RECT& client) override {
    IOleInPlaceObject* inPlace = nullptr;
    if (object_ && SUCCEEDED(object_->QueryInterface(IID_IOleInPlaceObject, reinterpret_cast<void**>(&inPlace)))) {
      // Position and clip are the same rectangle, so the browser fills exactly the given area.
      inPlace->SetObjectRects(&client, &client);
      inPlace->Release();
    }
  }

  void Destroy() override {
    // Teardown runs in reverse of Start: events off and the browser pointer released. The object
    // is then closed without saving and cut from its site, so it drops the references it holds to
    // this Site.
    if (connection_) {
      connection_->Unadvise(cookie_);
      connection_->Release();
      connection_ = nullptr;
    }
    if (browser_) {
      browser_->Release();
      browser_ = nullptr;
    }
    if (object_) {
      object_->Close(OLECLOSE_NOSAVE);
      object_->SetClientSite(nullptr);
      object_->Release();
      object_ = nullptr;
    }
    // Gives back the reference taken at construction; the object is deleted once no other
    // reference remains.
    Release();
  }

  // IUnknown
  STDMETHODIMP QueryInterface(REFIID riid, void** out) override {
    // IUnknown maps to the IOleClientSite base so every request for it yields the same pointer, as
    // COM identity requires.
    if (riid == IID_IUnknown || riid == IID_IOleClientSite) *out = static_cast<IOleClientSite*>(this);
    else if (riid == IID_IOleWindow || riid == IID_IOleInPlaceSite) *out = static_cast<IOleInPlaceSite*>(this);
    else if (riid == IID_IOleInPlaceUIWindow || riid == IID_IOleInPlaceFrame) *out = static_cast<IOleInPlaceFrame*>(this);
    else if (riid == IID_IDispatch || riid == DIID_DWebBrowserEvents2) *out = static_cast<IDispatch*>(this);
    else {
      *out = nullptr;
      return E_NOINTERFACE;
    }
    // Each interface handed out carries its own reference, for the receiver to release.
    AddRef();
    return S_OK;
  }
  STDMETHODIMP_(ULONG) AddRef() override { return ++references_; }
  STDMETHODIMP_(ULONG) Release() override {
    // The count is kept in a local because this object is deleted when it reaches 0.
    ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

  // IOleClientSite
  STDMETHODIMP SaveObject() override { return E_NOTIMPL; }
  STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker**) override { return E_NOTIMPL; }
  // No container: the browser is hosted alone, not inside a document with other objects.
  STDMETHODIMP GetContainer(IOleContainer** container) override {
    *container = nullptr;
    return E_NOINTERFACE;
  }
  STDMETHODIMP ShowObject() override { return S_OK; }
  STDMETHODIMP OnShowWindow(BOOL) override { return S_OK; }
  STDMETHODIMP RequestNewObjectLayout() override { return E_NOTIMPL; }

  // IOleWindow (shared by the in-place site and the frame)
  STDMETHODIMP GetWindow(HWND* window) override {
    *window = window_;
    return S_OK;
  }
  STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

  // IOleInPlaceSite
  STDMETHODIMP CanInPlaceActivate() override { return S_OK; }
  STDMETHODIMP OnInPlaceActivate() override { return S_OK; }
  STDMETHODIMP OnUIActivate() override { return S_OK; }
  STDMETHODIMP GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** doc, LPRECT position, LPRECT clip,
                                LPOLEINPLACEFRAMEINFO info) override {
    *frame = static_cast<IOleInPlaceFrame*>(this);
    // The frame is handed out with a reference of its own, as COM out parameters require. There is
    // no separate document window.
    AddRef();
    *doc = nullptr;
    GetClientRect(window_, position);
    GetClientRect(window_, clip);
    info->fMDIApp = FALSE;
    // The frame window is the top-level window that contains window_.
    info->hwndFrame = GetAncestor(window_, GA_ROOT);
    info->haccel = nullptr;
    info->cAccelEntries = 0;
    return S_OK;
  }
  STDMETHODIMP Scroll(SIZE) override { return E_NOTIMPL; }
  STDMETHODIMP OnUIDeactivate(BOOL) override { return S_OK; }
  STDMETHODIMP OnInPlaceDeactivate() override { return S_OK; }
  STDMETHODIMP DiscardUndoState() override { return E_NOTIMPL; }
  STDMETHODIMP DeactivateAndUndo() override { return E_NOTIMPL; }
  STDMETHODIMP OnPosRectChange(LPCRECT rect) override {
    // A new position the browser asks for is granted at once.
    Resize(*rect);
    return S_OK;
  }

  // IOleInPlaceUIWindow / IOleInPlaceFrame: no tool space, menus or accelerators to share.
  STDMETHODIMP GetBorder(LPRECT) override { return INPLACE_E_NOTOOLSPACE; }
  STDMETHODIMP RequestBorderSpace(LPCBORDERWIDTHS) override { return INPLACE_E_NOTOOLSPACE; }
  STDMETHODIMP SetBorderSpace(LPCBORDERWIDTHS) override { return S_OK; }
  STDMETHODIMP SetActiveObject(IOleInPlaceActiveObject*, LPCOLESTR) override { return S_OK; }
  STDMETHODIMP InsertMenus(HMENU, LPOLEMENUGROUPWIDTHS) override { return S_OK; }
  STDMETHODIMP SetMenu(HMENU, HOLEMENU, HWND) override { return S_OK; }
  STDMETHODIMP RemoveMenus(HMENU) override { return S_OK; }
  STDMETHODIMP SetStatusText(LPCOLESTR) override { return S_OK; }
  STDMETHODIMP EnableModeless(BOOL) override { return S_OK; }
  // S_FALSE: the frame translates no keystrokes, so they stay with the browser.
  STDMETHODIMP TranslateAccelerator(LPMSG, WORD) override { return S_FALSE; }

  // IDispatch: only DocumentComplete is of interest.
  STDMETHODIMP GetTypeInfoCount(UINT* count) override {
    *count = 0;
    return S_OK;
  }
  STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
    // Every other event is acknowledged and ignored.
    if (id == DISPID_DOCUMENTCOMPLETE && onComplete_) onComplete_();
    return S_OK;
  }

 private:
  void ConnectEvents() {
    IConnectionPointContainer* container = nullptr;
    if (FAILED(browser_->QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void**>(&container)))) return;
    // A connection point that refuses Advise is released at once. connection_ thus stays set only
    // when Destroy must later call Unadvise with cookie_.
    if (SUCCEEDED(container->FindConnectionPoint(DIID_DWebBrowserEvents2, &connection_)) &&
        FAILED(connection_->Advise(static_cast<IDispatch*>(this), &cookie_))) {
      connection_->Release();
      connection_ = nullptr;
    }
    container->Release();
  }

  HWND window_;
  DocumentComplete onComplete_;
  // Starts at 1 for the creator's reference, which Destroy gives back.
  ULONG references_ = 1;
  IOleObject* object_ = nullptr;
  IWebBrowser2* browser_ = nullptr;
  IConnectionPoint* connection_ = nullptr;
  DWORD cookie_ = 0;
};

}  // namespace

WebBrowserHost* WebBrowserHost::Create(HWND window, DocumentComplete onComplete) {
  Site* site = new Site(window, std::move(onComplete));
  // A failed start undoes whatever was set up and drops the only reference, so the caller gets
  // null and has nothing to free.
  if (!site->Start()) {
    site->Destroy();
    return nullptr;
  }
  return site;
}

}  // namespace framework
