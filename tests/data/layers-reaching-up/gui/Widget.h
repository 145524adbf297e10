// A widget that reaches up into the application.
#pragma once

#include "app/Game.h"
