/*
 * Loads and saves skin files. On disk a file is a 4-byte payload length followed by LZO1X data.
 * Once decompressed, the payload is a 188-byte header (magic, major, revision, object count), then
 * typed object records, then a counted image section and a counted plain section. LoadFile reads
 * the whole file and hands the bytes to LoadMemory, which clears the skin, decompresses, parses
 * into three name-keyed tables and then runs Resolve to cut image pieces using the
 * skin-information transparency. Save writes the same layout at revision 13 and packs it with
 * PackPayload. Public methods take the recursive lock, so LoadFile can call LoadMemory and Resolve
 * while already holding it.
 */
#include "skin/file/skin.h"

#include <atomic>

#include <lzo/lzo1x.h>

#include <cstdio>
#include <cstring>
#include <exception>

#include "skin/file/record_io.h"

namespace skinfile {

namespace {

// Twenty bytes including the terminating zero: Parse compares only the first 19, and Save copies
// all 20, so header byte 19 is written as zero.
const char kMagic[20] = "VELTRANIX_SKIN_FILE";
// Bytes before the first object record; Parse rejects any shorter payload as kShortHeader.
constexpr size_t kHeaderSize = 188;
// The int32 object count inside the header, copied with memcpy in host byte order.
constexpr size_t kObjectCountOffset = 176;
// LZO1X output never exceeds this many bytes per input byte; a promise beyond it is a lie.
constexpr uint64_t kMaxExpansion = 256;

// The first 4 bytes give the decompressed length. It must be non-negative and at most 256 times
// the compressed bytes plus 64: a 100-byte input (96 compressed bytes) may claim at most 96 * 256
// + 64 = 24640. The output is sized to exactly that length, and success needs the decompressor to
// fill it exactly.
bool Decompress(const uint8_t* data, size_t size, std::vector<uint8_t>& payload) {
  if (size < 4 || lzo_init() != LZO_E_OK) return false;
  int32_t length;
  std::memcpy(&length, data, 4);
  // The bound is checked before the allocation on the next line, so a forged length cannot ask for
  // an unbounded buffer.
  if (length < 0 || static_cast<uint64_t>(length) > (size - 4) * kMaxExpansion + 64) return false;
  payload.assign(static_cast<size_t>(length), 0);
  // In: the capacity of the output. Out: the bytes actually produced.
  lzo_uint produced = payload.size();
  int result = lzo1x_decompress_safe(data + 4, size - 4, payload.data(), &produced, nullptr);
  // Output shorter than the promised length also fails, so the payload never ends in unfilled
  // zeros.
  return result == LZO_E_OK && produced == payload.size();
}

// The whole file; false when it cannot be opened, read or held in memory.
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  bool read = false;
  // The size comes from seeking to the end; ftell gives -1 on failure, which the check below
  // rejects.
  if (std::fseek(file, 0, SEEK_END) == 0) {
    long size = std::ftell(file);
    try {
      if (size >= 0 && std::fseek(file, 0, SEEK_SET) == 0) {
        // resize can throw for a size that cannot be held; the catch turns that into a plain
        // false.
        bytes.resize(static_cast<size_t>(size));
        read = std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size();
      }
    } catch (const std::exception&) {  // too large to hold
      read = false;
    }
  }
  // Reached on every path after a successful open, so the file is always closed.
  std::fclose(file);
  return read;
}

}  // namespace

// The counter is shared by every Skin and is atomic, so each call returns a distinct value, even
// across threads. The member initializer calls it too, so a new skin starts with its own
// generation.
uint64_t Skin::NextGeneration() {
  static std::atomic<uint64_t> next{1};
  return next++;
}

// Takes no lock itself; every caller already holds it. It resets major and revision to 1 and 13
// but leaves status_ alone.
void Skin::Clear() {
  generation_ = NextGeneration();
  objects_.clear();
  images_.clear();
  plains_.clear();
  unknownTypes_.clear();
  major_ = 1;
  revision_ = 13;
}

// Image-type objects go to images_, plain-type objects to plains_, and everything else to
// objects_. Assigning over an existing name destroys the old object.
void Skin::Put(std::unique_ptr<SkinObject> object) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  generation_ = NextGeneration();
  Table& table = object->Type() == kImageType ? images_ : object->Type() == kPlainType ? plains_ : objects_;
  std::string name = object->Name();
  table[name] = std::move(object);
}

// Clearing first means a failed read leaves an empty skin with status kUnreadable. LoadMemory
// clears again under the same recursive lock.
bool Skin::LoadFile(const std::string& path) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  Clear();
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(path, bytes)) {
    status_ = kUnreadable;
    return false;
  }
  return LoadMemory(bytes.data(), bytes.size());
}

bool Skin::LoadMemory(const uint8_t* data, size_t size) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  Clear();
  // A file may promise more than memory holds: that is a bad payload, never an
  // exception for the caller.
  try {
    std::vector<uint8_t> payload;
    if (!Decompress(data, size, payload)) {
      status_ = kBadPayload;
      return false;
    }
    // Parse sets its own status on failure; Clear then drops anything it stored.
    if (!Parse(payload)) {
      Clear();
      return false;
    }
    // Resolve needs the tables complete because it looks images up by name.
    Resolve();
  } catch (const std::exception&) {  // bad_alloc or length_error from a size in the file
    Clear();
    status_ = kBadPayload;
    return false;
  }
  // kLoaded is set only on this success path.
  status_ = kLoaded;
  return true;
}

// The colour comes from colour slot C of the skin-information object and the switch from its
// USETRANSPARENTCOLOR flag. With no such object the result is 0xFF00FF and off.
void Skin::Transparency(uint32_t* color, bool* enabled) const {
  const SkinObject* info = FindObjectByType(kSkinInfoType);
  *color = info ? info->Get<uint32_t>(kColorCOffset) : 0xFF00FF;
  *enabled = info && info->Get<int32_t>(info->OffsetOf("USETRANSPARENTCOLOR")) != 0;
}

namespace {

// Rebuilds o.resolved from scratch. Each image-piece or nine-part field with a stored offset is
// cut from the named image. Fields whose image is missing, did not decode, or crops to nothing get
// no entry. The same key then recurses into the menu bar and every sub-object.
void ResolveObject(SkinObject& o, const Skin& skin, uint32_t key, bool keyed) {
  o.resolved.clear();
  for (const Field& f : o.schema().fields) {
    if (f.kind != FieldKind::kData || f.offset < 0) continue;
    if (f.valueType != kImagePieceValue && f.valueType != kNinePartValue) continue;
    ImagePiece piece = o.Get<ImagePiece>(f.offset);  // both start with the name and the source rectangle
    const SkinObject* image = skin.FindImage(piece.image);
    if (!image || image->image.empty()) continue;
    ResolvedPiece resolved;
    resolved.image = image->image.Crop(piece.left, piece.top, piece.right, piece.bottom);
    if (resolved.image.empty()) continue;
    if (keyed) {
      // COLORREF 0x00BBGGRR against pixels 0xAARRGGBB.
      uint32_t rgb = (key & 0xFF) << 16 | (key & 0xFF00) | (key >> 16 & 0xFF);
      resolved.region = skinimage::OpaqueRuns(resolved.image, rgb);
      resolved.hasRegion = true;
    }
    // Keyed by field offset; the clear above means each offset is inserted once.
    o.resolved.emplace(f.offset, std::move(resolved));
  }
  if (o.menuBar) ResolveObject(*o.menuBar, skin, key, keyed);
  for (const auto& entry : o.subObjects()) ResolveObject(*entry.second, skin, key, keyed);
}

}  // namespace

// Only top-level objects (and their nested ones) are resolved; image and plain objects are the
// sources, not targets. The transparency is read once for the whole pass.
void Skin::Resolve() {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  uint32_t key;
  bool keyed;
  Transparency(&key, &keyed);
  for (auto& entry : objects_) ResolveObject(*entry.second, *this, key, keyed);
}

bool Skin::Parse(const std::vector<uint8_t>& payload) {
  if (payload.size() < kHeaderSize) {
    status_ = kShortHeader;
    return false;
  }
  // Only major version 1 is accepted; the revision byte may hold any value and is passed to every
  // record read.
  if (std::memcmp(payload.data(), kMagic, 19) != 0 || payload[20] != 1) {
    status_ = kBadMagic;
    return false;
  }
  major_ = payload[20];
  revision_ = payload[21];
  int32_t objectCount;
  // A negative count reads no objects.
  std::memcpy(&objectCount, payload.data() + kObjectCountOffset, 4);
  ByteReader in(payload.data() + kHeaderSize, payload.size() - kHeaderSize);
  // The loop stops once fewer than 4 bytes remain, so a count larger than the data ends quietly
  // instead of failing.
  for (int32_t i = 0; i < objectCount && in.Left() >= 4; ++i) {
    int32_t type = in.Count();
    std::unique_ptr<SkinObject> object = SkinObject::Create(type, colors_);
    // Only the 4 type bytes are consumed, so the next iteration reads whatever follows as another
    // type.
    if (!object) {
      unknownTypes_.push_back(type);
      continue;
    }
    ReadRecord(*object, in, revision_, colors_, 0, &unknownTypes_);
    // A later object with the same name replaces the earlier one.
    objects_[object->Name()] = std::move(object);
  }
  // Each section starts with a count. Count gives 0 when fewer than 4 bytes remain, so a missing
  // section is just empty.
  for (int32_t section : {kImageType, kPlainType}) {
    int32_t count = in.Count();
    for (int32_t i = 0; i < count && in.Left() >= 4; ++i) {
      // The stored type is ignored; the section decides the type.
      in.Skip(4);
      std::unique_ptr<SkinObject> object = SkinObject::Create(section, colors_);
      ReadRecord(*object, in, revision_, colors_);
      // The image is decoded at load time; a failed decode leaves object->image empty, which
      // ResolveObject skips.
      if (section == kImageType)
        skinimage::DecodeImage(object->imageData.data(), object->imageData.size(), object->imageFormat, object->image);
      (section == kImageType ? images_ : plains_)[object->Name()] = std::move(object);
    }
  }
  // Still true when records ran short: those fields keep their defaults.
  return true;
}

// Always writes major 1 and revision 13, whatever revision was loaded. Objects go out in name
// order, as the map iterates. Each image and plain record is prefixed with its type, which Parse
// skips on read.
std::vector<uint8_t> Skin::Save() const {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  ByteWriter payload;
  uint8_t header[kHeaderSize] = {};
  std::memcpy(header, kMagic, sizeof kMagic);
  header[20] = 1;
  header[21] = 13;
  // Seventeen bytes including the zero, ending well inside the header.
  std::strcpy(reinterpret_cast<char*>(header + 22), "quornix skintool");
  int32_t count = static_cast<int32_t>(objects_.size());
  std::memcpy(header + kObjectCountOffset, &count, 4);
  payload.Write(header, sizeof header);
  for (const auto& entry : objects_) {
    payload.Int(entry.second->Type());
    WriteRecord(*entry.second, payload);
  }
  for (const Table* table : {&images_, &plains_}) {
    payload.Int(static_cast<int32_t>(table->size()));
    for (const auto& entry : *table) {
      payload.Int(entry.second->Type());
      WriteRecord(*entry.second, payload);
    }
  }
  return PackPayload(payload.bytes());
}

// The buffer is the worst case for LZO1X-1: a 1600-byte payload gets 4 + 1600 + 100 + 67 = 1771
// bytes, and is then shrunk to 4 plus the packed size.
std::vector<uint8_t> PackPayload(const std::vector<uint8_t>& payload) {
  // LZO1X-1 output never exceeds n + n / 16 + 64 + 3 bytes.
  std::vector<uint8_t> out(4 + payload.size() + payload.size() / 16 + 64 + 3);
  int32_t length = static_cast<int32_t>(payload.size());
  std::memcpy(out.data(), &length, 4);
  std::vector<uint8_t> work(LZO1X_1_MEM_COMPRESS);
  lzo_uint packed = 0;
  lzo_init();
  lzo1x_1_compress(payload.data(), payload.size(), out.data() + 4, &packed, work.data());
  out.resize(4 + packed);
  return out;
}

// The first match wins in this order: a top-level name, then each top-level object's sub-objects
// in name order, then images, then plain objects.
const SkinObject* Skin::FindObject(const std::string& name) const {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  auto it = objects_.find(name);
  if (it != objects_.end()) return it->second.get();
  for (const auto& entry : objects_)
    if (const SkinObject* found = entry.second->FindSubObject(name)) return found;
  if ((it = images_.find(name)) != images_.end()) return it->second.get();
  if ((it = plains_.find(name)) != plains_.end()) return it->second.get();
  return nullptr;
}

// Searches images only, by exact name.
const SkinObject* Skin::FindImage(const std::string& name) const {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  auto it = images_.find(name);
  return it == images_.end() ? nullptr : it->second.get();
}

const SkinObject* Skin::FindObjectByType(int32_t type) const {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  // Type 24 is looked up as 23.
  if (type == 24) type = 23;
  // Only top-level objects are searched, so a matching sub-object is never returned.
  for (const auto& entry : objects_)
    if (entry.second->Type() == type) return entry.second.get();
  return nullptr;
}

}  // namespace skinfile
