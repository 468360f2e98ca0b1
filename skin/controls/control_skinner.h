#pragma once
// The base of every control skinner: which skin object a control really gets (a
// sub-object of its owner's object by control id, else the kind's default), whether it
// is moved to a place stored in the skin, whether it takes the skin's font, and the
// default handling every control skinner falls back to: off-screen painting, no
// erasing, the parent's background for see-through controls, hover tracking.
#include <windows.h>

#include "skin/core/class_kinds.h"
#include "skin/controls/object_fields.h"
#include "skin/core/skinner.h"
#include "skin/draw/gdi_scoped.h"

namespace skin {

// The owner object's first sub-object of the type whose CONTROLID is the id, or null.
const skinfile::SkinObject* ControlSubObject(const skinfile::SkinObject* owner, int32_t type, int32_t id);

class ControlSkinner : public Skinner {
 public:
  explicit ControlSkinner(const ControlKind& kind) : kind_(kind) {}

  int Kind() const { return kind_.kind; }
  HWND OwnerWindow() const override { return owner_; }
  void SetOwner(HWND owner) { owner_ = owner; }

  // Skins the control unless its parent keeps it out; false leaves it alone.
  bool Attach(HWND control) override;
  // Gives the control its font and its procedure back.
  void Detach() override;
  // A new object for the control (also after a skin change).
  void TakeObject(const skinfile::SkinObject* object) override;
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  bool Hovered() const { return hovered_; }

 protected:
  // Rebuilds what the skinner keeps of its object (the object is object()).
  virtual void OnObjectApplied() {}
  // The parent's background under the control into a DC of the control's client size;
  // false when no window holds one.
  bool PaintParentBackground(HDC dc);
  // Lets the parent show through the control (WS_EX_TRANSPARENT) and repaints the
  // parent under it at once, so the first paint has that background.
  void ShowParentThrough();
  // Paints into an off-screen image and copies it to the control at once.
  void RepaintNow();
  void OnNcDestroy() override;
  // The control's own procedure with WS_VISIBLE hidden, so it draws nothing of itself.
  LRESULT CallSavedHidden(UINT message, WPARAM wParam, LPARAM lParam);
  // The current skin's key colour.
  COLORREF Key() const;
  // A field of the applied object by property name (zeroed when it has none).
  template <class T>
  T Field(const char* name) const {
    return ObjectField<T>(object(), name);
  }

 private:
  // The owner object's first sub-object of this kind with the control's id.
  const skinfile::SkinObject* MatchingSubObject() const;
  // Applies the object: the matching sub-object wins; fonts and placement follow it.
  void ApplyObject(const skinfile::SkinObject* object);
  void GiveSkinFont(bool redraw);
  // Sends the control its own font again, when one was saved; forgets it either way.
  void GiveFontBack(bool redraw);
  void MoveToPlacement(const skinfile::SkinObject& object);
  void OnPaint();
  void OnMouseMove();

  const ControlKind& kind_;
  HWND owner_ = nullptr;
  enum class FontState { kOwn, kSaving, kSaved };  // kSaving: WM_SKIN_SAVEFONT is on its way
  FontState fontState_ = FontState::kOwn;
  HFONT savedFont_ = nullptr;
  bool hovered_ = false;
  // The off-screen image every paint goes through, kept while the size stays.
  skindraw::MemoryCanvas canvas_;
};

}  // namespace skin
