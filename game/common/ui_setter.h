#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/common/game.h"
#include "module/screen_effect/screen_data.h"
#include "platform/render/atlas.h"
#include "platform/render/sprite_renderer.h"
#include "platform/skeleton/skeleton.h"
#include "platform/tween/tween.h"

namespace Game::Wardling::Scripts::Common {

using ScreenEffectType = Tarvo::Module::ScreenEffect::ScreenData::ScreenEffectType;

// For `isVertical`.
inline constexpr bool kVertical = true;
inline constexpr bool kHorizontal = false;

// The stages' shared vocabulary of looks, motions, animations and transitions.
class UISetter {
 public:
  // --- Appearance ---

  // These do nothing for an empty target.
  static void SetActive(const Ref<Node>& obj, bool active);
  static void SetSprite(const Ref<Node>& obj, const Atlas& atlas, std::string_view name);  // a renderer or an image
  static void SetSprite(const Ref<SpriteRenderer>& ren, const Ref<SpriteRenderer>& sprite);
  static void SetImage(const Ref<Node>& image, const Atlas& atlas, std::string_view name);
  static void SetOrder(const Ref<Renderer>& renderer, int order);

  static int GetOrder(const Ref<Renderer>& renderer) { return renderer->Order(); }
  static void SetSpine(const Ref<Skeleton>& skeleton, std::string_view rig) { skeleton->SetRig(rig); }
  static void SetSkin(const Ref<Skeleton>& skeleton, std::string_view skinName) { skeleton->SetSkin(skinName); }
  static void SetColor(const Ref<Renderer>& renderer, Color color);           // channels from 0 to 255
  static void SetColor(const Ref<Renderer>& renderer, std::string_view hex);  // a bad text makes it invisible
  static void SetParticleEmission(const Ref<Node>& particle, bool value);
  // A dotted outline of where something goes: it blinks in twice and stays.
  static Tween BlinkOutline(const Ref<SpriteRenderer>& outline);
  static void BlinkOutlines(const std::vector<Ref<SpriteRenderer>>& outlines);

  // --- Motions. A sound starts with its motion, after any delay. ---

  // These four first complete the object's tweens, so that it never keeps a half-squashed scale.
  static Tween Tween_Jelly(const Ref<Node>& obj, bool baseScaleOne);
  static Tween Ggulung(const Ref<Node>& obj);                       // squashes
  static Tween Jjibu(const Ref<Node>& obj);                         // stretches
  static void Dalgrak(const Ref<Node>& obj, Action callBack = {});  // rattles

  static Tween Shake(const Ref<Node>& obj);  // from side to side
  static Tween Dori(const Ref<Node>& obj);   // like a head that says no
  static Tween NontouchScaling(const Ref<Node>& tr);
  // Pulses again and again, the first time after four seconds.
  static Tween Tween_TouchGuide_Wait_Scale(const Ref<Node>& trans, float scale, Action startCallback = {},
                                           Action endClaaback = {});

  // Slides to a local y or x, after killing the object's tweens. What comes in is activated; only ObjectOut
  // deactivates.
  static Tween ObjectIn(const Ref<Node>& obj, float endValue, bool isVertical, float duration,
                        std::string_view soundKey = {});
  static Tween ObjectOut(const Ref<Node>& obj, float endValue, bool isVertical, float duration,
                         std::string_view soundKey = {});
  static Tween HandIn(const Ref<Node>& obj, float endValue, bool isVertical, float duration,
                      std::string_view soundKey = {});
  static Tween HandOut(const Ref<Node>& obj, float endValue, bool isVertical, float duration,
                       std::string_view soundKey = {});
  static Tween ObjectOutActive(const Ref<Node>& obj, float endValue, bool isVertical, float duration);
  static Tween ObjectFall(const Ref<Node>& obj, float endValue, float duration, std::string_view soundKey = {});
  static Tween StickerIn(const Ref<Node>& obj, float duration);
  static Tween StickerOut(const Ref<Node>& obj, float duration);

  // Flights to a place in the world.
  static Tween ObjectDirectMove(const Ref<Node>& obj, Vec3 endValue, float duration);
  static Tween ObjectCurve(const Ref<Node>& obj, Vec3 endValue, float duration);
  static Tween ObjectJump(const Ref<Node>& obj, Vec3 endValue, std::string_view soundKey = {});  // takes 0.3 s
  static void DoMoveVertical(const Ref<Node>& tr, float xx, float yy, float time, Action callback = {});
  static void DoMoveHorizontal(const Ref<Node>& tr, float xx, float yy, float time, Action callback = {});

  // --- Skeletons. `callback` runs at the end of each loop; never for an animation that the rig lacks. ---

  static Playback SetAnimation(const Ref<Skeleton>& skeleton, std::string_view aniName, bool loop,
                               Action callback = {});
  static Playback SetAnimation(int track, const Ref<Skeleton>& skeleton, std::string_view aniName, bool loop,
                               Action callback = {});
  // Does nothing, and never calls back, when that animation is the current one.
  static void SetDifferentAnimation(const Ref<Skeleton>& skeleton, std::string_view aniName, bool loop,
                                    Action callback = {});
  // Backwards, once, in its length times `durationRate`.
  static void SetReverseAnimation(const Ref<Skeleton>& skeleton, std::string_view aniName, float durationRate,
                                  Action callback = {});
  static Tween DoFadeSpine(const Ref<Skeleton>& skeleton, float fromValue, float endValue, float duration,
                           Action completeCallback = {});
  static Tween DoBlinkSpine(const Ref<Skeleton>& skeleton, float fromValue, float endValue, float duration, int loop,
                            Action completeCallback = {});
  // Blends the whole figure towards `color` by a share from 0 to 1, `loop` legs there and back.
  static Tween DoFillColorSpine(const Ref<Skeleton>& skeleton, float fromValue, float endValue, Color color,
                                float duration, int loop, Action completeCallback = {});
  static void SetSlotColor(const Ref<Skeleton>& skeleton, std::string_view slotName, Color value, float duration);
  static void SetSlotAlpha(const Ref<Skeleton>& skeleton, std::string_view slotName, float value, float duration);
  // An empty name empties the slot.
  static void SetAttachment(const Ref<Skeleton>& skeleton, std::string_view slotName, std::string_view attachmentName);

  // --- Transitions. Those that offer an advertisement end in the error popup when there is no connection. ---

  // `onMiddleComplete` runs while the screen is covered, `onComplete` in the new scene: its owner must outlive the old.
  static void OnMoveToScene(std::string_view sceneName, ScreenEffectType screenEffectType, Action onMiddleComplete,
                            Action onComplete);
  static void ShowInterstitialAds(ScreenEffectType effectType, Action onEnded);
  // Both callbacks run behind the white, one before the advertisement and one after it.
  static void FadeInWithWhiteShowInterstitialAds(Action middleCallback, Action endCallback);
  static void FadeInWithWhiteNoInterstitialAds(Action endCallback);
  static void FadeInWithWhite(Action endCallback) { FadeInWithWhiteNoInterstitialAds(std::move(endCallback)); }
};

}  // namespace Game::Wardling::Scripts::Common
