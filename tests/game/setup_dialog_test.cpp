/*
 * Feeds scripted keys to AskSetup, then checks the console lines it wrote, the fields it filled in
 * the game and that no key was left unread. The questions come in a fixed order: display, player
 * count, names, word length, time limit and, with a limit, the minutes to study and per turn. Key
 * strings must follow that order; names and minutes end with a newline, while the other answers
 * are single keys. Most tests go through the fixture's Run, which starts from a new game and a
 * reset terminal, so one test can run the dialog many times. Tests of the order of play call
 * AskSetup themselves, because they must seed the game's generator first.
 */
#include "game/setup_dialog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/board_messages.h"
#include "tests/support/game_fixtures.h"

namespace lockup {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::Not;

constexpr char kDisplayQuestion[] =
    "Does your display have true color (C) or gray scales that imitate color (B) ?";
// The display question has a wording of its own, "Sorry, again please...", so counting this line
// leaves out refusals there.
constexpr char kSorry[] = "Sorry; again, please.";
constexpr char kNotANumber[] = "Please type a number, such as 5 or 2.5.";

// The answers after the display question for a one-player game without a
// time limit.
constexpr char kRestOfOnePlayerGame[] = "1Ann\n3n";

class SetupDialog : public ::testing::Test {
 protected:
  void SetUp() override { ResetScriptedTerminal(); }

  // Replaces the game, so anything a test sets on the old one, such as a seed, does not reach the
  // dialog. The display kind goes in before AskSetup because it decides whether the display
  // question is asked.
  void Run(std::string_view keys, TextMode display_kind = TextMode::kColour) {
    ResetScriptedTerminal();
    game = std::make_unique<GameState>();
    game->display_kind = display_kind;
    ScriptKeys(keys);
    AskSetup(*game);
    // Catches a dialog that stopped asking early, for example one that skipped a question the keys
    // were meant to answer.
    EXPECT_EQ(UnreadKeyCount(), 0) << "the dialog left keys unread";
  }

  // The console lines after the 25 blank ones that scroll the title away.
  static std::vector<std::string> Dialog() {
    const auto& lines = ConsoleLines();
    EXPECT_GE(lines.size(), 25u);
    for (size_t k = 0; k < 25 && k < lines.size(); ++k) EXPECT_EQ(lines[k], "") << "line " << k;
    // The size check above does not stop the function, so this guard is needed: with fewer than 25
    // lines, begin() + 25 would lie past the end.
    if (lines.size() < 25) return {};
    return {lines.begin() + 25, lines.end()};
  }

  std::string Name(int32_t player) const { return std::string(PlayerName(*game, player)); }

  std::unique_ptr<GameState> game = std::make_unique<GameState>();
};

TEST_F(SetupDialog, WholeDialogWithWrongKeysAndATimeLimit) {
  // The keys x, 0, a, 6 and q are refused in turn, each at a different point or question. The
  // newline after y is an empty answer to the study minutes, which is passed over without a
  // complaint; " 8 " then counts as 8, and abc is refused before 3.
  Run("xc0a2Ann\nBob\n64qy\n 8 \nabc\n3\n");
  EXPECT_THAT(
      Dialog(),
      ElementsAre(kDisplayQuestion, "x", "Sorry, again please...", kDisplayQuestion, "c", "",
                  "How many players?", "0", kSorry, "How many players?", "a", kSorry,
                  "How many players?", "2", "",
                  "Players, please introduce yourselves; strike ENTER after each name.",
                  "The order of play will be determined at random.", "Ann", "Bob", "",
                  "How many letters in a word: 3, 4 or 5?", "6", kSorry,
                  "How many letters in a word: 3, 4 or 5?", "4", "",
                  "Do you want a time limit on moves? Y or N", "q", kSorry,
                  "Do you want a time limit on moves? Y or N", "y", "",
                  "How many minutes to study puzzles before turns begin?",
                  "Type a number, then strike ENTER.",
                  "(For four letters the recommended puzzle study time is 8 minutes.)", "", " 8 ",
                  "", "How many minutes for each turn?  Type a number, then strike ENTER.",
                  "(For four letters the recommended time limit for moves is 3 minutes.)", "abc",
                  kNotANumber, "3"));
  EXPECT_TRUE(game->answered_colour);
  EXPECT_EQ(game->player_count, 2);
  EXPECT_EQ(game->word_length, 4);
  EXPECT_TRUE(game->time_limit_on);
  // Minutes are kept as seconds: 8 * 60 = 480 for study and 3 * 60 = 180 for a turn.
  EXPECT_FLOAT_EQ(game->study_seconds, 480.0f);
  EXPECT_FLOAT_EQ(game->turn_seconds, 180.0f);
  // Compared as sets, because the order of play is drawn at random and either player may come
  // first.
  EXPECT_EQ(std::set<std::string>({Name(1), Name(2)}), std::set<std::string>({"Ann", "Bob"}));
}

TEST_F(SetupDialog, DisplayQuestionTakesCOrB) {
  const struct {
    char key;
    bool answered_colour;
  } cases[] = {{'c', true}, {'C', true}, {'b', false}, {'B', false}};
  for (const auto& c : cases) {
    Run(std::string(1, c.key) + kRestOfOnePlayerGame);
    EXPECT_EQ(game->answered_colour, c.answered_colour) << c.key;
    EXPECT_THAT(Dialog(), Not(Contains("Sorry, again please..."))) << c.key;
  }
}

TEST_F(SetupDialog, MonochromeDisplayGetsTheNoteInsteadOfTheQuestion) {
  game->answered_colour = false;
  // The script has no c or b in front, since a monochrome display gets no display question; the
  // first key already answers the player count.
  Run(kRestOfOnePlayerGame, TextMode::kMonochrome);
  EXPECT_TRUE(game->answered_colour);
  const auto dialog = Dialog();
  ASSERT_GE(dialog.size(), 6u);
  EXPECT_THAT(std::vector<std::string>(dialog.begin(), dialog.begin() + 6),
              ElementsAre("",
                          "Please note that on a monochrome display deleted words and saved "
                          "words will be",
                          "displayed in one color, but their location and grouping will not be "
                          "affected.",
                          "", "", "How many players?"));
  EXPECT_THAT(dialog, Not(Contains(kDisplayQuestion)));
}

TEST_F(SetupDialog, PlayerCountIsOneDigitFromOneToNine) {
  Run("c1Ann\n3n");
  EXPECT_EQ(game->player_count, 1);
  EXPECT_EQ(Name(1), "Ann");

  Run("c9a\nb\nc\nd\ne\nf\ng\nh\ni\n3n");
  EXPECT_EQ(game->player_count, 9);

  // Refused keys, each echoed (a control key in caret form) before the sorry.
  const struct {
    // A control key is echoed as a caret and the character whose code differs in bit 0x40: Escape,
    // 0x1b, gives 0x5b, "[", and 0x7f gives 0x3f, "?".
    std::string key;
    std::string echo;
  } refused[] = {{"0", "0"}, {"a", "a"}, {" ", " "}, {"\x1b", "^["}, {"\x7f", "^?"}};
  for (const auto& r : refused) {
    Run("c" + r.key + "2Ann\nBob\n3n");
    EXPECT_EQ(game->player_count, 2) << r.echo;
    const auto dialog = Dialog();
    ASSERT_GE(dialog.size(), 8u);
    // Skips the display question, its echoed c and a blank line. The five lines after them show
    // that a refused key brings the whole question back.
    EXPECT_THAT(std::vector<std::string>(dialog.begin() + 3, dialog.begin() + 8),
                ElementsAre("How many players?", r.echo, kSorry, "How many players?", "2"))
        << r.echo;
  }
}

// The limit counts characters, while name_length counts bytes: the Greek name of twelve characters
// is cut to ten, which take 20 bytes. Blanks behind a name are dropped, blanks before it stay, and
// an empty name is accepted.
TEST_F(SetupDialog, NamesKeepTheFirstTenCharacters) {
  const struct {
    std::string typed;
    std::string name;
  } cases[] = {
      {"Bartholomew", "Bartholome"},
      {"Maximiliana", "Maximilian"},
      {"", ""},
      {"Al   ", "Al"},
      {"  Al", "  Al"},
      // Greek: ten characters of two bytes each.
      {"Παπαδοπούλου", "Παπαδοπούλ"},
  };
  for (const auto& c : cases) {
    Run("c1" + c.typed + "\n3n");
    EXPECT_EQ(Name(1), c.name) << c.typed;
    EXPECT_EQ(game->players[1].name_length, static_cast<int32_t>(c.name.size())) << c.typed;
  }
}

TEST_F(SetupDialog, NameTypedWithControlKeysHoldsOnlyWhatShows) {
  Run("c1\x1b[31mEve\x1b[0m\t\x07\n3n");
  const std::string name = Name(1);
  EXPECT_NE(name.find("Eve"), std::string::npos) << name;
  // The cast matters where char is signed: bytes of 0x80 and above would be negative there and
  // fail the comparison.
  for (const char byte : name) EXPECT_GE(static_cast<unsigned char>(byte), 0x20) << name;
}

// With equal names the drawn order cannot show, so both places can be checked directly.
TEST_F(SetupDialog, TwoPlayersMayTypeTheSameName) {
  Run("c2Sam\nSam\n3n");
  EXPECT_EQ(Name(1), "Sam");
  EXPECT_EQ(Name(2), "Sam");
}

// The order comes from the game's generator alone: the same seed gives the
// same order at any time of day, other seeds other orders.
TEST_F(SetupDialog, OrderOfPlayIsDrawnFromTheGamesGenerator) {
  // Does the work of Run by hand, as Run would replace the seeded game. The clock is set after the
  // terminal reset and differs between calls, so an order that depended on the time could show up.
  const auto order_of = [&](uint32_t seed, int32_t second, int32_t hundredths) {
    ResetScriptedTerminal();
    SetScriptedClock(14, 30, second, hundredths);
    game = std::make_unique<GameState>();
    SeedRandom(game->random, seed);
    ScriptKeys("c2Ann\nBob\n3n");
    AskSetup(*game);
    return std::vector<std::string>{Name(1), Name(2)};
  };
  std::set<std::vector<std::string>> orders;
  for (uint32_t seed = 0; seed < 20; ++seed) {
    const std::vector<std::string> order = order_of(seed, 0, 0);
    EXPECT_EQ(order_of(seed, 59, 99), order) << "seed " << seed;
    orders.insert(order);
  }
  // Over the 20 seeds both arrangements must turn up, so a dialog that kept the typed order, or
  // one that swapped it each time, fails.
  EXPECT_EQ(orders, (std::set<std::vector<std::string>>{{"Ann", "Bob"}, {"Bob", "Ann"}}));
}

TEST_F(SetupDialog, OrderOfPlayIsAnArrangementOfEveryName) {
  const std::vector<std::string> typed = {"Ann", "Bob", "Cy",  "Dee", "Ed",
                                          "Flo", "Gus", "Hal", "Ida"};
  std::string keys = "c9";
  for (const auto& name : typed) keys += name + "\n";
  keys += "3n";
  std::set<std::vector<std::string>> orders;
  for (uint32_t seed = 0; seed < 5; ++seed) {
    ResetScriptedTerminal();
    game = std::make_unique<GameState>();
    SeedRandom(game->random, seed);
    ScriptKeys(keys);
    AskSetup(*game);
    std::vector<std::string> order;
    for (int32_t p = 1; p <= 9; ++p) order.push_back(Name(p));
    // Matches in any order but needs each typed name exactly once, so a shuffle that lost or
    // doubled a name fails.
    EXPECT_THAT(order, ::testing::UnorderedElementsAreArray(typed));
    orders.insert(order);
  }
  EXPECT_GT(orders.size(), 1u) << "different seeds should give different orders";
}

TEST_F(SetupDialog, WordLengthIsThreeFourOrFive) {
  for (const char length : {'3', '4', '5'}) {
    // The keys 2, 6 and a are refused before the valid length, which makes the three sorry lines
    // counted below. The last n declines the time limit.
    Run(std::string("c1Ann\n26a") + length + "n");
    EXPECT_EQ(game->word_length, length - '0');
    const auto dialog = Dialog();
    EXPECT_EQ(std::count(dialog.begin(), dialog.end(), kSorry), 3) << length;
  }
}

TEST_F(SetupDialog, NoTimeLimitAsksNoMinutes) {
  for (const char key : {'n', 'N'}) {
    Run(std::string("c1Ann\n4") + key);
    EXPECT_FALSE(game->time_limit_on);
    const auto dialog = Dialog();
    // The echoed key is the last line written, so nothing was asked after it. The echo keeps the
    // case that was typed.
    EXPECT_EQ(dialog.back(), std::string(1, key));
    EXPECT_THAT(dialog, Not(Contains("Type a number, then strike ENTER.")));
  }
}

// The texts are written out in full because they are not uniform: for three letters the limit is
// said to be for turns, for four and five letters for moves.
TEST_F(SetupDialog, MinutesQuestionsCarryTheRecommendationForTheWordLength) {
  const struct {
    char length;
    const char* study;
    const char* turn;
  } cases[] = {
      {'3', "(For three letters the recommended puzzle study time is 5 minutes.)",
       "(For three letters the recommended time limit for turns is 2 minutes.)"},
      {'4', "(For four letters the recommended puzzle study time is 8 minutes.)",
       "(For four letters the recommended time limit for moves is 3 minutes.)"},
      {'5', "(For five letters the recommended puzzle study time is 10 minutes.)",
       "(For five letters the recommended time limit for moves is 4 minutes.)"},
  };
  for (const auto& c : cases) {
    Run(std::string("c1Ann\n") + c.length + "Y1\n2\n");
    EXPECT_TRUE(game->time_limit_on);
    const auto dialog = Dialog();
    ASSERT_GE(dialog.size(), 10u);
    // The last ten lines run from the echoed Y to the echoed 2, that is, both minutes questions
    // with their answers and nothing after them.
    EXPECT_THAT(std::vector<std::string>(dialog.end() - 10, dialog.end()),
                ElementsAre("Y", "", "How many minutes to study puzzles before turns begin?",
                            "Type a number, then strike ENTER.", c.study, "1", "",
                            "How many minutes for each turn?  Type a number, then strike ENTER.",
                            c.turn, "2"))
        << c.length;
  }
}

// Plain decimals with an optional sign are taken, blanks and tabs around them too, and even -1
// passes and gives -60 seconds. Empty or blank lines are passed over silently. A decimal comma, an
// exponent, trailing text or a lone "." or "-" is refused, as is a 1 with sixty zeros, far beyond
// the range of a float.
TEST_F(SetupDialog, MinutesAreReadInFreeForm) {
  const struct {
    std::string typed;  // the lines for the minutes per turn
    float seconds;
    int32_t re_asked;  // times our own "type a number" line is written
  } cases[] = {
      {"2.5\n", 150.0f, 0},
      {"0\n", 0.0f, 0},
      {"  -1  \n", -60.0f, 0},
      {"\t4\t\n", 240.0f, 0},
      {".5\n", 30.0f, 0},
      {"7.\n", 420.0f, 0},
      {"+3\n", 180.0f, 0},
      {"\n   \n5\n", 300.0f, 0},
      {"abc\n2\n", 120.0f, 1},
      {"2,5\n1e3\n5 min\n.\n-\n1\n", 60.0f, 5},
      {"1" + std::string(60, '0') + "\n1\n", 60.0f, 1},
  };
  for (const auto& c : cases) {
    // The study time is always answered with 1, so the lines under test all go to the question
    // about turns. Study must still be 60 seconds afterwards, whatever was refused there.
    Run("c1Ann\n3y1\n" + c.typed);
    EXPECT_FLOAT_EQ(game->study_seconds, 60.0f) << c.typed;
    EXPECT_FLOAT_EQ(game->turn_seconds, c.seconds) << c.typed;
    const auto dialog = Dialog();
    EXPECT_EQ(std::count(dialog.begin(), dialog.end(), kNotANumber), c.re_asked) << c.typed;
  }
}

}  // namespace
}  // namespace lockup
