#pragma once
// A loaded skin: its objects, image objects and plain objects, each table in name order.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "skin/file/skin_object.h"

namespace skinfile {

enum LoadStatus {
  kLoaded = 0,
  kUnreadable = 4,
  kBadPayload = 5,
  kShortHeader = 6,
  kBadMagic = 7,
};

// A skin file container: the payload's length, then the payload compressed with LZO1X-1.
std::vector<uint8_t> PackPayload(const std::vector<uint8_t>& payload);

class Skin {
 public:
  using Table = std::map<std::string, std::unique_ptr<SkinObject>>;

  explicit Skin(SystemColors colors = {}) : colors_(colors) {}

  // Empties the skin, then loads; false on failure with status() saying why.
  bool LoadFile(const std::string& path);
  bool LoadMemory(const uint8_t* data, size_t size);
  int status() const { return status_; }
  int major() const { return major_; }
  int revision() const { return revision_; }

  // The container of revision 13: payload length, then the LZO1X-1 compressed payload.
  std::vector<uint8_t> Save() const;

  // Exact, case-sensitive names: objects, then each object's sub-objects (name order,
  // depth first), then images, then plain objects.
  const SkinObject* FindObject(const std::string& name) const;
  const SkinObject* FindImage(const std::string& name) const;
  // The first top-level object of the type in name order; 24 finds 23.
  const SkinObject* FindObjectByType(int32_t type) const;

  const Table& objects() const { return objects_; }
  const Table& images() const { return images_; }
  const Table& plains() const { return plains_; }
  // Cuts every image piece and nine-part image of every object (sub-objects included)
  // out of its image, with its region when the skin's transparency is on. Done by a load.
  void Resolve();
  // The transparent colour (0x00BBGGRR) and whether it is used: the first skin
  // information object in name order, else 0xFF00FF and off.
  void Transparency(uint32_t* color, bool* enabled) const;

  // Entering an object replaces one of the same name.
  void Put(std::unique_ptr<SkinObject> object);
  const SystemColors& colors() const { return colors_; }
  // Differs between any two skins, and after every change of a skin's content, so
  // drawn copies of its images can be kept under it.
  uint64_t generation() const { return generation_; }
  // Object types the last load met and could not read (each skipped as 4 bytes).
  const std::vector<int32_t>& unknownTypes() const { return unknownTypes_; }

 private:
  void Clear();
  bool Parse(const std::vector<uint8_t>& payload);

  SystemColors colors_;
  mutable std::recursive_mutex lock_;
  Table objects_, images_, plains_;
  std::vector<int32_t> unknownTypes_;
  int status_ = kLoaded;
  int major_ = 1;
  int revision_ = 13;
  uint64_t generation_ = NextGeneration();
  static uint64_t NextGeneration();
};

}  // namespace skinfile
