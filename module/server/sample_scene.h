#pragma once

#include "module/module.h"
#include "platform/scene/component.h"

namespace platform {
class Image;
}

namespace Tarvo::Module::Server {

// A demo scene: sends the start-up request with logging on.
class SampleScene : public Component {
 public:
  static constexpr auto kNameInScenes = "ServerSampleScene";

  // Asks for every page of the maker's apps in turn. The scene does not start it.
  Routine CMoreAppAutoLastKeyRequestTest(int count);

  void Describe(Fields& fields) override;

  Ref<Image> downloadImage;  // a slot for trying out pictures
  int reqCount = 0;

 protected:
  void OnFirstFrame() override;
};

}  // namespace Tarvo::Module::Server
