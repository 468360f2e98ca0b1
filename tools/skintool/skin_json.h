#pragma once
// The skin tool's JSON forms of a skin: the dump (everything a file holds, by property
// name) and the source that `skintool build` writes a skin file from.
#include <nlohmann/json.hpp>

#include <string>

#include "skin/file/skin.h"

namespace skintool {

nlohmann::json DumpSkin(const skinfile::Skin& skin);

// Fills the skin from a source document. Image paths are relative to baseDir.
// Returns false with a message for anything it cannot use.
bool BuildSkin(const nlohmann::json& source, const std::string& baseDir, skinfile::Skin& skin, std::string& error);

}  // namespace skintool
