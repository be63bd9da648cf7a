// Water washes the dirt off, a towel dries the drops, ointment goes on while the germs are wiped away, and a band-aid
// covers each wound. Then the nose starts to bleed.
#include "game/chapters/scrape/scrape_stage_1.h"
#include "game/common/stage_kit.h"

namespace Game::Wardling::Scripts::_04_Scrape {
namespace {

constexpr float kBottleHandX = 4.86f;
constexpr float kSwabHandX = 2.9f;  // far enough in that the tube, beside the swab, is on the narrowest screen
constexpr float kHop = 0.3f;

}  // namespace

// --- Water ---

// From the water on, each tool comes in held in the grown-up's glove and stays in it while it is up, so the open palm
// is put away.
void Scrape_Stage_1::OfferBottle() {
  _clearCnt = _clearCnt_1 = 0;
  _hand->Find("Palm")->SetActive(false);
  BringTool(_bottle, kBottleHandX, "scrape_1_hand_in");
}

// --- The towel ---

void Scrape_Stage_1::OfferTowel() {
  Stop("scrape_3_water_stream");
  _bottle->spine->Loop("lifted");
  _bottleCollider->SetEnabled(false);
  _bottle->Release(false);
  _touchGuide->RemoveAllObject();
  _clearCnt = _clearCnt_1 = 0;
  _towel->SetActive(true);
  ToolOut(_bottle, 0.2f, Then([this] {
            BringHand(_hand, "scrape_2_hand_in").Delay(0.2f).OnComplete(Then(&Self::ArmTool, _towel, 1.1f));
          }));
}

// The towel sparkles, and rustles, while the last drag found a drop under it.
void Scrape_Stage_1::Dry() {
  const Ref<Object>& particle = _towel->particle;
  if (!particle->IsActiveSelf()) particle->SetActive(_isWaterDry);
  UISetter::SetParticleEmission(particle, _isWaterDry);
  if (_isWaterDry) PlayUnlessPlaying("scrape_4_towel");
}

// --- Ointment and germs ---

void Scrape_Stage_1::OfferOintment() {
  Play("scrape_4_particle");
  Spawn(kGermsAppear, _elbowScratch->Position());
  Spawn(kGermsAppear, _kneeScratch->Position());
  _towel->spine->Loop("idle");
  _towelCollider->SetEnabled(false);
  _towel->Release(false);
  _touchGuide->RemoveAllObject();
  _clearCnt = _clearCnt_1 = 0;
  After(0.5f, [this] {
    Play("narr_safe_60");
    ToolOut(_towel, 0, Then(&Self::RaiseGerms));
  });
}

void Scrape_Stage_1::RaiseGerms() {
  _elbowBacteria.insert(_elbowBacteria.end(), _kneeBacteria.begin(), _kneeBacteria.end());
  for (int j = 0; j < std::ssize(_elbowBacteria); ++j) {
    const float delay = 0.1f * static_cast<float>(j);
    After(delay, Playing("virus_up"));
    Tween::Scale(_elbowBacteria[j], 1, 0.5f).From(0.f).Delay(delay).Ease(Ease::OutBack);
  }
  _swab->SetActive(true);
  _hand->SetLocalPosition({kSwabHandX, _hand->startPos.y, 0});
  After(0.2f, [this] {
    BringHand(_hand, "scrape_1_hand_in").Delay(0.3f).OnComplete(Then([this] {
      _cream->Get<InOutObject>()->SlideIn({}, kHorizontal).OnComplete(Then(&Self::SqueezeOintment));
    }));
  });
}

void Scrape_Stage_1::SqueezeOintment() {
  Play("scrape_5_gel_squeeze");
  Tween::Scale(_swabCollider, 1, 1).From(0.f).Ease(Ease::OutBack);
  _cream->Play("push").OnComplete(Then([this] {
    _cream->Loop("idle");
    UISetter::ObjectOut(_cream, 9.5f, kHorizontal, InOutObject::kSlideSeconds, "scrape_2_hand_out")
        .Delay(0.2f)
        .OnComplete(Then(&Self::ArmTool, _swab, 1.2f));
  }));
}

// --- Band-aids ---

void Scrape_Stage_1::OfferBand(const Ref<TouchDragObject>& band, std::string_view voiceKey) {
  const bool isFirst = band == _band_0;
  if (isFirst) _swab->Release(false);
  _touchGuide->RemoveAllObject();
  const auto bring = [this, band, voiceKey = std::string(voiceKey)](float handDelay) {
    if (!voiceKey.empty()) Play(voiceKey);
    band->SetActive(true);
    BringHand(_hand, "scrape_1_hand_in").Delay(handDelay).OnComplete(Then([this, band] {
      ArmTool(band);
      band->SetParent(this);
    }));
  };
  if (isFirst) {
    ToolOut(_swab, 0.2f, Then([bring] { bring(0.2f); }));
  } else {
    After(0.2f, [bring] { bring(0); });
  }
}

// It sticks on whichever wound is still bare and lies under it.
void Scrape_Stage_1::MoveBand(const Ref<TouchDragObject>& band) {
  const auto isOver = [&band](const Ref<BoxCollider>& wound) {
    return wound->IsEnabled() && Util::IsContains(band->TouchCollider(), wound->Center());
  };
  const bool onElbow = isOver(_elbowCollider);
  if (!onElbow && !isOver(_kneeCollider)) return;

  Disarm(band);
  band->TouchCollider()->SetEnabled(false);
  const Ref<BoxCollider>& wound = onElbow ? _elbowCollider : _kneeCollider;
  wound->SetEnabled(false);
  const Ref<Scratch>& painting = onElbow ? _elbowScratch : _kneeScratch;
  const Ref<Object> target =
      painting->Parent()->Parent()->Find(ForChild(onElbow ? "{0}_band_elbow/Band" : "{0}_band_knee/Band"));
  Tween::Jump(band, target->Position(), 2, kHop).Linear().OnComplete(Then(&Self::StickBand, band, target));
}

void Scrape_Stage_1::StickBand(const Ref<TouchDragObject>& band, const Ref<Object>& target) {
  Play("scrape_6_band");
  Spawn(kSparkle, band->Position());
  band->SetActive(false);
  target->SetActive(true);
  const Step next = InStep(Step::FirstBand) ? Step::SecondBand : Step::Ending;
  UISetter::Ggulung(target).OnComplete(Then(&Self::StartStep, next));
}

// --- All better, until the nose bleeds ---

void Scrape_Stage_1::ZoomOut() {
  Play("scrape_6_zoom_out");
  Tween::Scale(Find("BG"), 1, kHop).Linear();
  const Ref<Object> closeUp = Find("BG_1");
  for (const auto& sprite : closeUp->GetAllInChildren<SpriteRenderer>()) {
    Tween::Fade(sprite, 0, kHop).From(1.f).OnComplete(Then([closeUp] { closeUp->SetActive(false); }));
  }
  for (const auto& skeleton : closeUp->GetAllInChildren<Skeleton>()) UISetter::DoFadeSpine(skeleton, 1, 0, kHop);
  Tween::Scale(_character, _charName == "bell" ? 0.384f : 0.336f, kHop).Linear();
  Tween::LocalMove(_character, {}, kHop).Linear().OnComplete(Then([this] {
    Play("scrape_6_{0}_shy");
    _character->Play("04_fall/joy");
    _character->Queue("04_fall/joy").OnComplete(Then(&Self::StartNosebleed));
  }));
}

void Scrape_Stage_1::StartNosebleed() {
  Play("scrape_7_alarm");
  Play("scrape_7_{0}_surprise", Then([this] { Play("narr_safe_62", Later(1, &GameStage::Clear)); }));
  _character->Loop("04_fall/bleed_aos");
  const Ref<Object> caution = Find("Char/Caution");
  caution->SetActive(true);
  Tween::Scale(caution, 0.6f, 1).From(0.f).Ease(Ease::OutElastic, 0.5f).OnComplete(Then([caution] {
    Tween::Scale(caution, 0.66f, 0.5f).Linear().Yoyo();
  }));
}

}  // namespace Game::Wardling::Scripts::_04_Scrape
