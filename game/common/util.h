#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/common/game.h"
#include "module/core/singleton.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite.h"

namespace platform {
class BoneFollower;
class Canvas;
class Skeleton;
class Slider;
}  // namespace platform

namespace Game::Wardling::Scripts::Common {

// Runs the game's timed callbacks and scene loads, across scenes, and holds the small helpers that stages share.
class Util : public Tarvo::Module::Core::PersistentSingleton<Util> {
 public:
  // --- Time. A stage's own `After` does the same. ---

  // In game time; 0 means next frame. The back button cancels it.
  static Task DelayCallback(float delay, Action cb) { return Instance().After(delay, std::move(cb)); }
  static Routine DelayCallbackCoroutine(float delay, Action cb);

  // --- Scene loads. Nothing cancels them, so a loading view always comes down again. ---

  static void LoadSceneAsync(const std::string& scene, Action loadComplete);
  static void LoadSceneAsyncWithSprite(const std::string& scene, Action middleComplete, Action loadComplete);
  static void LoadSceneAsyncWithProgress(const std::string& scene, Action middleComplete, Action loadComplete);
  // Both take over a view that is up already.
  static Ref<Slider> ShowProgressView(float frameRate);
  static void ShowSpriteView();

  static bool IsInternetConnect();
  static void InternetErrorPopup();  // its only way out quits

  // --- Chance ---

  // `count` different numbers from `min` up to but not including `max`, never -1; fewer when there are not so many.
  static std::vector<int> GeneratorRandomNumber(int min, int max, int count);
  static bool IsTrueOrFalse() { return Random::Range(0, 2) == 0; }
  template <class T>
  static T OneOf(std::initializer_list<T> values) {
    return values.begin()[Random::Range(0, static_cast<int>(values.size()))];
  }
  template <class List>  // a vector or an array
  static typename List::value_type OneOf(const List& values, platform::RandomStream& random = Random::Shared()) {
    return values.at(random.Range(0, static_cast<int>(values.size())));
  }
  // Swaps `length` random pairs among the first `length` items.
  template <class List>
  static List& ShuffleArray(List& array, int length) {
    return Shuffle(array, length, Random::Shared());
  }
  template <class List>
  static List& ShuffleArray(List& array) {
    return ShuffleArray(array, static_cast<int>(std::size(array)));
  }
  // The same, with the draws from a stream of its own.
  template <class List>
  static List& ShuffleArray(List& array, platform::RandomStream& random) {
    return Shuffle(array, static_cast<int>(std::size(array)), random);
  }
  template <class T>
  static std::vector<T>& ShuffleList(std::vector<T>& list) {
    return ShuffleArray(list);
  }
  template <class T>
  static std::vector<T> AppendArray(std::vector<T> array, T item) {
    array.push_back(std::move(item));
    return array;
  }

  // --- Geometry, by the colliders' upright bounds ---

  // False when either is missing or switched off. Touching counts, and both must be at the same z.
  static bool IsIntersects(const Ref<Collider>& coll_0, const Ref<Collider>& coll_1);
  static bool IsContains(const Ref<Collider>& coll, Vec3 pos);  // at any z
  // Of those that overlap `c`, the one whose centre is nearest; may be empty.
  static Ref<BoxCollider> NearCollier(const Ref<Collider>& c, const std::vector<Ref<BoxCollider>>& array);
  // The point `pow` away from (xx, yy), at `angle` degrees.
  static Vec2 GetAnglePos(float pow, float angle, float xx, float yy);
  static Vec3 ScreenPointToWorldPointInRectangle(const Ref<Node>& targetRect, const Ref<Canvas>& targetCanvas);
  static Vec3 GetTouchLocalPosition(const Ref<Node>& parent, Vec3 addPosition = {});
  // Gives the target a new collider of its type, which fits its present sprite.
  static void SetupUserInputCollider2d(const Ref<UserInput>& input);
  static constexpr Vec2 GetDesignSize() { return {1280, 720}; }

  // --- Skeletons. A missing bone or slot is a logged error. ---

  // Disable the follower to let go.
  static Ref<BoneFollower> AttachToBone(const Ref<Skeleton>& skeleton, std::string_view boneName, const Ref<Node>& obj,
                                        bool followLocalScal, bool followBoneRotation, bool followSkeletonFlip);
  static Vec3 GetBoneWorldPos(const Ref<Skeleton>& skeleton, std::string_view boneName);
  static Vec3 GetSlotWorldPos(const Ref<Skeleton>& skeleton, std::string_view slotName);

  // --- Colours and pixels ---

  static Color HexToColor(std::string_view hex);  // white for a bad text
  static Texture GetClone(const Texture& t);      // clear pixels lose their colour
  static Texture GetClone_1(const Texture& t);
  static Texture GetClone_2(const Texture& t) { return t.Clone(); }
  static void CopyTexture(const Texture& source, Rect sourceRect, Texture& destination);  // to its bottom left
  static Sprite ToSprite(const Texture& t, int pixelsPerUnit) { return Sprite(t, static_cast<float>(pixelsPerUnit)); }
  static Texture ResizeTexture(const Texture& source, Vec2 size);

 private:
  template <class List>
  static List& Shuffle(List& array, int length, platform::RandomStream& random) {
    for (int swaps = 0; swaps < length; ++swaps) {
      const int first = random.Range(0, length);
      std::swap(array[first], array[random.Range(0, length)]);
    }
    return array;
  }

  Routine CLoadSceneAsync(std::string scene, Action loadComplete);
  Routine CLoadSceneAsyncWithSprite(std::string scene, Action middleComplete, Action loadComplete);
  Routine CLoadSceneAsyncWithProgress(std::string scene, Action middleComplete, Action loadComplete);

  // How often each view has been asked for. A load leaves its view up when a later one has taken it over.
  int _progressViewUses = 0;
  int _spriteViewUses = 0;
};

}  // namespace Game::Wardling::Scripts::Common
