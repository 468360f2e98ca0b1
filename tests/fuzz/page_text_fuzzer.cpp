// Catalogue pages come from the network: turning them into text must hold for any bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/page_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text = quornix::PageText(std::string(reinterpret_cast<const char*>(data), size));
  // Text never grows past its page plus line breaks.
  if (text.size() > 2 * size + 2) __builtin_trap();
  return 0;
}
