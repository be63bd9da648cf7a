#include "module/sound/components.h"

#include "module/sound/sample_scene.h"

namespace Tarvo::Module::Sound {

// Scene files name a class without its namespace.
class SoundSampleScene : public SampleScene {};

void AddSoundComponents(ComponentTypes& types) { types.Add<SoundSampleScene>(); }

}  // namespace Tarvo::Module::Sound
