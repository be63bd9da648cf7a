// What a clear earns in the lobby: the stars that fill the gauge, a new hero, and the move to an event map.
#include "game/common/firebase_manager.h"
#include "game/common/stage_kit.h"
#include "game/lobby/lobby_content.h"
#include "game/lobby/lobby_hero_position.h"
#include "game/lobby/lobby_stage.h"
#include "module/core/custom_ui_button.h"

namespace Game::Wardling::Scripts::_00_Lobby {
namespace {

// The flight is over before the fade in FlyStar, which ends at 0.4 + 0.5 = 0.9, so a star reaches
// the icon before the gauge fills.
constexpr float kStarFlight = 0.6f;

}  // namespace

// The callback travels through FlyStar and FillGaugeByStar and runs when the gauge icon has
// finished its effect. The stars first burst out of the cleared entrance, then leave for the gauge
// 0.1 apart.
void Lobby_Stage::PlayStarEffect(Action callback) {
  const Ref<Lobby_Content> cleared = ContentOf(GameData::Instance().GetLastClearContent());
  // A clear that has no entrance here has nothing to show, but the celebration goes on.
  if (!cleared) return callback();
  _startEffParent->SetPosition(cleared->Position());
  Util::ShuffleArray(_startEffs);
  Play("con_star_get");
  for (const auto& star : _startEffs) {
    star->SetActive(true);
    star->SetScale(0.3f);
    Tween::Scale(star, 1, 0.2f);
    Tween::LocalMove(star, star->Get<InOutObject>()->destPos, 0.2f);
  }
  Spawn(2, _startEffParent->Position());
  // The pop takes 0.2, so the stars rest in place for a while before the first one leaves.
  After(0.8f, [this, cleared, callback] {
    for (int idx = 0; idx < std::ssize(_startEffs); ++idx) {
      After(idx * 0.1f, &Lobby_Stage::FlyStar, idx, cleared, callback);
    }
  });
}

void Lobby_Stage::FlyStar(int idx, Ref<Lobby_Content> cleared, Action callback) {
  Play("con_star_in");
  const Ref<Object> star = _startEffParent->Child(idx);
  const Vec3 icon = _gauge->icon->Position();
  Tween::Spin(star, 360, kStarFlight).Ease(Ease::OutQuad);
  UISetter::DoMoveHorizontal(star, icon.x, icon.y, kStarFlight, Then([star] {
                               if (const auto trail = star->Child(0)) trail->Destroy();
                             }));
  // Stars start in index order and fade for equally long, so the highest index finishes last.
  // Filling the gauge from that one alone adds a single count and runs the callback once.
  const bool isLast = idx == std::ssize(_startEffs) - 1;
  Tween::Fade(_startEffs[idx], 0, 0.5f).Delay(0.4f).OnComplete(Then([this, isLast, cleared, callback] {
    if (isLast) FillGaugeByStar(cleared, callback);
  }));
}

void Lobby_Stage::FillGaugeByStar(Ref<Lobby_Content> cleared, Action callback) {
  // The state has to be stored before Set(), which reads it back to choose the entrance's look.
  GameData::Instance().ContentsState(cleared->contentType, GameData::kCelebrated);
  cleared->Set();
  Play("con_star_up");
  // _gaugeCnt still holds the count from before this star. A 3 means the gauge now shows 4 and the
  // sign at its end shrinks away; a 1 means it shows 2 and the middle sign goes. InitContents
  // hides the same signs at the same counts.
  _gauge->SetCount(_gaugeCnt + 1, Then([this, callback] {
                     if (_gaugeCnt == 3) Tween::Scale(_gauge->Find("Dest"), 0, 0.3f).Ease(Ease::InBack);
                     if (_gaugeCnt == 1) Tween::Scale(_gauge->Find("Mid"), 0, 0.3f).Ease(Ease::InBack);
                     Play("con_star");
                     Spawn(3, _gauge->icon->Position());
                     UISetter::Ggulung(_gauge->icon).OnComplete(callback);
                   }));
}

// The hero count is still the one before the award, so 0 presents Vuvu and any other value Ruwa.
// AwardHero is called much later, in SendNewHeroToButton.
void Lobby_Stage::PlayGetHeroEffect(Action callback) {
  const int heroes = GameData::Instance().GetHeroCount();
  if (heroes == 0) FirebaseManager::Instance().Contents("tuto_reward");
  FirebaseManager::Instance().ContentsShow(heroes == 0 ? "reward_1st_vuvu" : "reward_3rd_ruwa");
  const auto box = _heroPopup->popupBack->Get<Skeleton>();
  UISetter::SetSkin(box, heroes == 0 ? "vuvu" : "ruwa");
  UISetter::SetSprite(_heroPopup->popupBack->Find("Hero"), _atlas,
                      heroes == 0 ? "contents_hero_vuvu_1" : "contents_hero_ruwa_1");
  Play("con_get_box");
  _heroPopup->Show(Later(0.5f, [this, box] {
    // The listener is added before the animation starts, so that its "open" event finds someone to
    // call.
    box->onEvent.Add(Then([this](const AnimationEvent& event) {
      if (event.name == "open") ShowNewHero();
    }));
    box->Play("open");
  }));
  // ShowNewHero is set off by an animation event that carries no callback, so the callback waits
  // in a field. Later holds the box back by 0.5, which leaves time to set it here.
  _afterAward = callback;
}

void Lobby_Stage::ShowNewHero() {
  const auto hero = _heroPopup->popupBack->Find<SpriteRenderer>("Hero");
  Spawn(4, hero->Position());
  Tween::Scale(hero, 1, 0.5f);
  // The hero jumps on the spot, as the target is his own position. The voice line has to end
  // before he leaves for the button.
  Tween::Jump(hero, hero->Position(), 1, 0.5f).OnComplete(Then([this] {
    Play("narr_safe_04", Then([this] { SendNewHeroToButton(_afterAward); }));
  }));
}

void Lobby_Stage::SendNewHeroToButton(Action callback) {
  const auto hero = _heroPopup->popupBack->Find<SpriteRenderer>("Hero");
  const Vec3 button = _heroButton->Find("Image")->Position();
  Play("con_character_in");
  // Under the stage instead of the popup, the hero doesn't depend on the popup while he flies out
  // of it.
  hero->SetParent(this);
  UISetter::SetOrder(hero, 992);
  Tween::Scale(hero, 0.3f, 0.8f).Ease(Ease::InQuad).OnComplete(Then([hero] { hero->SetActive(false); }));
  Tween::Jump(hero, button, 0.5f, 0.8f).OnComplete(Then([this, hero, callback] {
    Spawn(0, hero->Position());
    UISetter::Ggulung(_heroButton->Find("Image")).OnComplete(Then([this, hero] {
      const auto sparkle = Spawn(5, hero->Position());
      // The sparkle may already be gone by then, hence the check.
      After(1, [sparkle] {
        if (sparkle) sparkle->Destroy();
      });
    }));
    _heroPopup->Hide(Then([this, callback] {
      // The award comes before the count is read, because that count names the newcomer: with one
      // hero after the award, ChangePosition brings in hero 1, Vuvu. It also takes over the
      // callback.
      GameData::Instance().AwardHero();  // and the celebration is over, in one save
      SetButtonCanvasOrder(_medalButton, 300);
      _heroRoot->Get<Lobby_HeroPosition>()->ChangePosition(GameData::Instance().GetHeroCount(), callback);
    }));
  }));
}

// The event is stored before the show starts, and the heroes can't be dragged from here on. The
// cheering gets 2.5 before the map slides.
void Lobby_Stage::MoveEventMap(Action callback) {
  AllResetContentState();
  GameData::Instance().EventContent(1);
  _heroInput->TouchCollider()->SetEnabled(false);
  _gauge->Out();
  After(0.1f, [this] {
    Cheer("con");
    // _current_Area is still the old area here, so it is the entrances just completed that
    // celebrate.
    for (const auto& content : _current_Area->Find("ContentsPos")->GetAllInChildren<Lobby_Content>()) content->Ending();
    Play("con_scene_clear");
    Spawn(10, {0, -1.5f, 0});
  });
  After(2.5f, [this, callback] { SlideMapOn(Then(&Lobby_Stage::ArriveOnEventMap, callback)); });
}

// Needs _eventContent, which InitContents sets to the event that waits beside the current area.
void Lobby_Stage::ArriveOnEventMap(Action callback) {
  Play("bgm_calamity");
  if (_eventContent->contentType == EContentsType::Quake) {
    Play("calamity_quake");
    _eventContent->Find("Before/04_mini_fly_down")->SetActive(true);
  } else {
    Play("calamity_fire");
  }
  _eventContent->EventContentScream();
  FlyInTo(kOnEventMap, Then([this, callback] {
            for (const auto& hero : ActiveHeroes()) {
              // The lower-case name is part of the sound key: Mabu plays calamity_mabu_surprise.
              Play(Format("calamity_{0}_surprise", Lower(hero->Name())));
              hero->Play("surprise").OnComplete(Then([this, hero, callback] {
                // Each active hero finishes his own surprise, but Mabu's alone leads on to the
                // spoken line, so the callback isn't run once per hero.
                if (hero->Name() != "Mabu") {
                  hero->Loop("idle_02");
                  return;
                }
                Speak(hero, "narr_safe_03", "talk_02", "idle_02", callback);
              }));
            }
          }));
}

}  // namespace Game::Wardling::Scripts::_00_Lobby
