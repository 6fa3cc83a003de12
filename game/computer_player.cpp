/*
 * Chooses a computer seat's move and returns it as a letter and, where needed, a word, without
 * playing it. ChooseComputerMove first has ReadPosition fill the workspace with the word graph,
 * the state of each word and each player's distances; the choosers rely on these and must not run
 * before it. The easy and random choosers take a standing win first, then look for a save or a
 * deletion the game would accept, and answer 'r' when none is found. They change the game only by
 * drawing from game.random, and they share work.word_choices as scratch for their draws.
 */
#include "game/computer_player.h"

#include <cstring>

#include "game/computer_moves.h"
#include "game/computer_position.h"
#include "game/player_ladders.h"

namespace lockup {

// The word must be a valid graph index, not the -1 of a failed search. Only word_length letters
// are copied; the rest of the field stays blank.
ComputerMove WordMove(const ComputerWorkspace& work, char move_letter, int32_t word) {
  ComputerMove move{move_letter, BlankWord()};
  std::memcpy(move.word.letters, work.graph.words[word].letters,
              static_cast<size_t>(work.graph.word_length));
  return move;
}

// Finds a word whose saving completes the player's ladder at once, or returns -1. With one save
// needed, the word must be the single open one both on the way from the start and on the way to
// the target. ClaimStands then confirms that the ladder is also short enough for the game to find.
int32_t SaveToWinWord(const GameState& game, ComputerWorkspace& work, int32_t player) {
  const PlayerMeasure& measure = work.measures[player];
  if (measure.saves_needed != 1) return -1;
  for (int32_t w = 0; w < work.graph.word_count; ++w) {
    if (measure.from_start[w] != 1 || measure.to_target[w] != 1) continue;
    if (MaySave(game, work, player, w) && ClaimStands(work, player, w)) return w;
  }
  return -1;
}

// A claim that stands already is preferred to a save that wins. The move is left untouched when
// the result is false.
bool FindWinningMove(const GameState& game, ComputerWorkspace& work, int32_t player,
                     ComputerMove& move) {
  if (work.measures[player].saves_needed == 0 && ClaimStands(work, player, -1)) {
    move = LetterMove('w');
    return true;
  }
  const int32_t word = SaveToWinWord(game, work, player);
  if (word < 0) return false;
  move = WordMove(work, 'a', word);
  return true;
}

// Asks only that the player keeps a ladder of its own; others may lose theirs. MayDelete goes
// first because it also rejects an index out of range, which the later call would use unchecked.
bool SafeDeletion(const GameState& game, ComputerWorkspace& work, int32_t player, int32_t word) {
  if (!MayDelete(game, work, player, word)) return false;
  const uint32_t left = PlayersLeftAfterDeletion(game, work, word);
  return (left & PlayerBit(player)) != 0;
}

// Tries a save on a cheapest way to the target, then a deletion that keeps its own ladder, then
// any save at all, each in graph order.
ComputerMove FallbackMove(const GameState& game, ComputerWorkspace& work, int32_t player) {
  const PlayerMeasure& measure = work.measures[player];
  for (int32_t w = 0; w < work.graph.word_count; ++w) {
    // The word is counted in both distances, hence the minus one: with 2 from the start and 2 to
    // the target it lies on a way that needs 3 saves. The test against kUnreachable skips this
    // pass when there is no way to the target.
    if (measure.saves_needed < kUnreachable && work.state[w] == kWordOpen &&
        measure.from_start[w] + measure.to_target[w] - 1 == measure.saves_needed &&
        MaySave(game, work, player, w)) {
      return WordMove(work, 's', w);
    }
  }
  for (int32_t w = 0; w < work.graph.word_count; ++w) {
    if (SafeDeletion(game, work, player, w)) return WordMove(work, 'd', w);
  }
  for (int32_t w = 0; w < work.graph.word_count; ++w) {
    if (MaySave(game, work, player, w)) return WordMove(work, 's', w);
  }
  return LetterMove('r');
}

ComputerMove ChooseRandomMove(GameState& game, ComputerWorkspace& work, int32_t player) {
  ComputerMove move;
  // A standing win is not left to chance: it is taken before any number is drawn.
  if (work.measures[player].saves_needed == 0 && ClaimStands(work, player, -1)) {
    return LetterMove('w');
  }
  int32_t open_count = 0;
  for (int32_t w = 0; w < work.graph.word_count; ++w) {
    if (work.state[w] == kWordOpen) work.word_choices[open_count++] = w;
  }
  // RandomInt counts from 1, so this is an even choice, and the draws below subtract 1 to get an
  // index.
  const bool save_first = RandomInt(game.random, 2) == 1;
  for (int32_t attempt = 0; attempt < 2; ++attempt) {
    // Makes the second attempt the opposite kind: with save_first true the order is save, delete;
    // with false it is delete, save.
    const bool save = save_first == (attempt == 0);
    // A few draws: a deletion drawn may be one the game would refuse.
    for (int32_t draw = 0; draw < 8 && open_count > 0; ++draw) {
      const int32_t w = work.word_choices[RandomInt(game.random, open_count) - 1];
      if (save && MaySave(game, work, player, w)) return WordMove(work, 's', w);
      // Looser than SafeDeletion: the player may destroy its own ladder as long as somebody keeps
      // one.
      if (!save && MayDelete(game, work, player, w) &&
          PlayersLeftAfterDeletion(game, work, w) != 0) {
        return WordMove(work, 'd', w);
      }
    }
  }
  // Unlucky draws prove nothing, so every open word is now tried in order. The 'r' below therefore
  // means that no open word could be saved or deleted on these terms.
  for (int32_t k = 0; k < open_count; ++k) {
    const int32_t w = work.word_choices[k];
    if (MaySave(game, work, player, w)) return WordMove(work, 's', w);
    if (MayDelete(game, work, player, w) && PlayersLeftAfterDeletion(game, work, w) != 0) {
      return WordMove(work, 'd', w);
    }
  }
  return LetterMove('r');
}

ComputerMove ChooseEasyMove(GameState& game, ComputerWorkspace& work, int32_t player) {
  ComputerMove move;
  if (FindWinningMove(game, work, player, move)) return move;
  const int32_t word_length = game.word_length;

  // One turn in four a deletion from another player's ladder, drawn at random.
  if (RandomInt(game.random, 4) == 1) {
    int32_t choices = 0;
    for (int32_t p = 1; p <= game.player_count; ++p) {
      const PlayerRecord& record = game.players[p];
      if (p == player || !record.in_game) continue;
      const int32_t words = LadderWordCount(record.ladder_length, word_length);
      for (int32_t k = 1; k <= words; ++k) {
        const int32_t w =
            FindGraphWord(work.graph, LadderWord(record.ladder, word_length, k).data());
        // A word on two rivals' ladders is listed twice and so is twice as likely to be drawn. The
        // capacity check keeps the list within its array.
        if (w >= 0 && work.state[w] == kWordOpen && choices < kGraphWordCapacity) {
          work.word_choices[choices++] = w;
        }
      }
    }
    // After four draws without a safe deletion the turn goes on to its own ladder below.
    for (int32_t draw = 0; draw < 4 && choices > 0; ++draw) {
      const int32_t w = work.word_choices[RandomInt(game.random, choices) - 1];
      if (SafeDeletion(game, work, player, w)) return WordMove(work, 'd', w);
    }
  }

  // Otherwise the next open word of its own shortest ladder.
  const PlayerRecord& mine = game.players[player];
  const int32_t words = LadderWordCount(mine.ladder_length, word_length);
  for (int32_t k = 1; k <= words; ++k) {
    const int32_t w = FindGraphWord(work.graph, LadderWord(mine.ladder, word_length, k).data());
    // Words already saved, and a lookup that found nothing (below 0), are refused by MaySave, so
    // the loop moves on to the next word that can be saved.
    if (MaySave(game, work, player, w)) return WordMove(work, 's', w);
  }
  return FallbackMove(game, work, player);
}

namespace {

// StrengthOfWord searches this list, so a strength missing from it could not be found by its name.
constexpr ComputerStrength kStrengths[] = {ComputerStrength::kEasy, ComputerStrength::kMedium,
                                           ComputerStrength::kHard, ComputerStrength::kRandom};

}  // namespace

std::string_view StrengthWord(ComputerStrength strength) {
  switch (strength) {
    case ComputerStrength::kEasy:
      return "easy";
    case ComputerStrength::kMedium:
      return "medium";
    case ComputerStrength::kHard:
      return "hard";
    case ComputerStrength::kRandom:
      return "random";
  }
  return "?";
}

// The comparison is exact, capitals included, and strength keeps its value when no name matches.
bool StrengthOfWord(std::string_view word, ComputerStrength& strength) {
  for (const ComputerStrength candidate : kStrengths) {
    if (StrengthWord(candidate) == word) {
      strength = candidate;
      return true;
    }
  }
  return false;
}

ComputerMove ChooseComputerMove(GameState& game, int32_t player, ComputerStrength strength,
                                ComputerWorkspace& work) {
  // The player's range is tested before ReadPosition does its work, and it also guards the
  // indexing by player in the choosers. A position that cannot be read is answered with 'r'.
  if (player < 1 || player > game.player_count || !ReadPosition(game, work)) {
    return LetterMove('r');
  }
  switch (strength) {
    case ComputerStrength::kRandom:
      return ChooseRandomMove(game, work, player);
    case ComputerStrength::kEasy:
      return ChooseEasyMove(game, work, player);
    case ComputerStrength::kMedium:
      return ChooseMediumMove(game, work, player);
    case ComputerStrength::kHard:
      return ChooseHardMove(game, work, player);
  }
  return LetterMove('r');
}

}  // namespace lockup
