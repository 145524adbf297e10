// The dispatcher's state, and what start-up found (for the code that still
// reaches it through here).
#pragma once

#include <string>

#include "core/StartState.h"
#include "platform/Image.h"
#include "screens/Command.h"

// The command the dispatcher acts on next.
extern Command nextCommand;
// Kind of campaign being played; only "QUEST" exists.
extern std::string campaignKind;
// One opaque pixel, tested against collision layers for pixel-exact hover.
extern plat::ImagePtr pointImage;
