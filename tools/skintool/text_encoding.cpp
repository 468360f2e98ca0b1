/*
 * Converts skin text between code page 936 and UTF-8 in both directions. Windows goes through the
 * Win32 wide-character API and other systems through iconv, and both public functions are one-line
 * wrappers over a file-local Convert.
 */
#include "tools/skintool/text_encoding.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <iconv.h>
#endif

#include <vector>

namespace skintool {

namespace {

#ifdef _WIN32
std::string Convert(const std::string& text, UINT from, UINT to) {
  if (text.empty()) return text;
  // Each step runs in two passes: a call with no output buffer returns the needed length, then a
  // second call fills a buffer of that size. Empty input returns earlier, since there is nothing
  // to size.
  int wide = MultiByteToWideChar(from, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring w(wide, L'\0');
  MultiByteToWideChar(from, 0, text.data(), static_cast<int>(text.size()), &w[0], wide);
  int bytes = WideCharToMultiByte(to, 0, w.data(), wide, nullptr, 0, nullptr, nullptr);
  std::string out(bytes, '\0');
  WideCharToMultiByte(to, 0, w.data(), wide, &out[0], bytes, nullptr, nullptr);
  return out;
}
#else
std::string Convert(const std::string& text, const char* from, const char* to) {
  iconv_t cd = iconv_open(to, from);
  // If the conversion pair cannot be opened, the text comes back unchanged.
  if (cd == reinterpret_cast<iconv_t>(-1)) return text;
  std::string out;
  std::vector<char> in(text.begin(), text.end());
  char* src = in.data();
  size_t left = in.size();
  char buffer[256];
  while (left > 0) {
    char* dst = buffer;
    size_t room = sizeof buffer;
    size_t result = iconv(cd, &src, &left, &dst, &room);
    out.append(buffer, dst - buffer);
    // A failure with nothing written means iconv stopped on a sequence it cannot convert. A
    // failure that did write output means the buffer filled, and the loop goes on with a fresh
    // one.
    if (result == static_cast<size_t>(-1) && room == sizeof buffer) {
      // An invalid sequence: replace one byte and go on.
      out += '?';
      ++src;
      --left;
    }
  }
  iconv_close(cd);
  return out;
}
#endif

}  // namespace

#ifdef _WIN32
std::string Cp936ToUtf8(const std::string& text) { return Convert(text, 936, CP_UTF8); }
std::string Utf8ToCp936(const std::string& text) { return Convert(text, CP_UTF8, 936); }
#else
std::string Cp936ToUtf8(const std::string& text) { return Convert(text, "GBK", "UTF-8"); }
std::string Utf8ToCp936(const std::string& text) { return Convert(text, "UTF-8", "GBK"); }
#endif

}  // namespace skintool
