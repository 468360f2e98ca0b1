#pragma once
#include <string>

namespace quornix {

// Settings live in INI files, section "0"; every read and write goes straight to the file.
std::string SettingsFile(const std::string& programDirectory);                           // datas\data.ini
std::string ToolSettingsFile(const std::string& programDirectory, const std::string& tool);  // plugin\<tool>\datas\data.ini

// A missing file, section or key reads as the empty text.
std::string ReadSetting(const std::string& file, const char* key);
void WriteSetting(const std::string& file, const char* key, const std::string& value);

// Flags are compared as whole texts: "0", "1" or "on"; anything else matches none.
bool SettingIs(const std::string& file, const char* key, const char* flag);

// Numbers: atoi on read (empty or non-numeric gives 0), "%d" on write.
int ReadSettingNumber(const std::string& file, const char* key);
void WriteSettingNumber(const std::string& file, const char* key, int value);

}  // namespace quornix
