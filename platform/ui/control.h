// The base of the plain controls. The graphic on its object darkens while pressed and fades while not interactable.
#pragma once

#include "platform/ui/pointer_handler.h"

namespace platform {

class Control : public PointerHandler {
 public:
  bool IsInteractable() const { return _interactable; }
  void SetInteractable(bool interactable);

  bool AnswersPress() const override { return _interactable; }
  void OnPointerDown(const PointerEvent&) override { ShowPressed(true); }
  void OnPointerUp(const PointerEvent&) override { ShowPressed(false); }
  void OnPointerExit(const PointerEvent&) override { ShowPressed(false); }
  void OnPointerClick(const PointerEvent&) override;

  // interactable. A subclass describes its own leading fields, then calls this.
  void Describe(Fields& fields) override;

 protected:
  void OnEnable() override { ShowPressed(false); }

  virtual void OnTap() = 0;  // a click while interactable

 private:
  void ShowPressed(bool pressed);

  bool _interactable = true;
};

}  // namespace platform
