#pragma once
#include <cstddef>
#include <string>

namespace quornix {

// Answers longer than this are refused rather than kept whole in memory.
constexpr size_t kMaxFetchedTextBytes = 1 << 20;
// A server that sends nothing for this long, before or during the body, has failed.
constexpr unsigned long kFetchStallTimeoutMs = 30000;

// HTTP GET over WinINet: the whole body with its line breaks removed (lines joined
// without a separator). False on any error: an HTTP error status, a body over
// kMaxFetchedTextBytes, or a server that stalls. connectTimeoutMs: 10000 in the
// launcher, 100000 in the updater; 30 connect retries.
bool TryFetchText(const std::string& url, unsigned long connectTimeoutMs, std::string& text);

// TryFetchText's text, or the empty text on any error.
std::string FetchText(const std::string& url, unsigned long connectTimeoutMs);

}  // namespace quornix
