// The soak: many seeded random whole games, each checked after every answer.
//
//   lockup-soak [--games N] [--seed S] [--first K] [--verbose]
//
// Game K of seed S is always the same game, so a failure is repeated with
// --seed S --first K --games 1. The games use the shipped word lists, small
// fixture lists, and dense lists of random words made for the run.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "tests/soak/soak_games.h"

namespace {

using lockup::testing::SoakGame;
using lockup::testing::SoakOutcome;

// Lists as full as the word pool allows, of random letter strings over an
// alphabet small enough that most words have many neighbours: wide searches.
void WriteDenseLists(const std::filesystem::path& directory, uint64_t seed) {
  // One generator feeds all three lengths in turn, so the words of length 4 depend on how many
  // draws length 3 used up. Changing the order, the alphabets or the word count changes every list
  // that follows for the same seed.
  std::mt19937_64 random(seed);
  for (int32_t length = 3; length <= 5; ++length) {
    // The set drops repeated words and hands them back in ascending order, so each file is written
    // sorted.
    std::set<std::string> words;
    static constexpr char kLastLetter[] = {'z', 'i', 'f'};  // 26^3, 9^4, 6^5 words
    // Each alphabet must yield well over 5800 distinct words, or the loop below never ends: 26^3 =
    // 17576, 9^4 = 6561 and 6^5 = 7776. One letter fewer at length 5 would give only 5^5 = 3125.
    std::uniform_int_distribution<int> letter('a', kLastLetter[length - 3]);
    // Counts distinct words, not draws: a repeat leaves the size unchanged and is drawn again. At
    // length 4 the set ends up holding about 88% of all possible strings, so most late draws are
    // repeats.
    while (words.size() < 5800) {
      std::string word;
      for (int32_t k = 0; k < length; ++k) word += static_cast<char>(letter(random));
      words.insert(word);
    }
    std::ofstream file(directory / ("words." + std::to_string(length) + "le"));
    for (const std::string& word : words) file << word << '\n';
  }
}

struct Options {
  int64_t games = 300;
  uint64_t seed = 1;
  int64_t first = 0;
  bool verbose = false;
};

// An option that takes a value consumes the argument after it. When it stands last, has_value is
// false and it falls through to the usage message like an unknown option.
bool ParseOptions(int argc, char** argv, Options& options) {
  for (int k = 1; k < argc; ++k) {
    const std::string option = argv[k];
    const bool has_value = k + 1 < argc;
    if (option == "--games" && has_value) {
      options.games = std::strtoll(argv[++k], nullptr, 10);
    } else if (option == "--seed" && has_value) {
      options.seed = std::strtoull(argv[++k], nullptr, 10);
    } else if (option == "--first" && has_value) {
      options.first = std::strtoll(argv[++k], nullptr, 10);
    } else if (option == "--verbose") {
      options.verbose = true;
    } else {
      std::fprintf(stderr, "usage: %s [--games N] [--seed S] [--first K] [--verbose]\n", argv[0]);
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  // Exit status 2 marks bad usage, apart from 1 for a run with failed games.
  if (!ParseOptions(argc, argv, options)) return 2;

  namespace fs = std::filesystem;
  const fs::path source = LOCKUP_SOURCE_DIR;
  // The process id keeps soaks running at the same time out of each other's scratch lists.
  const fs::path scratch = fs::temp_directory_path() / ("lockup-soak-" + std::to_string(getpid()));
  fs::create_directories(scratch / "dense");
  fs::create_directories(scratch / "empty");
  // Seeded by the run and not by the game, so a single game repeated with the same --seed finds
  // the same dense lists, whatever --first is.
  WriteDenseLists(scratch / "dense", options.seed);
  // The shipped lists most often.
  const std::string lists[] = {
      (source / "data").string(), (source / "data").string(), (source / "data").string(),
      (source / "tests/soak/lists/small").string(), (scratch / "dense").string()};
  const std::string empty = (scratch / "empty").string();

  const auto started = std::chrono::steady_clock::now();
  int64_t passed = 0;
  int64_t failed = 0;
  int64_t turns = 0;
  int64_t computer_moves = 0;
  std::map<std::string, int64_t> endings;
  std::map<std::string, int64_t> moments;
  for (int64_t index = options.first; index < options.first + options.games; ++index) {
    // The count 5 must match the entries of lists.
    const SoakGame game = lockup::testing::DrawSoakGame(options.seed, index, lists, 5, empty);
    const SoakOutcome outcome = lockup::testing::PlaySoakGame(game);
    turns += outcome.turns;
    computer_moves += outcome.computer_moves;
    for (const std::string& moment : outcome.moments) ++moments[moment];
    if (outcome.passed) {
      ++passed;
      // Endings are counted for passed games only, while moments, turns and computer moves also
      // include failed ones.
      ++endings[outcome.ending];
    } else {
      ++failed;
      std::printf("FAILED game %lld (--seed %llu --first %lld --games 1): %s\n  %s\n",
                  static_cast<long long>(index), static_cast<unsigned long long>(options.seed),
                  static_cast<long long>(index), lockup::testing::Describe(game).c_str(),
                  outcome.failure.c_str());
    }
    if (options.verbose) {
      std::printf("game %lld: %s: %s, %d turns, %d answers\n", static_cast<long long>(index),
                  lockup::testing::Describe(game).c_str(),
                  outcome.passed ? outcome.ending.c_str() : "FAILED", outcome.turns,
                  outcome.answers);
    }
  }
  std::error_code ignored;
  // Playing a game moves the current directory, possibly into the scratch tree, so the process
  // steps out before the tree is removed. The error_code overloads report instead of throwing, so
  // a failed cleanup still lets the summary print and leaves the exit status to the games.
  fs::current_path(source, ignored);
  fs::remove_all(scratch, ignored);

  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("soak: %lld games, %lld turns of people, %lld computer moves in %.1f s; endings:",
              static_cast<long long>(passed + failed), static_cast<long long>(turns),
              static_cast<long long>(computer_moves), seconds);
  for (const auto& [ending, count] : endings) {
    std::printf(" \"%s\" %lld", ending.c_str(), static_cast<long long>(count));
  }
  std::printf("\nsoak: games that showed");
  // Walks the full list of moments rather than the map, so one that never came up is still
  // printed, with the 0 that operator[] inserts.
  for (const std::string& moment : lockup::testing::SoakMoments()) {
    std::printf(" \"%s\" %lld", moment.c_str(), static_cast<long long>(moments[moment]));
  }
  std::printf("\nsoak: %lld passed, %lld failed\n", static_cast<long long>(passed),
              static_cast<long long>(failed));
  return failed == 0 ? 0 : 1;
}
