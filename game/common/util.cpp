/*
 * Holds the shared helpers for random numbers, colliders, coordinates, skeleton lookups and
 * colours. Nearly all are plain functions of their arguments; the exceptions rebuild a touch
 * collider or attach a follower. Lookups that fail are logged and answered with a fallback, so
 * callers go on running.
 */
#include "game/common/util.h"

#include <algorithm>

#include "module/input/input_manager.h"
#include "module/input/user_input.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/skeleton/bone_follower.h"
#include "platform/skeleton/skeleton.h"
#include "platform/ui/canvas.h"

namespace Game::Wardling::Scripts::Common {
namespace {

bool RequireBone(const Ref<Skeleton>& skeleton, std::string_view boneName) {
  if (skeleton->HasBone(boneName)) return true;
  Log::Error("Bone for bone '{0}' not found!", boneName);
  return false;
}

}  // namespace

// Both arguments are held by value, since the routine outlives the call.
Routine Util::DelayCallbackCoroutine(float delay, Action cb) {
  co_await Wait::Seconds(delay);
  cb();
}

std::vector<int> Util::GeneratorRandomNumber(int min, int max, int count) {
  // Counts the numbers that can be drawn, less one if -1 is among them: from -2 up to 3 that is 5
  // - 1 = 4, namely -2, 0, 1 and 2. Without this limit the loop would never end when asked for
  // more. An empty range gives an empty list.
  const int available = max - min - (min <= -1 && max > -1 ? 1 : 0);
  std::vector<int> numbers;
  while (std::ssize(numbers) < std::min(count, available)) {
    const int number = Random::Range(min, max);
    if (number != -1 && std::find(numbers.begin(), numbers.end(), number) == numbers.end()) numbers.push_back(number);
  }
  return numbers;
}

bool Util::IsIntersects(const Ref<Collider>& coll_0, const Ref<Collider>& coll_1) {
  return coll_0 && coll_1 && coll_0->IsRunning() && coll_1->IsRunning() &&
         coll_0->GetBounds().Intersects(coll_1->GetBounds());
}

// The second test leaves out z, so depth does not matter, but the point must lie strictly inside
// the edges.
bool Util::IsContains(const Ref<Collider>& coll, Vec3 pos) {
  const Bounds bounds = coll->GetBounds();
  return bounds.Contains(pos) ||
         (pos.x > bounds.min.x && pos.x < bounds.max.x && pos.y > bounds.min.y && pos.y < bounds.max.y);
}

Ref<BoxCollider> Util::NearCollier(const Ref<Collider>& c, const std::vector<Ref<BoxCollider>>& array) {
  const auto distanceTo = [&c](const Ref<BoxCollider>& other) {
    return Distance(c->Center().XY(), other->Center().XY());
  };
  Ref<BoxCollider> nearest;
  for (const auto& other : array) {
    // Empty and switched-off colliders are passed over before their bounds are read.
    if (!other || !other->IsRunning() || !c->GetBounds().Intersects(other->GetBounds())) continue;
    // On equal distance the earlier one in the array stays.
    if (!nearest || distanceTo(other) < distanceTo(nearest)) nearest = other;
  }
  return nearest;
}

// For example, pow 2 at 180 degrees from (1, 1) gives (-1, 1).
Vec2 Util::GetAnglePos(float pow, float angle, float xx, float yy) {
  return Vec2{pow, 0}.Rotated(angle) + Vec2{xx, yy};
}

Vec3 Util::ScreenPointToWorldPointInRectangle(const Ref<Node>& targetRect, const Ref<Canvas>& targetCanvas) {
  // Falls back to the main camera when the canvas has none. With neither, the result is the zero
  // vector.
  const Ref<Camera> camera = targetCanvas->GetCamera() ? targetCanvas->GetCamera() : Camera::Main();
  if (!camera) return {};
  const Vec3 position = targetRect->Position();
  return {camera->ScreenToWorld(targetCanvas->WorldToScreen().Apply(position.XY())), position.z};
}

Vec3 Util::GetTouchLocalPosition(const Ref<Node>& parent, Vec3 addPosition) {
  // addPosition is added in world space, before the parent's own transform is taken out.
  return parent->ToLocal(InputManager::Instance().GetInputWorldPosition() + addPosition);
}

void Util::SetupUserInputCollider2d(const Ref<UserInput>& input) {
  // The old collider goes first, so the target does not end up with two.
  if (const auto old = input->TouchCollider()) old->Remove();
  switch (input->colliderType) {
    case UserInput::EColliderType::Circle: input->touchCollider = input->Add<CircleCollider>(); break;
    case UserInput::EColliderType::Box: input->touchCollider = input->Add<BoxCollider>(); break;
    case UserInput::EColliderType::Polygon: input->touchCollider = input->Add<PolygonCollider>(); break;
  }
  input->RefreshColliderData();
}

Ref<BoneFollower> Util::AttachToBone(const Ref<Skeleton>& skeleton, std::string_view boneName, const Ref<Node>& obj,
                                     bool followLocalScal, bool followBoneRotation, bool followSkeletonFlip) {
  if (!RequireBone(skeleton, boneName)) return nullptr;
  // An existing follower is used again, so attaching a second time moves the node to the new bone.
  // It may have been disabled to let go, which is why it is enabled below.
  const auto follower = obj->GetOrAdd<BoneFollower>();
  follower->followLocalScale = followLocalScal;
  follower->followBoneRotation = followBoneRotation;
  follower->followSkeletonFlip = followSkeletonFlip;
  follower->Follow(skeleton, boneName);
  follower->SetEnabled(true);
  return follower;
}

// A missing bone gives the zero vector, which a caller cannot tell from a bone that really is
// there.
Vec3 Util::GetBoneWorldPos(const Ref<Skeleton>& skeleton, std::string_view boneName) {
  return RequireBone(skeleton, boneName) ? skeleton->FindBone(boneName).WorldPosition() : Vec3{};
}

Vec3 Util::GetSlotWorldPos(const Ref<Skeleton>& skeleton, std::string_view slotName) {
  if (skeleton->HasSlot(slotName)) return skeleton->FindSlot(slotName).GetBone().WorldPosition();
  Log::Error("Slot '{0}' not found!", slotName);
  return {};
}

Color Util::HexToColor(std::string_view hex) {
  const auto color = Color::Parse(hex);
  // The bad text is logged, and white is used in its place.
  if (!color) Log::Warning("잘못된 HEX 색상 문자열입니다: {0}", hex);
  return color.value_or(Color::White());
}

}  // namespace Game::Wardling::Scripts::Common
