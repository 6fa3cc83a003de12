/*
 * Chooses a computer player's move and converts strengths to and from their words.
 * ChooseComputerMove has ReadPosition prepare the workspace, then hands over to one chooser; the
 * helpers here read the graph, word states and measures from that workspace, so they must not run
 * before it. The random and easy choosers try candidate words against the legality checks and
 * resign only when no move is found. The list word_choices is scratch space, filled afresh by each
 * chooser that draws from it.
 */
#include "computer/computer_player.h"

#include <cstring>

#include "computer/computer_moves.h"
#include "computer/position_reading.h"
#include "solver/ladder_answer.h"

namespace lockup {

ComputerMove WordMove(const ComputerWorkspace& work, Move kind, int32_t word) {
  ComputerMove move{kind, BlankWord()};
  std::memcpy(move.word.letters, work.graph.words[word].letters,
              static_cast<size_t>(work.graph.word_length));
  return move;
}

int32_t SaveToWinWord(const ComputerPosition& position, ComputerWorkspace& work, int32_t player) {
  const PlayerMeasure& measure = work.measures[player];
  // With 0 saves needed a plain claim is the move, and with 2 or more a single save cannot finish
  // a ladder.
  if (measure.saves_needed != 1) return -1;
  for (int32_t w = 0; w < work.graph.word_count; ++w) {
    // An open word is counted in both costs, so 1 and 1 mean it is the only word still to save on
    // a ladder through it: 1 + 1 - 1 = 1.
    if (measure.from_start[w] != 1 || measure.to_target[w] != 1) continue;
    if (MaySave(position, work, player, w) && ClaimStands(work, player, w)) return w;
  }
  return -1;
}

bool FindWinningMove(const ComputerPosition& position, ComputerWorkspace& work, int32_t player,
                     ComputerMove& move) {
  // The -1 stands for no extra word: the claim must stand on the words already saved.
  if (work.measures[player].saves_needed == 0 && ClaimStands(work, player, -1)) {
    move = LetterMove(Move::kWin);
    return true;
  }
  const int32_t word = SaveToWinWord(position, work, player);
  if (word < 0) return false;
  move = WordMove(work, Move::kSaveToWin, word);
  return true;
}

bool SafeDeletion(const ComputerPosition& position, ComputerWorkspace& work, int32_t player,
                  int32_t word) {
  if (!MayDelete(position, work, player, word)) return false;
  // One bit for each player still in. Asking for the mover's own bit also turns down a deletion
  // that leaves nobody.
  const uint32_t left = PlayersLeftAfterDeletion(position, work, word);
  return (left & PlayerBit(player)) != 0;
}

ComputerMove FallbackMove(const ComputerPosition& position, ComputerWorkspace& work,
                          int32_t player) {
  const PlayerMeasure& measure = work.measures[player];
  for (int32_t w = 0; w < work.graph.word_count; ++w) {
    // The word is on a cheapest ladder when both costs, less the one counted twice, equal the
    // saves needed: 2 + 3 - 1 = 4. A player with no ladder left skips this pass, since unreachable
    // costs could match by accident.
    if (measure.saves_needed < kUnreachable && work.state[w] == kWordOpen &&
        measure.from_start[w] + measure.to_target[w] - 1 == measure.saves_needed &&
        MaySave(position, work, player, w)) {
      return WordMove(work, Move::kSave, w);
    }
  }
  for (int32_t w = 0; w < work.graph.word_count; ++w) {
    if (SafeDeletion(position, work, player, w)) return WordMove(work, Move::kDelete, w);
  }
  for (int32_t w = 0; w < work.graph.word_count; ++w) {
    if (MaySave(position, work, player, w)) return WordMove(work, Move::kSave, w);
  }
  return LetterMove(Move::kResign);
}

ComputerMove ChooseRandomMove(const ComputerPosition& position, ComputerWorkspace& work,
                              int32_t player) {
  // Only a plain claim is looked for; a save that would win is left to chance and played as an
  // ordinary save.
  if (work.measures[player].saves_needed == 0 && ClaimStands(work, player, -1)) {
    return LetterMove(Move::kWin);
  }
  int32_t open_count = 0;
  for (int32_t w = 0; w < work.graph.word_count; ++w) {
    if (work.state[w] == kWordOpen) work.word_choices[open_count++] = w;
  }
  const bool save_first = RandomInt(position.random, 2) == 1;
  for (int32_t attempt = 0; attempt < 2; ++attempt) {
    // Attempt 0 takes the kind drawn and attempt 1 the other: with save_first false, deletion is
    // tried first, then saving.
    const bool save = save_first == (attempt == 0);
    // A few draws: a deletion drawn may be one the game would refuse.
    for (int32_t draw = 0; draw < 8 && open_count > 0; ++draw) {
      const int32_t w = work.word_choices[RandomInt(position.random, open_count) - 1];
      if (save && MaySave(position, work, player, w)) return WordMove(work, Move::kSave, w);
      // Unlike SafeDeletion, this does not ask whether the mover keeps his own ladder, so a random
      // player can cut himself off.
      if (!save && MayDelete(position, work, player, w) && !DeletionRefused(position, work, w)) {
        return WordMove(work, Move::kDelete, w);
      }
    }
  }
  // The draws can miss a legal move, so every open word is tried once before resigning.
  for (int32_t k = 0; k < open_count; ++k) {
    const int32_t w = work.word_choices[k];
    if (MaySave(position, work, player, w)) return WordMove(work, Move::kSave, w);
    if (MayDelete(position, work, player, w) && !DeletionRefused(position, work, w)) {
      return WordMove(work, Move::kDelete, w);
    }
  }
  return LetterMove(Move::kResign);
}

ComputerMove ChooseEasyMove(const ComputerPosition& position, ComputerWorkspace& work,
                            int32_t player) {
  ComputerMove move;
  if (FindWinningMove(position, work, player, move)) return move;
  const int32_t word_length = position.word_length;

  // One turn in four a deletion from another player's ladder, drawn at random.
  if (RandomInt(position.random, 4) == 1) {
    int32_t choices = 0;
    for (int32_t p = 1; p <= position.player_count; ++p) {
      const SeatPosition& seat = position.seats[p];
      if (p == player || !seat.in_game) continue;
      const int32_t words = LadderWordCount(seat.ladder_length, word_length);
      for (int32_t k = 1; k <= words; ++k) {
        const int32_t w = FindGraphWord(work.graph, LadderWord(seat.ladder, word_length, k).data());
        // A word on two rivals' ladders is entered twice and so is twice as likely to be drawn;
        // the capacity test keeps these repeats inside the array.
        if (w >= 0 && work.state[w] == kWordOpen && choices < kGraphWordCapacity) {
          work.word_choices[choices++] = w;
        }
      }
    }
    // When no draw gives a safe deletion, the turn goes on to a save below.
    for (int32_t draw = 0; draw < 4 && choices > 0; ++draw) {
      const int32_t w = work.word_choices[RandomInt(position.random, choices) - 1];
      if (SafeDeletion(position, work, player, w)) return WordMove(work, Move::kDelete, w);
    }
  }

  // Otherwise the next open word of its own shortest ladder.
  const SeatPosition& mine = position.seats[player];
  const int32_t words = LadderWordCount(mine.ladder_length, word_length);
  for (int32_t k = 1; k <= words; ++k) {
    const int32_t w = FindGraphWord(work.graph, LadderWord(mine.ladder, word_length, k).data());
    if (MaySave(position, work, player, w)) return WordMove(work, Move::kSave, w);
  }
  return FallbackMove(position, work, player);
}

namespace {

// StrengthOfWord knows only the strengths listed here, so a new one needs an entry as well as a
// case in StrengthWord.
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

// On an unknown word, strength keeps its old value.
bool StrengthOfWord(std::string_view word, ComputerStrength& strength) {
  for (const ComputerStrength candidate : kStrengths) {
    if (StrengthWord(candidate) == word) {
      strength = candidate;
      return true;
    }
  }
  return false;
}

ComputerMove ChooseComputerMove(const ComputerPosition& position, int32_t player,
                                ComputerStrength strength, ComputerWorkspace& work) {
  // The range tests come first because player and the seat numbers index fixed arrays; a position
  // that cannot be read also ends in resigning.
  if (player < 1 || player > position.player_count ||
      position.player_count > kComputerSeatCapacity || !ReadPosition(position, work)) {
    return LetterMove(Move::kResign);
  }
  switch (strength) {
    case ComputerStrength::kRandom:
      return ChooseRandomMove(position, work, player);
    case ComputerStrength::kEasy:
      return ChooseEasyMove(position, work, player);
    case ComputerStrength::kMedium:
      return ChooseMediumMove(position, work, player);
    case ComputerStrength::kHard:
      return ChooseHardMove(position, work, player);
  }
  return LetterMove(Move::kResign);
}

}  // namespace lockup
