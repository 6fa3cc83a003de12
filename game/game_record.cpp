/*
 * Turns a game's state and move log into the text of its record and sees that it is written once.
 * BeginGameRecord notes what is known at the start, marks the game open and installs RecordAtStop;
 * then either FinishGameRecord or that hook calls WriteNow, which formats the text and hands it to
 * WriteRecordFile. The state shared between them is game.records, where game_open tells whether a
 * record is still owed, and last_path and problem keep how the last write went.
 */
#include "game/game_record.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "computer/computer_player.h"
#include "game/board_messages.h"
#include "game/list_setup.h"
#include "game/record_file.h"
#include "lockup_version.h"
#include "screen/local_clock.h"
#include "words/printable_text.h"

namespace lockup {

namespace {

struct VerbName {
  Move move;
  std::string_view word;
};

// One table serves both directions, so VerbWord and MoveOfVerb cannot disagree. The words are part
// of the file format: changing one stops MoveOfVerb from recognizing it in records already
// written.
constexpr VerbName kVerbs[] = {
    {Move::kSave, "save"},
    {Move::kDelete, "delete"},
    {Move::kWin, "claim"},
    {Move::kSaveToWin, "save-to-win"},
    {Move::kDeleteToDraw, "delete-to-draw"},
    {Move::kResign, "resign"},
    {Move::kNone, "timeout"},
};

// Cuts text that is too long and always ends it with a zero: "words" into a capacity of 4 becomes
// "wor". The capacity must be at least 1, as capacity - 1 is unsigned.
void CopyText(std::string_view text, char* into, size_t capacity) {
  const size_t length = text.size() < capacity - 1 ? text.size() : capacity - 1;
  std::memcpy(into, text.data(), length);
  into[length] = '\0';
}

std::string Name(const GameState& game, int32_t player) {
  return std::string(PlayerName(game, player));
}

// %g drops needless zeros: 480 seconds give "8 minutes", 90 give "1.5 minutes", and exactly 60
// give "1 minute".
std::string Minutes(float seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(seconds / 60.0f));
  return std::string(text) + (seconds == 60.0f ? " minute" : " minutes");
}

std::string_view SeatKind(const PlayerRecord& player) {
  return player.is_computer ? StrengthWord(player.strength) : std::string_view("person");
}

std::string_view EndedWord(StopCause cause) {
  switch (cause) {
    case StopCause::kNormal:
      return "normal";
    case StopCause::kCtrlC:
      return "ctrl-c";
    case StopCause::kTerminated:
      return "terminated";
    case StopCause::kHangup:
      return "hangup";
    case StopCause::kError:
      return "error";
  }
  return "error";
}

// The ruling that decided the game, or nullptr while it is undecided.
const MoveLogEntry* DecidingEntry(const GameState& game) {
  // Searches from the newest entry back. An empty log starts k at -1 and falls through to nullptr.
  for (int32_t k = game.move_log.count - 1; k >= 0; --k) {
    if (game.move_log.entries[k].outcome != TurnOutcome::kTurnPasses) {
      return &game.move_log.entries[k];
    }
  }
  return nullptr;
}

}  // namespace

// The winner is tested before the outcome, so "drawn" and "nobody" appear only for a decided game
// whose entry names no winner.
std::string ResultText(const GameState& game) {
  const MoveLogEntry* decided = DecidingEntry(game);
  if (decided == nullptr) return "stopped";
  if (decided->winner != 0) return "won " + Name(game, decided->winner);
  return decided->outcome == TurnOutcome::kDrawn ? "drawn" : "nobody";
}

namespace {

// Bit p of the mask stands for player p, and bit 0 is unused: a mask of 6 names players 1 and 2,
// joined by a comma.
std::string CutOffNames(const GameState& game, uint32_t players) {
  std::string names;
  for (int32_t p = 1; p <= game.player_count; ++p) {
    if ((players & (1u << p)) == 0) continue;
    if (!names.empty()) names += ", ";
    names += Name(game, p);
  }
  return names;
}

std::string OutcomeText(const GameState& game, const MoveLogEntry& entry) {
  std::string text;
  switch (entry.effect) {
    case MoveEffect::kSaved:
      text = "saved";
      break;
    case MoveEffect::kDeleted:
      text = "deleted";
      break;
    case MoveEffect::kCutOff:
      text = "cut off " + CutOffNames(game, entry.cut_off_players);
      break;
    case MoveEffect::kRefused:
      text = "refused";
      break;
    case MoveEffect::kTurnLost:
      text = "lost the turn";
      break;
    case MoveEffect::kWon:
      text = "won";
      break;
    case MoveEffect::kLost:
      text = "lost";
      break;
    case MoveEffect::kDrew:
      text = "drew";
      break;
    case MoveEffect::kResigned:
      text = "resigned";
      break;
    case MoveEffect::kTimedOut:
      text = "timed out";
      break;
    case MoveEffect::kHint:
      break;
  }
  // A kWon entry needs no suffix, since the line already begins with the mover's name. Other
  // effects do, as in "resigned; won Ann".
  if (entry.winner != 0 && entry.effect != MoveEffect::kWon) {
    text += "; won " + Name(game, entry.winner);
  }
  return text;
}

std::string MoveLine(const GameState& game, int32_t number, const MoveLogEntry& entry) {
  return "move " + std::to_string(number) + ": " + RulingText(game, entry) + "\n";
}

// The hook of the stops: a game in play is recorded as the program stops;
// a record that could not be written is said once the last words are out.
void WriteNow(GameState& game, StopCause cause) {
  RecordKeeping& records = game.records;
  // Cleared before the write, so that a later stop finds no open game and RecordAtStop does not
  // write this one again.
  records.game_open = false;
  // The start time, process number and game count together keep apart games begun in the same
  // second, whether by one run or by two running at once.
  const std::string stem = std::string(records.file_stamp) + "-" + std::to_string(getpid()) + "-" +
                           std::to_string(records.games_begun);
  const RecordWriting writing =
      WriteRecordFile(RecordDirectory(), stem, FormatGameRecord(game, cause));
  if (writing.written) {
    // Just one of last_path and problem is left filled, so the closing note and the error text
    // both speak of the latest game only.
    CopyText(writing.path, records.last_path, sizeof records.last_path);
    records.problem[0] = '\0';
  } else {
    records.last_path[0] = '\0';
    CopyText("letter-lockup: this game's record was not written: " + writing.problem,
             records.problem, sizeof records.problem);
  }
}

// The hook of the stops: a game in play is recorded as the program stops
// (its stop words stay the last line); a record that could not be written is
// said on standard error once the last words are out.
void RecordAtStop(StopCause cause, void* context) {
  // The context is the pointer BeginGameRecord gave to SetStopHook, so the GameState must live
  // until the program has stopped.
  GameState& game = *static_cast<GameState*>(context);
  if (game.records.game_open) WriteNow(game, cause);
  // Tested after WriteNow, which may have just set it. After a game already finished, this is all
  // the hook has left to do.
  if (game.records.problem[0] != '\0') {
    std::fprintf(stderr, "%s\n", Printable(game.records.problem).c_str());
  }
}

}  // namespace

std::string RulingText(const GameState& game, const MoveLogEntry& entry) {
  std::string line = Name(game, entry.player) + " ";
  const bool hint = entry.effect == MoveEffect::kHint;
  if (hint) line += "hint ";
  // A timed-out entry gets the verb "timeout" whatever move it holds.
  line += VerbWord(entry.effect == MoveEffect::kTimedOut ? Move::kNone : entry.move);
  if (TakesWord(entry.move)) {
    line += " ";
    // Takes exactly word_length letters, so the array needs no terminating zero.
    line.append(entry.word.letters, static_cast<size_t>(game.word_length));
  }
  if (!hint) line += ": " + OutcomeText(game, entry);
  return line;
}

std::string_view VerbWord(Move move) {
  for (const VerbName& verb : kVerbs) {
    if (verb.move == move) return verb.word;
  }
  return "timeout";
}

// The match is exact, case included; when it fails, move keeps its former value.
bool MoveOfVerb(std::string_view word, Move& move) {
  for (const VerbName& verb : kVerbs) {
    if (verb.word == word) {
      move = verb.move;
      return true;
    }
  }
  return false;
}

std::string FormatGameRecord(const GameState& game, StopCause ended) {
  const RecordKeeping& records = game.records;
  std::string text = std::string(kRecordFirstLine) + "\n";
  text += "date: " + std::string(records.started) + "\n";
  text += "version: " + std::string(kProgramVersion) + "\n";
  text += "seed: " + std::to_string(game.deal_seed) + "\n";
  text += "letters: " + std::to_string(game.word_length) + "\n";
  text += "word list: " + std::string(records.word_list_name) + " " +
          (records.word_list_digested ? DigestText(records.word_list_digest) : "unread") + "\n";
  text += "time limits: ";
  if (game.time_limit_on) {
    text += "study " + Minutes(game.study_seconds) + ", turn " + Minutes(game.turn_seconds);
  } else {
    text += "none";
  }
  text += "\n";
  if (records.daily[0] != '\0') text += "daily: " + std::string(records.daily) + "\n";
  text += "players: " + std::to_string(game.player_count) + "\n";
  // Players are indexed in order of play, and seat_of gives each one's setup number. With
  // seat_of[1] = 2 and seat_of[2] = 1, this lists player 2 first, as "player 1", while the order
  // of play below reads "2 1".
  for (int32_t seat = 1; seat <= game.player_count; ++seat) {
    for (int32_t p = 1; p <= game.player_count; ++p) {
      if (records.seat_of[p] != seat) continue;
      text += "player " + std::to_string(seat) + ": " + Name(game, p) + " " +
              std::string(SeatKind(game.players[p])) + "\n";
    }
  }
  text += "order of play:";
  for (int32_t p = 1; p <= game.player_count; ++p) text += " " + std::to_string(records.seat_of[p]);
  text += "\n";
  text += "result: " + ResultText(game) + "\n";
  text += "ended: " + std::string(EndedWord(ended)) + "\n";
  text += "moves: " + std::to_string(game.move_log.count) + "\n";
  if (game.move_log.full) text += "log full: later moves are missing\n";
  for (int32_t k = 0; k < game.move_log.count; ++k) {
    text += MoveLine(game, k + 1, game.move_log.entries[k]);
  }
  return text;
}

void BeginGameRecord(GameState& game) {
  RecordKeeping& records = game.records;
  if (!records.on) return;
  const CalendarReading now = LocalCalendarReading();
  // The sign is split off before dividing, or both parts would come out negative: -210 minutes
  // print as "-0330".
  const int32_t offset =
      now.utc_offset_minutes < 0 ? -now.utc_offset_minutes : now.utc_offset_minutes;
  std::snprintf(records.started, sizeof records.started, "%04d-%02d-%02d %02d:%02d:%02d %c%02d%02d",
                now.year, now.month, now.day, now.hour, now.minute, now.second,
                now.utc_offset_minutes < 0 ? '-' : '+', offset / 60, offset % 60);
  std::snprintf(records.file_stamp, sizeof records.file_stamp, "%04d%02d%02d-%02d%02d%02d",
                now.year, now.month, now.day, now.hour, now.minute, now.second);
  const std::string list_name = WordListFileName(game.word_length);
  CopyText(list_name, records.word_list_name, sizeof records.word_list_name);
  // When the digest cannot be made, the game goes on and its record says "unread".
  records.word_list_digested = DigestFile(list_name.c_str(), records.word_list_digest);
  ++records.games_begun;  // this game's number among the run's
  records.game_open = true;
  SetStopHook(RecordAtStop, &game);
}

void FinishGameRecord(GameState& game) {
  // False when records are off as well as when this game is already written, so an extra call does
  // nothing.
  if (!game.records.game_open) return;
  WriteNow(game, StopCause::kNormal);
}

std::string RecordNote(const GameState& game) {
  // WriteNow empties the path on failure, so an earlier game's file is never shown as this one's.
  if (game.records.last_path[0] == '\0') return "";
  return "\nThis game's record: " + Printable(game.records.last_path);
}

}  // namespace lockup
