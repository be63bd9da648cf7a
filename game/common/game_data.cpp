/*
 * Keeps progress as integers under text keys in the store, and the two map grids as JSON texts.
 * Counters and states pass through `Read`, which clamps them, and `Write`, which saves at once;
 * changes that belong together are set first and then share a save. The grids are held in memory
 * too: `LoadArea` fills them from the store and checks them as a pair, while `SaveArea` shuffles
 * them before storing. Methods about tutorials and entries build their keys from the active scene,
 * so their answer changes with it.
 */
#include "game/common/game_data.h"

#include <algorithm>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/net/json.h"
#include "platform/scene/scenes.h"
#include "platform/store/store.h"

namespace Game::Wardling::Scripts::Common {
namespace {

constexpr std::string_view kArea0Key = "Wardling_Area_0_Contents";
constexpr std::string_view kArea1Key = "Wardling_Area_1_Contents";
constexpr int kMaxCoin = 999;
constexpr int kMaxState = 2;
constexpr int kMaxHeroes = 2;
constexpr int kMaxCount = 1'000'000'000;  // leaves room for the sums that callers make

struct ChapterNames {
  std::string_view scene;
  std::string_view analytics;
};

// Indexed by `EContentsType`, so the rows must stay in the order of the enum.
constexpr std::array<ChapterNames, GameData::kChapterCount> kChapters{{
    {GameData::ForeignBody, "fbody"},
    {GameData::Sea, "drown"},
    {GameData::Teeth, "dental"},
    {GameData::Scrape, "scrape"},
    {GameData::Dog, "dogbite"},
    {GameData::Food, "foodpois"},
    {GameData::Burn, "burn"},
    {GameData::Shock, "shock"},
    {GameData::Fire, "fire"},
    {GameData::Quake, "quake"},
}};

// One comparison covers both ends: `None` is 10 and fails, and a negative value turns into a huge
// `size_t` and fails too.
bool IsChapter(EContentsType type) { return static_cast<size_t>(type) < kChapters.size(); }

ChapterNames NamesOf(EContentsType type) {
  return IsChapter(type) ? kChapters[static_cast<size_t>(type)] : ChapterNames{};
}

// With a highest value of 2, a stored 7 reads as 2 and a stored -3 as 0.
int Read(std::string_view key, int highest) { return std::clamp(Store::GetInt(key), 0, highest); }

void Write(std::string_view key, int value) {
  Store::SetInt(key, value);
  Store::Save();
}

// The clamp comes before the addition, so the stored count never passes kMaxCount + 1, well inside
// an `int`.
void CountUp(std::string_view key) { Write(key, Read(key, kMaxCount) + 1); }

// The count goes up and the clear's celebration ends, in one save.
void Award(std::string_view countKey, int count) {
  Store::SetInt(countKey, count + 1);
  Store::SetInt(GameData::key_contents_clear_event_state, 0);
  Store::Save();
}

// Tutorial 1 in the sea scene gets the key "Wardling_tutorial_6.Wardling_Sea_1".
std::string TutorialKey(int idx) { return Format(GameData::key_game_tutorial, Scenes::ActiveName(), idx); }

// The stored form of a grid.
struct Array2DWrapper {
  int rows = 0;
  int cols = 0;
  std::vector<int> data;

  std::string ToJson() const {
    return Json::Object({{"rows", rows}, {"cols", cols}, {"data", Json::Array({data.begin(), data.end()})}}).Text();
  }

  static Array2DWrapper FromJson(std::string_view text) {
    // Text that cannot be parsed becomes an empty value instead of an error; `LoadSingle` then
    // judges it by its size.
    const Json json = Json::Parse(text).value_or(Json());
    Array2DWrapper wrapper{json["rows"].AsInt(), json["cols"].AsInt(), {}};
    // The fallback -1 is no chapter index, so a grid with an unreadable cell is refused by
    // `SharesOutChapters`.
    for (const Json& cell : json["data"].Items()) wrapper.data.push_back(cell.AsInt(-1));
    return wrapper;
  }
};

// In every game cycle each regular chapter must have exactly one slot.
bool SharesOutChapters(const GameData::Grid& first, const GameData::Grid& second) {
  constexpr std::array kRegularChapters{0, 1, 2, 3, 4, 5, 6, 7};
  for (size_t cycle = 0; cycle < first.size(); ++cycle) {
    std::vector<int> slots(first[cycle].begin(), first[cycle].end());
    slots.insert(slots.end(), second[cycle].begin(), second[cycle].end());
    // This form of `is_permutation` reads eight slots without checking that they exist; two rows
    // of four supply exactly that. {5, 7, 3, 2} with {4, 6, 1, 0} passes, while a repeated chapter
    // means another is absent and fails.
    if (!std::is_permutation(kRegularChapters.begin(), kRegularChapters.end(), slots.begin())) return false;
  }
  return true;
}

}  // namespace

bool GameData::IsChild(std::string_view name) {
  return std::any_of(Contents_Character.begin(), Contents_Character.end(),
                     [name](const auto& children) { return children[0] == name || children[1] == name; });
}

bool GameData::HasChild(EContentsType type, std::string_view name) {
  // Must precede the lookup, because `None` would index past the end of the array.
  if (!IsChapter(type)) return false;
  const auto& children = Contents_Character[static_cast<size_t>(type)];
  return children[0] == name || children[1] == name;
}

std::string_view GameData::SceneName(EContentsType type) { return NamesOf(type).scene; }

std::string_view GameData::FirebaseContentName(EContentsType type) { return NamesOf(type).analytics; }

std::string_view GameData::FirebaseContentName(std::string_view sceneName) {
  if (sceneName == Lobby) return "lobby";
  if (sceneName == Reward) return "reward";
  for (const ChapterNames& chapter : kChapters) {
    if (chapter.scene == sceneName) return chapter.analytics;
  }
  return {};
}

int GameData::Coin() const { return std::min(Store::GetInt(key_coin), kMaxCoin); }
void GameData::SetCoin(int value) { Write(key_coin, std::min(value, kMaxCoin)); }

void GameData::FinishTutorial(int idx) { Write(TutorialKey(idx), 1); }
// Having the key is what counts as finished; the stored value is not looked at.
bool GameData::IsFinishTutorial(int idx) const { return Store::Has(TutorialKey(idx)); }

void GameData::GameEnter() { CountUp(Format(key_game_enter, Scenes::ActiveName())); }
int GameData::GetGameEnter() const { return Read(Format(key_game_enter, Scenes::ActiveName()), kMaxCount); }

void GameData::GameCycleEnd() {
  const int cycle = (GetGameCycle() + 1) % kCycleCount;
  Store::SetInt(key_game_cycle, cycle);
  // After cycle 3 the count wraps to 0, and only then are the grids reshuffled. The new cycle is
  // set before `SaveArea` saves, so both reach the store together.
  if (cycle == 0) SaveArea();
  Store::Save();
}

int GameData::GetGameCycle() const { return Read(key_game_cycle, kCycleCount - 1); }

// One save, so that a crash cannot leave half a clear behind.
void GameData::ContentsState(EContentsType type, int state) {
  Store::SetInt(Format(key_contents_state, EnumName(type)), state);
  if (state == kJustCleared) {
    // Event chapters neither raise the clear count nor make a star due, but they are still
    // remembered as the last clear.
    if (!IsEventChapter(type)) {
      Store::SetInt(key_contents_clear_count, GetContentsClearCount() + 1);
      Store::SetInt(key_contents_clear_event_state, 1);
    }
    // Has to stay behind the writes above: it saves at once, and placed earlier it would store a
    // clear without its count or its star.
    LastClearContent(type);
    // Held in memory only, so it does not survive a restart, unlike the stored event state.
    isShowContentsClearEvent = true;
  }
  Store::Save();
}

int GameData::GetContentsState(EContentsType content) const {
  return Read(Format(key_contents_state, EnumName(content)), kMaxState);
}

int GameData::GetContentsClearCount() const { return Read(key_contents_clear_count, kMaxCount); }

void GameData::LastClearContent(EContentsType contentType) {
  Write(key_last_clear_contents, static_cast<int>(contentType));
}

EContentsType GameData::GetLastClearContent() const {
  const auto stored = static_cast<EContentsType>(Store::GetInt(key_last_clear_contents));
  // The number is cast before it is checked, so anything outside the ten chapters, `None`
  // included, falls back to the first one.
  return IsChapter(stored) ? stored : EContentsType::ForeignBody;
}

void GameData::ConetntsClearEventState(int state) { Write(key_contents_clear_event_state, state); }
int GameData::GetConetntsClearEventState() const { return Read(key_contents_clear_event_state, kMaxState); }

void GameData::EventContent(int state) { Write(key_event_contents, state); }
int GameData::GetEventContent() const { return Read(key_event_contents, kMaxState); }

void GameData::HeroCount() { CountUp(key_hero_count); }
int GameData::GetHeroCount() const { return Read(key_hero_count, kMaxHeroes); }

void GameData::MedalCount() { CountUp(key_medal_count); }

void GameData::AwardHero() { Award(key_hero_count, GetHeroCount()); }
void GameData::AwardMedal() { Award(key_medal_count, GetMedalCount()); }
// `MedalCount` can push the stored number past 10; readers still see 10 at most.
int GameData::GetMedalCount() const { return Read(key_medal_count, kMedalCount); }

void GameData::SetHeroRewardState(int idx, int state) { Write(Format(key_hero_reward_state, idx), state); }
int GameData::GetHeroRewardState(int idx) const { return Read(Format(key_hero_reward_state, idx), kMaxState); }

void GameData::SetMedalRewardState(int idx, int state) { Write(Format(key_medal_reward_state, idx), state); }
int GameData::GetMedalRewardState(int idx) const { return Read(Format(key_medal_reward_state, idx), kMaxState); }

void GameData::LoadArea() {
  // If either grid is absent both are written again, since two grids from different deals might
  // not share out the chapters between them.
  if (!Store::Has(kArea0Key) || !Store::Has(kArea1Key)) SaveArea();
  const auto first = LoadSingle(kArea0Key);
  const auto second = LoadSingle(kArea1Key);
  // Each grid can be well formed alone and still clash with the other, hence the check on the
  // pair. If it fails, both go back to the built-in layout, which `SaveArea` then shuffles and
  // stores.
  const bool sound = first && second && SharesOutChapters(*first, *second);
  _Area_0_Contents = sound ? *first : kFirstArea0;
  _Area_1_Contents = sound ? *second : kFirstArea1;
  if (!sound) {
    Log::Warning("The stored map layout is damaged; dealing a new one");
    SaveArea();
  }
}

// Shuffling stays within a row, so a cycle keeps the same chapters in each area and only their
// slots change. That preserves what `SharesOutChapters` demands. The grids in memory change as
// well, not just the stored ones.
void GameData::SaveArea() {
  ShuffleAllRows(_Area_0_Contents);
  ShuffleAllRows(_Area_1_Contents);
  SaveSingle(_Area_0_Contents, kArea0Key);
  SaveSingle(_Area_1_Contents, kArea1Key);
  Store::Save();
}

void GameData::ShuffleAllRows(Grid& arr) {
  for (auto& row : arr) {
    // Works from the last slot down, swapping each with a slot at or before it; slot 0 has no
    // partner left, so the loop ends at 1.
    for (int last = kSlotCount - 1; last > 0; --last) std::swap(row[last], row[Random::Range(0, last + 1)]);
  }
}

void GameData::SaveSingle(const Grid& arr, std::string_view key) {
  Array2DWrapper wrapper{kCycleCount, kSlotCount, {}};
  // The rows are laid end to end, 16 numbers in all. Nothing is saved here; `SaveArea` does that
  // once for both grids.
  for (const auto& row : arr) wrapper.data.insert(wrapper.data.end(), row.begin(), row.end());
  Store::SetString(key, wrapper.ToJson());
}

std::optional<GameData::Grid> GameData::LoadSingle(std::string_view key) {
  if (!Store::Has(key)) {
    Log::Warning("저장된 데이터 없음: {0}", key);
    return std::nullopt;
  }
  const auto [rows, cols, data] = Array2DWrapper::FromJson(Store::GetString(key));
  // The shape is compared with the constants before any cell is copied, because the loop below
  // trusts it for its indices.
  if (rows != kCycleCount || cols != kSlotCount || std::ssize(data) != rows * cols) return std::nullopt;
  Grid grid{};
  // With four columns, cell 6 lands in row 1, slot 2.
  for (int cell = 0; cell < rows * cols; ++cell) grid[cell / cols][cell % cols] = data[cell];
  return grid;
}

}  // namespace Game::Wardling::Scripts::Common
