#include "game/computer_seats.h"

#include <string_view>

#include "screen/board_view.h"
#include "screen/text_cells.h"

namespace lockup {

namespace {

// Ours: the board cuts a name to its column, so with eight or nine players
// "Computer 1" and "Computer 2" (and "Medium 1" with nine) would both show as
// "Compute" or "Medium". Where the whole word and its number do not fit, the
// seats go by a short word of ours that always does.
constexpr std::string_view kComputerName = "Computer";
constexpr std::string_view kShortComputerName = "CPU";

// The word a watched seat is named after, short where the whole one with its
// number would not fit ("Med 1" for "Medium 1" with nine players).
std::string_view StrengthName(ComputerStrength strength, bool whole) {
  if (!whole && strength == ComputerStrength::kMedium) return "med";
  return StrengthWord(strength);
}

char FoldAscii(char byte) {
  return byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte - 'A' + 'a') : byte;
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t k = 0; k < a.size(); ++k) {
    if (FoldAscii(a[k]) != FoldAscii(b[k])) return false;
  }
  return true;
}

// The name as the board shows it over the player's column: cut to the room,
// trailing blanks dropped (a name that fits is shown whole).
std::string_view ShownName(const PlayerRecord& player, int32_t room) {
  std::string_view name(player.name, static_cast<size_t>(player.name_length));
  name = name.substr(0, static_cast<size_t>(BytesForCells(name, room)));
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  return name;
}

// "Base" or "Base N" fits a column whole.
bool NameFits(std::string_view base, int32_t number, int32_t room) {
  return static_cast<int32_t>(base.size()) + (number > 0 ? 2 : 0) <= room;
}

void GiveName(PlayerRecord& player, std::string_view base, int32_t number) {
  int32_t length = 0;
  for (const char letter : base) player.name[length++] = letter;
  if (number > 0) {
    player.name[length++] = ' ';
    player.name[length++] = static_cast<char>('0' + number);
  }
  player.name_length = length;
  for (int32_t k = length; k < kNameBytes; ++k) player.name[k] = ' ';
}

// Whether a person before `before_seat` goes by the name, or shows it over his
// column.
bool NameTaken(const GameState& game, int32_t before_seat, std::string_view base, int32_t number) {
  PlayerRecord candidate;
  GiveName(candidate, base, number);
  const std::string_view name(candidate.name, static_cast<size_t>(candidate.name_length));
  const int32_t room = BoardNameRoom(game.player_count);
  for (int32_t p = 1; p < before_seat; ++p) {
    if (SameName(ShownName(game.players[p], room), name)) return true;
  }
  return false;
}

// The word the computers' names are made of: "Computer" where it fits with
// the number it may need, otherwise the short one.
std::string_view ComputerBase(const GameState& game, int32_t first_seat, int32_t computers) {
  const int32_t room = BoardNameRoom(game.player_count);
  if (computers == 1 && NameFits(kComputerName, 0, room) &&
      !NameTaken(game, first_seat, kComputerName, 0)) {
    return kComputerName;
  }
  return NameFits(kComputerName, kMaxPlayers, room) ? kComputerName : kShortComputerName;
}

}  // namespace

void SeatComputers(GameState& game, int32_t first_seat, ComputerStrength strength) {
  const int32_t computers = game.player_count - first_seat + 1;
  const std::string_view base = ComputerBase(game, first_seat, computers);
  // Numbers 1 to 9 are enough: the people before first_seat can take at most
  // as many of them as there are seats short of nine.
  int32_t number = computers == 1 ? 0 : 1;
  for (int32_t p = first_seat; p <= game.player_count; ++p) {
    while (number <= kMaxPlayers && NameTaken(game, p, base, number)) ++number;
    PlayerRecord& player = game.players[p];
    GiveName(player, base, number);
    player.is_computer = true;
    player.strength = strength;
    ++number;
  }
}

void SeatWatchedComputers(GameState& game) {
  static constexpr ComputerStrength kTaken[] = {ComputerStrength::kHard, ComputerStrength::kMedium,
                                                ComputerStrength::kEasy};
  ComputerStrength strengths[kMaxPlayers + 1] = {};
  for (int32_t p = 1; p <= game.player_count; ++p) strengths[p] = kTaken[(p - 1) % 3];
  SeatStrengths(game, strengths);
}

void SeatStrengths(GameState& game, const ComputerStrength* strengths) {
  const int32_t count = game.player_count;
  const int32_t room = BoardNameRoom(count);
  for (int32_t p = 1; p <= count; ++p) {
    int32_t same_kind = 0;  // seats of this strength in all
    int32_t number = 0;     // and this one's number among them
    for (int32_t q = 1; q <= count; ++q) {
      if (strengths[q] != strengths[p]) continue;
      ++same_kind;
      if (q <= p) ++number;
    }
    if (same_kind == 1) number = 0;
    PlayerRecord& player = game.players[p];
    player.is_computer = true;
    player.strength = strengths[p];
    const bool whole = NameFits(StrengthWord(player.strength), number, room);
    GiveName(player, StrengthName(player.strength, whole), number);
    // "Hard", "Medium", "Med", "Easy"
    player.name[0] = static_cast<char>(player.name[0] - 'a' + 'A');
  }
}

bool AnyComputerPlays(const GameState& game) {
  for (int32_t p = 1; p <= game.player_count; ++p) {
    if (game.players[p].is_computer) return true;
  }
  return false;
}

bool NoPersonPlays(const GameState& game) {
  for (int32_t p = 1; p <= game.player_count; ++p) {
    if (!game.players[p].is_computer) return false;
  }
  return game.player_count > 0;
}

}  // namespace lockup
