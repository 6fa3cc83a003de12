// lockup-arena - computer players against each other, many games at a time,
// to measure the strengths.
//
//   lockup-arena --games N --letters L --players P --seats hard,medium
//                [--seed S] [--jobs J] [--lists DIR] [--paired] [--move-times]
//                [--move-time SECONDS] [--trace]
//
// Every game is set up from its deal seed as the game sets one up, its seats
// taken by the game's own seating code, and played through the game's turns
// with no pauses (game/unattended_game.h), so every check and ending is the
// game's own. Game g of a seed is dealt the same whatever the seats. Seats are
// given for the players in the order of play and rotated one place each game,
// so each seat moves first equally often; with --paired every deal is played
// twice, the second time with the two seats the other way round. A seat
// "program:CMD" is an outside player speaking tools/ARENA_PROTOCOL.md. It
// prints wins, draws and losses per seat (with 95 % intervals), how games
// ended, how long they ran, and with --move-times how long the computers
// thought.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "computer/computer_player.h"
#include "computer/computer_workspace.h"
#include "game/game_state.h"
#include "game/list_setup.h"
#include "game/move_letters.h"
#include "game/move_log.h"
#include "game/position_for_computer.h"
#include "game/unattended_game.h"
#include "screen/terminal_scripted.h"
#include "tools/arena_program.h"
#include "words/program_stops.h"

namespace {

using namespace lockup;
using arena::PlayerProgram;

// A game still going after this many turns is stopped and counted apart:
// the lists fill long before, so it would mean a loop. A turn here logs one
// ruling, so the game's move log, which outside players are told from, never
// fills before the limit.
constexpr int32_t kTurnLimit = kMoveLogCapacity;
// An outside player whose answers are refused this often in one turn, the
// turn kept each time, is resigned.
constexpr int32_t kMostAnswersATurn = 10;
constexpr int32_t kProtocolVersion = 1;

constexpr std::string_view kUsage =
    "usage: lockup-arena --games N --letters L --players P --seats S1,S2,...\n"
    "                    [--seed S] [--jobs J] [--lists DIR] [--paired] [--move-times]\n"
    "                    [--move-time SECONDS] [--trace]\n"
    "  seats: easy, medium, hard, random or program:CMD, one per player (the last\n"
    "         repeats); CMD is split at blanks and run without a shell, and speaks\n"
    "         the arena's line protocol (tools/ARENA_PROTOCOL.md)\n"
    "  --paired      two players only: every deal is played twice, the seats the\n"
    "                other way round the second time; N deals, 2N games\n"
    "  --move-times  time every computer move, by strength\n"
    "  --move-time   seconds an outside player has for an answer (default 10)\n";

enum Ending : int32_t { kClaim, kCutOff, kSurvivor, kDraw, kFailedDraw, kNobody, kStuck, kEndings };
constexpr const char* kEndingNames[kEndings] = {"claim",       "cut-off", "survivor", "draw",
                                                "failed draw", "nobody",  "stuck"};

struct SeatSpec {
  std::string name;  // "hard", ..., or "program"
  bool program = false;
  ComputerStrength strength = ComputerStrength::kRandom;
  std::string command;  // of a program seat, as given
};

struct ArenaSettings {
  int32_t games = 100;
  int32_t letters = 4;
  int32_t players = 2;
  std::vector<SeatSpec> seats;
  uint64_t seed = 1;
  int32_t jobs = 1;
  std::string lists = LOCKUP_DATA_DIR;
  std::string started_in;  // where outside players run: the arena's own directory
  bool paired = false;
  bool move_times = false;
  double move_time = 10.0;  // seconds for an outside player's answer
  bool trace = false;       // every move on standard error
};

// What one game came to.
struct GameResult {
  int32_t winner_seat = -1;  // -1: nobody won
  int32_t ending = kStuck;
  int32_t turns = 0;
  int32_t mistakes = 0;  // computer moves the game refused or that lost the turn
};

struct MoveTime {
  int32_t strength;
  double milliseconds;
};

uint64_t Mix(uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

// Game g's deal: the seed the game would draw from a clock reading made of
// the hash's bits (hours, minutes, seconds, hundredths).
uint32_t DealSeed(uint64_t seed, int32_t g) {
  const uint64_t h = Mix(seed * 1000003ull + static_cast<uint64_t>(g));
  const uint64_t hour = h % 24, minute = (h >> 8) % 60, second = (h >> 16) % 60;
  const uint64_t hundredths = (h >> 24) % 100;
  return static_cast<uint32_t>(((hour * 60 + minute) * 60 + second) * 100 + hundredths);
}

std::string WordText(const WordField& word, int32_t length) {
  return std::string(word.letters, static_cast<size_t>(length));
}

// An outside player's seat in one game.
struct ProgramSeat {
  int32_t player = 0;
  PlayerProgram program;
  bool failed = false;  // resigned by the arena; `why` says why
  std::string why;
};

// Plays one game: deal `deal`, the seats turned `turn` places.
class ArenaGame {
 public:
  ArenaGame(const ArenaSettings& settings, int32_t deal, int32_t turn, ComputerWorkspace& work,
            std::vector<MoveTime>& times, std::vector<std::string>& resignations)
      : settings_(settings),
        deal_(deal),
        turn_(turn),
        work_(work),
        times_(times),
        resignations_(resignations) {}

  GameResult Play() {
    ResetScriptedTerminal();
    game_ = std::make_unique<GameState>();
    GameState& game = *game_;
    UnattendedSetup setup;
    setup.deal_seed = DealSeed(settings_.seed, deal_);
    setup.word_length = settings_.letters;
    setup.player_count = settings_.players;
    for (int32_t p = 1; p <= settings_.players; ++p) setup.strengths[p] = Seat(p).strength;
    game.word_length = settings_.letters;
    LoadWordList(game);
    SetUpUnattendedGame(game, setup, work_);
    game.move_supply = MoveSupply{&ArenaGame::Supply, this};
    for (int32_t p = 1; p <= settings_.players; ++p) {
      if (Seat(p).program || settings_.move_times) game.players[p].moves_supplied = true;
    }
    for (int32_t p = 1; p <= settings_.players; ++p) {
      if (Seat(p).program) StartSeat(p);
    }
    rulings_told_ = 0;
    const UnattendedEnd end =
        PlayUnattendedGame(game, kTurnLimit, TurnWatch{nullptr, &ArenaGame::AfterTurn, this});
    GameResult result;
    result.turns = end.turns;
    for (int32_t p = 1; p <= settings_.players; ++p) {
      if (!Seat(p).program) result.mistakes += end.mistakes_by[p];
    }
    result.ending = EndingOf(end);
    result.winner_seat = end.winner > 0 ? SeatOf(end.winner) : -1;
    for (ProgramSeat& seat : programs_) {
      if (!seat.failed) {
        std::string why;
        arena::SendLine(seat.program, "end " + std::to_string(end.winner), why);
      }
      arena::EndProgram(seat.program);
    }
    return result;
  }

 private:
  int32_t SeatOf(int32_t p) const { return (p - 1 + deal_ + turn_) % settings_.players; }
  const SeatSpec& Seat(int32_t p) const { return settings_.seats[static_cast<size_t>(SeatOf(p))]; }

  static int32_t EndingOf(const UnattendedEnd& end) {
    switch (end.outcome) {
      case TurnOutcome::kWonByClaim:
        return kClaim;
      case TurnOutcome::kWonBySurvival:
        return end.deciding_move == Move::kDelete ? kCutOff : kSurvivor;
      case TurnOutcome::kDrawn:
        return kDraw;
      case TurnOutcome::kDrawClaimFailed:
        return kFailedDraw;
      case TurnOutcome::kNobodyLeft:
        return kNobody;
      case TurnOutcome::kTurnPasses:
        break;
    }
    return kStuck;
  }

  ProgramSeat* ProgramOf(int32_t player) {
    for (ProgramSeat& seat : programs_) {
      if (seat.player == player) return &seat;
    }
    return nullptr;
  }

  void Fail(ProgramSeat& seat, const std::string& why) {
    if (seat.failed) return;
    seat.failed = true;
    seat.why = why;
    resignations_.push_back("game " + std::to_string(deal_) + (settings_.paired ? "/" : "") +
                            (settings_.paired ? std::to_string(turn_) : "") + ", player " +
                            std::to_string(seat.player) + " (program:" + Seat(seat.player).command +
                            ") resigned: " + why);
    arena::EndProgram(seat.program);
  }

  bool Send(ProgramSeat& seat, const std::string& line) {
    if (seat.failed) return false;
    std::string why;
    if (arena::SendLine(seat.program, line, why)) return true;
    Fail(seat, why);
    return false;
  }

  // Every program hears of every move as it happens.
  void SendAll(const std::string& line) {
    for (ProgramSeat& seat : programs_) Send(seat, line);
  }

  void StartSeat(int32_t p) {
    programs_.push_back(ProgramSeat{});
    ProgramSeat& seat = programs_.back();
    seat.player = p;
    std::string why;
    if (!arena::StartProgram(arena::CommandWords(Seat(p).command), settings_.started_in,
                             seat.program, why)) {
      return Fail(seat, why);
    }
    const GameState& game = *game_;
    if (!Send(seat, "lockup-arena " + std::to_string(kProtocolVersion))) return;
    std::string answer;
    if (!arena::ReadLineFrom(seat.program, settings_.move_time, answer, why)) {
      return Fail(seat, "at the handshake: " + why);
    }
    if (answer != "lockup-player " + std::to_string(kProtocolVersion)) {
      return Fail(seat, "at the handshake, answered \"" + answer + "\"");
    }
    char path[4096];
    const std::string list = "words." + std::to_string(game.word_length) + "le";
    const std::string folder = getcwd(path, sizeof path) != nullptr ? path : ".";
    Send(seat, "list " + folder + "/" + list);
    Send(seat, "letters " + std::to_string(game.word_length));
    Send(seat, "players " + std::to_string(game.player_count));
    Send(seat, "you " + std::to_string(p));
    for (int32_t q = 1; q <= game.player_count; ++q) {
      Send(seat, "seat " + std::to_string(q) + " " + Seat(q).name);
    }
    Send(seat, "start " + WordText(game.start_word, game.word_length));
    for (int32_t q = 1; q <= game.player_count; ++q) {
      Send(seat, "target " + std::to_string(q) + " " +
                     WordText(game.players[q].target_word, game.word_length));
    }
    Send(seat, "begin");
  }

  static void AfterTurn(const GameState& game, int32_t mover, void* context) {
    static_cast<ArenaGame*>(context)->TellMove(game, mover);
  }

  // Every ruling since the last turn, read from the game's own move log.
  void TellMove(const GameState& game, int32_t mover) {
    if (settings_.trace) Trace(mover);
    if (programs_.empty()) return;
    for (; rulings_told_ < game.move_log.count; ++rulings_told_) {
      TellRuling(game, game.move_log.entries[rulings_told_]);
    }
  }

  void TellRuling(const GameState& game, const MoveLogEntry& entry) {
    const std::string who = std::to_string(entry.player);
    const std::string word = " " + WordText(entry.word, game.word_length);
    switch (entry.effect) {
      case MoveEffect::kTimedOut:
      case MoveEffect::kHint:
        return;  // the turn goes on
      case MoveEffect::kRefused:
      case MoveEffect::kTurnLost:
        SendAll("lost " + who);
        return;
      case MoveEffect::kResigned:
        SendAll("out " + who);
        return;
      case MoveEffect::kSaved:
        SendAll("saved " + who + word);
        break;
      case MoveEffect::kDeleted:
      case MoveEffect::kCutOff:
      case MoveEffect::kDrew:
        SendAll("deleted " + who + word);
        break;
      case MoveEffect::kWon:
      case MoveEffect::kLost:
        // A claim's save stands whether the claim does or not; so does the
        // word of a failed dElete-to-draw.
        if (entry.move == Move::kSaveToWin) SendAll("saved " + who + word);
        if (entry.move == Move::kDeleteToDraw) SendAll("deleted " + who + word);
        if (entry.effect == MoveEffect::kLost) SendAll("out " + who);
        break;
    }
    for (int32_t p = 1; p <= game.player_count; ++p) {
      if ((entry.cut_off_players >> p & 1u) != 0) SendAll("out " + std::to_string(p));
    }
  }

  static SuppliedMove Supply(GameState& game, int32_t seat, void* context) {
    return static_cast<ArenaGame*>(context)->SupplyMove(game, seat);
  }

  SuppliedMove SupplyMove(GameState& game, int32_t player) {
    if (Seat(player).program) return AskProgram(game, player);
    SuppliedMove move;  // a computer resigns when its move is sent back, as in the game
    if (game.computer_turn.moves_chosen > 0) return move;
    const ComputerStrength strength = game.players[player].strength;
    const ComputerPosition position = PositionForComputer(game);
    const auto started = std::chrono::steady_clock::now();
    const ComputerMove chosen = ChooseComputerMove(position, player, strength, work_);
    const auto ended = std::chrono::steady_clock::now();
    times_.push_back(MoveTime{static_cast<int32_t>(strength),
                              std::chrono::duration<double, std::milli>(ended - started).count()});
    move.move = chosen.kind;
    move.word = chosen.word;
    return move;
  }

  SuppliedMove AskProgram(const GameState& game, int32_t player) {
    SuppliedMove resign;
    ProgramSeat* seat = ProgramOf(player);
    if (seat == nullptr || seat->failed) return resign;
    if (game.computer_turn.moves_chosen >= kMostAnswersATurn) {
      Fail(*seat, std::to_string(kMostAnswersATurn) + " answers refused in one turn");
      return resign;
    }
    if (game.computer_turn.moves_chosen > 0) {
      const std::string message(game.board_message, static_cast<size_t>(game.board_message_length));
      if (!Send(*seat, "refused " + message)) return resign;
    }
    if (!Send(*seat, "move")) return resign;
    std::string answer, why;
    if (!arena::ReadLineFrom(seat->program, settings_.move_time, answer, why)) {
      Fail(*seat, why);
      return resign;
    }
    SuppliedMove move;
    if (!ParseAnswer(answer, game.word_length, move)) {
      Fail(*seat, "a malformed answer \"" + answer + "\"");
      return resign;
    }
    return move;
  }

  // save WORD, delete WORD, win, save-to-win WORD, draw WORD or resign; a
  // word of at most the game's length, of letters.
  static bool ParseAnswer(const std::string& answer, int32_t word_length, SuppliedMove& move) {
    const std::vector<std::string> words = arena::CommandWords(answer);
    if (words.empty()) return false;
    struct Kind {
      const char* name;
      Move move;
    };
    static constexpr Kind kKinds[] = {
        {"save", Move::kSave},         {"delete", Move::kDelete},
        {"win", Move::kWin},           {"save-to-win", Move::kSaveToWin},
        {"draw", Move::kDeleteToDraw}, {"resign", Move::kResign}};
    for (const Kind& kind : kKinds) {
      if (words[0] != kind.name) continue;
      move.move = kind.move;
      if (!TakesWord(kind.move)) return words.size() == 1;
      if (words.size() != 2) return false;
      const std::string& word = words[1];
      if (word.size() > static_cast<size_t>(word_length)) return false;
      for (const char letter : word) {
        if (!((letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z'))) return false;
      }
      move.word = BlankWord();
      word.copy(move.word.letters, word.size());
      return true;
    }
    return false;
  }

  void Trace(int32_t player) const {
    const GameState& game = *game_;
    const ComputerTurn& turn = game.computer_turn;
    std::fprintf(stderr, "game %d turn %d: player %d (%s) %.*s |", deal_, ++traced_turns_, player,
                 Seat(player).name.c_str(), turn.key_count, turn.keys);
    for (int32_t p = 1; p <= game.player_count; ++p) {
      const PlayerMeasure& m = work_.measures[p];
      if (!game.players[p].in_game) {
        std::fprintf(stderr, " p%d out", p);
      } else {
        std::fprintf(stderr, " p%d need %d cut %d", p, m.saves_needed, m.cut_size);
      }
    }
    std::fprintf(stderr, "\n");
  }

  const ArenaSettings& settings_;
  const int32_t deal_;
  const int32_t turn_;
  ComputerWorkspace& work_;
  std::vector<MoveTime>& times_;
  std::vector<std::string>& resignations_;
  std::unique_ptr<GameState> game_;
  std::vector<ProgramSeat> programs_;
  int32_t rulings_told_ = 0;  // move log entries sent to the outside players
  mutable int32_t traced_turns_ = 0;
};

bool ParseNumber(const char* text, int64_t low, int64_t high, int64_t& value) {
  char* end = nullptr;
  errno = 0;
  const long long parsed = std::strtoll(text, &end, 10);
  if (errno != 0 || end == text || *end != '\0' || parsed < low || parsed > high) return false;
  value = parsed;
  return true;
}

bool ParseSeconds(const char* text, double& value) {
  char* end = nullptr;
  errno = 0;
  const double parsed = std::strtod(text, &end);
  if (errno != 0 || end == text || *end != '\0' || !(parsed >= 0.01 && parsed <= 3600))
    return false;
  value = parsed;
  return true;
}

bool ParseSeat(const std::string& text, SeatSpec& seat) {
  constexpr std::string_view kProgram = "program:";
  if (text.compare(0, kProgram.size(), kProgram) == 0) {
    seat.name = "program";
    seat.program = true;
    seat.command = text.substr(kProgram.size());
    return !arena::CommandWords(seat.command).empty();
  }
  seat.name = text;
  return StrengthOfWord(text, seat.strength);
}

bool ParseArguments(int argc, char** argv, ArenaSettings& settings) {
  std::string seats = "hard,medium";
  for (int k = 1; k < argc; ++k) {
    const std::string_view option = argv[k];
    if (option == "--help") return false;
    if (option == "--trace" || option == "--paired" || option == "--move-times") {
      (option == "--trace"    ? settings.trace
       : option == "--paired" ? settings.paired
                              : settings.move_times) = true;
      continue;
    }
    if (k + 1 >= argc) return false;
    const char* value = argv[++k];
    int64_t number = 0;
    if (option == "--games" && ParseNumber(value, 1, 10000000, number)) {
      settings.games = static_cast<int32_t>(number);
    } else if (option == "--letters" && ParseNumber(value, 3, 5, number)) {
      settings.letters = static_cast<int32_t>(number);
    } else if (option == "--players" && ParseNumber(value, 2, 9, number)) {
      settings.players = static_cast<int32_t>(number);
    } else if (option == "--seed" && ParseNumber(value, 0, INT64_MAX, number)) {
      settings.seed = static_cast<uint64_t>(number);
    } else if (option == "--jobs" && ParseNumber(value, 1, 256, number)) {
      settings.jobs = static_cast<int32_t>(number);
    } else if (option == "--move-time" && ParseSeconds(value, settings.move_time)) {
    } else if (option == "--seats") {
      seats = value;
    } else if (option == "--lists") {
      settings.lists = value;
    } else {
      return false;
    }
  }
  size_t from = 0;
  while (from <= seats.size()) {
    const size_t comma = std::min(seats.find(',', from), seats.size());
    SeatSpec seat;
    if (!ParseSeat(seats.substr(from, comma - from), seat)) return false;
    settings.seats.push_back(seat);
    from = comma + 1;
  }
  if (static_cast<int32_t>(settings.seats.size()) > settings.players) return false;
  while (static_cast<int32_t>(settings.seats.size()) < settings.players) {
    settings.seats.push_back(settings.seats.back());
  }
  return !settings.paired || settings.players == 2;
}

// Deals first to last, step apart: one job's share, each deal played once or
// (paired) both ways. Results go out as text lines: "g deal turn winner
// ending turns mistakes", "t strength milliseconds" and "r why". The lines
// are kept until the share is played, so that a job never waits for the
// parent to read.
void RunShare(const ArenaSettings& settings, int32_t first, int32_t step, FILE* out) {
  static ComputerWorkspace work;  // large; one for all the games of the share
  std::vector<MoveTime> times;
  std::vector<std::string> resignations;
  std::string lines;
  char line[96];
  for (int32_t g = first; g < settings.games; g += step) {
    for (int32_t turn = 0; turn < (settings.paired ? 2 : 1); ++turn) {
      times.clear();
      resignations.clear();
      ArenaGame game(settings, g, turn, work, times, resignations);
      const GameResult result = game.Play();
      std::snprintf(line, sizeof line, "g %d %d %d %d %d %d\n", g, turn, result.winner_seat,
                    result.ending, result.turns, result.mistakes);
      lines += line;
      for (const MoveTime& t : times) {
        std::snprintf(line, sizeof line, "t %d %.4f\n", t.strength, t.milliseconds);
        lines += line;
      }
      for (std::string why : resignations) {
        std::replace(why.begin(), why.end(), '\n', ' ');
        lines += "r " + why + "\n";
      }
    }
  }
  std::fwrite(lines.data(), 1, lines.size(), out);
  std::fflush(out);
}

struct Tally {
  std::vector<int32_t> wins, draws, losses;
  int32_t endings[kEndings] = {};
  std::vector<int32_t> turns;
  int32_t mistakes = 0;
  std::vector<double> times[4];
  std::vector<std::string> resignations;
  // Paired: each deal's winning seat, the one way and the other (-2: not played).
  std::vector<int32_t> winners[2];
};

void ReadShare(FILE* in, const ArenaSettings& settings, Tally& tally) {
  const int32_t players = settings.players;
  char kind = 0;
  while (std::fscanf(in, " %c", &kind) == 1) {
    if (kind == 'g') {
      int deal = 0, turn = 0, winner = 0, ending = 0, turns = 0, mistakes = 0;
      if (std::fscanf(in, "%d %d %d %d %d %d", &deal, &turn, &winner, &ending, &turns, &mistakes) !=
          6) {
        return;
      }
      if (ending < 0 || ending >= kEndings || winner >= players || deal < 0 ||
          deal >= settings.games || turn < 0 || turn > 1) {
        return;
      }
      tally.winners[turn][static_cast<size_t>(deal)] = winner;
      ++tally.endings[ending];
      tally.turns.push_back(turns);
      tally.mistakes += mistakes;
      for (int32_t s = 0; s < players; ++s) {
        if (winner < 0) {
          ++tally.draws[static_cast<size_t>(s)];
        } else if (winner == s) {
          ++tally.wins[static_cast<size_t>(s)];
        } else {
          ++tally.losses[static_cast<size_t>(s)];
        }
      }
    } else if (kind == 't') {
      int strength = 0;
      double ms = 0;
      if (std::fscanf(in, "%d %lf", &strength, &ms) != 2) return;
      if (strength >= 0 && strength < 4) tally.times[strength].push_back(ms);
    } else if (kind == 'r') {
      char why[1024];
      if (std::fgets(why, sizeof why, in) == nullptr) return;
      std::string text(why);
      while (!text.empty() && (text.back() == '\n' || text.front() == ' ')) {
        if (text.back() == '\n') {
          text.pop_back();
        } else {
          text.erase(0, 1);
        }
      }
      tally.resignations.push_back(text);
    } else {
      return;
    }
  }
}

// Wilson's 95 % interval for k successes in n.
void Interval(int32_t k, int32_t n, double& low, double& high) {
  if (n == 0) {
    low = 0;
    high = 1;
    return;
  }
  const double z = 1.96;
  const double p = static_cast<double>(k) / n;
  const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
  const double half = z * std::sqrt(p * (1 - p) / n + z * z / (4.0 * n * n)) / (1 + z * z / n);
  low = std::max(0.0, centre - half);
  high = std::min(1.0, centre + half);
}

std::string Share(int32_t k, int32_t n) {
  double low = 0, high = 0;
  Interval(k, n, low, high);
  char text[64];
  std::snprintf(text, sizeof text, "%5.1f (%4.1f - %5.1f)", n > 0 ? 100.0 * k / n : 0.0, 100 * low,
                100 * high);
  return text;
}

// "68.4 % (64.6 - 72.0)"
std::string PairShare(int32_t k, int32_t n) {
  double low = 0, high = 0;
  Interval(k, n, low, high);
  char text[64];
  std::snprintf(text, sizeof text, "%.1f %% (%.1f - %.1f)", n > 0 ? 100.0 * k / n : 0.0, 100 * low,
                100 * high);
  return text;
}

double Percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t at = static_cast<size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(at, values.size() - 1)];
}

// Each deal played both ways: won both ways by one seat (decided by
// strength), or split, the same place in the order of play winning both
// (decided by the seat), or with a game nobody won.
void ReportPairs(const ArenaSettings& settings, const Tally& tally) {
  int32_t both[2] = {}, first_mover = 0, second_mover = 0, drawn = 0, deals = 0;
  for (int32_t d = 0; d < settings.games; ++d) {
    const int32_t one = tally.winners[0][static_cast<size_t>(d)];
    const int32_t other = tally.winners[1][static_cast<size_t>(d)];
    if (one == -2 || other == -2) continue;
    ++deals;
    if (one < 0 || other < 0) {
      ++drawn;
    } else if (one == other) {
      ++both[one];
    } else if (one == d % 2) {  // the seat that moved first the one way won
      ++first_mover;
    } else {
      ++second_mover;
    }
  }
  const int32_t by_strength = both[0] + both[1];
  std::printf("paired: %d deals, each played both ways\n", deals);
  for (int32_t s = 0; s < 2; ++s) {
    std::printf("  won both ways by seat %d (%s): %d\n", s + 1,
                settings.seats[static_cast<size_t>(s)].name.c_str(), both[s]);
  }
  std::printf("  split, the first mover winning both: %d\n", first_mover);
  std::printf("  split, the second mover winning both: %d\n", second_mover);
  std::printf("  with a game nobody won: %d\n", drawn);
  std::printf("  decided by strength: %d of %d, %s\n", by_strength, deals,
              PairShare(by_strength, deals).c_str());
  for (int32_t s = 0; s < 2; ++s) {
    std::printf("  share of those, seat %d (%s): %s\n", s + 1,
                settings.seats[static_cast<size_t>(s)].name.c_str(),
                PairShare(both[s], by_strength).c_str());
  }
}

void Report(const ArenaSettings& settings, const Tally& tally) {
  const int32_t games = static_cast<int32_t>(tally.turns.size());
  std::printf("%d games, %d letters, %d players, seed %llu\n", games, settings.letters,
              settings.players, static_cast<unsigned long long>(settings.seed));
  std::printf("%-4s %-7s %6s %6s %6s  %-28s %s\n", "seat", "plays", "wins", "draws", "losses",
              "win % of decided (95 %)", "win % of all");
  for (int32_t s = 0; s < settings.players; ++s) {
    const size_t i = static_cast<size_t>(s);
    std::printf("%-4d %-7s %6d %6d %6d  %-28s %5.1f\n", s + 1, settings.seats[i].name.c_str(),
                tally.wins[i], tally.draws[i], tally.losses[i],
                Share(tally.wins[i], tally.wins[i] + tally.losses[i]).c_str(),
                games > 0 ? 100.0 * tally.wins[i] / games : 0.0);
  }
  std::printf("endings:");
  for (int32_t e = 0; e < kEndings; ++e) {
    if (tally.endings[e] > 0) std::printf(" %s %d", kEndingNames[e], tally.endings[e]);
  }
  std::printf("\n");
  std::vector<double> turns(tally.turns.begin(), tally.turns.end());
  double mean = 0;
  for (double t : turns) mean += t;
  if (!turns.empty()) mean /= static_cast<double>(turns.size());
  std::printf("turns a game: mean %.1f, median %.0f, 90th percentile %.0f, longest %.0f\n", mean,
              Percentile(turns, 0.5), Percentile(turns, 0.9), Percentile(turns, 1.0));
  std::printf("moves refused or turns lost by a computer: %d\n", tally.mistakes);
  if (settings.paired) ReportPairs(settings, tally);
  for (int32_t s = 0; s < 4; ++s) {
    const std::vector<double>& t = tally.times[s];
    if (t.empty()) continue;
    std::printf("thinking, %s: %zu moves, median %.2f ms, 99th percentile %.2f ms, most %.2f ms\n",
                StrengthWord(static_cast<ComputerStrength>(s)).data(), t.size(), Percentile(t, 0.5),
                Percentile(t, 0.99), Percentile(t, 1.0));
  }
  for (const SeatSpec& seat : settings.seats) {
    if (seat.program) {
      std::printf("outside players resigned by the arena: %zu\n", tally.resignations.size());
      break;
    }
  }
  for (const std::string& why : tally.resignations) std::printf("  %s\n", why.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  ArenaSettings settings;
  if (argc == 2 && std::string_view(argv[1]) == "--help") {
    std::fputs(kUsage.data(), stdout);
    return 0;
  }
  if (!ParseArguments(argc, argv, settings)) {
    std::fputs(kUsage.data(), stderr);
    return kExitUsage;
  }
  char here[4096];
  settings.started_in = getcwd(here, sizeof here) != nullptr ? here : ".";
  if (chdir(settings.lists.c_str()) != 0) {
    std::fprintf(stderr, "lockup-arena: cannot use the word list folder %s: %s\n",
                 settings.lists.c_str(), std::strerror(errno));
    return 1;
  }
  // An outside player that goes away shows as a failed write, not a signal.
  signal(SIGPIPE, SIG_IGN);
  Tally tally;
  tally.wins.assign(static_cast<size_t>(settings.players), 0);
  tally.draws.assign(static_cast<size_t>(settings.players), 0);
  tally.losses.assign(static_cast<size_t>(settings.players), 0);
  for (std::vector<int32_t>& winners : tally.winners) {
    winners.assign(static_cast<size_t>(settings.games), -2);
  }
  const int32_t jobs = std::min(settings.jobs, settings.games);
  std::vector<pid_t> children;
  std::vector<FILE*> pipes;
  for (int32_t j = 0; j < jobs; ++j) {
    int ends[2];
    if (pipe(ends) != 0) return 1;
    const pid_t child = fork();
    if (child < 0) return 1;
    if (child == 0) {
      close(ends[0]);
      for (FILE* earlier : pipes) std::fclose(earlier);
      FILE* out = fdopen(ends[1], "w");
      if (out == nullptr) _exit(1);
      RunShare(settings, j, jobs, out);
      std::fclose(out);
      _exit(0);
    }
    close(ends[1]);
    children.push_back(child);
    pipes.push_back(fdopen(ends[0], "r"));
  }
  for (FILE* in : pipes) {
    if (in == nullptr) return 1;
    ReadShare(in, settings, tally);
    std::fclose(in);
  }
  int failures = 0;
  for (pid_t child : children) {
    int status = 0;
    if (waitpid(child, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      ++failures;
    }
  }
  Report(settings, tally);
  if (failures > 0) {
    std::fprintf(stderr, "lockup-arena: %d of the jobs failed\n", failures);
    return 1;
  }
  return 0;
}
