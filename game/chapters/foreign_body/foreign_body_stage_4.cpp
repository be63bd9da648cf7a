#include "game/chapters/foreign_body/foreign_body_stage_4.h"

#include <algorithm>
#include <array>

#include "game/common/stage_kit.h"
#include "module/sound/sound_manager.h"

namespace Game::Wardling::Scripts::_01_ForeignBody {
namespace {

struct Seat {
  Vec3 place;
  float facing;
};

constexpr std::array<Seat, 3> kSeats{{{{-0.09f, -0.52f}, 1}, {{-2.85f, -1.79f}, -1}, {{2.77f, -1.79f}, 1}}};
constexpr int kTutorialSeat = 2;
constexpr int kStopsToWin = 10;
constexpr float kClearOfBarX = -1.2f;
constexpr float kToyFlightSeconds = 0.3f;

}  // namespace

void ForeignBody_Stage_4::Init() {
  Play("bgm_gunk_03");
  _gauge->SetIcon(SpriteOf("gauge_smile"));
  _moveable = Find("Moveable");
  _stickerBar = Find<StickerBar>("StickerBar");
  SeatChildren();
  After(1, &Self::StartStep, Step::GivingToys);
}

void ForeignBody_Stage_4::SeatChildren() {
  _chars = _moveable->Find("Chars")->GetAllInChildren<Playmate>();
  Util::ShuffleArray(_chars, _draws);
  std::stable_partition(_chars.begin(), _chars.end(),
                        [this](const auto& playmate) { return playmate->Name() == _charName; });
  for (size_t seat = 0; seat < kSeats.size(); ++seat) {
    const Ref<Playmate>& playmate = _chars.at(seat);
    playmate->SetLocalPosition(kSeats[seat].place);
    playmate->SetScale({kSeats[seat].facing, 1});
    playmate->calback.Add(Then(&Self::OnSuccess));
    playmate->say = Then(&Self::Remark);
    playmate->cry = Then(&Self::Cry);
    _charColliders.push_back(playmate->Find<BoxCollider>("Spine"));
  }
}

void ForeignBody_Stage_4::StartStep(Step step) {
  if (!EnterStep(step)) return;
  switch (step) {
    case Step::GivingToys:
      Tween::LocalMoveX(_moveable, kClearOfBarX, 0.5f).Linear().OnComplete(Then(&Self::OfferToys));
      return;
    case Step::Tutorial: _clearCnt = 0; return IsTutorialDone() ? StartStep(Step::Game) : ShowTutorial();
    case Step::Game: return BeginGame();
    case Step::End: return EndGame();
  }
}

void ForeignBody_Stage_4::OnSuccess() {
  if (InStep(Step::Tutorial)) return EndTutorial();
  if (++_clearCnt == kStopsToWin) StartStep(Step::End);
  Play("gunk_11_bar_up");
  _gauge->Score(_clearCnt);
}

// A danger cry is the question that the tap answers, so it is heard as the child goes bad. It never waits for a
// remark: in the game a child's "Okay, I'll stop!" or "Ouch!" is said only when the voice is free and it can be heard
// whole before the next child is tempted; else its moment has passed and it is left out. A cry waits only for another
// child's cry, which is over by the next turn.
void ForeignBody_Stage_4::Cry(const std::string& key) { Play(key); }

void ForeignBody_Stage_4::Remark(const std::string& key) {
  if (InStep(Step::Tutorial) && IsPlaying("narr_safe_26")) return;
  if (InStep(Step::Game)) {
    const auto* row = SoundManager::Instance().GetSoundSourceByKey(key);
    const float length = row && row->HasClip() ? row->clips.front().Length() : 0;
    if (!SoundManager::Instance().IsQuiet() || Time::Now() + length > _nextTurnAt) return;
  }
  Play(key);
}

// --- Giving toys ---

void ForeignBody_Stage_4::OfferToys() {
  Play("narr_safe_122");
  _touchGuide->soundKey = "gunk_10_toy_guide";
  _stickerBar->pressSoundKey = "gunk_10_toy_select";
  _stickerBar->In(_touchGuide, Then([this] {
                    Arm(_stickerBar->selectSticker, {.press = Then([] {}), .release = Then(&Self::OnRelease)});
                  }));
}

void ForeignBody_Stage_4::OnRelease(const Ref<TouchDragObject>& sticker) {
  const Ref<BoxCollider> target = Util::NearCollier(sticker->TouchCollider(), _charColliders);
  if (!target) {
    Play("gunk_10_toy_put");
    return _stickerBar->ComebackSticker(sticker);
  }
  const Vec3 lap = target->Center();
  const Ref<Playmate> playmate = target->GetInParents<Playmate>();
  playmate->selectIdx = _stickerBar->selectStickerIdx;
  target->SetEnabled(false);
  sticker->SetEnabled(false);
  Play("gunk_10_toy_stick");
  Tween::Scale(sticker, 0, kToyFlightSeconds).Linear();
  Tween::Jump(sticker, lap, 1, kToyFlightSeconds).Linear().OnComplete(Then(&Self::GiveToy, playmate));
}

void ForeignBody_Stage_4::GiveToy(const Ref<Playmate>& playmate) {
  playmate->TakeToy(Then(&Self::CountToy));
  Spawn(kToyGiven, playmate->Position() + Vec3{0, 1});
  _stickerBar->RemoveSelectSticker();
  _stickerBar->ReadySticker();
}

void ForeignBody_Stage_4::CountToy() {
  if (++_clearCnt < std::ssize(_chars)) return;
  _touchGuide->Pause();
  After(0.5f, &Self::PutBarAway);
}

void ForeignBody_Stage_4::PutBarAway() {
  _stickerBar->Out(Then(
      [this] { Tween::LocalMoveX(_moveable, 0, 0.5f).Linear().OnComplete(Then(&Self::StartStep, Step::Tutorial)); }));
}

// --- The tutorial ---

// The practice child is tempted as the dimmer is up, and its cry is heard as it goes bad; the narrator then says what
// the tap is for. A child who taps before the narrator's turn has done what the words ask: they are said as the game
// begins instead, as on a later visit. A child who taps while the narrator speaks hears the words out, but not the
// practice child's "Okay, I'll stop!" over the ready-go that follows.
void ForeignBody_Stage_4::ShowTutorial() {
  isPlayNarr26 = true;
  Find<Tutorial>("Tutorial")->Show(Then([this] {
    WhenQuiet(Then([this] {  // the third child's thanks, when three toys came in quick succession
      _chars[kTutorialSeat]->Bad(true);
      PointAt(Find("Tutorial/Root/Mask")->Position(), 0);
      Play("narr_safe_26");
    }));
  }));
}

void ForeignBody_Stage_4::EndTutorial() {
  if (LeaveOut("narr_safe_26")) isPlayNarr26 = false;
  FinishTutorial();
  _handGuide->Pause();
  After(2, [this] { Find<Tutorial>("Tutorial")->Hide(Later(0.5f, &Self::StartStep, Step::Game)); });
}

// --- The game ---

void ForeignBody_Stage_4::BeginGame() {
  for (const auto& playmate : _chars) playmate->Play();
  ShowReadyGo(Then(&Self::ShowGauge));
}

void ForeignBody_Stage_4::ShowGauge() {
  if (!isPlayNarr26) Play("narr_safe_26");
  // The first child is tempted once the words are said, so that its cry is heard as it goes bad.
  _gauge->In(kStopsToWin, Later(0.5f, [this] {
               smartRandom = SmartRandom({0, 1, 2}, 1, {1.5f, 2}, &_draws);
               WhenQuiet(Then([this] { StartRoutine(RunRoutine()); }));
             }));
}

// The children are tempted in turn, and one is always left playing nicely.
Routine ForeignBody_Stage_4::RunRoutine() {
  while (InStep(Step::Game)) {
    const float interval = smartRandom->PickInterval();
    if (std::ranges::count_if(_chars, [](const auto& playmate) { return playmate->isReady; }) >= 2) {
      int picked = smartRandom->PickNumber();
      while (!_chars[picked]->isReady) picked = smartRandom->PickNumber();
      Log::Info("Picked: {0}, Next interval: {1}", picked, interval);
      _chars[picked]->Bad(false);
    }
    _nextTurnAt = Time::Now() + interval;
    co_await Wait::Seconds(interval);
  }
}

void ForeignBody_Stage_4::EndGame() {
  for (const auto& playmate : _chars) playmate->Clear();
  After(1, [this] { _gauge->Out(Then(&Self::Celebrate)); });
}

void ForeignBody_Stage_4::Celebrate() {
  for (const auto& playmate : _chars) playmate->Happy();
  Play("gunk_11_particle");
  Spawn(kCelebration);
  Play("gunk_11_mabu_joy", Playing("gunk_11_mabu_praise", Later(1, &GameStage::Clear)));
}

}  // namespace Game::Wardling::Scripts::_01_ForeignBody
