#pragma once
// A drawn image kept with the mask of its key-coloured pixels, so that copying it
// with those pixels see-through costs two blits instead of building a mask each time,
// and rows without any key pixel (most of a button face) cost one plain copy.
// The control skinners keep one per look and size.
#include <windows.h>

#include <functional>
#include <memory>
#include <vector>

#include "skin/draw/gdi_scoped.h"

namespace skin {

class KeyedImage {
 public:
  KeyedImage() = default;
  KeyedImage(const KeyedImage&) = delete;
  KeyedImage& operator=(const KeyedImage&) = delete;

  // Draws into a width x height image filled with the key colour and keeps it with its
  // mask; false when it could not be made.
  bool Build(HDC reference, int width, int height, COLORREF key, const std::function<void(HDC)>& draw);
  // Whether it holds an image of this size.
  bool Holds(int width, int height) const;
  void Drop();
  // Copies width x height from (sourceX, sourceY) of the image to (x, y), key pixels left out.
  void Draw(HDC dest, int x, int y, int width, int height, int sourceX = 0, int sourceY = 0) const;
  void Draw(HDC dest, int x, int y) const;

 private:
  void FindKeyedRows(COLORREF key);

  skindraw::MemoryCanvas image_;  // key pixels black
  skindraw::OwnedBitmap maskBitmap_;
  std::unique_ptr<skindraw::MemoryDc> mask_;  // key pixels 1
  std::unique_ptr<skindraw::SelectGuard> maskSelected_;
  struct Band {
    int top, bottom;
    bool keyed;
  };
  std::vector<Band> bands_;  // runs of rows with and without key pixels, top to bottom
};

}  // namespace skin
