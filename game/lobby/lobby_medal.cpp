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

struct Presenter {
  std::string_view name;
  Vec3 position;
  float scale;  // 0 keeps the figure's own
};

constexpr std::array<Presenter, 3> kPresenters{{
    {"Mabu", {-0.4f, -2.04f, 0}, 0},
    {"Vuvu", {0, -1.45f, 0}, 1.2f},
    {"Ruwa", {-0.18f, -1.78f, 0}, 1.2f},
}};

constexpr float kDim = 0.7f;
constexpr float kFade = 0.5f;
constexpr int kFlyingOrder = 992;

}  // namespace

void Lobby_Stage::PlayGetMedalEffect(bool gaugeEnd, Action callback) {
  const int medal = MedalCount();
  FirebaseManager::Instance().ContentsShow(medal == 0 ? std::string("reward_2nd") : Format("reward_{0}th", medal + 3));
  const Action then = Then([this, gaugeEnd, callback] {
    if (gaugeEnd || MedalCount() >= kMedalCount) return MoveEventMap(callback);
    callback();
  });
  if (medal < kMedalCount - 1) return PresentMedal(then);
  PlayFinale(then);
}

void Lobby_Stage::PresentMedal(Action then) {
  const int medal = MedalCount();
  const Presenter& presenter = kPresenters.at(medal % 3);
  _bigHeroes->SetActive(true);
  for (const auto& figure : _bigHeroes->GetAllInChildren<Skeleton>(Search::All)) figure->SetActive(false);
  const auto big = _bigHeroes->Find<Skeleton>(presenter.name);
  if (presenter.scale > 0) big->SetScale(presenter.scale);
  const Vec3 entry = _bigHeroes->Find("Ruwa")->Position();
  big->SetActive(true);
  big->SetTurn(180);
  big->SetPosition(entry);

  const auto small = SmallHero(presenter.name);
  const Vec3 home = small->Position();
  const float turn = small->Turn();
  small->SetTurn(0);
  small->Loop("up");
  Play("con_hero_out");
  const auto halo = _lightBox->Find("Halo");
  const auto medalSprite = _lightBox->Find<SpriteRenderer>("RewardMedal");

  const auto flyBack = Then([=, this] {
    Play("con_hero_in");
    small->Loop("down");
    small->SetTurn(180);
    Tween::Move(small, home, 0.7f).Ease(Ease::InCubic).OnComplete(Then([=, this] {
      small->Loop("idle_01");
      After(0.2f, [=, this] {
        small->SetTurn(turn);
        GameData::Instance().AwardMedal();
        SetButtonCanvasOrder(_heroButton, 300);
        then();
      });
    }));
  });

  const auto landOnButton = Then([=, this] {
    Spawn(0, medalSprite->Position());
    const auto image = _medalButton->Find<Image>("Image");
    UISetter::SetImage(image, _atlas, Format("contents_medal_{0}", medal));
    image->SetNativeSize();
    _medalButton->ResetTargetSize();
    const auto sparkle = Then([=, this] { Spawn(7, medalSprite->Position()); });
    if (medal != 0) {
      UISetter::Ggulung(image).OnComplete(sparkle);
    } else {
      _medalButton->SetActive(true);
      Tween::Scale(image, 1, 0.3f).From(0.f).Ease(Ease::OutBack).OnComplete(sparkle);
    }
    Tween::Fade(_lightBox, 0, kFade).OnComplete(Then([=, this] {
      Play("con_hero_out");
      big->Loop("up");
      big->SetTurn(0);
      Tween::Move(big, entry, 0.35f).Ease(Ease::InBack).OnComplete(flyBack);
    }));
  });

  const auto sendMedal = Then([=, this] {
    if (const auto follower = halo->Get<BoneFollower>()) follower->SetEnabled(false);
    UISetter::SetAttachment(big, "medal", "");
    medalSprite->SetSprite(_rewardAtlas.GetSprite(Format("reward_medal_{0}", medal)));
    medalSprite->SetActive(true);
    medalSprite->SetPosition(halo->Position());
    halo->SetParent(medalSprite);
    Play("con_get_medal_in");
    medalSprite->SetParent(this);
    medalSprite->Get<SortingGroup>()->SetOrder(kFlyingOrder);
    Tween::Scale(medalSprite, 0.3f, 0.8f).Ease(Ease::InQuad).OnComplete(Then([=] { medalSprite->SetActive(false); }));
    Tween::Jump(medalSprite, _medalButton->Find("Image")->Position(), 0.5f, 0.8f).OnComplete(landOnButton);
  });

  const auto show = Then([=, this] {
    big->onEvent.Add(Then([=, this](const AnimationEvent& event) {
      if (event.name != "medal") return;
      PlayAll({"narr_safe_05", "con_get_medal"});
      halo->SetActive(true);
      Util::AttachToBone(big, "medal", halo, true, true, true);
      UISetter::SetAttachment(big, "medal", Format("medal_{0}", medal));
      Spawn(6, Util::GetBoneWorldPos(big, "medal"));
    }));
    big->Play("medal_show").OnComplete(Then([=, this] {
      big->Loop("medal_idle");
      After(1, sendMedal);
    }));
  });

  Tween::Move(small, big->Position(), 0.35f).Ease(Ease::InBack).OnComplete(Then([=, this] {
    Play("con_hero_in");
    Tween::Fade(_lightBox, kDim, kFade).From(0.f);
    Tween::LocalMove(big, presenter.position, 0.7f).Ease(Ease::InCubic).OnComplete(show);
  }));
}

void Lobby_Stage::PlayFinale(Action then) {
  _bigHeroes->SetActive(true);
  const auto mabu = _bigHeroes->Find<Skeleton>("Mabu");
  const auto vuvu = _bigHeroes->Find<Skeleton>("Vuvu");
  const auto ruwa = _bigHeroes->Find<Skeleton>("Ruwa");
  for (const auto& big : {mabu, vuvu, ruwa}) big->SetActive(true);
  vuvu->SetTurn(180);
  const std::vector<Ref<Skeleton>> smalls{SmallHero("Mabu"), SmallHero("Vuvu"), SmallHero("Ruwa")};
  for (const auto& small : smalls) small->Loop("up");
  const auto last = _lightBox->Find<SpriteRenderer>("RewardLastMedal");
  const int medal = kMedalCount - 1;

  const auto comeHome = Then([=, this] {
    Play("con_hero_out");
    for (const auto& big : {mabu, vuvu, ruwa}) big->Loop("up");
    Tween::LocalMoveY(_bigHeroes, 7.6f, 1).Ease(Ease::InBack).OnComplete(Then([=, this] {
      Play("con_hero_in");
      for (const auto& small : smalls) small->Loop("down");
      Tween::LocalMoveY(_heroRoot, 0, 1).Ease(Ease::InCubic).OnComplete(Then([=, this] {
        for (const auto& small : smalls) small->Loop("idle_01");
        After(0.2f, [=, this] {
          GameData::Instance().AwardMedal();
          SetButtonCanvasOrder(_heroButton, 300);
          then();
        });
      }));
    }));
  });

  const auto landOnButton = Then([=, this] {
    Spawn(0, last->Position());
    const auto image = _medalButton->Find<Image>("Image");
    UISetter::SetImage(image, _atlas, Format("contents_medal_{0}", medal));
    image->SetNativeSize();
    _medalButton->ResetTargetSize();
    UISetter::Ggulung(image).OnComplete(Then([=, this] {
      PlayAll({"con_mabu_praise", "con_trophy_particle"});
      Spawn(8);
    }));
    Tween::Fade(_lightBox, 0, kFade).Delay(2).OnComplete(comeHome);
  });

  const auto sendMedal = Then([=, this] {
    Spawn(9, last->Position());
    After(1, [=, this] {
      Play("con_hero_in");
      last->SetParent(this);
      last->Get<SortingGroup>()->SetOrder(kFlyingOrder);
      Tween::Scale(last, 0.3f, 0.8f).Ease(Ease::InQuad).OnComplete(Then([=] { last->SetActive(false); }));
      Tween::Jump(last, _medalButton->Find("Image")->Position(), 0.5f, 0.8f).OnComplete(landOnButton);
    });
  });

  Play("con_hero_out");
  Tween::LocalMoveY(_heroRoot, 3.8f, 0.5f).Ease(Ease::InBack).OnComplete(Then([=, this] {
    Play("con_hero_in");
    Tween::Fade(_lightBox, kDim, kFade).From(0.f);
    Tween::LocalMove(mabu, {2.6f, -2.34f, 0}, 1).Ease(Ease::InCubic);
    Tween::LocalMove(vuvu, {}, 1).Ease(Ease::InCubic);
    Tween::LocalMove(ruwa, {-2.54f, -1.94f, 0}, 1).Ease(Ease::InCubic).OnComplete(Then([=, this] {
      PlayAll({"con_mabu_get", "con_ruwa_get", "con_vuvu_get"});
      for (const auto& big : {mabu, vuvu, ruwa}) big->Loop("happy");
      Play("con_get_trophy");
      last->SetActive(true);
      Tween::Scale(last, 1, 0.5f).Delay(0.2f);
      Tween::Jump(last, last->Position(), 1, 0.5f).Delay(0.2f).OnComplete(sendMedal);
    }));
  }));
}

}  // namespace Game::Wardling::Scripts::_00_Lobby
