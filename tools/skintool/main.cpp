// skintool dump FILE          prints the skin as one JSON document
// skintool build SOURCE OUT   writes a skin file from a JSON source
// skintool check FILE         lists what a skin author would want to fix
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "tools/skintool/skin_check.h"
#include "tools/skintool/skin_json.h"

namespace {

int Dump(const char* path) {
  skinfile::Skin skin;
  skin.LoadFile(path);
  std::cout << skintool::DumpSkin(skin).dump(2) << "\n";
  return skin.status() == skinfile::kLoaded ? 0 : 1;
}

int Check(const char* path) {
  skinfile::Skin skin;
  if (!skin.LoadFile(path)) {
    std::cout << "cannot load " << path << ": status " << skin.status() << "\n";
    return 1;
  }
  std::vector<std::string> findings = skintool::CheckSkin(skin);
  for (const std::string& line : findings) std::cout << line << "\n";
  return findings.empty() ? 0 : 1;
}

int Build(const std::string& sourcePath, const std::string& outPath) {
  std::ifstream in(sourcePath);
  if (!in) {
    std::cerr << "skintool: cannot read " << sourcePath << "\n";
    return 1;
  }
  nlohmann::json source = nlohmann::json::parse(in, nullptr, false);
  if (source.is_discarded()) {
    std::cerr << "skintool: " << sourcePath << " is not JSON\n";
    return 1;
  }
  std::string baseDir = sourcePath.find_last_of("/\\") == std::string::npos
                            ? "."
                            : sourcePath.substr(0, sourcePath.find_last_of("/\\"));
  skinfile::Skin skin;
  std::string error;
  if (!skintool::BuildSkin(source, baseDir, skin, error)) {
    std::cerr << "skintool: " << error << "\n";
    return 1;
  }
  std::vector<uint8_t> bytes = skin.Save();
  // Written beside and moved into place, so a failed build never leaves half a skin.
  std::string temp = outPath + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      std::cerr << "skintool: cannot write " << outPath << "\n";
      return 1;
    }
  }
  std::remove(outPath.c_str());
  if (std::rename(temp.c_str(), outPath.c_str()) != 0) {
    std::cerr << "skintool: cannot write " << outPath << "\n";
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string command = argc > 1 ? argv[1] : "";
  if (command == "dump" && argc == 3) return Dump(argv[2]);
  if (command == "build" && argc == 4) return Build(argv[2], argv[3]);
  if (command == "check" && argc == 3) return Check(argv[2]);
  std::cerr << "usage: skintool dump FILE\n       skintool build SOURCE.json OUT\n       skintool check FILE\n";
  return 2;
}
