/*
 * Opens the output on first use and keeps it in Service, falling back to the silent base class
 * when headless or without a device.
 */
#include "platform/audio/audio_output.h"

#include "platform/audio/mixer_output.h"
#include "platform/core/service.h"
#include "platform/engine/options.h"

namespace platform {

AudioOutput& AudioOutput::Current() {
  auto& output = Service<std::unique_ptr<AudioOutput>>();
  if (!output && !LaunchOptions().headless) output = OpenMixerOutput();
  if (!output) output = std::make_unique<AudioOutput>();
  return *output;
}

}  // namespace platform
