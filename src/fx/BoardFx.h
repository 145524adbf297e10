// Turns the board's effect requests (BoardFx, board/BoardEvents.h) into
// particles, so whoever implements BoardEvents::effect only forwards them.
#pragma once

#include "board/BoardEvents.h"
#include "fx/Particle.h"

void spawnBoardFx(const BoardFx& fx, ParticleList* list = nullptr);
