// The setup questions that offer computer players, the names the computers
// go by, and the setup of a game to watch.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "computer/computer_player.h"
#include "game/board_messages.h"
#include "game/setup_dialog.h"
#include "screen/terminal_scripted.h"
#include "words/random_numbers.h"

namespace lockup {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

// Printed once for each refused key, so counting it counts the refusals.
constexpr char kSorry[] = "Sorry; again, please.";
constexpr char kStrengthQuestion[] =
    "How well should the computer play: Easy, Medium or Hard? E, M or H";

// Each test scripts all the keys of a dialog, runs it to its end through Run or Watch, then reads
// the finished game and the console lines. Both helpers reset the terminal and replace the game,
// so whatever a test wants to compare across two runs must be copied out first.
class ComputerSetup : public ::testing::Test {
 protected:
  // Keys follow the order of the questions. In "c21eAnn\n3n", c picks the display, 2 is the player
  // count, 1 the computers, e their strength, Ann the one person, 3 the word length and n declines
  // time limits. Zero computers leave out the strength key, and a single player leaves out the
  // computer count as well. A key left over means that a question was not asked.
  void Run(std::string_view keys, SetupOffer offer = SetupOffer::kComputerPlayers) {
    ResetScriptedTerminal();
    game = std::make_unique<GameState>();
    ScriptKeys(keys);
    AskSetup(*game, offer);
    EXPECT_EQ(UnreadKeyCount(), 0) << "the dialog left keys unread";
  }

  // A game to watch needs three answers: "c23" is the display, two computers and three-letter
  // words.
  void Watch(std::string_view keys) {
    ResetScriptedTerminal();
    game = std::make_unique<GameState>();
    ScriptKeys(keys);
    AskWatchSetup(*game);
    EXPECT_EQ(UnreadKeyCount(), 0) << "the dialog left keys unread";
  }

  // The console lines after the 25 that scroll the title away.
  static std::vector<std::string> Dialog() {
    // Returns copies, so a dialog kept by a test survives the reset of the next run. The size
    // check keeps the range from starting past the end.
    const auto& lines = ConsoleLines();
    if (lines.size() < 25) return {};
    return {lines.begin() + 25, lines.end()};
  }

  std::string Name(int32_t player) const { return std::string(PlayerName(*game, player)); }

  // Name by name: which seats the computer plays.
  std::set<std::string> ComputerNames() const {
    // A set, because the seats are drawn at random. Two computers of the same name would merge
    // into one entry, so a check of its size also catches duplicates.
    std::set<std::string> names;
    for (int32_t p = 1; p <= game->player_count; ++p) {
      if (game->players[p].is_computer) names.insert(Name(p));
    }
    return names;
  }

  std::unique_ptr<GameState> game = std::make_unique<GameState>();
};

TEST_F(ComputerSetup, NoComputerAddsOnlyTheQuestionToTheDialog) {
  // The dialog for people only is the baseline; the expected one is built from it by inserting the
  // lines of the one added question.
  Run("c2Ann\nBob\n3n", SetupOffer::kPeopleOnly);
  std::vector<std::string> expected = Dialog();
  // Our question comes right after the player count's echo.
  const auto count_echo = std::find(expected.begin(), expected.end(), "2");
  // Must stop the test here, since stepping past end() for the insertion would be undefined.
  ASSERT_NE(count_echo, expected.end());
  expected.insert(count_echo + 1, {"", "How many of them will the computer play: 0 or 1?", "0"});

  Run("c20Ann\nBob\n3n");
  EXPECT_EQ(Dialog(), expected);
  EXPECT_TRUE(ComputerNames().empty());
  EXPECT_EQ(std::set<std::string>({Name(1), Name(2)}), std::set<std::string>({"Ann", "Bob"}));
}

TEST_F(ComputerSetup, OnePlayerIsNotOfferedAComputer) {
  Run("c1Ann\n3n", SetupOffer::kPeopleOnly);
  const std::vector<std::string> people_only = Dialog();
  Run("c1Ann\n3n");
  // The second run scripts no computer count, so a question about it would take the A of Ann as
  // its answer.
  EXPECT_EQ(Dialog(), people_only);
}

TEST_F(ComputerSetup, ComputerCountIsADigitBelowThePlayerCount) {
  const struct {
    std::string players;
    std::string question;
    std::string refused;  // keys asked again, one by one
    char accepted;
  } cases[] = {
      {"2", "How many of them will the computer play: 0 or 1?", "2a \x1b", '1'},
      {"4", "How many of them will the computer play: 0 to 3?", "49-", '3'},
      {"9", "How many of them will the computer play: 0 to 8?", "9", '8'},
  };
  for (const auto& c : cases) {
    // Both are digit characters, so their difference is the number of people: '4' - '3' is 1, and
    // one name is scripted.
    const int32_t people = c.players[0] - c.accepted;
    std::string names;
    for (int32_t k = 0; k < people; ++k) names += "P" + std::to_string(k) + "\n";
    Run("c" + c.players + c.refused + c.accepted + "e" + names + "3n");
    const auto dialog = Dialog();
    // Asked once, and once more after each refusal: the four bad keys of the first row make five
    // questions and four apologies.
    EXPECT_EQ(std::count(dialog.begin(), dialog.end(), c.question),
              static_cast<std::ptrdiff_t>(c.refused.size() + 1))
        << c.players;
    EXPECT_EQ(std::count(dialog.begin(), dialog.end(), kSorry),
              static_cast<std::ptrdiff_t>(c.refused.size()))
        << c.players;
    EXPECT_EQ(static_cast<int32_t>(ComputerNames().size()), c.accepted - '0') << c.players;
  }
}

TEST_F(ComputerSetup, StrengthIsOneKey) {
  const struct {
    char key;
    ComputerStrength strength;
  } cases[] = {{'e', ComputerStrength::kEasy},   {'E', ComputerStrength::kEasy},
               {'m', ComputerStrength::kMedium}, {'M', ComputerStrength::kMedium},
               {'h', ComputerStrength::kHard},   {'H', ComputerStrength::kHard}};
  for (const auto& c : cases) {
    // Refused first: a digit, a letter of no strength, r (the random player
    // is no strength to offer).
    Run(std::string("c21") + "5xr" + c.key + "Ann\n3n");
    const auto dialog = Dialog();
    // Three refused keys and one accepted make four questions.
    EXPECT_EQ(std::count(dialog.begin(), dialog.end(), kStrengthQuestion), 4) << c.key;
    EXPECT_EQ(std::count(dialog.begin(), dialog.end(), kSorry), 3) << c.key;
    // Looks through both seats because the draw decides which one the computer gets.
    for (int32_t p = 1; p <= 2; ++p) {
      if (game->players[p].is_computer) {
        EXPECT_EQ(game->players[p].strength, c.strength) << c.key;
      }
    }
  }
}

TEST_F(ComputerSetup, OnlyThePeopleAreAskedTheirNames) {
  Run("c31hAnn\nBob\n4n");
  const auto dialog = Dialog();
  // Skips the display question, its echo and a blank line. The twelve lines compared end with the
  // echo of Ann, so Bob follows at index 15.
  EXPECT_THAT(
      std::vector<std::string>(dialog.begin() + 3, dialog.begin() + 15),
      ElementsAre("How many players?", "3", "", "How many of them will the computer play: 0 to 2?",
                  "1", "", kStrengthQuestion, "h", "",
                  "Players, please introduce yourselves; strike ENTER after each name.",
                  "The order of play will be determined at random.", "Ann"));
  EXPECT_EQ(dialog[15], "Bob");
  EXPECT_EQ(dialog[16], "");
  EXPECT_EQ(dialog[17], "How many letters in a word: 3, 4 or 5?");
  EXPECT_EQ(ComputerNames(), std::set<std::string>({"Computer"}));
  EXPECT_EQ(game->player_count, 3);
  EXPECT_EQ(game->word_length, 4);
}

TEST_F(ComputerSetup, ComputersGoByNamesNoPersonTook) {
  const struct {
    // Starts with the two counts: "42e" is four players, two of them computers. As the people
    // there took Computer 1 and computer 2, in whatever case, the numbering passes over both and
    // the computers become 3 and 4. A lone computer gets a number just when the plain name is
    // taken.
    std::string keys;  // from the player count to the names
    std::set<std::string> computers;
  } cases[] = {
      {"21eAnn\n", {"Computer"}},
      {"21eComputer\n", {"Computer 1"}},
      {"21eCOMPUTER\n", {"Computer 1"}},
      {"32eAnn\n", {"Computer 1", "Computer 2"}},
      {"42eComputer 1\ncomputer 2\n", {"Computer 3", "Computer 4"}},
      {"76eAnn\n",
       {"Computer 1", "Computer 2", "Computer 3", "Computer 4", "Computer 5", "Computer 6"}},
      {"76eComputer 5\n",
       {"Computer 1", "Computer 2", "Computer 3", "Computer 4", "Computer 6", "Computer 7"}},
      // "Computer 1" would not fit the columns of eight or nine players.
      {"98eAnn\n", {"CPU 1", "CPU 2", "CPU 3", "CPU 4", "CPU 5", "CPU 6", "CPU 7", "CPU 8"}},
      {"98ecpu 5\n", {"CPU 1", "CPU 2", "CPU 3", "CPU 4", "CPU 6", "CPU 7", "CPU 8", "CPU 9"}},
      {"81eAnn\nBob\nCid\nDan\nEve\nFay\nGus\n", {"Computer"}},
      {"91eAnn\nBob\nCid\nDan\nEve\nFay\nGus\nHal\n", {"CPU"}},
      {"91eCPU\nBob\nCid\nDan\nEve\nFay\nGus\nHal\n", {"CPU 1"}},
      // Shown cut to nine letters, "Computer X" reads "Computer" over its column.
      {"81eComputer X\nBob\nCid\nDan\nEve\nFay\nGus\n", {"CPU"}},
  };
  for (const auto& c : cases) {
    Run("c" + c.keys + "3n");
    EXPECT_EQ(ComputerNames(), c.computers) << c.keys;
    for (int32_t p = 1; p <= game->player_count; ++p) {
      EXPECT_LE(game->players[p].name_length, kNameCharacters) << c.keys;
      if (!game->players[p].is_computer) {
        // Compares exact spelling; the rows with COMPUTER and cpu 5 cover names that differ in
        // case alone, through the expected sets.
        EXPECT_EQ(c.computers.count(Name(p)), 0u) << c.keys;
      }
    }
  }
}

// What row 3 of the board shows over each column, blanks trimmed.
std::vector<std::string> NamesOverColumns(GameState& game) {
  // The arithmetic has to match the board's layout. Nine players get columns of 80 / 9 = 8, which
  // use 72 places and leave a margin of 4, so the ninth column starts at 4 + 8 * 8 = 68.
  ShowBoard(game, BoardWait::kNone);
  const int32_t width = 80 / game.player_count;
  const int32_t margin = (80 - width * game.player_count) / 2;
  std::string row = ScreenRow(3);
  // Pads the row so that the substr of the last column cannot start past its end.
  row.resize(80, ' ');
  std::vector<std::string> names;
  for (int32_t p = 1; p <= game.player_count; ++p) {
    std::string name =
        row.substr(static_cast<size_t>(margin + (p - 1) * width), static_cast<size_t>(width));
    // A blank column comes out empty: both searches give npos, the first erase clears the string
    // and the second then starts at 0.
    name.erase(0, name.find_first_not_of(' '));
    name.erase(name.find_last_not_of(' ') + 1);
    names.push_back(name);
  }
  return names;
}

// At every count of players and computers, and in a game to watch, each
// computer's name stands whole over its column and no two columns show the
// same name.
TEST_F(ComputerSetup, EveryComputersNameFitsItsColumnAndNoTwoColumnsShowTheSame) {
  // Eight names are enough, since nine players include at least one computer.
  const std::string_view people[] = {"Ann\n", "Bob\n", "Cid\n", "Dan\n",
                                     "Eve\n", "Fay\n", "Gus\n", "Hal\n"};
  // Reads game through this at each call, because every run replaces the object.
  const auto check_board = [this](const std::string& what) {
    const std::vector<std::string> shown = NamesOverColumns(*game);
    for (int32_t p = 1; p <= game->player_count; ++p) {
      if (game->players[p].is_computer) {
        EXPECT_EQ(shown[static_cast<size_t>(p - 1)], Name(p)) << what;
      }
    }
    EXPECT_EQ(std::set<std::string>(shown.begin(), shown.end()).size(), shown.size())
        << what << ": " << ::testing::PrintToString(shown);
  };
  for (int32_t players = 2; players <= 9; ++players) {
    for (int32_t computers = 1; computers < players; ++computers) {
      std::string keys = "c" + std::to_string(players) + std::to_string(computers) + "e";
      for (int32_t k = 0; k < players - computers; ++k) keys += people[k];
      Run(keys + "3n");
      check_board(std::to_string(players) + " players, " + std::to_string(computers) +
                  " computers");
    }
    Watch("c" + std::to_string(players) + "3");
    check_board(std::to_string(players) + " watched");
  }
  // Judges the last game watched, the one of nine. Its columns are eight wide, which "Medium 1"
  // would fill from edge to edge, so the short form Med is expected.
  EXPECT_EQ(ComputerNames(), std::set<std::string>({"Hard 1", "Hard 2", "Hard 3", "Med 1", "Med 2",
                                                    "Med 3", "Easy 1", "Easy 2", "Easy 3"}));
}

TEST_F(ComputerSetup, OrderOfPlayIsDrawnOverPeopleAndComputers) {
  std::set<std::vector<std::string>> orders;
  for (uint32_t seed = 0; seed < 20; ++seed) {
    ResetScriptedTerminal();
    game = std::make_unique<GameState>();
    // The seed has to go in after the game is made and before the questions draw the order. Run
    // makes its own game, so its steps are written out here.
    SeedRandom(game->random, seed);
    ScriptKeys("c21mAnn\n3n");
    AskSetup(*game, SetupOffer::kComputerPlayers);
    orders.insert({Name(1), Name(2)});
    for (int32_t p = 1; p <= 2; ++p) {
      // The computer flag must move with the name when the seats are drawn.
      EXPECT_EQ(game->players[p].is_computer, Name(p) == "Computer") << Name(p);
    }
  }
  // Twenty seeds must produce both orders and nothing else.
  EXPECT_EQ(orders, (std::set<std::vector<std::string>>{{"Ann", "Computer"}, {"Computer", "Ann"}}));
}

TEST_F(ComputerSetup, TimeLimitsStayTheQuestionsOfThePeople) {
  // The limits are typed in minutes and kept in seconds: 2 becomes 120 for study and 1 becomes 60
  // for a turn.
  Run("c21eAnn\n3y2\n1\n");
  EXPECT_TRUE(game->time_limit_on);
  EXPECT_FLOAT_EQ(game->study_seconds, 120.0f);
  EXPECT_FLOAT_EQ(game->turn_seconds, 60.0f);
}

TEST_F(ComputerSetup, AGameToWatchAsksOnlyWhatItNeeds) {
  // 1, x and 0 are refused, the first 5 is the player count and the second 5 the word length.
  Watch("c1x055");
  const auto dialog = Dialog();
  // Matches the entire dialog, so any question about names, strength or time limits would fail
  // here.
  EXPECT_THAT(dialog, ElementsAre("Does your display have true color (C) or gray scales that "
                                  "imitate color (B) ?",
                                  "c", "", "How many computer players: 2 to 9?", "1", kSorry,
                                  "How many computer players: 2 to 9?", "x", kSorry,
                                  "How many computer players: 2 to 9?", "0", kSorry,
                                  "How many computer players: 2 to 9?", "5", "",
                                  "How many letters in a word: 3, 4 or 5?", "5"));
  EXPECT_EQ(game->player_count, 5);
  EXPECT_EQ(game->word_length, 5);
  EXPECT_FALSE(game->time_limit_on);
  EXPECT_EQ(ComputerNames(),
            std::set<std::string>({"Hard 1", "Medium 1", "Easy", "Hard 2", "Medium 2"}));
  for (int32_t p = 1; p <= 5; ++p) {
    const ComputerStrength strength = game->players[p].strength;
    const std::string name = Name(p);
    // Compares two truths, so it fails both when a Hard name has another strength and when a hard
    // player has another name. Five seats give two Hard, two Medium and one Easy, which needs no
    // number.
    EXPECT_EQ(name.substr(0, 4) == "Hard", strength == ComputerStrength::kHard) << name;
    EXPECT_EQ(name.substr(0, 6) == "Medium", strength == ComputerStrength::kMedium) << name;
    EXPECT_EQ(name == "Easy", strength == ComputerStrength::kEasy) << name;
  }
}

TEST_F(ComputerSetup, TwoComputersToWatchAreOfTwoStrengths) {
  Watch("c23");
  // Neither strength occurs twice, so the names carry no numbers.
  EXPECT_EQ(ComputerNames(), std::set<std::string>({"Hard", "Medium"}));
  EXPECT_THAT(Dialog(), Not(Contains("Players, please introduce yourselves; strike ENTER after "
                                     "each name.")));
}

}  // namespace
}  // namespace lockup
