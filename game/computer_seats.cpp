#include "game/computer_seats.h"

#include <string_view>

namespace lockup {

namespace {

constexpr std::string_view kComputerName = "Computer";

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

std::string_view NameOf(const PlayerRecord& player) {
  return {player.name, static_cast<size_t>(player.name_length)};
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

bool NameTaken(const GameState& game, int32_t before_seat, std::string_view base, int32_t number) {
  PlayerRecord candidate;
  GiveName(candidate, base, number);
  for (int32_t p = 1; p < before_seat; ++p) {
    if (SameName(NameOf(game.players[p]), NameOf(candidate))) return true;
  }
  return false;
}

}  // namespace

void SeatComputers(GameState& game, int32_t first_seat, ComputerStrength strength) {
  const int32_t computers = game.player_count - first_seat + 1;
  // Numbers 1 to 9 are enough: the people before first_seat can take at most
  // as many of them as there are seats short of nine.
  int32_t number = computers == 1 ? 0 : 1;
  for (int32_t p = first_seat; p <= game.player_count; ++p) {
    while (number <= kMaxPlayers && NameTaken(game, p, kComputerName, number)) ++number;
    PlayerRecord& player = game.players[p];
    GiveName(player, kComputerName, number);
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
  for (int32_t p = 1; p <= count; ++p) {
    int32_t same_kind = 0;  // seats of this strength in all
    int32_t number = 0;     // and this one's number among them
    for (int32_t q = 1; q <= count; ++q) {
      if (strengths[q] != strengths[p]) continue;
      ++same_kind;
      if (q <= p) ++number;
    }
    PlayerRecord& player = game.players[p];
    player.is_computer = true;
    player.strength = strengths[p];
    GiveName(player, StrengthWord(player.strength), same_kind > 1 ? number : 0);
    player.name[0] = static_cast<char>(player.name[0] - 'a' + 'A');  // "Hard", "Medium", "Easy"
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
