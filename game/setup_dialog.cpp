/*
 * Picks a text mode and then fills in GameState by asking questions, most of them answered by a
 * single key and repeated until the key is one they take; names and minutes are typed on whole
 * lines instead. AskSetup, AskWatchSetup and AskDailySetup string the same small helpers together,
 * and ProbeDisplay has to have set display_kind before they run. Order matters inside them: the
 * player count decides how many names are read, seats are filled before DrawOrderOfPlay shuffles
 * them, and the word length is known before the time limit advice is looked up.
 */
#include "game/setup_dialog.h"

#include <cmath>
#include <string_view>

#include "game/computer_seats.h"
#include "game/player_names.h"
#include "game/typed_numbers.h"
#include "game/yes_no.h"
#include "screen/clock_and_keys.h"
#include "screen/terminal.h"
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
// Ours: the computer players. The count question names the digits it takes.
constexpr std::string_view kComputersQuestion = "How many of them will the computer play: 0 ";
constexpr std::string_view kStrengthQuestion =
    "How well should the computer play: Easy, Medium or Hard? E, M or H";
constexpr std::string_view kWatchQuestion = "How many computer players: 2 to 9?";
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
  // The key goes through unsigned char because plain char may be signed, and a byte such as 0xE9
  // would then be negative and pass for a control character.
  const auto code = static_cast<unsigned char>(key);
  char echo[2] = {key, 0};
  int32_t length = 1;
  if (code < 0x20 || code == 0x7F) {
    echo[0] = '^';
    // Flipping bit 0x40 gives the usual caret form: 0x03 becomes 0x43, so Ctrl-C shows as ^C, and
    // 0x7F becomes 0x3F, shown as ^?.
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
      game.answered_colour = true;
      return;
    }
    if (IsLetterKey(key, 'B')) {
      game.answered_colour = false;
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
  game.answered_colour = true;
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

// A digit from 0 to player_count - 1.
int32_t AskComputerCount(const GameState& game) {
  // Needs a player_count of 2 or more; staying one below it leaves at least one seat for a person.
  // With 2 players the question ends in "0 or 1?", with 5 in "0 to 4?".
  const int32_t most = game.player_count - 1;
  // The spare 8 bytes cover the five added below: three for "or " or "to ", one digit and the
  // question mark. One digit is enough because AskPlayerCount takes a single key, so player_count
  // is at most 9.
  char question[kComputersQuestion.size() + 8];
  size_t length = 0;
  for (const char letter : kComputersQuestion) question[length++] = letter;
  for (const char letter : std::string_view(most == 1 ? "or " : "to ")) question[length++] = letter;
  question[length++] = static_cast<char>('0' + most);
  question[length++] = '?';
  WriteLine("");
  for (;;) {
    WriteLine(std::string_view(question, length));
    const char key = KeyAnswer();
    if (key >= '0' && key <= '0' + most) return key - '0';
    WriteLine(kSorry);
  }
}

ComputerStrength AskComputerStrength() {
  WriteLine("");
  for (;;) {
    WriteLine(kStrengthQuestion);
    const char key = KeyAnswer();
    if (IsLetterKey(key, 'E')) return ComputerStrength::kEasy;
    if (IsLetterKey(key, 'M')) return ComputerStrength::kMedium;
    if (IsLetterKey(key, 'H')) return ComputerStrength::kHard;
    WriteLine(kSorry);
  }
}

void AskWatchedCount(GameState& game) {
  for (;;) {
    WriteLine(kWatchQuestion);
    const char key = KeyAnswer();
    if (key >= '2' && key <= '9') {
      game.player_count = key - '0';
      return;
    }
    WriteLine(kSorry);
  }
}

// The names of the people, who sit in seats 1 to `people`.
void ReadNames(GameState& game, int32_t people) {
  WriteLine("");
  WriteLine(kIntroduce);
  WriteLine(kOrderAtRandom);
  char line[kTypedLineBytes];
  for (int32_t p = 1; p <= people; ++p) {
    const int32_t length = ReadLine(line, kTypedLineBytes);
    // The view stops at the length just read, so the tail of a longer earlier name still in the
    // shared buffer is not taken in.
    TakeName(std::string_view(line, static_cast<size_t>(length)), game.players[p]);
  }
}

}  // namespace

// Players are renumbered by their place in a random order of play: the i-th
// to move is the one who typed name order[i].
void DrawOrderOfPlay(GameState& game) {
  const int32_t count = game.player_count;
  int32_t order[kMaxPlayers + 1] = {};
  // Each place is drawn again until it differs from the ones before it, which makes order a
  // permutation. The numbers drawn must run from 1 to count, since they index the typed seats
  // below.
  for (int32_t i = 1; i <= count; ++i) {
    bool taken = true;
    while (taken) {
      order[i] = RandomInt(game.random, count);
      taken = false;
      for (int32_t j = 1; j < i; ++j) taken = taken || order[j] == order[i];
    }
  }

  // The seats so far hold a name and, for a computer, its strength.
  struct Seat {
    char name[kNameBytes];
    int32_t name_length;
    bool is_computer;
    ComputerStrength strength;
  };
  // The seats are copied out first because game.players is both source and target: overwriting
  // player 1 in place would destroy a seat that a later player may still need. Entry 0 stays
  // unused, as players count from 1.
  Seat typed[kMaxPlayers + 1] = {};
  for (int32_t p = 1; p <= count; ++p) {
    const PlayerRecord& player = game.players[p];
    for (int32_t k = 0; k < kNameBytes; ++k) typed[p].name[k] = player.name[k];
    typed[p].name_length = player.name_length;
    typed[p].is_computer = player.is_computer;
    typed[p].strength = player.strength;
  }
  for (int32_t i = 1; i <= count; ++i) {
    PlayerRecord& player = game.players[i];
    const Seat& seat = typed[order[i]];
    // With order 2, 3, 1 the first to move is typed seat 2, the second typed seat 3 and the third
    // typed seat 1; seat_of keeps those numbers so that a player can be traced back to his seat.
    // Only the name, its length, is_computer and strength move, and the rest of a PlayerRecord
    // stays with its number.
    game.records.seat_of[i] = order[i];
    for (int32_t k = 0; k < kNameBytes; ++k) player.name[k] = seat.name[k];
    player.name_length = seat.name_length;
    player.is_computer = seat.is_computer;
    player.strength = seat.strength;
  }
}

namespace {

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
    // 2.5 minutes returns 150 seconds. The product is tested as well as the number, because a
    // float near its upper limit is a valid number of minutes yet becomes infinite when multiplied
    // by 60.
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
  // Word length 4 selects row 1, the advice of 8 minutes to study and 3 for a turn; AskWordLength
  // has to have run first.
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

void AskDisplay(GameState& game) {
  for (int32_t k = 0; k < kScreenRows; ++k) WriteLine("");  // scrolls the title away
  if (game.display_kind == TextMode::kColour) AskDisplayKind(game);
  if (game.display_kind == TextMode::kMonochrome) WriteMonochromeNote(game);
  WriteLine("");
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

void AskSetup(GameState& game, SetupOffer offer) {
  AskDisplay(game);
  AskPlayerCount(game);
  int32_t computers = 0;
  ComputerStrength strength = ComputerStrength::kEasy;
  // With a single player the question is skipped, as a computer could only take the person's own
  // seat. Without computers strength keeps its starting value and is not used.
  if (offer == SetupOffer::kComputerPlayers && game.player_count >= 2) {
    computers = AskComputerCount(game);
    if (computers > 0) strength = AskComputerStrength();
  }
  const int32_t people = game.player_count - computers;
  ReadNames(game, people);
  // People take the low seats and computers the rest: 5 players with 2 computers puts names in
  // seats 1 to 3 and computers from seat 4 on. These numbers are provisional, since the draw that
  // follows mixes them.
  if (computers > 0) SeatComputers(game, people + 1, strength);
  DrawOrderOfPlay(game);
  AskWordLength(game);
  AskTimeLimits(game);
}

void AskWatchSetup(GameState& game) {
  AskDisplay(game);
  AskWatchedCount(game);
  SeatWatchedComputers(game);
  DrawOrderOfPlay(game);
  AskWordLength(game);
  game.time_limit_on = false;
}

void AskDailySetup(GameState& game) {
  AskDisplay(game);
  game.player_count = 2;
  ReadNames(game, 1);
  // The person is in seat 1 and the computer in seat 2 only until the draw, which may give either
  // of them the first move.
  SeatComputers(game, 2, ComputerStrength::kHard);
  DrawOrderOfPlay(game);
  game.word_length = 4;
  game.time_limit_on = false;
}

}  // namespace lockup
