// The loading view that is a skeleton: "open" covers the screen and "close" uncovers it.
#pragma once

#include <string_view>

#include "module/module.h"
#include "platform/scene/component.h"

namespace platform {
class Skeleton;
}

namespace Tarvo::Module::ScreenEffect {

class LoadingSpine : public Component {
 public:
  bool IsPlaying() const { return _isPlaying; }
  void PlayAnimation(std::string_view key, Action endCallback = {});

 protected:
  void OnCreate() override;

 private:
  Ref<Skeleton> _skeletonGraphic;
  bool _isPlaying = false;
};

}  // namespace Tarvo::Module::ScreenEffect
