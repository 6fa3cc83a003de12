// The medium and hard strengths: both weigh the saves and deletions that
// matter (words of the cheapest ladders, the words the disjoint ladders run
// through, the smallest cuts) by the outlook they leave; hard also weighs
// moves that pass, follows threats to a fork, and looks at the next
// player's best reply to each of its best moves.
#include <algorithm>
#include <cstring>

#include "computer/computer_moves.h"
#include "computer/computer_outlook.h"
#include "computer/computer_tactics.h"
#include "computer/computer_threats.h"
#include "computer/position_reading.h"
#include "solver/ladder_answer.h"

namespace lockup {

namespace {

// How many moves are weighed. Set by hand with the first arena runs and the
// move benchmark (nine players, five letters), as a balance of strength and
// thinking time; measured only with the whole, in the README's tables.
constexpr int32_t kMostSaves = 30;              // of its own cheapest ladders
constexpr int32_t kMostDeletionsPerRival = 24;  // of each rival's
constexpr int32_t kMostCandidates = 120;
// A reply's list: its own cut words and saves, two passes and one rival's
// cut words and deletions fit (4 + 30 + 2 + 4 + 24).
constexpr int32_t kMostReplies = 64;
constexpr int32_t kMostLookAhead = 10;         // best moves looked at over the reply
constexpr int32_t kLookAheadPlayerMoves = 20;  // look-ahead moves times players left

constexpr uint8_t kTakenAsSave = 1;
constexpr uint8_t kTakenAsDeletion = 2;

struct MoveList {
  CandidateMove* moves;
  int32_t count;
  int32_t capacity;
};

bool OnCheapestLadder(const PlayerMeasure& measure, int32_t word) {
  return measure.saves_needed < kUnreachable && measure.from_start[word] < kUnreachable &&
         measure.to_target[word] < kUnreachable &&
         measure.from_start[word] + measure.to_target[word] - 1 == measure.saves_needed;
}

void Add(ComputerWorkspace& work, const uint8_t* state, MoveList& list, Move move, int32_t word) {
  const uint8_t mark = move == Move::kSave ? kTakenAsSave : kTakenAsDeletion;
  if (word < 0 || state[word] != kWordOpen || (work.considered[word] & mark) != 0) return;
  if (list.count >= list.capacity) return;
  work.considered[word] |= mark;
  list.moves[list.count++] = CandidateMove{move, word, 0};
}

// A save or deletion that changes nobody's measures: a move that passes the
// turn, for the standoff in which any save on the ladders hands the next
// player the game. -1 when there is none.
int32_t HarmlessWord(const ComputerPosition& position, ComputerWorkspace& work,
                     const uint8_t* state, const MeasureView& measures, bool save) {
  const int32_t count = work.graph.word_count;
  for (int32_t w = 0; w < count; ++w) {
    if (state[w] != kWordOpen || (work.considered[w] & (save ? kTakenAsSave : kTakenAsDeletion))) {
      continue;
    }
    bool harmless = true;
    for (int32_t p = 1; p <= position.player_count && harmless; ++p) {
      const PlayerMeasure& measure = *measures[p];
      if (!measure.in_game) continue;
      const int32_t through =
          measure.from_start[w] < kUnreachable && measure.to_target[w] < kUnreachable
              ? measure.from_start[w] + measure.to_target[w] - 2
              : kUnreachable;
      // Off everybody's cheapest ladders and the disjoint ones, it shortens
      // nobody's race when saved and cuts nobody closer when deleted.
      harmless = through > measure.saves_needed && measure.carries_flow[w] == 0;
    }
    if (harmless) return w;
  }
  return -1;
}

// Passing only delays. Once the mover's lists hold little more than the
// saves he still needs (and a spare, for a deletion that puts him one
// further back), and a rival has as much room left (he would outlast a war
// of passes), it saves on rather than pass until it can only resign: a
// rival who does not take his chance then loses. Measured against the
// random player at five letters, which this keeps above 97 %.
constexpr int32_t kSpareSaves = 2;
bool MayPass(const ComputerPosition& position, const MeasureView& measures, int32_t mover) {
  const SeatPosition& seat = position.seats[mover];
  if (seat.saves_left > measures[mover]->saves_needed + kSpareSaves) return true;
  int32_t most_rival_room = 0;
  for (int32_t p = 1; p <= position.player_count; ++p) {
    const SeatPosition& rival = position.seats[p];
    if (p == mover || !rival.in_game) continue;
    most_rival_room = std::max(most_rival_room, rival.saves_left + rival.deletions_left);
  }
  return seat.saves_left + seat.deletions_left > most_rival_room;
}

// The saves and deletions worth weighing for `mover`. With `real`, the
// position is the game's own, and the words of the rivals' current ladders
// (the ones the game searches again) are weighed too.
void GatherMoves(const ComputerPosition& position, ComputerWorkspace& work, const uint8_t* state,
                 const MeasureView& measures, int32_t mover, bool real, bool thorough,
                 MoveList& list, int32_t first_rival = 0) {
  std::fill(work.considered, work.considered + work.graph.word_count, uint8_t{0});
  const int32_t count = work.graph.word_count;
  if (position.seats[mover].may_save) {
    const PlayerMeasure& mine = *measures[mover];
    if (mine.cut_size < kCutCountLimit) {
      for (int32_t k = 0; k < mine.cut_count; ++k)
        Add(work, state, list, Move::kSave, mine.cut_words[k]);
    }
    const int32_t limit = list.count + kMostSaves;
    for (int32_t pass = 0; pass < 2; ++pass) {
      for (int32_t w = 0; w < count && list.count < limit; ++w) {
        if ((pass == 0) != (mine.carries_flow[w] != 0)) continue;
        if (OnCheapestLadder(mine, w)) Add(work, state, list, Move::kSave, w);
      }
    }
  }
  if (thorough && MayPass(position, measures, mover)) {
    // One move that passes, of the kind there is more room for, then the other.
    const SeatPosition& seat = position.seats[mover];
    const bool saves_first = seat.saves_left > seat.deletions_left;
    for (int32_t k = 0; k < 2; ++k) {
      const bool save = saves_first == (k == 0);
      if (!(save ? seat.may_save : seat.may_delete)) continue;
      Add(work, state, list, save ? Move::kSave : Move::kDelete,
          HarmlessWord(position, work, state, measures, save));
    }
  }
  if (!position.seats[mover].may_delete) return;
  // The rivals in seat order, `first_rival` (when given) before the others.
  for (int32_t turn = 0; turn <= position.player_count; ++turn) {
    const int32_t p = turn == 0 ? first_rival : turn;
    if (p == 0 || (turn > 0 && p == first_rival)) continue;
    const PlayerMeasure& rival = *measures[p];
    if (p == mover || !rival.in_game) continue;
    if (rival.cut_size < kCutCountLimit) {
      for (int32_t k = 0; k < rival.cut_count; ++k)
        Add(work, state, list, Move::kDelete, rival.cut_words[k]);
    }
    // Near the end every word of his cheapest ladders may be the one to
    // stop him; earlier, those the disjoint ladders run through.
    const bool close = thorough && rival.saves_needed <= 2;
    int32_t taken = 0;
    for (int32_t w = 0; w < count && taken < kMostDeletionsPerRival; ++w) {
      if ((close || rival.carries_flow[w] != 0) && OnCheapestLadder(rival, w)) {
        Add(work, state, list, Move::kDelete, w);
        ++taken;
      }
    }
    if (!real) continue;
    const SeatPosition& seat = position.seats[p];
    const int32_t words = LadderWordCount(seat.ladder_length, position.word_length);
    for (int32_t k = 1; k <= words; ++k) {
      Add(work, state, list, Move::kDelete,
          FindGraphWord(work.graph, LadderWord(seat.ladder, position.word_length, k).data()));
    }
  }
}

void MeasuresNow(ComputerWorkspace& work, MeasureView& view) {
  for (int32_t p = 0; p <= kComputerSeatCapacity; ++p) view[p] = &work.measures[p];
}

// How a strength weighs moves: which words it gathers (`thorough`: every
// word of a close rival's cheapest ladders, and moves that pass), and the
// score it gives the outlook a move leaves.
using OutlookScore = int32_t (*)(const Outlook& outlook, int32_t player, int32_t mover);
struct Weighing {
  bool thorough;
  OutlookScore score;
};
constexpr Weighing kMediumWeighing{false, ScoreStanding};
constexpr Weighing kHardWeighing{true, ScoreRace};

// Scores every gathered move of `mover` by the outlook it leaves, best first.
void ScoreMoves(const ComputerPosition& position, ComputerWorkspace& work, uint8_t* state,
                const MeasureView& measures, int32_t mover, OutlookScore score, MoveList& list) {
  int32_t kept = 0;
  for (int32_t k = 0; k < list.count; ++k) {
    CandidateMove move = list.moves[k];
    bool refused = false;
    const Outlook outlook =
        OutlookAfter(work, state, measures, position.player_count, move.kind, move.word, refused);
    if (refused) continue;
    move.score = score(outlook, mover, mover);
    list.moves[kept++] = move;
  }
  list.count = kept;
  std::stable_sort(
      list.moves, list.moves + list.count,
      [](const CandidateMove& a, const CandidateMove& b) { return a.score > b.score; });
}

// The best move a player could answer with, from his own point of view; the
// value is what that answer leaves for `judge`.
int32_t ValueAfterBestReply(const ComputerPosition& position, ComputerWorkspace& work,
                            uint8_t* state, const MeasureView& measures, int32_t replier,
                            int32_t judge, CandidateMove* scratch, int32_t scratch_capacity) {
  const Outlook now = OutlookOf(measures, position.player_count);
  if (!now.in_game[replier]) return ScoreRace(now, judge, replier);
  // He claims at once, with or without one more save.
  if (now.saves_needed[replier] <= 1) return replier == judge ? kScoreWon : kScoreLost;
  MoveList replies{scratch, 0, std::min(scratch_capacity, kMostReplies)};
  // Replies against the judge first: in a crowded game the list is cut at
  // kMostReplies, which two players never reach.
  GatherMoves(position, work, state, measures, replier, false, true, replies, judge);
  int32_t best_for_replier = kScoreLost - 1;
  int32_t value = ScoreRace(now, judge, replier);
  for (int32_t k = 0; k < replies.count; ++k) {
    bool refused = false;
    const Outlook outlook = OutlookAfter(work, state, measures, position.player_count,
                                         replies.moves[k].kind, replies.moves[k].word, refused);
    if (refused) continue;
    const int32_t his = ScoreRace(outlook, replier, replier);
    if (his > best_for_replier) {
      best_for_replier = his;
      value = ScoreRace(outlook, judge, replier);
    }
  }
  return value;
}

int32_t NextPlayerInGame(const ComputerPosition& position, int32_t after) {
  for (int32_t step = 1; step <= position.player_count; ++step) {
    const int32_t p = (after - 1 + step) % position.player_count + 1;
    if (position.seats[p].in_game) return p;
  }
  return after;
}

// A deletion that cuts off both of the last two players: the game is drawn.
int32_t DrawingDeletion(const ComputerPosition& position, ComputerWorkspace& work, int32_t player) {
  if (position.players_left != 2 || !position.seats[player].may_delete) return -1;
  const int32_t rival = NextPlayerInGame(position, player);
  const PlayerMeasure& mine = work.measures[player];
  const PlayerMeasure& theirs = work.measures[rival];
  if (mine.cut_size != 1 || theirs.cut_size != 1) return -1;
  for (int32_t k = 0; k < mine.cut_count; ++k) {
    const int32_t w = mine.cut_words[k];
    if (MayDelete(position, work, player, w) && PlayersLeftAfterDeletion(position, work, w) == 0)
      return w;
  }
  for (int32_t k = 0; k < theirs.cut_count; ++k) {
    const int32_t w = theirs.cut_words[k];
    if (MayDelete(position, work, player, w) && PlayersLeftAfterDeletion(position, work, w) == 0)
      return w;
  }
  return -1;
}

// The first move of the sorted list that the game takes as it is meant.
bool FirstAcceptedMove(const ComputerPosition& position, ComputerWorkspace& work, int32_t player,
                       const MoveList& list, int32_t from, CandidateMove& chosen) {
  for (int32_t k = from; k < list.count; ++k) {
    const CandidateMove& move = list.moves[k];
    const bool sound = move.kind == Move::kSave ? MaySave(position, work, player, move.word)
                                                : SafeDeletion(position, work, player, move.word);
    if (sound) {
      chosen = move;
      return true;
    }
  }
  return false;
}

// With two players left: a save that leaves one claiming word, so that the
// rival must delete it, after which a forking save is still there.
int32_t SaveLeadingToFork(const ComputerPosition& position, ComputerWorkspace& work, int32_t player,
                          int32_t rival) {
  const PlayerMeasure& mine = work.measures[player];
  const PlayerMeasure* rivals[1] = {&work.measures[rival]};
  if (position.players_left != 2 || mine.saves_needed != 2) return -1;
  PlayerMeasure& after = work.trial_measures[player];
  for (int32_t x = 0; x < work.graph.word_count; ++x) {
    if (work.state[x] != kWordOpen || mine.from_start[x] >= kUnreachable ||
        mine.to_target[x] >= kUnreachable || mine.from_start[x] + mine.to_target[x] - 2 != 1 ||
        !MaySave(position, work, player, x)) {
      continue;
    }
    const PlayerMeasure& his = *rivals[0];
    if (his.from_start[x] < kUnreachable && his.to_target[x] < kUnreachable &&
        his.from_start[x] + his.to_target[x] - 2 <= 1) {
      continue;  // it would bring him to one save
    }
    int32_t claiming_word = -1;
    if (ClaimingWords(work, work.state, mine.target, x, 2, claiming_word) != 1) continue;
    std::memcpy(work.trial_state, work.state, static_cast<size_t>(work.graph.word_count));
    work.trial_state[x] = kWordSaved;
    MeasurePlayer(work, work.trial_state, mine.target, after);
    // He could cut instead of blocking, unless the cut is that very word.
    if (after.cut_size < 2 && !(after.cut_count == 1 && after.cut_words[0] == claiming_word)) {
      continue;
    }
    work.trial_state[claiming_word] = kWordGone;
    MeasurePlayer(work, work.trial_state, mine.target, after);
    if (ForkingSave(work, work.trial_state, after, 1, rivals, 1) >= 0) return x;
  }
  return -1;
}

// How the position after the hard computer's move looks once the next
// player has answered it, as far as the threats that decide games go.
int32_t ValueOfMoveTried(const ComputerPosition& position, ComputerWorkspace& work,
                         const MeasureView& trial, int32_t player, int32_t replier,
                         CandidateMove* replies, int32_t reply_capacity) {
  const PlayerMeasure& his = *trial[replier];
  const PlayerMeasure& mine = *trial[player];
  if (his.in_game && his.saves_needed <= 1) return kScoreLost + 1;
  if (!mine.in_game) return kScoreLost;
  int32_t rivals = 0;
  bool rival_close = false;
  for (int32_t p = 1; p <= position.player_count; ++p) {
    if (p == player || !trial[p]->in_game) continue;
    ++rivals;
    rival_close = rival_close || trial[p]->saves_needed <= 1;
  }
  if (rivals == 0) return kScoreWon;
  if (!rival_close && mine.saves_needed == 1) {
    int32_t first = -1;
    if (ClaimingWords(work, work.trial_state, mine.target, -1, rivals + 1, first) > rivals) {
      return kScoreWon - 2;  // more ways to claim than they have turns to delete
    }
  }
  if (rivals == 1 && mine.saves_needed >= 2 && his.saves_needed == 2 &&
      WinningThreat(work, work.trial_state, his.target, mine.target,
                    position.seats[replier].saves_left) >= 0) {
    return kScoreLost + 2;  // his threats run to a fork that one deletion cannot stop
  }
  return ValueAfterBestReply(position, work, work.trial_state, trial, replier, player, replies,
                             reply_capacity);
}

// The moves `player` weighs in the game's own position, scored best first.
void ScoredMovesNow(const ComputerPosition& position, ComputerWorkspace& work, int32_t player,
                    const Weighing& weighing, MeasureView& view, MoveList& list) {
  MeasuresNow(work, view);
  GatherMoves(position, work, work.state, view, player, true, weighing.thorough, list);
  ScoreMoves(position, work, work.state, view, player, weighing.score, list);
}

}  // namespace

ComputerMove ChooseMediumMove(const ComputerPosition& position, ComputerWorkspace& work,
                              int32_t player) {
  ComputerMove move;
  if (FindWinningMove(position, work, player, move)) return move;
  MeasureView view;
  MoveList list{work.candidates, 0, kMostCandidates};
  ScoredMovesNow(position, work, player, kMediumWeighing, view, list);
  CandidateMove chosen{};
  if (!FirstAcceptedMove(position, work, player, list, 0, chosen))
    return FallbackMove(position, work, player);
  return WordMove(work, chosen.kind, chosen.word);
}

namespace {

// Step one: a deletion that leaves it alone in the game (the scored list's
// best, when the game takes it).
bool LeavesItAlone(const ComputerPosition& position, ComputerWorkspace& work, int32_t player,
                   const MoveList& list, ComputerMove& move) {
  CandidateMove chosen{};
  if (!FirstAcceptedMove(position, work, player, list, 0, chosen) || chosen.score != kScoreWon) {
    return false;
  }
  move = WordMove(work, chosen.kind, chosen.word);
  return true;
}

// Step two: the next player wins at his turn unless his one claiming word
// goes; with two or more of them, a draw is the best left.
bool StopsTheNextClaim(const ComputerPosition& position, ComputerWorkspace& work, int32_t player,
                       int32_t replier, ComputerMove& move) {
  const PlayerMeasure& his = work.measures[replier];
  if (replier == player || his.saves_needed > 1) return false;
  int32_t first = -1;
  const int32_t claiming = ClaimingWords(work, work.state, his.target, -1, 2, first);
  if (claiming == 1 && SafeDeletion(position, work, player, first)) {
    move = WordMove(work, Move::kDelete, first);
    return true;
  }
  if (claiming < 2) return false;
  const int32_t word = DrawingDeletion(position, work, player);
  if (word < 0) return false;
  move = WordMove(work, Move::kDeleteToDraw, word);
  return true;
}

// Step three: a save that wins by force. With two players left, a sequence
// of threats that ends in a fork; with more, a fork at once (more claiming
// words than the rivals moving in between can delete), or a threat whose
// block leaves one.
bool ForcesAWin(const ComputerPosition& position, ComputerWorkspace& work, int32_t player,
                int32_t replier, ComputerMove& move) {
  const PlayerMeasure& mine = work.measures[player];
  const PlayerMeasure* rivals[kComputerSeatCapacity] = {};
  int32_t rival_count = 0;
  for (int32_t p = 1; p <= position.player_count; ++p) {
    if (p == player || !work.measures[p].in_game) continue;
    if (work.measures[p].saves_needed <= 1) return false;  // he claims before any fork counts
    rivals[rival_count++] = &work.measures[p];
  }
  int32_t word = -1;
  if (position.players_left == 2 && replier != player && mine.saves_needed == 2 &&
      position.seats[player].may_save) {
    word = WinningThreat(work, work.state, mine.target, work.measures[replier].target,
                         position.seats[player].saves_left);
  }
  if (word < 0 || !MaySave(position, work, player, word)) {
    word = ForkingSave(work, work.state, mine, position.players_left - 1, rivals, rival_count);
  }
  if (word < 0 || !MaySave(position, work, player, word)) {
    word = SaveLeadingToFork(position, work, player, replier);
  }
  if (word < 0) return false;
  move = WordMove(work, Move::kSave, word);
  return true;
}

// The position after `candidate`, for the players it touches (and the mover
// and the replier): their measures taken afresh over work.trial_state, the
// others' kept.
void MeasureMoveTried(const ComputerPosition& position, ComputerWorkspace& work,
                      const MeasureView& view, int32_t player, int32_t replier,
                      const CandidateMove& candidate, MeasureView& trial) {
  std::memcpy(work.trial_state, work.state, static_cast<size_t>(work.graph.word_count));
  work.trial_state[candidate.word] = candidate.kind == Move::kSave ? kWordSaved : kWordGone;
  bool refused = false;
  const Outlook after = OutlookAfter(work, work.state, view, position.player_count, candidate.kind,
                                     candidate.word, refused);
  for (int32_t p = 0; p <= kComputerSeatCapacity; ++p) trial[p] = &work.measures[p];
  for (int32_t p = 1; p <= position.player_count; ++p) {
    if (!work.measures[p].in_game) continue;
    const bool touched = after.saves_needed[p] != work.measures[p].saves_needed ||
                         after.cut_size[p] != work.measures[p].cut_size || !after.in_game[p];
    if (!touched && p != player && p != replier) continue;
    PlayerMeasure& measure = work.trial_measures[p];
    measure.in_game = true;
    MeasurePlayer(work, work.trial_state, work.measures[p].target, measure);
    if (measure.saves_needed >= kUnreachable) measure.in_game = false;
    trial[p] = &measure;
  }
}

// Step four: the best few moves the game takes as meant, each answered by
// the next player's best reply; the best of them and its value.
CandidateMove BestOverReplies(const ComputerPosition& position, ComputerWorkspace& work,
                              int32_t player, int32_t replier, const MeasureView& view,
                              const MoveList& list, int32_t& best_value, int32_t& looked) {
  // Each move looked at is measured afresh for the players it touches: fewer
  // of them in a crowded game keep the thinking time down.
  const int32_t look_ahead =
      std::clamp(kLookAheadPlayerMoves / std::max(position.players_left, 1), 2, kMostLookAhead);
  CandidateMove* replies = work.candidates + kMostCandidates;
  const int32_t reply_capacity = kCandidateMoveCapacity - kMostCandidates;
  CandidateMove best{};
  best_value = kScoreLost - 1;
  looked = 0;
  for (int32_t k = 0; k < list.count && looked < look_ahead; ++k) {
    CandidateMove candidate{};
    if (!FirstAcceptedMove(position, work, player, list, k, candidate)) break;
    while (list.moves[k].kind != candidate.kind || list.moves[k].word != candidate.word) ++k;
    ++looked;
    int32_t value = candidate.score;
    if (candidate.score < kScoreWon - 1 && replier != player) {
      MeasureView trial;
      MeasureMoveTried(position, work, view, player, replier, candidate, trial);
      value = ValueOfMoveTried(position, work, trial, player, replier, replies, reply_capacity);
    }
    if (value > best_value) {
      best_value = value;
      best = candidate;
    }
  }
  return best;
}

}  // namespace

ComputerMove ChooseHardMove(const ComputerPosition& position, ComputerWorkspace& work,
                            int32_t player) {
  ComputerMove move;
  if (FindWinningMove(position, work, player, move)) return move;
  const int32_t replier = NextPlayerInGame(position, player);
  MeasureView view;
  MoveList list{work.candidates, 0, kMostCandidates};
  ScoredMovesNow(position, work, player, kHardWeighing, view, list);
  if (LeavesItAlone(position, work, player, list, move)) return move;
  if (StopsTheNextClaim(position, work, player, replier, move)) return move;
  if (ForcesAWin(position, work, player, replier, move)) return move;
  int32_t best_value = 0;
  int32_t looked = 0;
  const CandidateMove best =
      BestOverReplies(position, work, player, replier, view, list, best_value, looked);
  // Step five: lost whatever it does; a draw, if one word cuts off both.
  if (best_value <= kScoreLost + 2) {
    const int32_t word = DrawingDeletion(position, work, player);
    if (word >= 0) return WordMove(work, Move::kDeleteToDraw, word);
  }
  if (looked == 0) return FallbackMove(position, work, player);
  return WordMove(work, best.kind, best.word);
}

}  // namespace lockup
