// The other half of the ring.
#pragma once
#include "game/ring_first.h"
