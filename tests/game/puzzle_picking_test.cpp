#include "game/puzzle_picking.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/list_setup.h"
#include "screen/terminal.h"
#include "solver/search_workspace.h"
#include "tests/support/game_fixtures.h"
#include "words/random_numbers.h"

namespace lockup {
namespace {

using ::testing::ElementsAreArray;
using testing::Letters;
using ::testing::StartsWith;

// Words in which each follows from the one before by a change of one letter
// and no other move joins any two of them (no anagrams, no shortcuts): the
// shortest ladder between entries i and j has |i - j| + 1 words.
std::vector<std::string> Chain(int32_t word_length, int32_t count, char first_letter = 'a') {
  std::vector<std::string> words;
  std::string word(static_cast<size_t>(word_length), first_letter);
  for (int32_t k = 0; k < count; ++k) {
    words.push_back(word);
    ++word[static_cast<size_t>(k % word_length)];
  }
  return words;
}

void SetWords(GameState& game, int32_t word_length, const std::vector<std::string>& words) {
  game.word_length = word_length;
  game.word_count = 0;
  for (const std::string& letters : words) {
    PoolEntry& entry = game.word_list[game.word_count++];
    for (int32_t k = 0; k < kPoolEntryWidth; ++k) {
      entry.letters[k] = k < static_cast<int32_t>(letters.size()) ? letters[k] : ' ';
    }
  }
}

// The dictionary positions picking draws from a generator with this seed:
// the start word, one target per player, then the redraws in the order they
// come. Nothing else, not the clock, goes into them.
std::vector<int32_t> DrawsFrom(uint32_t seed, int32_t word_count, int32_t redraws = 200) {
  RandomSource random;
  SeedRandom(random, seed);
  std::vector<int32_t> draws;
  for (int32_t k = 0; k < redraws; ++k) draws.push_back(RandomInt(random, word_count));
  return draws;
}

// A seed whose draws suit the test.
std::optional<uint32_t> FindSeed(int32_t word_count,
                                 const std::function<bool(const std::vector<int32_t>&)>& ok) {
  for (uint32_t seed = 0; seed < 100000; ++seed) {
    if (ok(DrawsFrom(seed, word_count, 8))) return seed;
  }
  return std::nullopt;
}

class PuzzlePicking : public ::testing::Test {
 protected:
  void SetUp() override { ResetScriptedTerminal(); }

  // The clock is set too: picking must not read it.
  void Pick(uint32_t seed, int32_t player_count, const ClockReading& clock = {11, 2, 3, 4}) {
    SetScriptedClock(clock.hour, clock.minute, clock.second, clock.hundredths);
    SeedRandom(game->random, seed);
    game->player_count = player_count;
    PickPuzzles(*game);
  }

  std::string Start() const { return Letters(game->start_word, game->word_length); }
  std::string Target(int32_t p) const {
    return Letters(game->players[p].target_word, game->word_length);
  }
  // Word k (from 1) of the player's ladder.
  std::string LadderWord(int32_t p, int32_t k) const {
    return std::string(game->players[p].ladder.text + (k - 1) * game->word_length,
                       static_cast<size_t>(game->word_length));
  }

  // The puzzle stands: a ladder of four or more words from the start word to
  // the target, kept as the first ladder too.
  void ExpectDealt(int32_t p) const {
    const PlayerRecord& player = game->players[p];
    EXPECT_GE(player.ladder_length, 4) << "player " << p;
    EXPECT_EQ(LadderWord(p, 1), Start()) << "player " << p;
    EXPECT_EQ(LadderWord(p, player.ladder_length), Target(p)) << "player " << p;
    EXPECT_EQ(player.dealt_ladder_length, player.ladder_length) << "player " << p;
    EXPECT_EQ(std::string_view(player.dealt_ladder.text, kLadderTextWidth),
              std::string_view(player.ladder.text, kLadderTextWidth))
        << "player " << p;
  }

  std::unique_ptr<GameState> game = std::make_unique<GameState>();
};

TEST_F(PuzzlePicking, RedrawsTheTargetUntilTheLadderHasFourWords) {
  // Five letters have the lowest limit on ladder length.
  // A ladder this long is too long.
  const int32_t limit = LimitsForWordLength(5).longest_ladder_words + 1;
  const std::vector<std::string> words = Chain(5, limit + 12);
  SetWords(*game, 5, words);
  const int32_t count = game->word_count;
  const auto acceptable = [&](int32_t distance) { return distance >= 3 && distance + 1 < limit; };

  const struct {
    const char* first_draw;
    std::function<bool(int32_t)> distance_fits;
  } cases[] = {
      {"target equal to the start word", [](int32_t d) { return d == 0; }},
      {"two-word ladder", [](int32_t d) { return d == 1; }},
      {"three-word ladder", [](int32_t d) { return d == 2; }},
      {"ladder longer than the limit", [&](int32_t d) { return d + 1 >= limit; }},
  };
  for (const auto& c : cases) {
    const auto seed = FindSeed(count, [&](const std::vector<int32_t>& draws) {
      return c.distance_fits(std::abs(draws[0] - draws[1]));
    });
    ASSERT_TRUE(seed) << c.first_draw;
    const auto draws = DrawsFrom(*seed, count);
    size_t accepted = 2;
    while (!acceptable(std::abs(draws[0] - draws[accepted]))) ++accepted;

    ResetScriptedTerminal();
    Pick(*seed, 1);
    EXPECT_EQ(Start(), words[static_cast<size_t>(draws[0] - 1)]) << c.first_draw;
    EXPECT_EQ(Target(1), words[draws[accepted] - 1]) << c.first_draw;
    EXPECT_EQ(game->players[1].ladder_length, std::abs(draws[0] - draws[accepted]) + 1)
        << c.first_draw;
    ExpectDealt(1);
  }
}

TEST_F(PuzzlePicking, StartWordWithoutWayOutIsRedrawnAndEveryPlayerCheckedAgain) {
  // Two separate parts: a chain "xxx" to "yyy" (a ladder of four words) and
  // a ring of eight words, each two steps from its neighbours' neighbours.
  // A search from the chain runs out of new words first, on its own side.
  const std::vector<std::string> ring = {"aaa", "baa", "bba", "cba", "cca", "dca", "dda", "ada"};
  std::vector<std::string> words = ring;
  std::sort(words.begin(), words.end());
  const std::vector<std::string> chain = Chain(3, 4, 'x');
  words.insert(words.end(), chain.begin(), chain.end());
  SetWords(*game, 3, words);
  const int32_t count = game->word_count;
  const auto word_at = [&](int32_t position) { return words[static_cast<size_t>(position - 1)]; };
  const auto on_ring = [&](int32_t position) { return position <= 8; };
  const auto ring_steps = [&](int32_t a, int32_t b) {
    const auto i = std::find(ring.begin(), ring.end(), word_at(a)) - ring.begin();
    const auto j = std::find(ring.begin(), ring.end(), word_at(b)) - ring.begin();
    const auto d = std::abs(i - j);
    return std::min<int64_t>(d, 8 - d);
  };
  const auto chain_end = [&](int32_t position) { return position == 9 || position == 12; };

  // Player 1's puzzle stands on the chain; player 2's target lies on the
  // ring, so the start word has no way out and is redrawn (draw 3, on the
  // ring); player 1's chain target then fails on the new start word's
  // ring and is replaced by draw 4.
  const auto seed = FindSeed(count, [&](const std::vector<int32_t>& draws) {
    return chain_end(draws[0]) && chain_end(draws[1]) && draws[0] != draws[1] &&
           on_ring(draws[2]) && on_ring(draws[3]) && ring_steps(draws[3], draws[2]) >= 3 &&
           on_ring(draws[4]) && ring_steps(draws[4], draws[3]) >= 3;
  });
  ASSERT_TRUE(seed);
  const auto draws = DrawsFrom(*seed, count);

  Pick(*seed, 2);
  EXPECT_EQ(Start(), word_at(draws[3]));
  EXPECT_EQ(Target(1), word_at(draws[4])) << "player 1 was checked again";
  EXPECT_EQ(Target(2), word_at(draws[2])) << "targets drawn are kept";
  ExpectDealt(1);
  ExpectDealt(2);
}

TEST_F(PuzzlePicking, TheSameSeedDealsTheSamePuzzlesAtAnyTimeOfDay) {
  const auto deal = [&](uint32_t seed, const ClockReading& clock) {
    ResetScriptedTerminal();
    game = std::make_unique<GameState>();
    SetWords(*game, 4, Chain(4, 40));
    Pick(seed, 3, clock);
    std::vector<std::string> words = {Start()};
    for (int32_t p = 1; p <= 3; ++p) {
      ExpectDealt(p);
      words.push_back(Target(p));
    }
    return words;
  };
  const auto first = deal(4523117, {9, 0, 0, 0});
  EXPECT_EQ(deal(4523117, {23, 59, 59, 99}), first);
  EXPECT_EQ(deal(4523117, {14, 31, 7, 42}), first);
  std::set<std::vector<std::string>> others;
  for (uint32_t seed = 1; seed <= 5; ++seed) others.insert(deal(seed, {9, 0, 0, 0}));
  EXPECT_GT(others.size(), 1u) << "other seeds deal other puzzles";
}

TEST_F(PuzzlePicking, ProgressLinesTellThePlayersToWait) {
  const std::string_view kMoment = "Just a moment, please; picking puzzles...";
  const std::string_view kFive =
      "...picking puzzles now.  5-letter puzzles take time, so please be patient.";
  const std::string_view kStill = "Still working; please wait...";
  const struct {
    int32_t word_length;
    int32_t players;
    std::vector<std::string_view> lines;
  } cases[] = {
      {3, 9, {"", kMoment}},
      {4, 2, {"", kMoment}},
      {4, 4, {"", kMoment, kStill, kStill}},
      {5, 1, {"", kFive}},
      {5, 3, {"", kFive, kStill, kStill}},
  };
  for (const auto& c : cases) {
    ResetScriptedTerminal();
    game = std::make_unique<GameState>();
    SetWords(*game, c.word_length, Chain(c.word_length, 24));
    Pick(1759, c.players);
    std::vector<std::string_view> written(ConsoleLines().begin(), ConsoleLines().end());
    EXPECT_THAT(written, ElementsAreArray(c.lines))
        << c.word_length << " letters, " << c.players << " players";
    for (int32_t p = 1; p <= c.players; ++p) ExpectDealt(p);
  }
}

TEST_F(PuzzlePicking, StopsOnAWordListThatGivesNoPuzzle) {
  const struct {
    int32_t word_length;
    std::vector<std::string> words;
    const char* first_line;
  } cases[] = {
      {3, {}, "Sorry, but the word list words.3le cannot be used:"},
      {5, {}, "Sorry, but the word list words.5le cannot be used:"},
      {3, {"abc", "xyz"}, "Sorry, but the word list words.3le cannot be used:"},
      {4, Chain(4, 3), "Sorry, but the word list words.4le cannot be used:"},
      {3, {"cat"}, "Sorry, but the word list words.3le cannot be used:"},
  };
  for (const auto& c : cases) {
    for (const int32_t players : {1, 3}) {
      ResetScriptedTerminal();
      game = std::make_unique<GameState>();
      SetWords(*game, c.word_length, c.words);
      const ScriptedStop stop = testing::RunUntilStop([&] { Pick(8567, players); });
      EXPECT_EQ(stop.last_words, "Stop - Program terminated.");
      EXPECT_EQ(stop.status, kExitError);
      const auto& lines = ConsoleLines();
      ASSERT_GE(lines.size(), 2u);
      EXPECT_EQ(lines[lines.size() - 2], c.first_line);
      EXPECT_EQ(lines.back(),
                "no puzzle with a ladder of four or more words could be dealt from it.");
    }
  }
}

class StudyPeriod : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetScriptedTerminal();
    testing::SetDictionary(*game, 3, {"aaa", "baa", "bba", "bbb"});
    game->player_count = 1;
    game->players[1].name_length = 3;
    std::string_view("Ann").copy(game->players[1].name, 3);
    game->start_word = testing::Word("aaa");
    game->players[1].target_word = testing::Word("bbb");
    SetUpLists(*game);
  }

  std::unique_ptr<GameState> game = std::make_unique<GameState>();
};

constexpr char kTimedStudy[] =
    "Players, begin puzzle study. To start turns sooner, strike any key.";
constexpr char kUntimedStudy[] =
    "Players, begin puzzle study.  When ready for turns, strike any key.";

TEST_F(StudyPeriod, TimedStudyEndsAtAKeyWithoutBell) {
  game->time_limit_on = true;
  game->study_seconds = 60.0f;
  ScriptKeysAt(5.0, "k");
  StudyPuzzles(*game);
  EXPECT_NEAR(ScriptedSeconds(), 5.0, 0.1);
  EXPECT_EQ(BellCount(), 0);
  EXPECT_EQ(UnreadKeyCount(), 0);
  ASSERT_FALSE(MessageLog().empty());
  EXPECT_THAT(MessageLog().back(), StartsWith(kTimedStudy));
}

TEST_F(StudyPeriod, TimedStudyRunningOutRingsOnce) {
  for (const float seconds : {30.0f, 0.0f}) {
    ResetScriptedTerminal();
    game->time_limit_on = true;
    game->study_seconds = seconds;
    ScriptKeysAt(seconds + 10.0, "k");  // too late
    StudyPuzzles(*game);
    EXPECT_NEAR(ScriptedSeconds(), seconds, 0.1);
    EXPECT_EQ(BellCount(), 1) << seconds;
    EXPECT_EQ(UnreadKeyCount(), 1) << seconds;
  }
}

TEST_F(StudyPeriod, UntimedStudyWaitsForAKeyHoweverLong) {
  game->time_limit_on = false;
  game->study_seconds = 30.0f;  // not used without a time limit
  ScriptKeysAt(2 * 60 * 60, "k");
  StudyPuzzles(*game);
  EXPECT_NEAR(ScriptedSeconds(), 2 * 60 * 60, 0.1);
  EXPECT_EQ(BellCount(), 0);
  ASSERT_FALSE(MessageLog().empty());
  EXPECT_EQ(MessageLog().back(), kUntimedStudy);
}

}  // namespace
}  // namespace lockup
