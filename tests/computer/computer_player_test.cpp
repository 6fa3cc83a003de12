// The computer players' choices in small positions worked out by hand, and
// whole games in which no move a computer chooses is ever refused.
//
// The three-letter list: from cat, cot is the only way to dog (then cog or
// dot); him is reached through hat or cam (then hit or ham), so it takes two
// deletions to cut.
#include "computer/computer_player.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "computer/position_reading.h"
#include "game/list_room.h"
#include "game/move_checks.h"
#include "game/move_letters.h"
#include "game/player_ladders.h"
#include "game/position_for_computer.h"
#include "game/unattended_game.h"
#include "screen/terminal_scripted.h"
#include "solver/word_lookup.h"
#include "tests/support/game_fixtures.h"
#include "tests/support/turn_scenarios.h"
#include "words/word_arrays.h"
#include "words/word_list_file.h"

namespace lockup::testing {
namespace {

constexpr ComputerStrength kStrengths[] = {ComputerStrength::kEasy, ComputerStrength::kMedium,
                                           ComputerStrength::kHard, ComputerStrength::kRandom};

ComputerWorkspace& Workspace() {
  static auto work = std::make_unique<ComputerWorkspace>();
  return *work;
}

std::unique_ptr<GameState> ThreeLetterGame(const std::vector<PlayerSetup>& players) {
  return GameReadyForTurns(
      3, {"cab", "cam", "cat", "cog", "cot", "dog", "dot", "ham", "hat", "him", "hit", "zap"},
      "cat", players);
}

// Player p saves the word, as the game records a Save.
void Save(GameState& game, int32_t p, const char* word) {
  game.current_player = p;
  RecordSave(game, Word(word));
}

std::string Shown(const GameState& game, const ComputerMove& move) {
  std::string text(1, LetterOf(move.kind));
  if (TakesWord(move.kind)) text += " " + Letters(move.word, game.word_length);
  return text;
}

TEST(ComputerPlayerTest, ClaimsAWinItHasWhateverItsStrength) {
  for (ComputerStrength strength : kStrengths) {
    auto game = ThreeLetterGame({{"Ann", "dog"}, {"Bob", "him"}});
    Save(*game, 2, "cot");
    Save(*game, 2, "cog");
    const ComputerMove move =
        ChooseComputerMove(PositionForComputer(*game), 1, strength, Workspace());
    EXPECT_EQ(Shown(*game, move), "w") << StrengthWord(strength);
  }
}

TEST(ComputerPlayerTest, SavesToWinWhenOneSaveWins) {
  for (ComputerStrength strength :
       {ComputerStrength::kEasy, ComputerStrength::kMedium, ComputerStrength::kHard}) {
    auto game = ThreeLetterGame({{"Ann", "dog"}, {"Bob", "him"}});
    Save(*game, 2, "cot");
    const std::string move =
        Shown(*game, ChooseComputerMove(PositionForComputer(*game), 1, strength, Workspace()));
    EXPECT_TRUE(move == "a cog" || move == "a dot") << StrengthWord(strength) << ": " << move;
  }
}

TEST(ComputerPlayerTest, NeverClaimsAWinItHasNotGot) {
  for (ComputerStrength strength : kStrengths) {
    for (int32_t seed = 1; seed <= 20; ++seed) {
      auto game = ThreeLetterGame({{"Ann", "dog"}, {"Bob", "him"}});
      SeedRandom(game->random, seed);
      const ComputerMove move =
          ChooseComputerMove(PositionForComputer(*game), 1, strength, Workspace());
      EXPECT_FALSE(IsWinClaim(move.kind)) << StrengthWord(strength) << " " << Shown(*game, move);
    }
  }
}

TEST(ComputerPlayerTest, CutsOffARivalWhoseLadderHangsOnOneWord) {
  // Bob's every ladder to dog runs through cot; deleting it leaves Ann alone.
  for (ComputerStrength strength : {ComputerStrength::kMedium, ComputerStrength::kHard}) {
    auto game = ThreeLetterGame({{"Ann", "him"}, {"Bob", "dog"}});
    const ComputerMove move =
        ChooseComputerMove(PositionForComputer(*game), 1, strength, Workspace());
    EXPECT_EQ(Shown(*game, move), "d cot") << StrengthWord(strength);
  }
}

TEST(ComputerPlayerTest, HardProtectsItsOnlyBottleneckBeforeARivalCutsIt) {
  // Four letters: every ladder from aaaa to bbbb runs through baaa, then on
  // over bbaa-bbba or baab-babb; Bob's two ladders to accc share nothing
  // with them, so he cannot be cut at once, and he needs two saves.
  auto game = GameReadyForTurns(4,
                                {"aaaa", "aaac", "aaca", "aacc", "acca", "accc", "baaa", "baab",
                                 "babb", "bbaa", "bbba", "bbbb"},
                                "aaaa", {{"Ann", "bbbb"}, {"Bob", "accc"}});
  const ComputerMove move =
      ChooseComputerMove(PositionForComputer(*game), 1, ComputerStrength::kHard, Workspace());
  EXPECT_EQ(Shown(*game, move), "s baaa");
}

TEST(ComputerPlayerTest, StopsARivalWhoWouldWinByOneSave) {
  // With hit saved, Bob claims him as soon as hat is saved too; hat is his
  // only such word, and Ann cannot win first.
  for (ComputerStrength strength : {ComputerStrength::kMedium, ComputerStrength::kHard}) {
    auto game = ThreeLetterGame({{"Ann", "dog"}, {"Bob", "him"}});
    Save(*game, 2, "hit");
    const ComputerMove move =
        ChooseComputerMove(PositionForComputer(*game), 1, strength, Workspace());
    EXPECT_EQ(Shown(*game, move), "d hat") << StrengthWord(strength);
  }
}

// A standoff: Ann and Bob share the ladder cat cot cog dog (dig), both need
// cot and cog, and Bob moves next. Whichever Ann saves, Bob saves the other
// and wins; deleting either cuts off both (refused). Hard passes instead:
// it saves (or deletes) a word on nobody's ladder, even with no room left to
// delete, when a ladder save was all it had.
TEST(ComputerPlayerTest, HardPassesRatherThanHandTheNextPlayerTheGame) {
  for (const bool may_delete : {true, false}) {
    auto game = GameReadyForTurns(3, {"cab", "cat", "cog", "cot", "dig", "dog", "zap"}, "cat",
                                  {{"Ann", "dog"}, {"Bob", "dig"}});
    if (!may_delete) game->players[1].delete_count = kDeleteListCapacity;
    const ComputerMove move =
        ChooseComputerMove(PositionForComputer(*game), 1, ComputerStrength::kHard, Workspace());
    const std::string shown = Shown(*game, move);
    EXPECT_TRUE(move.kind == Move::kSave || move.kind == Move::kDelete) << shown;
    EXPECT_NE(shown.substr(2), "cot") << may_delete;
    EXPECT_NE(shown.substr(2), "cog") << may_delete;
    if (!may_delete) {
      EXPECT_EQ(move.kind, Move::kSave) << shown;
    }
  }
}

// The position says whether the game would take a save or a deletion from
// the mover (room in his column and in the game's lists); a computer never
// chooses a move the position rules out, whatever else tempts it: here a
// save-to-win (Bob needs cog or dot) or the deletion of hat that stops Bob.
TEST(ComputerPlayerTest, NeverChoosesAMoveThePositionHasNoRoomFor) {
  struct Case {
    bool may_save;
    bool may_delete;
  };
  for (const Case room : {Case{false, true}, Case{true, false}, Case{false, false}}) {
    for (ComputerStrength strength : kStrengths) {
      for (int32_t seed = 1; seed <= 10; ++seed) {
        auto game = ThreeLetterGame({{"Ann", "dog"}, {"Bob", "him"}});
        Save(*game, 2, "hit");
        Save(*game, 1, "cot");
        SeedRandom(game->random, seed);
        ComputerPosition position = PositionForComputer(*game);
        position.seats[1].may_save = room.may_save;
        position.seats[1].may_delete = room.may_delete;
        const ComputerMove move = ChooseComputerMove(position, 1, strength, Workspace());
        const bool saves = move.kind == Move::kSave || move.kind == Move::kSaveToWin;
        const bool deletes = move.kind == Move::kDelete || move.kind == Move::kDeleteToDraw;
        EXPECT_FALSE(saves && !room.may_save)
            << StrengthWord(strength) << " " << Shown(*game, move);
        EXPECT_FALSE(deletes && !room.may_delete)
            << StrengthWord(strength) << " " << Shown(*game, move);
      }
    }
  }
}

// The position holds each seat as the game has it, seat for seat.
TEST(ComputerPlayerTest, ThePositionCarriesEachSeatAsTheGameHasIt) {
  auto game = ThreeLetterGame({{"Ann", "dog"}, {"Bob", "him"}, {"Cy", "dot"}});
  game->players[2].in_game = false;
  game->players[3].save_count = kSaveListCapacity;
  game->players[1].delete_count = kDeleteListCapacity;
  const ComputerPosition position = PositionForComputer(*game);
  EXPECT_EQ(position.player_count, 3);
  EXPECT_EQ(Letters(position.start_word, 3), "cat");
  EXPECT_EQ(position.pool_count, game->word_count);
  const char* targets[] = {"", "dog", "him", "dot"};
  for (int32_t p = 1; p <= 3; ++p) {
    const SeatPosition& seat = position.seats[p];
    EXPECT_EQ(Letters(seat.target, 3), targets[p]) << p;
    EXPECT_EQ(seat.in_game, p != 2) << p;
    EXPECT_EQ(seat.may_save, p != 3) << p;
    EXPECT_EQ(seat.may_delete, p != 1) << p;
    EXPECT_EQ(LadderWords(*game, seat.ladder, seat.ladder_length), CurrentLadder(*game, p)) << p;
  }
}

// The saves and deletions left are as many as the game's room checks take,
// one after another: none once a list is full, and the game refuses the
// next one after exactly that many.
TEST(ComputerPlayerTest, ThePositionCountsTheMovesLeftAsTheGameRulesThem) {
  struct Case {
    int32_t save_count;
    int32_t delete_count;
    int32_t saved_words;
  };
  for (const Case c : {Case{2, 0, 0}, Case{kSaveListCapacity - 1, 0, 0},
                       Case{kSaveListCapacity, kDeleteListCapacity, 0},
                       Case{2, kDeleteListCapacity - 3, kSavedWordsCapacity - 1}}) {
    auto game = ThreeLetterGame({{"Ann", "dog"}, {"Bob", "him"}});
    PlayerRecord& ann = game->players[1];
    ann.save_count = c.save_count;
    ann.delete_count = c.delete_count;
    if (c.saved_words > 0) game->saved_count = c.saved_words;
    const SeatPosition seat = PositionForComputer(*game).seats[1];
    EXPECT_EQ(seat.saves_left > 0, seat.may_save) << c.save_count;
    EXPECT_EQ(seat.deletions_left > 0, seat.may_delete) << c.delete_count;
    if (c.saved_words > 0) {
      EXPECT_LE(seat.saves_left, 1);
    }
    ann.save_count += seat.saves_left;
    game->saved_count += seat.saves_left;
    ann.delete_count += seat.deletions_left;
    game->deleted_count += seat.deletions_left;
    EXPECT_FALSE(RoomToSaveFor(*game, 1)) << c.save_count;
    EXPECT_FALSE(RoomToDeleteFor(*game, 1)) << c.delete_count;
    if (seat.saves_left > 0) {
      --ann.save_count;
      --game->saved_count;
      EXPECT_TRUE(RoomToSaveFor(*game, 1)) << c.save_count;
    }
  }
}

// Whole games on the shipped lists, computers in every seat: the game must
// never refuse a computer's move or take its turn for a bad word, never see
// it claim a win it has not got, and every game must end. `before_move`, when
// given, looks at each position a computer is about to move in.
class ComputerGames {
 public:
  using PositionCheck = std::function<void(GameState& game, int32_t player)>;
  ComputerGames(int32_t word_length, int32_t players, ComputerStrength first, int32_t index,
                PositionCheck before_move = nullptr)
      : word_length_(word_length),
        players_(players),
        first_(first),
        index_(index),
        before_move_(std::move(before_move)) {}

  void Play() {
    SCOPED_TRACE("game " + std::to_string(index_));
    auto game = std::make_unique<GameState>();
    ResetScriptedTerminal();
    const std::string file =
        std::string(LOCKUP_SOURCE_DIR) + "/data/words." + std::to_string(word_length_) + "le";
    ASSERT_EQ(ReadWordListFile(file, word_length_, game->word_list, kWordListCapacity,
                               game->word_count, nullptr)
                  .problem,
              WordListProblem::kNone);
    UnattendedSetup setup;
    setup.deal_seed = static_cast<uint32_t>(9 * 360000 + 4099 * index_);
    setup.word_length = word_length_;
    setup.player_count = players_;
    for (int32_t p = 1; p <= players_; ++p) {
      setup.strengths[p] = kStrengths[(static_cast<int32_t>(first_) + p) % 4];
    }
    SetUpUnattendedGame(*game, setup, Workspace());
    const UnattendedEnd end =
        PlayUnattendedGame(*game, 1000, TurnWatch{&ComputerGames::BeforeTurn, nullptr, this});
    EXPECT_TRUE(GameDecided(end.outcome)) << "did not end in " << end.turns << " turns";
    EXPECT_EQ(end.mistakes, 0);
    EXPECT_GT(end.turns, 0);
  }

 private:
  static void BeforeTurn(GameState& game, void* context) {
    const ComputerGames& games = *static_cast<ComputerGames*>(context);
    if (games.before_move_) games.before_move_(game, game.current_player);
  }

  int32_t word_length_, players_;
  ComputerStrength first_;
  int32_t index_;
  PositionCheck before_move_;
};

TEST(ComputerPlayerTest, NoMoveChosenInWholeGamesIsEverRefused) {
  int32_t index = 0;
  for (int32_t word_length : {3, 4}) {
    for (int32_t players : {2, 3, 4}) {
      for (ComputerStrength first : kStrengths) {
        ComputerGames(word_length, players, first, ++index).Play();
      }
    }
  }
}

// The game's own rulings, reached through the game's functions: whom a
// deletion of `word` leaves with a ladder (only a ladder holding the word is
// searched again, over the pool without it), and whether a claim over the
// saved words and `extra` (none when blank) stands. The game is left as it
// was.
uint32_t PlayersTheGameLeavesAfterDeleting(GameState& game, const WordField& word) {
  int32_t index = 0;
  if (FindWord(word, game.word_length, ViewOf(game.word_list), game.word_count, index) != 1) {
    ADD_FAILURE() << Letters(word, game.word_length) << " is not in the pool";
    return 0;
  }
  RemoveWord(game.word_list, game.word_count, index);
  uint32_t left = 0;
  for (int32_t p = 1; p <= game.player_count; ++p) {
    PlayerRecord& record = game.players[p];
    if (!record.in_game) continue;
    if (!LadderHoldsWord(record.ladder, record.ladder_length, game.word_length, word.letters)) {
      left |= PlayerBit(p);
      continue;
    }
    const LadderText ladder = record.ladder;
    const int32_t length = record.ladder_length;
    if (SearchPlayerLadder(game, p).kind == LadderKind::kFound) left |= PlayerBit(p);
    record.ladder = ladder;
    record.ladder_length = length;
  }
  InsertWord(game.word_list, game.word_count, index, word);
  return left;
}

bool TheGameTakesTheClaim(GameState& game, int32_t player, const WordField* extra) {
  WordField saved[kSavedWordsCapacity + 1];
  int32_t count = game.saved_count;
  std::copy(game.saved_words, game.saved_words + count, saved);
  if (extra != nullptr) {
    saved[count++] = *extra;
    SortWords(count, saved, game.word_length);
  }
  int32_t length = 0;
  LadderText text{};
  return SearchFromStartWord(game, player, ViewOf(saved), count, length, text).kind ==
         LadderKind::kFound;
}

// In every position of played games where a computer is to move, what it
// predicts the game will rule equals the game's ruling: for each word it
// weighs deleting (the words of every ladder the game would search again, and
// the words of each player's smallest cut) whom the deletion leaves in, and
// so whether a plain deletion is refused; for each player whether his claim
// stands now, and for the mover whether a save-to-win of each word one save
// from his target would stand.
TEST(ComputerPlayerTest, PredictsEveryRulingTheGameMakesInPlayedGames) {
  int32_t positions = 0;
  int32_t deletions = 0;
  int32_t claims = 0;
  const auto check = [&](GameState& game, int32_t mover) {
    ComputerWorkspace& work = Workspace();
    const ComputerPosition position = PositionForComputer(game);
    ASSERT_TRUE(ReadPosition(position, work));
    ++positions;
    std::vector<int32_t> words;
    for (int32_t p = 1; p <= game.player_count; ++p) {
      const PlayerRecord& record = game.players[p];
      if (!record.in_game) continue;
      for (int32_t k = 1; k <= LadderWordCount(record.ladder_length, game.word_length); ++k) {
        words.push_back(
            FindGraphWord(work.graph, LadderWord(record.ladder, game.word_length, k).data()));
      }
      const PlayerMeasure& measure = work.measures[p];
      words.insert(words.end(), measure.cut_words, measure.cut_words + measure.cut_count);
    }
    for (const int32_t w : words) {
      if (w < 0 || work.state[w] != kWordOpen) continue;
      const WordField word = WordOf(work.graph.words[w].letters, game.word_length);
      const uint32_t predicted = PlayersLeftAfterDeletion(position, work, w);
      EXPECT_EQ(predicted, PlayersTheGameLeavesAfterDeleting(game, word))
          << "deleting " << Letters(word, game.word_length) << " in game " << positions;
      ++deletions;
    }
    for (int32_t p = 1; p <= game.player_count; ++p) {
      if (!game.players[p].in_game) continue;
      EXPECT_EQ(ClaimStands(work, p, -1), TheGameTakesTheClaim(game, p, nullptr))
          << "player " << p << "'s claim at position " << positions;
      ++claims;
    }
    const PlayerMeasure& mine = work.measures[mover];
    for (int32_t w = 0; w < work.graph.word_count; ++w) {
      if (work.state[w] != kWordOpen || mine.from_start[w] != 1 || mine.to_target[w] != 1) continue;
      const WordField word = WordOf(work.graph.words[w].letters, game.word_length);
      EXPECT_EQ(ClaimStands(work, mover, w), TheGameTakesTheClaim(game, mover, &word))
          << "saving " << Letters(word, game.word_length) << " to win at position " << positions;
      ++claims;
    }
  };
  // Two deals of each kind: a few hundred positions.
  int32_t index = 0;
  for (int32_t deal = 0; deal < 2; ++deal) {
    for (int32_t word_length : {3, 4}) {
      for (int32_t players : {2, 3, 4}) {
        for (ComputerStrength first : kStrengths) {
          ComputerGames(word_length, players, first, ++index, check).Play();
        }
      }
    }
  }
  EXPECT_GE(positions, 200);
  EXPECT_GE(deletions, 1000);
  EXPECT_GE(claims, 500);
}

}  // namespace
}  // namespace lockup::testing
