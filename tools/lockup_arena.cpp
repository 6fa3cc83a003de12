// lockup-arena - computer players against each other, many games at a time,
// to measure the strengths.
//
//   lockup-arena --games N --letters L --players P --seats hard,medium
//                [--seed S] [--jobs J] [--lists DIR]
//
// Every game is the whole program on the scripted terminal, with no pauses:
// the arena answers the setup questions and, at each move prompt, types the
// keys of the move the seat's strength chooses, so every check and ending is
// the game's own. Seats are given for the players in the order of play and
// rotated one place each game, so each seat moves first equally often. It
// prints wins, draws and losses per seat (with 95 % intervals), how games
// ended, how long they ran, and how long the computers thought.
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
#include "game/game_driver.h"
#include "game/game_state.h"
#include "game/move_letters.h"
#include "game/position_for_computer.h"
#include "game/settle_after_move.h"
#include "screen/terminal_scripted.h"
#include "words/program_stops.h"

namespace {

using namespace lockup;

// A game still going after this many turns is stopped and counted apart:
// the lists fill long before, so it would mean a loop.
constexpr int32_t kTurnLimit = 2000;

constexpr std::string_view kUsage =
    "usage: lockup-arena --games N --letters L --players P --seats S1,S2,...\n"
    "                    [--seed S] [--jobs J] [--lists DIR] [--trace]\n"
    "  seats: easy, medium, hard or random, one per player (the last repeats)\n";

enum Ending : int32_t { kClaim, kCutOff, kSurvivor, kDraw, kFailedDraw, kNobody, kStuck, kEndings };
constexpr const char* kEndingNames[kEndings] = {"claim",       "cut-off", "survivor", "draw",
                                                "failed draw", "nobody",  "stuck"};

struct ArenaSettings {
  int32_t games = 100;
  int32_t letters = 4;
  int32_t players = 2;
  std::vector<ComputerStrength> seats;
  std::vector<std::string> seat_names;
  uint64_t seed = 1;
  int32_t jobs = 1;
  std::string lists = LOCKUP_DATA_DIR;
  bool trace = false;  // every move on standard error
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

bool Contains(std::string_view text, std::string_view piece) {
  return text.find(piece) != std::string_view::npos;
}

uint64_t Mix(uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

// Plays one game through the program; the read hook is the players.
class ArenaGame {
 public:
  ArenaGame(const ArenaSettings& settings, int32_t index, ComputerWorkspace& work,
            std::vector<MoveTime>& times)
      : settings_(settings), index_(index), work_(work), times_(times) {}

  GameResult Play() {
    ResetScriptedTerminal();
    const uint64_t h = Mix(settings_.seed * 1000003ull + static_cast<uint64_t>(index_));
    SetScriptedClock(static_cast<int32_t>(h % 24), static_cast<int32_t>((h >> 8) % 60),
                     static_cast<int32_t>((h >> 16) % 60), static_cast<int32_t>((h >> 24) % 100));
    game_ = std::make_unique<GameState>();
    SetReadHook([this](ScriptedRead read) { Answer(read); });
    try {
      RunGame(*game_);
    } catch (const ScriptedStop&) {
      // The normal end: "Game over; thank you." and the exit.
    } catch (const ScriptExhausted&) {
    } catch (const Stuck&) {
      result_.ending = kStuck;
    }
    SetReadHook(nullptr);
    return result_;
  }

 private:
  struct Stuck {};

  // The seat that plays player p (numbered in the order of play).
  int32_t SeatOf(int32_t p) const { return (p - 1 + index_) % settings_.players; }

  void Answer(ScriptedRead read) {
    if (UnreadKeyCount() > 0) return;
    GameState& game = *game_;
    if (read == ScriptedRead::kLine) {
      ScriptKeys("C" + std::to_string(++names_typed_) + "\n");
      return;
    }
    if (game.saved_count == 0) return AnswerSetup();
    const std::string message = ScreenRow(24);
    NoteEnding(message);
    if (game.current_player == 0) return ScriptKeys(" ");  // the study period
    if (AsksForMove(message)) return PlayMove();
    if (Contains(message, "Please confirm")) return ScriptKeys("y");
    if (Contains(message, "Y or N")) return ScriptKeys("n");  // no reports at the end
    ScriptKeys(" ");
  }

  void AnswerSetup() {
    const auto& lines = ConsoleLines();
    const std::string_view question = lines.empty() ? std::string_view() : lines.back();
    if (Contains(question, "true color")) return ScriptKeys("c");
    if (Contains(question, "How many players")) {
      return ScriptKeys(std::string(1, static_cast<char>('0' + settings_.players)));
    }
    if (Contains(question, "omputer")) return ScriptKeys("0");  // the computers are ours
    if (Contains(question, "How many letters")) {
      return ScriptKeys(std::string(1, static_cast<char>('0' + settings_.letters)));
    }
    if (Contains(question, "time limit")) return ScriptKeys("n");
    ScriptKeys(" ");  // a title page
  }

  static bool AsksForMove(std::string_view message) {
    return Contains(message, "Save, Delete, Win") || Contains(message, "try again: S, D") ||
           Contains(message, "Do S, D, W");
  }

  void PlayMove() {
    GameState& game = *game_;
    if (++moves_asked_ > kTurnLimit) throw Stuck{};
    const int32_t player = game.current_player;
    const ComputerStrength strength = settings_.seats[static_cast<size_t>(SeatOf(player))];
    const ComputerPosition position = PositionForComputer(game);
    const auto started = std::chrono::steady_clock::now();
    const ComputerMove move = ChooseComputerMove(position, player, strength, work_);
    const auto ended = std::chrono::steady_clock::now();
    times_.push_back(MoveTime{static_cast<int32_t>(strength),
                              std::chrono::duration<double, std::milli>(ended - started).count()});
    std::string keys(1, LetterOf(move.kind));
    if (TakesWord(move.kind)) {
      keys.append(move.word.letters, static_cast<size_t>(game.word_length));
    }
    keys += 'y';
    ++result_.turns;
    if (settings_.trace) Trace(player, move);
    ScriptKeys(keys);
  }

  void Trace(int32_t player, const ComputerMove& move) const {
    const GameState& game = *game_;
    std::fprintf(stderr, "game %d turn %d: player %d (%s) %c %.*s |", index_, result_.turns, player,
                 settings_.seat_names[static_cast<size_t>(SeatOf(player))].c_str(),
                 LetterOf(move.kind), TakesWord(move.kind) ? game.word_length : 0,
                 move.word.letters);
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

  // The first message that decides the game says how.
  void NoteEnding(const std::string& message) {
    GameState& game = *game_;
    if (Contains(message, "you lose your turn") || Contains(message, "no solution yet") ||
        Contains(message, "Not an acceptable choice") || Contains(message, "failed to cut off") ||
        Contains(message, "list is full") || Contains(message, "No room for more")) {
      if (!noted_mistake_) ++result_.mistakes;
      noted_mistake_ = true;
    } else {
      noted_mistake_ = false;
    }
    if (decided_) return;
    if (settings_.trace && Contains(message, "only one left")) {
      std::fprintf(stderr, "game %d: %s\n", index_, message.c_str());
    }
    if (Contains(message, "you win!  An optimal")) {
      Decide(kClaim, game.current_player);
    } else if (Contains(message, "you are the only one left")) {
      // Resigning or a failed claim puts the mover out by his own move; a deletion does not.
      Decide(game.players[game.current_player].self_out ? kSurvivor : kCutOff,
             FirstPlayerInGame(game));
    } else if (Contains(message, "thus drawing the game")) {
      Decide(kDraw, 0);
    } else if (Contains(message, "you lose; ")) {
      Decide(kFailedDraw, DrawClaimOpponent(game));
    } else if (Contains(message, "Nobody is left")) {
      Decide(kNobody, 0);
    }
  }

  void Decide(int32_t ending, int32_t winner) {
    decided_ = true;
    result_.ending = ending;
    result_.winner_seat = winner > 0 ? SeatOf(winner) : -1;
  }

  const ArenaSettings& settings_;
  const int32_t index_;
  ComputerWorkspace& work_;
  std::vector<MoveTime>& times_;
  std::unique_ptr<GameState> game_;
  GameResult result_;
  int32_t names_typed_ = 0;
  int32_t moves_asked_ = 0;
  bool decided_ = false;
  bool noted_mistake_ = false;
};

bool ParseNumber(const char* text, int64_t low, int64_t high, int64_t& value) {
  char* end = nullptr;
  errno = 0;
  const long long parsed = std::strtoll(text, &end, 10);
  if (errno != 0 || end == text || *end != '\0' || parsed < low || parsed > high) return false;
  value = parsed;
  return true;
}

bool ParseArguments(int argc, char** argv, ArenaSettings& settings) {
  std::string seats = "hard,medium";
  for (int k = 1; k < argc; ++k) {
    const std::string_view option = argv[k];
    if (option == "--help") return false;
    if (option == "--trace") {
      settings.trace = true;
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
    ComputerStrength strength{};
    const std::string name = seats.substr(from, comma - from);
    if (!StrengthOfWord(name, strength)) return false;
    settings.seats.push_back(strength);
    settings.seat_names.push_back(name);
    from = comma + 1;
  }
  if (static_cast<int32_t>(settings.seats.size()) > settings.players) return false;
  while (static_cast<int32_t>(settings.seats.size()) < settings.players) {
    settings.seats.push_back(settings.seats.back());
    settings.seat_names.push_back(settings.seat_names.back());
  }
  return true;
}

// Games first to last, step apart: one job's share. Results go out as text
// lines: "g winner ending turns mistakes", then "t strength milliseconds".
// The lines are kept until the share is played, so that a job never waits
// for the parent to read.
void RunShare(const ArenaSettings& settings, int32_t first, int32_t step, FILE* out) {
  static ComputerWorkspace work;  // large; one for all the games of the share
  std::vector<MoveTime> times;
  std::string lines;
  char line[96];
  for (int32_t g = first; g < settings.games; g += step) {
    times.clear();
    ArenaGame game(settings, g, work, times);
    const GameResult result = game.Play();
    std::snprintf(line, sizeof line, "g %d %d %d %d\n", result.winner_seat, result.ending,
                  result.turns, result.mistakes);
    lines += line;
    for (const MoveTime& t : times) {
      std::snprintf(line, sizeof line, "t %d %.4f\n", t.strength, t.milliseconds);
      lines += line;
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
};

void ReadShare(FILE* in, int32_t players, Tally& tally) {
  char kind = 0;
  while (std::fscanf(in, " %c", &kind) == 1) {
    if (kind == 'g') {
      int winner = 0, ending = 0, turns = 0, mistakes = 0;
      if (std::fscanf(in, "%d %d %d %d", &winner, &ending, &turns, &mistakes) != 4) return;
      if (ending < 0 || ending >= kEndings || winner >= players) return;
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

double Percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t at = static_cast<size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(at, values.size() - 1)];
}

void Report(const ArenaSettings& settings, const Tally& tally) {
  const int32_t games = static_cast<int32_t>(tally.turns.size());
  std::printf("%d games, %d letters, %d players, seed %llu\n", games, settings.letters,
              settings.players, static_cast<unsigned long long>(settings.seed));
  std::printf("%-4s %-7s %6s %6s %6s  %-28s %s\n", "seat", "plays", "wins", "draws", "losses",
              "win % of decided (95 %)", "win % of all");
  for (int32_t s = 0; s < settings.players; ++s) {
    const size_t i = static_cast<size_t>(s);
    const int32_t decided = tally.wins[i] + tally.losses[i];
    double low = 0, high = 0;
    Interval(tally.wins[i], decided, low, high);
    const double rate = decided > 0 ? 100.0 * tally.wins[i] / decided : 0.0;
    char interval[64];
    std::snprintf(interval, sizeof interval, "%5.1f (%4.1f - %5.1f)", rate, 100 * low, 100 * high);
    std::printf("%-4d %-7s %6d %6d %6d  %-28s %5.1f\n", s + 1, settings.seat_names[i].c_str(),
                tally.wins[i], tally.draws[i], tally.losses[i], interval,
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
  for (int32_t s = 0; s < 4; ++s) {
    const std::vector<double>& t = tally.times[s];
    if (t.empty()) continue;
    std::printf("thinking, %s: %zu moves, median %.2f ms, 99th percentile %.2f ms, most %.2f ms\n",
                StrengthWord(static_cast<ComputerStrength>(s)).data(), t.size(), Percentile(t, 0.5),
                Percentile(t, 0.99), Percentile(t, 1.0));
  }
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
  if (chdir(settings.lists.c_str()) != 0) {
    std::fprintf(stderr, "lockup-arena: cannot use the word list folder %s: %s\n",
                 settings.lists.c_str(), std::strerror(errno));
    return 1;
  }
  Tally tally;
  tally.wins.assign(static_cast<size_t>(settings.players), 0);
  tally.draws.assign(static_cast<size_t>(settings.players), 0);
  tally.losses.assign(static_cast<size_t>(settings.players), 0);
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
    ReadShare(in, settings.players, tally);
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
