/*
 * Rebuilds a recorded game from its seed, plays its moves through the ordinary turn code and
 * compares rulings and result with the record. RunReplay first plays the whole record on a hidden
 * board, so a bad one is refused before its board is drawn, and then steps through it key by key.
 * A step forward plays one more turn on the same GameState; a step back deals afresh and replays
 * one turn fewer, as no turn is undone. DealRecordedGame comes first, then PlayRecordedTurn for
 * turns 1, 2, 3 in order, since each builds on the state the last one left.
 */
#include "game/game_replay.h"

#include <cstring>
#include <memory>

#include "computer/computer_player.h"
#include "game/board_messages.h"
#include "game/game_record.h"
#include "game/list_setup.h"
#include "game/puzzle_picking.h"
#include "game/record_file.h"
#include "game/setup_dialog.h"
#include "game/turn_play.h"
#include "screen/terminal.h"
#include "words/printable_text.h"
#include "words/program_stops.h"
#include "words/random_numbers.h"

namespace lockup {

namespace {

// The recorded move the supplier hands the game, and whether the game asked
// for another in the same turn (it sent the move back).
struct ReplaySupply {
  const RecordedMove* move = nullptr;
  bool asked_again = false;
};

// Hands over the recorded move on a turn's first request. When a move was already chosen this
// turn, the game has sent it back: the flag is set so that PlayRecordedTurn refuses the record,
// and the default move goes out instead of the same word again.
SuppliedMove SupplyRecordedMove(GameState& game, int32_t, void* context) {
  ReplaySupply& supply = *static_cast<ReplaySupply*>(context);
  SuppliedMove move;  // a resignation
  if (game.computer_turn.moves_chosen > 0 || supply.move == nullptr) {
    supply.asked_again = true;
    return move;
  }
  move.move = supply.move->move;
  for (size_t k = 0; k < supply.move->word.size() && k < sizeof move.word.letters; ++k) {
    move.word.letters[k] = supply.move->word[k];
  }
  return move;
}

bool Refuse(RecordProblem& problem, int32_t line, std::string what) {
  problem.line = line;
  problem.what = std::move(what);
  return false;
}

// The index in record.moves of the turn (from 1), or -1.
int32_t MoveOfTurn(const ParsedRecord& record, int32_t turn) {
  // Hints and time-outs are passed over: with the entries hint, word, time-out, word, turn 2 is
  // index 3.
  int32_t turns = 0;
  for (size_t k = 0; k < record.moves.size(); ++k) {
    const RecordedMove& move = record.moves[k];
    if (move.hint || move.timeout) continue;
    if (++turns == turn) return static_cast<int32_t>(k);
  }
  return -1;
}

[[noreturn]] void RefuseRecord(const std::string& path, const RecordProblem& problem) {
  std::string where = "letter-lockup: " + path;
  if (problem.line > 0) where += ", line " + std::to_string(problem.line);
  StopProgram(Printable(where + ": " + problem.what), kExitError);
}

// The whole game played through before anything is shown.
void CheckWhole(const std::string& path, const ParsedRecord& record) {
  RecordProblem problem;
  auto game = std::make_unique<GameState>();
  bool fine = DealRecordedGame(*game, record, problem);
  for (int32_t turn = 1; fine && turn <= RecordedTurns(record); ++turn) {
    fine = PlayRecordedTurn(*game, record, turn, problem);
  }
  if (!fine) RefuseRecord(path, problem);
}

// The game after `turns` of its turns, drawn; the record was checked whole.
std::unique_ptr<GameState> GameAfter(const ParsedRecord& record, int32_t turns,
                                     TextMode display_kind) {
  auto game = std::make_unique<GameState>();
  game->display_kind = display_kind;
  RecordProblem unused;
  // Both results can be ignored: CheckWhole has already played the same seed and moves without a
  // refusal.
  DealRecordedGame(*game, record, unused);
  for (int32_t turn = 1; turn <= turns; ++turn) PlayRecordedTurn(*game, record, turn, unused);
  return game;
}

// Ours: the replay's own line on the board.
void ShowReplayStep(GameState& game, int32_t turn, int32_t turns) {
  game.board_hidden = false;
  const std::string step = turn == 0 ? "the deal" : "move " + std::to_string(turn);
  SetMessage(game, {"Replay, ", step, " of ", std::to_string(turns),
                    ".  Space: next; Backspace: back; Q: leave."});
  ShowBoard(game, BoardWait::kNone);
  ShowScreenNow();
}

int32_t NextReplayKey() {
  // A key of 0 means none was waiting, so the loop sleeps and reads again rather than spinning.
  for (;;) {
    bool failed = false;
    const int32_t key = ReadKeyNoWait(failed);
    if (failed) StopInternalError(kStopKeyboardFailed);
    if (key == kCtrlCKey) StopCtrlC();
    if (key != 0) return key;
    SleepUntilKey(kNoTimeLimit);
  }
}

}  // namespace

// Must skip the same entries as MoveOfTurn, or turns up to this count would not each have a move.
int32_t RecordedTurns(const ParsedRecord& record) {
  int32_t turns = 0;
  for (const RecordedMove& move : record.moves) {
    if (!move.hint && !move.timeout) ++turns;
  }
  return turns;
}

bool DealRecordedGame(GameState& game, const ParsedRecord& record, RecordProblem& problem) {
  game.board_hidden = true;
  game.records.on = false;
  game.computer_pace_seconds = 0.0f;
  game.deal_seed = record.seed;
  // DrawOrderOfPlay and PickPuzzles below draw from this one generator, so seeding comes before
  // both and their order is fixed: swapped, the same seed would give another game.
  SeedRandom(game.random, record.seed);
  game.player_count = static_cast<int32_t>(record.seats.size());
  for (int32_t seat = 1; seat <= game.player_count; ++seat) {
    const RecordedSeat& recorded = record.seats[static_cast<size_t>(seat - 1)];
    PlayerRecord& player = game.players[seat];
    if (recorded.name.size() > static_cast<size_t>(kNameBytes)) {
      return Refuse(problem, record.order_line - game.player_count + seat - 1, "a name too long");
    }
    std::memcpy(player.name, recorded.name.data(), recorded.name.size());
    player.name_length = static_cast<int32_t>(recorded.name.size());
    player.is_computer = recorded.kind != "person";
    if (player.is_computer) StrengthOfWord(recorded.kind, player.strength);
  }
  DrawOrderOfPlay(game);
  for (int32_t p = 1; p <= game.player_count; ++p) {
    // After the draw p counts in order of play, not by seat, so a record whose seed or order was
    // altered shows up here.
    if (game.records.seat_of[p] != record.order[static_cast<size_t>(p - 1)]) {
      return Refuse(problem, record.order_line, "this order of play does not follow from the seed");
    }
    // Every seat's moves come from the record, typed as a computer's.
    game.players[p].is_computer = true;
    game.players[p].moves_supplied = true;
  }
  game.word_length = record.letters;
  const std::string list = WordListFileName(game.word_length);
  uint64_t digest = 0;
  // Puzzles are picked from the list, so other words could deal another game from the same seed.
  // The digest catches a changed file under the same name, and a file that cannot be digested is
  // refused too.
  if (list != record.word_list || !DigestFile(list.c_str(), digest) ||
      DigestText(digest) != record.word_list_digest) {
    return Refuse(problem, record.word_list_line,
                  "the game was played with another word list than " + list + " here");
  }
  LoadWordList(game);
  SetPlayerFlags(game);
  PickPuzzles(game);
  SetUpLists(game);
  game.players_left = game.player_count;
  // PlayRecordedTurn advances before each turn, the first included, so play starts from 0 rather
  // than 1.
  game.current_player = 0;
  game.move_log = MoveLog{};
  return true;
}

bool PlayRecordedTurn(GameState& game, const ParsedRecord& record, int32_t turn,
                      RecordProblem& problem) {
  const int32_t index = MoveOfTurn(record, turn);
  if (index < 0) return Refuse(problem, 0, "no such move");
  const RecordedMove& recorded = record.moves[static_cast<size_t>(index)];
  // The last ruling tells whether play goes on; an empty log means that this is the first turn.
  if (game.move_log.count > 0 &&
      game.move_log.entries[game.move_log.count - 1].outcome != TurnOutcome::kTurnPasses) {
    return Refuse(problem, recorded.line, "the game was over before this move");
  }
  AdvanceToNextPlayer(game);
  if (PlayerName(game, game.current_player) != recorded.player) {
    return Refuse(problem, recorded.line,
                  "it is " + std::string(PlayerName(game, game.current_player)) + "'s turn");
  }
  ReplaySupply supply{&recorded, false};
  game.move_supply = MoveSupply{SupplyRecordedMove, &supply};
  PlayTurn(game);
  // supply lives on this call's stack, so the pointer to it is dropped as soon as the turn is
  // over.
  game.move_supply = MoveSupply{};
  const std::string ruled = game.move_log.count > 0
                                ? RulingText(game, game.move_log.entries[game.move_log.count - 1])
                                : "";
  if (supply.asked_again || ruled != recorded.ruling) {
    return Refuse(problem, recorded.line, "the game rules this move \"" + ruled + "\"");
  }
  if (turn == RecordedTurns(record) && ResultText(game) != record.result) {
    return Refuse(problem, record.result_line,
                  "the moves give the result \"" + ResultText(game) + "\"");
  }
  return true;
}

void RunReplay(const std::string& path) {
  ParsedRecord record;
  RecordProblem problem;
  if (!ReadRecordFile(path, record, problem)) RefuseRecord(path, problem);
  // The screen first: a line written before it starts would keep it from starting.
  auto probe = std::make_unique<GameState>();
  ProbeDisplay(*probe);
  const TextMode display_kind = probe->display_kind;
  probe.reset();
  MuteBells(true);
  CheckWhole(path, record);
  const int32_t turns = RecordedTurns(record);
  ReportArrowKeys(true);
  int32_t turn = 0;
  std::unique_ptr<GameState> game = GameAfter(record, turn, display_kind);
  for (;;) {
    ShowReplayStep(*game, turn, turns);
    const int32_t key = NextReplayKey();
    if (key == 'q' || key == 'Q') StopProgram(" ", kExitNormal);
    if ((key == ' ' || key == kRightArrowKey) && turn < turns) {
      // ShowReplayStep uncovered the board; hidden again, the turn draws nothing and waits for no
      // key until the step is shown.
      game->board_hidden = true;
      RecordProblem checked_before;
      PlayRecordedTurn(*game, record, ++turn, checked_before);
    } else if ((key == 8 || key == 127 || key == kLeftArrowKey) && turn > 0) {
      // From move 5, this deals again and plays 4 turns. At either end of the game the key changes
      // nothing and the same step is drawn again.
      game = GameAfter(record, --turn, display_kind);
    }
  }
}

}  // namespace lockup
