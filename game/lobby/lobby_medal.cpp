// A medal for the clears: a hero flies out of the group, grows big in front of the dimmed map, shows the medal and
// sends it to the medal button. The tenth medal is a finale with all three.
#include <array>

#include "game/common/firebase_manager.h"
#include "game/common/stage_kit.h"
#include "game/lobby/lobby_stage.h"
#include "module/core/custom_ui_button.h"
#include "platform/ui/image.h"

namespace Game::Wardling::Scripts::_00_Lobby {
namespace {

// PresentMedal looks the big figure up by name and flies it to position, which is local to the
// figure's parent, not a point in the world.
struct Presenter {
  std::string_view name;
  Vec3 position;
  float scale;  // 0 keeps the figure's own
};

// Who shows which medal: by the medal's number, in turn.
constexpr std::array<Presenter, 3> kPresenters{{
    {"Mabu", {-0.4f, -2.04f, 0}, 0},
    {"Vuvu", {0, -1.45f, 0}, 1.2f},
    {"Ruwa", {-0.18f, -1.78f, 0}, 1.2f},
}};

constexpr float kFlight = 0.8f;
constexpr int kFlyingOrder = 992;

}  // namespace

// The medal number is the count before the award, so it starts at 0 and stays fixed for the whole
// show; AwardMedal is called only at the end.
void Lobby_Stage::PlayGetMedalEffect(bool gaugeEnd, Action callback) {
  const int medal = GameData::Instance().GetMedalCount();
  FirebaseManager::Instance().ContentsShow(medal == 0 ? std::string("reward_2nd") : Format("reward_{0}th", medal + 3));
  _award = {.medal = medal};
  // This runs after AwardMedal and reads the count anew, so the last medal leads on to the event
  // map even when gaugeEnd is false.
  _award.then = Then([this, gaugeEnd, callback] {
    if (gaugeEnd || GameData::Instance().GetMedalCount() >= kMedalCount) return MoveEventMap(callback);
    callback();
  });
  // With ten medals, numbers 0 to 8 get a single presenter and number 9 gets the finale.
  if (medal < kMedalCount - 1) return PresentMedal();
  PlayFinale();
}

// --- One hero presents the medal ---

void Lobby_Stage::PresentMedal() {
  // Medal 0 is Mabu's, 1 is Vuvu's, 2 is Ruwa's, and 3 is Mabu's again.
  const Presenter& presenter = kPresenters.at(_award.medal % 3);
  _bigHeroes->SetActive(true);
  for (const auto& figure : _bigHeroes->GetAllInChildren<Skeleton>(Search::All)) figure->SetActive(false);
  _award.big = _bigHeroes->Find<Skeleton>(presenter.name);
  if (presenter.scale > 0) _award.big->SetScale(presenter.scale);
  // Whoever presents starts from Ruwa's place. It is read before anything moves, since LandMedal
  // sends the big figure back to it.
  _award.entry = _bigHeroes->Find("Ruwa")->Position();
  _award.big->SetActive(true);
  _award.big->SetTurn(180);
  _award.big->SetPosition(_award.entry);

  _award.small = SmallHero(presenter.name);
  // BringPresenterBack needs the place and turn from before the flight to put the small hero back
  // into the group.
  _award.home = _award.small->Position();
  _award.turn = _award.small->Turn();
  _award.small->SetTurn(0);
  _award.small->Loop("up");
  Play("con_hero_out");
  Tween::Move(_award.small, _award.big->Position(), 0.35f).Ease(Ease::InBack).OnComplete(Then([this, presenter] {
    Play("con_hero_in");
    DimTheMap();
    Tween::LocalMove(_award.big, presenter.position, 0.7f)
        .Ease(Ease::InCubic)
        .OnComplete(Then(&Lobby_Stage::ShowMedal));
  }));
}

void Lobby_Stage::ShowMedal() {
  // The listener is added before the animation starts, so the "medal" event finds it in place; the
  // animation decides when PinMedal runs.
  _award.big->onEvent.Add(Then([this](const AnimationEvent& event) {
    if (event.name == "medal") PinMedal();
  }));
  _award.big->Play("medal_show").OnComplete(Then([this] {
    _award.big->Loop("medal_idle");
    After(1, &Lobby_Stage::SendMedal);
  }));
}

void Lobby_Stage::PinMedal() {
  const auto halo = _lightBox->Find("Halo");
  PlayAll({"narr_safe_05", "con_get_medal"});
  halo->SetActive(true);
  Util::AttachToBone(_award.big, "medal", halo, true, true, true);
  UISetter::SetAttachment(_award.big, "medal", Format("medal_{0}", _award.medal));
  Spawn(6, Util::GetBoneWorldPos(_award.big, "medal"));
}

void Lobby_Stage::SendMedal() {
  const auto halo = _lightBox->Find("Halo");
  const auto medal = _lightBox->Find<SpriteRenderer>("RewardMedal");
  // With the follower still on, the halo would keep going back to the bone instead of flying with
  // the medal.
  if (const auto follower = halo->Get<BoneFollower>()) follower->SetEnabled(false);
  UISetter::SetAttachment(_award.big, "medal", "");
  medal->SetSprite(_rewardAtlas.GetSprite(Format("reward_medal_{0}", _award.medal)));
  medal->SetActive(true);
  // The sprite takes over at the halo's place, so this comes before the halo becomes its child;
  // from then on the halo moves, shrinks and disappears with it.
  medal->SetPosition(halo->Position());
  halo->SetParent(medal);
  Play("con_get_medal_in");
  FlyToMedalButton(medal, Then(&Lobby_Stage::LandMedal));
}

// Both a medal and the trophy fly this way. The sprite is kept in _award.flying because the
// landing handlers take no argument and read the landing point from it.
void Lobby_Stage::FlyToMedalButton(const Ref<SpriteRenderer>& medal, Action landed) {
  _award.flying = medal;
  medal->SetParent(this);
  medal->Get<SortingGroup>()->SetOrder(kFlyingOrder);
  Tween::Scale(medal, 0.3f, kFlight).Ease(Ease::InQuad).OnComplete(Then([medal] { medal->SetActive(false); }));
  Tween::Jump(medal, _medalButton->Find("Image")->Position(), 0.5f, kFlight).OnComplete(std::move(landed));
}

// The button now shows the newest medal.
Ref<Image> Lobby_Stage::ShowMedalOnButton(Vec3 landedAt) {
  Spawn(0, landedAt);
  return SetMedalButtonImage(_award.medal);
}

void Lobby_Stage::LandMedal() {
  const Vec3 landedAt = _award.flying->Position();
  const auto image = ShowMedalOnButton(landedAt);
  const Action sparkle = Then([this, landedAt] { Spawn(7, landedAt); });
  if (_award.medal != 0) {
    UISetter::Ggulung(image).OnComplete(sparkle);
  } else {  // the first medal brings the button itself
    _medalButton->SetActive(true);
    Tween::Scale(image, 1, 0.3f).From(0.f).Ease(Ease::OutBack).OnComplete(sparkle);
  }
  // The way in, reversed: once the map is light, the big figure flies to its entry point, where
  // the small hero has waited since PresentMedal.
  LightTheMap().OnComplete(Then([this] {
    Play("con_hero_out");
    _award.big->Loop("up");
    _award.big->SetTurn(0);
    Tween::Move(_award.big, _award.entry, 0.35f).Ease(Ease::InBack).OnComplete(Then(&Lobby_Stage::BringPresenterBack));
  }));
}

void Lobby_Stage::BringPresenterBack() {
  const Ref<Skeleton> small = _award.small;
  _award.big->SetActive(false);  // gone above the screen, however tall it is
  Play("con_hero_in");
  small->Loop("down");
  small->SetTurn(180);
  Tween::Move(small, _award.home, 0.7f).Ease(Ease::InCubic).OnComplete(Then([this, small] {
    small->Loop("idle_01");
    After(0.2f, [this, small] {
      small->SetTurn(_award.turn);
      EndMedalAward();
    });
  }));
}

// The single presenter and the finale both end here. AwardMedal must come before the follow-up,
// which reads the medal count to choose between the event map and the callback.
void Lobby_Stage::EndMedalAward() {
  GameData::Instance().AwardMedal();  // and the celebration is over, in one save
  SetButtonCanvasOrder(_heroButton, 300);
  _award.then();
}

// --- The tenth medal: all three heroes and a cup ---

void Lobby_Stage::PlayFinale() {
  _bigHeroes->SetActive(true);
  for (const auto& big : BigHeroes()) big->SetActive(true);
  _bigHeroes->Find<Skeleton>("Vuvu")->SetTurn(180);
  for (const auto& small : _smallHeroes) small->Loop("up");
  Play("con_hero_out");
  Tween::LocalMoveY(_heroRoot, AboveTheScreen(), 0.5f)
      .Ease(Ease::InBack)
      .OnComplete(Then(&Lobby_Stage::GatherForTrophy));
}

std::vector<Ref<Skeleton>> Lobby_Stage::BigHeroes() const {
  return {_bigHeroes->Find<Skeleton>("Mabu"), _bigHeroes->Find<Skeleton>("Vuvu"), _bigHeroes->Find<Skeleton>("Ruwa")};
}

void Lobby_Stage::GatherForTrophy() {
  Play("con_hero_in");
  DimTheMap();
  Tween::LocalMove(_bigHeroes->Find("Mabu"), {2.6f, -2.34f, 0}, 1).Ease(Ease::InCubic);
  Tween::LocalMove(_bigHeroes->Find("Vuvu"), {}, 1).Ease(Ease::InCubic);
  // All three moves last one second, so the end of Ruwa's stands for the arrival of the group.
  Tween::LocalMove(_bigHeroes->Find("Ruwa"), {-2.54f, -1.94f, 0}, 1)
      .Ease(Ease::InCubic)
      .OnComplete(Then(&Lobby_Stage::RaiseTrophy));
}

void Lobby_Stage::RaiseTrophy() {
  const auto trophy = _lightBox->Find<SpriteRenderer>("RewardLastMedal");
  PlayAll({"con_mabu_get", "con_ruwa_get", "con_vuvu_get"});
  for (const auto& big : BigHeroes()) big->Loop("happy");
  Play("con_get_trophy");
  trophy->SetActive(true);
  Tween::Scale(trophy, 1, 0.5f).Delay(0.2f);
  // The jump's target is the trophy's own position, so it hops on the spot while it grows; both
  // tweens wait 0.2 seconds and last 0.5.
  Tween::Jump(trophy, trophy->Position(), 1, 0.5f).Delay(0.2f).OnComplete(Then([this, trophy] {
    Spawn(9, trophy->Position());
    After(1, [this, trophy] {
      Play("con_hero_in");
      FlyToMedalButton(trophy, Then(&Lobby_Stage::LandTrophy));
    });
  }));
}

void Lobby_Stage::LandTrophy() {
  const auto image = ShowMedalOnButton(_award.flying->Position());
  UISetter::Ggulung(image).OnComplete(Then([this] {
    PlayAll({"con_mabu_praise", "con_trophy_particle"});
    Spawn(8);
  }));
  // The delay and the fade take 2.5 seconds together, which leaves the praise and the particles
  // some time before the heroes go.
  LightTheMap().Delay(2).OnComplete(Then(&Lobby_Stage::EndFinale));
}

void Lobby_Stage::EndFinale() {
  LiftBigHeroes(Then([this] {
    Play("con_hero_in");
    for (const auto& small : _smallHeroes) small->Loop("down");
    Tween::LocalMoveY(_heroRoot, 0, 1).Ease(Ease::InCubic).OnComplete(Then([this] {
      for (const auto& small : _smallHeroes) small->Loop("idle_01");
      After(0.2f, &Lobby_Stage::EndMedalAward);
    }));
  }));
}

}  // namespace Game::Wardling::Scripts::_00_Lobby
