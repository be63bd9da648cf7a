#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/common/game_data.h"
#include "game/common/game_stage.h"
#include "platform/render/atlas.h"

namespace platform {
class Image;
}

namespace Game::Wardling::Scripts::Common {
class GamePopup;
}

namespace Game::Wardling::Scripts::_00_Lobby {

using namespace Common;

class Lobby_Content;
class Lobby_HeroRewardPopup;

// The lobby: it lays the map out from the stored progress, plays what the last clear has earned, and then lets the
// child fly the heroes about, look at them and at the medals, and pick the next chapter.
class Lobby_Stage : public GameStage {
 public:
  // The medals that can be won, and the clears that make a block that ends on an event map.
  static constexpr int kMedalCount = GameData::kMedalCount;
  static constexpr int kBlock = 4;
  static constexpr float kAreaWidth = 19.2f;
  // Where the heroes stand on an event map, beside the entrance.
  static constexpr Vec3 kOnEventMap{-2.7f, -1.45f, 0};

  void EnabledUIButtonTouch(bool enabled);
  void EnabledTouch(bool enabled);
  void ReadyContents(Action callback = {});
  static void AllResetContentState();

  void Describe(Fields& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

 private:
  void Init() override;
  Routine StartStage();

  // The start routine's paths.
  void PlayIntro();
  void TalkIntro();
  void EndIntro();
  // The big heroes fly up out of sight and are put away.
  void LiftBigHeroes(Action gone);
  void ReturnFromEventMap();
  void WalkBackFromEventMap();
  void GreetBack();
  void DescendHeroes();
  void Land();
  void PlayLastClearStar();
  void OnHeroButton();
  void OnMedalButton();

  // lobby_layout.cpp
  void InitContents();
  void SetUIImage();
  // The medal button shows medal number `medal`, sized to it.
  Ref<Image> SetMedalButtonImage(int medal);
  // Puts each entrance in its slot for the game cycle, and readies it.
  void PlaceEntrances();
  // Once every medal is won the gauge is gone, and the entrances of both ordinary areas stand further left.
  void ShiftEntrancesForFullWall();

  // lobby_content.cpp
  void OnContentsPress(Ref<Lobby_Content> content);
  void WalkToContent(Ref<Lobby_Content> content);
  void MeveContentsScene(Ref<Lobby_Content> content);
  void ComeBackFrom(Ref<Lobby_Content> content);

  // lobby_celebrations.cpp
  void PlayStarEffect(Action callback);
  void FlyStar(int idx, Ref<Lobby_Content> cleared, Action callback);
  void FillGaugeByStar(Ref<Lobby_Content> cleared, Action callback);
  void PlayGetHeroEffect(Action callback);
  void ShowNewHero();
  void SendNewHeroToButton(Action callback);
  void MoveEventMap(Action callback);
  void ArriveOnEventMap(Action callback);

  // lobby_medal.cpp
  void PlayGetMedalEffect(bool gaugeEnd, Action callback);
  void PresentMedal();
  void ShowMedal();
  void PinMedal();
  void SendMedal();
  void FlyToMedalButton(const Ref<SpriteRenderer>& medal, Action landed);
  Ref<Image> ShowMedalOnButton(Vec3 landedAt);
  void LandMedal();
  void BringPresenterBack();
  void EndMedalAward();
  void PlayFinale();
  std::vector<Ref<Skeleton>> BigHeroes() const;
  void GatherForTrophy();
  void RaiseTrophy();
  void LandTrophy();
  void EndFinale();

  // lobby_heroes.cpp
  void OnPress(Ref<UserInput> input);
  void OnDrag(Ref<UserInput> input);
  void OnRelease(Ref<UserInput> input);
  void MouseEventUpdate();
  void TouchEventUpdate();
  void Sparkle(Vec2 screenPoint);

  // Helpers
  Ref<Lobby_Content> ContentOf(EContentsType type) const;
  std::vector<Ref<Skeleton>> ActiveHeroes() const;
  Ref<Skeleton> SmallHero(std::string_view name) const;
  // The light box darkens the map behind the big heroes, and lifts again.
  void DimTheMap();
  Tween LightTheMap();
  void SetButtonCanvasOrder(const Ref<CustomUIButton>& button, int order);
  void Go() { isNext = true; }
  float AboveTheScreen() const;  // where the heroes wait out of sight, however tall the screen
  // A hero's name as the sound keys have it: "mabu".
  static std::string Lower(std::string_view name);
  // Every hero who has joined jumps for joy, each with his own "<prefix>_<name>_joy", said one after another.
  void Cheer(std::string_view soundPrefix);
  // The map slides one area on, the heroes carried along with it.
  void SlideMapOn(Action stopped);
  // The heroes, off the map again, fly in facing right to stand at `at`.
  void FlyInTo(Vec3 at, Action landed);
  // A small hero trails sparkles at rest, glitter while the child holds the group, and nothing while he cheers.
  enum class Trail { kNone, kSparkle, kGlitter };
  static void SetTrail(const Ref<Skeleton>& hero, Trail trail);

  Atlas _rewardAtlas;
  Ref<CustomUIButton> _heroButton;
  Ref<CustomUIButton> _medalButton;
  Ref<Lobby_Content> _quakeContent;
  Ref<Lobby_Content> _fireContent;
  Ref<Object> _heroRoot;
  Ref<UserInput> _heroInput;
  Ref<Object> _area_0, _area_1, _area_Quake, _area_Fire;
  Ref<Object> _current_Area;
  std::vector<Ref<Lobby_Content>> _contents;
  Ref<Lobby_Content> _eventContent;
  std::vector<Ref<Skeleton>> _smallHeroes;
  Ref<Object> _startEffParent;
  std::vector<Ref<SpriteRenderer>> _startEffs;
  Ref<GamePopup> _heroPopup;
  Ref<Lobby_HeroRewardPopup> _heroRewardPopup;
  int _gaugeCnt = 0;
  bool isNext = false;
  bool isShowIntro = false;
  int _checkMoveContentsScene = 0;
  std::array<float, 3> _smallHeroLocalPosX{};
  Vec3 _heroTouchPos;
  bool _isContentChosen = false;  // a chapter or the medal room is on its way
  Action _afterAward;
  // The medal being given: who presents it, from where, and what comes after.
  struct MedalAward {
    int medal = 0;
    Ref<Skeleton> big, small;
    Ref<SpriteRenderer> flying;  // the medal or the cup on its way to the button
    Vec3 entry, home;
    float turn = 0;
    Action then;
  } _award;

  Ref<Object> _map;
  Ref<SpriteRenderer> _lightBox;
  Ref<Object> _bigHeroes;
};

}  // namespace Game::Wardling::Scripts::_00_Lobby
