#include "computer/computer_outlook.h"

#include <algorithm>

namespace lockup {

namespace {

// Cuts of this many words or more count alike.
constexpr int32_t kCutCountWeighed = 3;

// The weights of the two scores. They were set by hand when the strengths
// were first written and measured only as a whole, by the arena tables in
// the README (seed 14, 1,000 games a row; and the paired deals on seed 101):
// medium's against easy and random, hard's against medium. None has been
// tuned on its own since.
//
// ScoreStanding: a save needed is worth 100, a word of cut 30 (so a save
// outweighs three words of cut), each rival still in costs 60.
constexpr int32_t kStandingPerSave = 100;
constexpr int32_t kStandingPerCutWord = 30;
constexpr int32_t kStandingPerRival = 60;
// ScoreRace: a turn of lead in the race is worth 100, clamped to two rounds
// either way; then the player's own cut (30 a word) and saves (10 each, the
// tie-break between equal leads), and each rival still in (60, and 15 for
// each word of his cut).
constexpr int32_t kRacePerTurnOfLead = 100;
constexpr int32_t kRacePerCutWord = 30;
constexpr int32_t kRacePerSave = 10;
constexpr int32_t kRacePerRival = 60;
constexpr int32_t kRacePerRivalCutWord = 15;

// Saving an open word makes it free on every ladder through it.
int32_t SavesNeededAfterSave(const PlayerMeasure& measure, int32_t word) {
  const int32_t through = measure.from_start[word] + measure.to_target[word] - 2;
  return std::min(measure.saves_needed, through);
}

// Whether the word lies on one of the player's cheapest ladders.
bool OnCheapestLadder(const PlayerMeasure& measure, int32_t word) {
  return measure.from_start[word] < kUnreachable && measure.to_target[word] < kUnreachable &&
         measure.from_start[word] + measure.to_target[word] - 1 == measure.saves_needed;
}

// Order of the coming turns after `mover`: 0 for the next player in the game.
int32_t TurnsBefore(const Outlook& outlook, int32_t mover, int32_t player) {
  int32_t before = 0;
  for (int32_t step = 1; step <= outlook.player_count; ++step) {
    const int32_t p = (mover - 1 + step) % outlook.player_count + 1;
    if (p == player) return before;
    if (outlook.in_game[p]) ++before;
  }
  return before;
}

}  // namespace

Outlook OutlookOf(const MeasureView& measures, int32_t player_count) {
  Outlook outlook;
  outlook.player_count = player_count;
  for (int32_t p = 1; p <= player_count; ++p) {
    const PlayerMeasure& measure = *measures[p];
    outlook.in_game[p] = measure.in_game && measure.saves_needed < kUnreachable;
    outlook.saves_needed[p] = measure.saves_needed;
    outlook.cut_size[p] = measure.cut_size;
  }
  return outlook;
}

Outlook OutlookAfter(ComputerWorkspace& work, uint8_t* state, const MeasureView& measures,
                     int32_t player_count, Move move, int32_t word, bool& refused) {
  Outlook outlook = OutlookOf(measures, player_count);
  refused = false;
  const bool save = move == Move::kSave || move == Move::kSaveToWin;
  const uint8_t held = state[word];
  state[word] = save ? kWordSaved : kWordGone;
  int32_t left = 0;
  for (int32_t p = 1; p <= player_count; ++p) {
    if (!outlook.in_game[p]) continue;
    const PlayerMeasure& measure = *measures[p];
    if (save) {
      outlook.saves_needed[p] = SavesNeededAfterSave(measure, word);
    } else if (OnCheapestLadder(measure, word)) {
      outlook.saves_needed[p] = OpenWordsTo(work.graph, state, work.start, measure.target,
                                            work.scratch_cost, work.search);
    }
    // Only a word the disjoint ladders run through can change the cut, and
    // the score tells cuts apart only up to kCutCountWeighed.
    const bool may_change =
        save ? measure.cut_size < kCutCountWeighed : measure.cut_size <= kCutCountWeighed;
    if (measure.carries_flow[word] != 0 && may_change) {
      // A deletion can only lower the cut: counting the disjoint ladders up
      // to the old cut tells whether it did, without the walk that proves no
      // more are left.
      outlook.cut_size[p] = DisjointLadders(work.graph, state, work.start, measure.target,
                                            save ? kCutCountLimit : measure.cut_size, work.search);
    }
    if (outlook.saves_needed[p] >= kUnreachable || outlook.cut_size[p] == 0) {
      outlook.in_game[p] = false;
    } else {
      ++left;
    }
  }
  state[word] = held;
  refused = RefusedForLeavingNobody(save ? Move::kSave : Move::kDelete, left);
  return outlook;
}

int32_t ScoreStanding(const Outlook& outlook, int32_t player, int32_t mover) {
  if (!outlook.in_game[player]) return kScoreLost;
  int32_t left = 0;
  for (int32_t p = 1; p <= outlook.player_count; ++p) left += outlook.in_game[p] ? 1 : 0;
  if (left == 1) return kScoreWon;
  int32_t next = 0;
  for (int32_t p = 1; p <= outlook.player_count && next == 0; ++p) {
    if (outlook.in_game[p] && TurnsBefore(outlook, mover, p) == 0) next = p;
  }
  const auto standing = [&](int32_t p) {
    return -kStandingPerSave * outlook.saves_needed[p] +
           kStandingPerCutWord * std::min(outlook.cut_size[p], kCutCountWeighed);
  };
  // The one thing it knows of turns: the next player wins at once when he
  // needs one save or none.
  if (outlook.saves_needed[next] <= 1) return next == player ? kScoreWon - 1 : kScoreLost + 1;
  int32_t best_rival = kScoreLost;
  for (int32_t p = 1; p <= outlook.player_count; ++p) {
    if (p != player && outlook.in_game[p]) best_rival = std::max(best_rival, standing(p));
  }
  return standing(player) - best_rival - kStandingPerRival * (left - 1);
}

int32_t ScoreRace(const Outlook& outlook, int32_t player, int32_t mover) {
  if (!outlook.in_game[player]) return kScoreLost;
  int32_t left = 0;
  for (int32_t p = 1; p <= outlook.player_count; ++p) left += outlook.in_game[p] ? 1 : 0;
  if (left == 1) return kScoreWon;

  // When each player's winning turn comes, counted in single turns from now.
  int32_t arrival[kComputerSeatCapacity + 1] = {};
  int32_t first_rival = 0;
  for (int32_t p = 1; p <= outlook.player_count; ++p) {
    if (!outlook.in_game[p]) continue;
    const int32_t turns = std::max(outlook.saves_needed[p], 1);
    arrival[p] = (turns - 1) * left + TurnsBefore(outlook, mover, p);
    if (arrival[p] == 0) return p == player ? kScoreWon - 1 : kScoreLost + 1;
    if (p != player && (first_rival == 0 || arrival[p] < arrival[first_rival])) first_rival = p;
  }
  const int32_t margin = std::clamp(arrival[first_rival] - arrival[player], -2 * left, 2 * left);
  int32_t score = kRacePerTurnOfLead * margin;
  score += kRacePerCutWord * std::min(outlook.cut_size[player], kCutCountWeighed);
  score -= kRacePerSave * outlook.saves_needed[player];
  for (int32_t p = 1; p <= outlook.player_count; ++p) {
    if (p == player || !outlook.in_game[p]) continue;
    score -= kRacePerRival + kRacePerRivalCutWord * std::min(outlook.cut_size[p], kCutCountWeighed);
  }
  return score;
}

}  // namespace lockup
