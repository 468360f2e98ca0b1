/*
 * Maps program and tool folders to their data.ini files and reads and writes keys of section "0"
 * there, with numbers going through text.
 */
#include "common/settings_store.h"

#include <windows.h>
#include <mbstring.h>

#include <cstdio>
#include <cstdlib>

namespace quornix {
namespace {
const char kSection[] = "0";
}

std::string SettingsFile(const std::string& programDirectory) { return programDirectory + "datas\\data.ini"; }

std::string ToolSettingsFile(const std::string& programDirectory, const std::string& tool) {
  return programDirectory + "plugin\\" + tool + "\\datas\\data.ini";
}

std::string ReadSetting(const std::string& file, const char* key) {
  // GetPrivateProfileStringA cuts values longer than 254 bytes to fit this buffer.
  char buffer[255] = {};
  GetPrivateProfileStringA(kSection, key, "", buffer, sizeof buffer, file.c_str());
  return buffer;
}

void WriteSetting(const std::string& file, const char* key, const std::string& value) {
  char buffer[256] = {};
  // lstrcpynA copies at most 255 bytes plus the terminator, so a longer value is stored cut short.
  lstrcpynA(buffer, value.c_str(), sizeof buffer);
  WritePrivateProfileStringA(kSection, key, buffer, file.c_str());
}

bool SettingIs(const std::string& file, const char* key, const char* flag) {
  std::string value = ReadSetting(file, key);
  // _mbscmp compares by multibyte characters in the current code page; only an exact match counts.
  return _mbscmp(reinterpret_cast<const unsigned char*>(value.c_str()),
                 reinterpret_cast<const unsigned char*>(flag)) == 0;
}

int ReadSettingNumber(const std::string& file, const char* key) { return std::atoi(ReadSetting(file, key).c_str()); }

void WriteSettingNumber(const std::string& file, const char* key, int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", value);
  WriteSetting(file, key, text);
}

}  // namespace quornix
