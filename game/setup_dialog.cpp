#include "game/setup_dialog.h"

#include <cmath>
#include <string_view>

#include "game/player_names.h"
#include "game/typed_numbers.h"
#include "game/yes_no.h"
#include "screen/clock_and_keys.h"
#include "screen/terminal.h"
#include "solver/search_tables.h"
#include "words/program_stops.h"
#include "words/random_numbers.h"

namespace lockup {

namespace {

constexpr std::string_view kDisplayQuestion =
    "Does your display have true color (C) or gray scales that imitate color (B) ?";
constexpr std::string_view kDisplaySorry = "Sorry, again please...";
constexpr std::string_view kMonochromeNote1 =
    "Please note that on a monochrome display deleted words and saved words will be";
constexpr std::string_view kMonochromeNote2 =
    "displayed in one color, but their location and grouping will not be affected.";
constexpr std::string_view kSorry = "Sorry; again, please.";
constexpr std::string_view kPlayersQuestion = "How many players?";
constexpr std::string_view kIntroduce =
    "Players, please introduce yourselves; strike ENTER after each name.";
constexpr std::string_view kOrderAtRandom = "The order of play will be determined at random.";
constexpr std::string_view kLettersQuestion = "How many letters in a word: 3, 4 or 5?";
constexpr std::string_view kTimeLimitQuestion = "Do you want a time limit on moves? Y or N";
constexpr std::string_view kStudyQuestion = "How many minutes to study puzzles before turns begin?";
constexpr std::string_view kTypeNumber = "Type a number, then strike ENTER.";
constexpr std::string_view kTurnQuestion =
    "How many minutes for each turn?  Type a number, then strike ENTER.";
// Ours: the minutes line held something other than a number.
constexpr std::string_view kNotANumber = "Please type a number, such as 5 or 2.5.";

// Indexed by word length - 3.
constexpr std::string_view kStudyRecommendation[] = {
    "(For three letters the recommended puzzle study time is 5 minutes.)",
    "(For four letters the recommended puzzle study time is 8 minutes.)",
    "(For five letters the recommended puzzle study time is 10 minutes.)",
};
constexpr std::string_view kTurnRecommendation[] = {
    "(For three letters the recommended time limit for turns is 2 minutes.)",
    "(For four letters the recommended time limit for moves is 3 minutes.)",
    "(For five letters the recommended time limit for moves is 4 minutes.)",
};

// A typed line longer than this keeps only its beginning.
constexpr int32_t kTypedLineBytes = 256;

// Echoes the key on a line of its own; control characters are shown as ^X so
// that the echo cannot steer the terminal.
void EchoKey(char key) {
  const auto code = static_cast<unsigned char>(key);
  char echo[2] = {key, 0};
  int32_t length = 1;
  if (code < 0x20 || code == 0x7F) {
    echo[0] = '^';
    echo[1] = static_cast<char>(code ^ 0x40);
    length = 2;
  } else if (code >= 0x80) {
    echo[0] = '?';  // one byte of a character that is not ASCII
  }
  WriteLine(std::string_view(echo, static_cast<size_t>(length)));
}

char KeyAnswer() {
  const char key = WaitForKey();
  EchoKey(key);
  return key;
}

void AskDisplayKind(GameState& game) {
  for (;;) {
    WriteLine(kDisplayQuestion);
    const char key = KeyAnswer();
    if (IsLetterKey(key, 'C')) {
      game.true_colour = true;
      return;
    }
    if (IsLetterKey(key, 'B')) {
      game.true_colour = false;
      return;
    }
    WriteLine(kDisplaySorry);
  }
}

void WriteMonochromeNote(GameState& game) {
  WriteLine("");
  WriteLine(kMonochromeNote1);
  WriteLine(kMonochromeNote2);
  WriteLine("");
  game.true_colour = true;
}

void AskPlayerCount(GameState& game) {
  for (;;) {
    WriteLine(kPlayersQuestion);
    const char key = KeyAnswer();
    if (key >= '1' && key <= '9') {
      game.player_count = key - '0';
      return;
    }
    WriteLine(kSorry);
  }
}

void ReadNames(GameState& game) {
  WriteLine("");
  WriteLine(kIntroduce);
  WriteLine(kOrderAtRandom);
  char line[kTypedLineBytes];
  for (int32_t p = 1; p <= game.player_count; ++p) {
    const int32_t length = ReadLine(line, kTypedLineBytes);
    TakeName(std::string_view(line, static_cast<size_t>(length)), game.players[p]);
  }
}

// Players are renumbered by their place in a random order of play: the i-th
// to move is the one who typed name order[i].
void DrawOrderOfPlay(GameState& game) {
  const int32_t count = game.player_count;
  int32_t order[kMaxPlayers + 1] = {};
  for (int32_t i = 1; i <= count; ++i) {
    bool taken = true;
    while (taken) {
      order[i] = RandomInt(game.random, count);
      taken = false;
      for (int32_t j = 1; j < i; ++j) taken = taken || order[j] == order[i];
    }
  }

  struct TypedName {
    char bytes[kNameBytes];
    int32_t length;
  };
  TypedName typed[kMaxPlayers + 1] = {};
  for (int32_t p = 1; p <= count; ++p) {
    for (int32_t k = 0; k < kNameBytes; ++k) typed[p].bytes[k] = game.players[p].name[k];
    typed[p].length = game.players[p].name_length;
  }
  for (int32_t i = 1; i <= count; ++i) {
    for (int32_t k = 0; k < kNameBytes; ++k) game.players[i].name[k] = typed[order[i]].bytes[k];
    game.players[i].name_length = typed[order[i]].length;
  }
}

void AskWordLength(GameState& game) {
  WriteLine("");
  for (;;) {
    WriteLine(kLettersQuestion);
    const char key = KeyAnswer();
    if (key >= '0' + kShortestGameWord && key <= '0' + kLongestGameWord) {
      game.word_length = key - '0';
      break;
    }
    WriteLine(kSorry);
  }
  CreateSearchTables(game.search_tables, game.word_length);
}

// Minutes typed on a line, as seconds. Blank lines are passed over; anything
// that is not a number, or too large to count in seconds, is asked again.
float ReadMinutesAsSeconds() {
  char line[kTypedLineBytes];
  for (;;) {
    const int32_t length = ReadLine(line, kTypedLineBytes);
    float minutes = 0.0f;
    const TypedNumber typed =
        ParseTypedNumber(std::string_view(line, static_cast<size_t>(length)), minutes);
    if (typed == TypedNumber::kBlank) continue;
    if (typed == TypedNumber::kNumber && std::isfinite(minutes * 60.0f)) return minutes * 60.0f;
    WriteLine(kNotANumber);
  }
}

void AskTimeLimits(GameState& game) {
  WriteLine("");
  for (;;) {
    WriteLine(kTimeLimitQuestion);
    const char key = KeyAnswer();
    if (IsLetterKey(key, 'N')) {
      game.time_limit_on = false;
      return;
    }
    if (IsLetterKey(key, 'Y')) break;
    WriteLine(kSorry);
  }
  game.time_limit_on = true;
  const int32_t row = game.word_length - kShortestGameWord;
  WriteLine("");
  WriteLine(kStudyQuestion);
  WriteLine(kTypeNumber);
  WriteLine(kStudyRecommendation[row]);
  game.study_seconds = ReadMinutesAsSeconds();
  WriteLine("");
  WriteLine(kTurnQuestion);
  WriteLine(kTurnRecommendation[row]);
  game.turn_seconds = ReadMinutesAsSeconds();
}

}  // namespace

void ProbeDisplay(GameState& game) {
  if (SetTextMode(TextMode::kColour)) {
    game.display_kind = TextMode::kColour;
    return;
  }
  if (SetTextMode(TextMode::kMonochrome)) {
    game.display_kind = TextMode::kMonochrome;
    return;
  }
  WriteLine("Sorry, but the program does not recognize your graphics hardware.");
  WriteLine(TextModeProblem());  // Ours: what the game needs and what it found
  StopTerminated();
}

void AskSetup(GameState& game) {
  for (int32_t k = 0; k < kScreenRows; ++k) WriteLine("");  // scrolls the title away
  if (game.display_kind == TextMode::kColour) AskDisplayKind(game);
  if (game.display_kind == TextMode::kMonochrome) WriteMonochromeNote(game);
  WriteLine("");
  AskPlayerCount(game);
  ReadNames(game);
  DrawOrderOfPlay(game);
  AskWordLength(game);
  AskTimeLimits(game);
}

}  // namespace lockup
