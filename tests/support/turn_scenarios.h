// Helpers for scenario tests of turns, adjudication and the reports: a game
// set up as at the start of the turns, ladders set by hand, and checks on the
// messages the board showed.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/game_state.h"

namespace lockup::testing {

struct PlayerSetup {
  std::string_view name;
  std::string_view target;
};

// A game as the turns begin: the dictionary (sorted), the players in order of
// play with their targets, the search tables, the lists set up, every ladder
// searched over the word pool and kept as the first ladder too, and
// players_left = player_count. Moves are untimed. Resets the scripted terminal.
std::unique_ptr<GameState> GameReadyForTurns(int32_t word_length,
                                             std::initializer_list<std::string_view> dictionary,
                                             std::string_view start_word,
                                             const std::vector<PlayerSetup>& players);

// The small game most turn tests play, three letters from cat: cot is the only
// way from cat to cog, dog and dot; cab and hat are one move from cat; zap lies
// on no ladder.
std::unique_ptr<GameState> CatGame(const std::vector<PlayerSetup>& players);

// The player's current ladder, replaced by the words given.
void SetLadder(GameState& game, int32_t player, std::initializer_list<std::string_view> words);
// The words of a ladder text, blank-separated ("" for a "No solution" text).
std::string LadderWords(const GameState& game, const LadderText& ladder, int32_t length);
std::string CurrentLadder(const GameState& game, int32_t player);

// The save list or delete list of a player, blank-separated.
std::string SaveListWords(const GameState& game, int32_t player);
std::string DeleteListWords(const GameState& game, int32_t player);
std::string SavedWords(const GameState& game);
std::string DeletedWords(const GameState& game);
std::string WordPool(const GameState& game);

// The board messages shown so far, one a line.
std::string MessageLogText();
// Whether the messages appear in the log in this order, others in between.
::testing::AssertionResult LogShowsInOrder(const std::vector<std::string>& expected);
// Whether the text appears anywhere in the log.
bool LogHas(std::string_view message);

// From now on records the game's message, trailing blanks and all, whenever
// a key is read and the message differs from the one recorded last.
void RecordMessagesAtKeyReads(const GameState& game, std::vector<std::string>& messages);

}  // namespace lockup::testing
