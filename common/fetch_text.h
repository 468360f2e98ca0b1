#pragma once
#include <string>

namespace quornix {

// HTTP GET over WinINet: the whole body with its line breaks removed (lines joined
// without a separator), or the empty text on any error, an HTTP error status included.
// connectTimeoutMs: 10000 in the launcher, 100000 in the updater; 30 connect retries.
std::string FetchText(const std::string& url, unsigned long connectTimeoutMs);

}  // namespace quornix
