#pragma once
#include <string>

namespace skintool {

// Skin texts are code page 936 (GBK); JSON is UTF-8. Invalid input converts to "?".
std::string Cp936ToUtf8(const std::string& text);
std::string Utf8ToCp936(const std::string& text);

}  // namespace skintool
