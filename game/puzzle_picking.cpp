#include "game/puzzle_picking.h"

#include <string_view>

#include "game/board_messages.h"
#include "game/key_waits.h"
#include "game/player_ladders.h"
#include "screen/terminal.h"
#include "words/program_stops.h"
#include "words/random_numbers.h"

namespace lockup {

namespace {

constexpr std::string_view kPickingFiveLetters =
    "...picking puzzles now.  5-letter puzzles take time, so please be patient.";
constexpr std::string_view kPickingPuzzles = "Just a moment, please; picking puzzles...";
constexpr std::string_view kStillWorking = "Still working; please wait...";
constexpr std::string_view kStudyTimed =
    "Players, begin puzzle study. To start turns sooner, strike any key.";
constexpr std::string_view kStudyUntimed =
    "Players, begin puzzle study.  When ready for turns, strike any key.";

// Ours: a word list that never yields an acceptable puzzle. The file name's
// digit is filled in.
constexpr std::string_view kUnusableList1 = "Sorry, but the word list words.?le cannot be used:";
constexpr std::string_view kUnusableList2 = kNoPuzzleReason;

// Redraws allowed in one game, after the first draws, before the word list
// is given up as unusable. On the lists we ship a draw is refused about one
// time in five and nine players rarely need more than a dozen redraws; a
// thousand in one game cannot happen by chance, and they take well under a
// second of searching.
constexpr int32_t kMaxRedraws = 1000;

// What the check of one puzzle asks for next.
enum class Verdict { kAccepted, kNewStart, kNewTarget };

[[noreturn]] void StopUnusableList(int32_t word_length) {
  char first_line[kUnusableList1.size()];
  kUnusableList1.copy(first_line, kUnusableList1.size());
  first_line[kUnusableList1.find('?')] = static_cast<char>('0' + word_length);
  WriteLine(std::string_view(first_line, sizeof first_line));
  WriteLine(kUnusableList2);
  StopTerminated();
}

struct Dealer {
  GameState& game;
  int32_t redraws = 0;
};

void CopyEntry(const GameState& game, int32_t position, WordField& word) {
  word = WordOf(game.word_list[position - 1].letters, game.word_length);
}

void Redraw(Dealer& dealer, WordField& word) {
  if (++dealer.redraws > kMaxRedraws) StopUnusableList(dealer.game.word_length);
  CopyEntry(dealer.game, RandomInt(dealer.game.random, dealer.game.word_count), word);
}

// The start word (i = 0) and every target, the next draws of the game's
// generator.
void DrawFirstWords(GameState& game) {
  for (int32_t i = 0; i <= game.player_count; ++i) {
    WordField& word = i == 0 ? game.start_word : game.players[i].target_word;
    CopyEntry(game, RandomInt(game.random, game.word_count), word);
  }
}

Verdict Judge(const LadderAnswer& answer) {
  switch (answer.kind) {
    case LadderKind::kNoBreakout:
    case LadderKind::kNothingNew:
      // Stuck on the start word's side: no target can be reached from it.
      if (answer.side == 1) return Verdict::kNewStart;
      return Verdict::kNewTarget;
    case LadderKind::kTooLong:
      return Verdict::kNewTarget;  // Ours: another target may do, as without a ladder
    case LadderKind::kFound:
      break;
  }
  // A target equal to the start word or one or two steps from it.
  if (answer.word_count < kShortestPuzzleLadder) return Verdict::kNewTarget;
  return Verdict::kAccepted;
}

bool WantsStillWorkingLine(int32_t word_length, int32_t p) {
  return (word_length == 5 && p != 1) || (word_length == 4 && p >= 3);
}

}  // namespace

void PickPuzzles(GameState& game) {
  WriteLine("");
  WriteLine(game.word_length == 5 ? kPickingFiveLetters : kPickingPuzzles);
  if (game.word_count <= 0) StopUnusableList(game.word_length);

  DrawFirstWords(game);
  Dealer dealer{game};
  int32_t p = 1;
  while (p <= game.player_count) {
    if (WantsStillWorkingLine(game.word_length, p)) WriteLine(kStillWorking);
    PlayerRecord& player = game.players[p];
    Verdict verdict = Verdict::kNewTarget;
    for (;;) {
      verdict = Judge(SearchPlayerLadder(game, p));
      if (verdict != Verdict::kNewTarget) break;
      Redraw(dealer, player.target_word);
    }
    if (verdict == Verdict::kNewStart) {
      // Every puzzle so far used the old start word: check them all again.
      Redraw(dealer, game.start_word);
      p = 1;
      continue;
    }
    player.dealt_ladder = player.ladder;
    player.dealt_ladder_length = player.ladder_length;
    ++p;
  }
}

void StudyPuzzles(GameState& game) {
  if (game.time_limit_on) {
    if (!ShowMessage(game, {kStudyTimed}, BoardWait::kTimedKey, game.study_seconds).struck) Bell();
  } else {
    SetMessage(game, {kStudyUntimed});
    WaitForKeyOnBoard(game);
  }
}

}  // namespace lockup
