// The setup before the game: finding a usable text mode, then the questions on
// the scrolling console: display kind, players, names and order of play, word
// length (creating the search tables), time limits.
#pragma once

#include "game/game_state.h"

namespace lockup {

// Colour text mode, else monochrome, else the hardware message and a stop.
void ProbeDisplay(GameState& game);

// Whether the dialog offers computer players: with them, a count of two or
// more brings our own question how many of the players the computer plays
// (and, for one or more, how well); the names are then asked of the people
// only. Without them it is the dialog as it always was.
enum class SetupOffer { kPeopleOnly, kComputerPlayers };

void AskSetup(GameState& game, SetupOffer offer = SetupOffer::kPeopleOnly);

// A game of computers alone, to watch: the display question, how many
// computers play (2 to 9; their strengths mixed), the word length; no names
// and no time limit.
void AskWatchSetup(GameState& game);

// Ours: the daily deal: the display question and the person's name; then the
// hard computer takes the second seat, the order of play is drawn, and the
// game has four letters and no time limit.
void AskDailySetup(GameState& game);

// Renumbers the seats by an order of play drawn from game.random (names,
// computers and their strengths move with them; the seats as set up are kept
// in game.records.seat_of); the setup draws it after the seats are taken.
void DrawOrderOfPlay(GameState& game);

}  // namespace lockup
