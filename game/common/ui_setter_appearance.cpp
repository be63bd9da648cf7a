/*
 * Sets how nodes, renderers and images look. A sprite given for a node goes to its SpriteRenderer
 * or, failing that, through SetImage to its Image. Some setters pass over an empty reference,
 * while the colour and particle setters need a real one.
 */
#include "game/common/ui_setter.h"
#include "platform/render/particle_emitter.h"
#include "platform/ui/image.h"

namespace Game::Wardling::Scripts::Common {

void UISetter::SetActive(const Ref<Node>& obj, bool active) {
  if (obj) obj->SetActive(active);
}

void UISetter::SetSprite(const Ref<Node>& obj, const Atlas& atlas, std::string_view name) {
  if (!obj) return;
  // A node that is itself an Image takes the other branch even if it has a renderer.
  if (const auto renderer = obj->Get<SpriteRenderer>(); renderer && !obj.As<Image>()) {
    renderer->SetSprite(atlas.GetSprite(name));
  } else {
    SetImage(obj, atlas, name);
  }
}

// `sprite` is read only when `ren` is set, and must then be set too.
void UISetter::SetSprite(const Ref<SpriteRenderer>& ren, const Ref<SpriteRenderer>& sprite) {
  if (ren) ren->SetSprite(sprite->GetSprite());
}

void UISetter::SetImage(const Ref<Node>& image, const Atlas& atlas, std::string_view name) {
  if (!image) return;
  if (const auto found = image->Get<Image>()) found->SetSprite(atlas.GetSprite(name));
}

void UISetter::SetOrder(const Ref<Renderer>& renderer, int order) {
  if (renderer) renderer->SetOrder(order);
}

// Divides by 255, so a channel of 51 becomes 0.2.
void UISetter::SetColor(const Ref<Renderer>& renderer, Color color) { renderer->SetColor(color * (1.f / 255)); }

// A text that does not parse makes the renderer clear, where Util::HexToColor gives white.
void UISetter::SetColor(const Ref<Renderer>& renderer, std::string_view hex) {
  renderer->SetColor(Color::Parse(hex).value_or(Color::Clear()));
}

void UISetter::SetParticleEmission(const Ref<Node>& particle, bool value) {
  for (const auto& emitter : particle->GetAllInChildren<ParticleEmitter>()) emitter->SetEmission(value);
}

Tween UISetter::BlinkOutline(const Ref<SpriteRenderer>& outline) {
  return Tween::Fade(outline, 1, 0.5f).From(0.f).Linear().Yoyo(3);
}

void UISetter::BlinkOutlines(const std::vector<Ref<SpriteRenderer>>& outlines) {
  for (const auto& outline : outlines) BlinkOutline(outline);
}

}  // namespace Game::Wardling::Scripts::Common
