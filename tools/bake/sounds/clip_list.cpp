/*
 * Collects requests for clips under a fingerprint of what goes into them, then renders each one
 * and publishes it under all the names that asked for it. Adding only stores how to render; the
 * costly work waits for `MakeAndPublish`, which runs the clips in parallel and does not change the
 * list.
 */
#include "tools/bake/sounds/clip_list.h"

#include "tools/bake/files.h"

namespace bake::sounds {
namespace {

// Change it when the same sources would give other sounds.
constexpr std::string_view kVersion = "clip 1";

}  // namespace

void ClipList::AddSound(const std::string& name, Data resolved, ClipKind kind, Origin origin) {
  // Taken first, because the next statement moves `resolved` into the renderer.
  const std::string input = resolved.Fingerprint();
  Add(input, {kind, [sound = std::move(resolved)](const Studio& studio) { return Render(sound, studio); }},
      {name, origin});
}

void ClipList::AddRecording(const std::string& name, const fs::path& file) {
  // The content is the key, not the path, so two identical recordings share a clip.
  Add("recording " + Digest(ReadFile(file)),
      {ClipKind::Speech, [file](const Studio& studio) { return Mixdown{studio.ReadRecording(file)}; }},
      {name, OriginIn(file, 1)});
}

void ClipList::AddTune(const std::string& name, const fs::path& file) {
  Add(ReadFile(file), {ClipKind::Music, [file](const Studio& studio) { return Mixdown{studio.PlayTune(file)}; }},
      {name, OriginIn(file, 1)});
}

void ClipList::Add(const std::string& input, Clip clip, const Use& use) {
  // The kind is part of the key because mastering and bit rate depend on it.
  const std::string fingerprint = Format("{0} {1} {2}", kVersion, static_cast<int>(clip.kind), input);
  // For a known fingerprint the first renderer stays and only the use is added.
  _clips.try_emplace(fingerprint, std::move(clip)).first->second.uses.push_back(use);
  _names.insert(use.name);
}

void ClipList::MakeAndPublish(Bake& bake) const {
  std::vector<const decltype(_clips)::value_type*> work;
  for (const auto& clip : _clips) work.push_back(&clip);
  bake.InParallel(work.size(), [&](size_t index) {
    const auto& [fingerprint, clip] = *work[index];
    try {
      Make(bake, fingerprint, clip);
    } catch (const ContentError&) {
      // Already says where the mistake is; other exceptions get the place of the clip's first use.
      throw;
    } catch (const std::exception& fault) {
      throw ContentError(clip.uses[0].origin, Format("{0}: {1}", clip.uses[0].name, fault.what()));
    }
  });
}

void ClipList::Make(Bake& bake, const std::string& fingerprint, const Clip& clip) {
  const auto make = [&](const fs::path& folder) {
    const Studio studio(folder);
    const Samples samples = Master(clip.render(studio), clip.kind);
    studio.Encode(samples, Kilobits(clip.kind), folder / "clip.opus");
    // `make` returns nothing, so the length has to travel through the folder as well.
    WriteFile(folder / "length", platform::ToText(samples.Seconds()));
  };
  const fs::path folder = bake.Make({fingerprint, make});
  const Data file = bake.AddFile(folder / "clip.opus");
  const std::string length = ReadFile(folder / "length");
  for (const Use& use : clip.uses) {
    const std::string name = fs::path(use.name).filename();
    bake.Publish("clip", use.name, Data::Map({{"name", name}, {"file", file}, {"length", length}}), use.origin);
  }
}

}  // namespace bake::sounds
