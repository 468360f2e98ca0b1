#pragma once
// Reading and writing object records. Reads are bounded by the data: a field that
// runs past the end takes the bytes that remain and keeps its defaults beyond them.
#include <cstdint>
#include <memory>
#include <vector>

#include "skin/file/skin_object.h"

namespace skinfile {

class ByteReader {
 public:
  ByteReader(const uint8_t* data, size_t size) : data_(data), left_(size) {}
  // Copies up to size bytes; returns how many were there.
  size_t Read(void* out, size_t size);
  void Skip(size_t size);
  // Appends up to size bytes to `out` (one copy, no zero fill first).
  void ReadInto(std::vector<uint8_t>& out, size_t size);
  // A count that cannot be read whole counts as 0.
  int32_t Count();
  size_t Left() const { return left_; }

 private:
  const uint8_t* data_;
  size_t left_;
};

class ByteWriter {
 public:
  void Write(const void* data, size_t size);
  void Int(int32_t value) { Write(&value, sizeof value); }
  std::vector<uint8_t>& bytes() { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
};

// Reads the record of `object` (its type already read) at the file's revision.
// Types met that no schema knows are appended to `unknown` when given.
void ReadRecord(SkinObject& object, ByteReader& in, int revision, const SystemColors& colors, int depth = 0,
                std::vector<int32_t>* unknown = nullptr);
// Writes the record at revision 13.
void WriteRecord(const SkinObject& object, ByteWriter& out);

}  // namespace skinfile
