// Ours: hints. In a game with a computer seat, '?' at a person's move prompt
// shows what the hard computer would play for him and why in a few words,
// then the prompt comes back. The hint draws nothing from the game's random
// source, so the game goes on as it would have without it.
#pragma once

#include <string>

#include "computer/computer_position.h"
#include "game/game_state.h"

namespace lockup {

constexpr char kHintKey = '?';

// Whether `key` asks for a hint now: the mover is a person in a game with a
// computer seat.
bool AsksForHint(const GameState& game, char key);

// The hard computer's move for the player to move, and the hint that names
// it: "Hint: save "cord": you then need one more save."
std::string HintText(GameState& game, ComputerMove& advised);

// Shows the hint, waiting for a key, and puts the message in place back;
// the hint goes into the move log.
void GiveHint(GameState& game);

}  // namespace lockup
