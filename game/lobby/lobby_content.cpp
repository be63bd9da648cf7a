/*
 * Drives one chapter entrance: its child, its bubble and its touch input. OnCreate finds the parts
 * and derives names from contentType, Init picks the child for the game cycle, and Set turns the
 * stored state into animations. Ready then opens an unplayed entrance to taps, and a tap goes to
 * pressCallback. The state lives in GameData, so Set has to be called again after a change there.
 */
#include "game/lobby/lobby_content.h"

#include <array>

#include "game/common/stage_kit.h"

namespace Game::Wardling::Scripts::_00_Lobby {
namespace {

// Before each chapter's animation names, in the order of the chapters.
constexpr std::array<std::string_view, GameData::kChapterCount> kAnimationPrefixes{
    "toy_", "sea_", "teeth_", "fall_", "dog_", "food_", "burn_", "shock_", "fire_", "quake_"};

constexpr float kPulseScale = 1.05f;

}  // namespace

void Lobby_Content::OnCreate() {
  _input = Get<UserInput>();
  _input->onPress.Add(Then(&Lobby_Content::OnPress));
  // Taps stay off until Ready or EnableInput turns them on.
  _input->SetEnabled(false);
  _bubble = Find<SpriteRenderer>("Bubble");
  heroDest = Find("Dest");
  // Without a chapter there is no prefix and no scene name to look up; at() below needs a valid
  // index.
  if (contentType == EContentsType::None) return;
  _aniPrefix = kAnimationPrefixes.at(static_cast<size_t>(contentType));
  moveSceneName = GameData::SceneName(contentType);
}

int Lobby_Content::State() const { return GameData::Instance().GetContentsState(contentType); }

// The two children take turns: cycles 0 and 2 show the first, cycle 1 the second.
std::string Lobby_Content::CycleCharacter() const {
  const auto& children = GameData::Contents_Character.at(static_cast<size_t>(contentType));
  return std::string(children.at(GameData::Instance().GetGameCycle() % 2));
}

// The chapter's prefix goes in front: "sea_" and "idle_01" play "sea_idle_01".
void Lobby_Content::LoopCharacter(std::string_view animation) const {
  if (_character) _character->Loop(_aniPrefix + std::string(animation));
}

void Lobby_Content::Init() {
  _charterName = CycleCharacter();
  _character = Find<Skeleton>(_charterName);
  _character->SetActive(true);
  _spine = Get<Skeleton>();
  // The entrance has been hung under its slot before, so a zero local position puts it exactly
  // there.
  SetLocalPosition({});
  Set();
}

void Lobby_Content::Set() {
  const int state = State();
  const bool isEventMapAgain = GameData::Instance().GetEventContent() == 2;
  const auto ownLook = [this](std::string_view animation) {
    if (_spine) _spine->Loop(animation);
  };
  // An event value of 2 wins over the stored state and shows the waiting look even for a cleared
  // chapter.
  if (state == GameData::kNotCleared || isEventMapAgain) {
    LoopCharacter("idle_01");
    ownLook("idle_01");
  } else if (state == GameData::kJustCleared && GameData::IsEventChapter(contentType)) {
    _character->SetActive(false);
    UISetter::SetActive(TryFind("Before"), false);
    if (const auto after = TryFind("After")) {
      after->SetActive(true);
      const auto saved = after->Find<Skeleton>(_charterName);
      saved->SetActive(true);
      saved->Loop(_aniPrefix + "end");
    }
    ownLook("idle_02");
    After(0.2f, [] { Sound::Play("calamity_particle"); });
  } else if (state == GameData::kJustCleared) {
    LoopCharacter("end");
    ownLook("idle_02");
    After(0.2f, [this] { Sound::Play(Format("con_{0}_clear", _charterName)); });
  } else {
    LoopCharacter("idle_02");
    ownLook("idle_02");
  }
}

void Lobby_Content::CharacterHide() {
  _charterName = CycleCharacter();
  _character = Find<Skeleton>(_charterName);
  _character->SetActive(false);
}

void Lobby_Content::Ready() {
  if (State() != GameData::kNotCleared) return;
  Sound::Play("con_alarm");
  // A pulse still running would fight with the new scaling. Taps are accepted once the bubble has
  // reached full size, after 0.5.
  Tween::Kill(_bubble);
  const float pulse = GameData::IsEventChapter(contentType) ? 0.5f : 1;
  Tween::Scale(_bubble, 1, 0.5f).Ease(Ease::OutBack).OnComplete(Then([this, pulse] {
    Tween::Scale(_bubble, kPulseScale, pulse).Linear().Yoyo();
    _input->SetEnabled(true);
  }));
}

void Lobby_Content::BubbleHide() {
  // The pulse set up in Ready goes back and forth on the same scale, so it has to stop before the
  // bubble can shrink.
  Tween::Kill(_bubble);
  Tween::Scale(_bubble, 0, 0.5f).Ease(Ease::InBack);
}

void Lobby_Content::Ending() {
  Sound::Play(Format("con_{0}_joy", _charterName));
  LoopCharacter("end");
}

void Lobby_Content::EventContentScream() { Sound::Play(Format("calamity_{0}_scream", _charterName)); }

void Lobby_Content::EnableInput(bool enable) {
  // Switching off works in any state; the check concerns switching on.
  if (enable && State() != GameData::kNotCleared) return;
  _input->SetEnabled(enable);
}

void Lobby_Content::OnPress() {
  if (GameData::IsEventChapter(contentType)) {
    // Moved up to the entrance's parent, "Before" no longer follows what happens to the entrance
    // itself.
    if (const auto before = TryFind("Before")) before->SetParent(Parent());
  }
  // The callback runs before the two fields below are stored, so it must take the chapter from its
  // argument and not from GameData.
  if (pressCallback) pressCallback(this);
  GameData::Instance().sceneCharacterName = _charterName;
  GameData::Instance().contentsType = contentType;
}

void Lobby_Content::Describe(Fields& fields) { fields("contentType", contentType); }

}  // namespace Game::Wardling::Scripts::_00_Lobby
