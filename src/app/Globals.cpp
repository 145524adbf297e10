/*
 * Defines the dispatcher's globals, starting at the main menu in a quest campaign.
 */
#include "app/Globals.h"

Command nextCommand = Command::MainMenu;
std::string campaignKind = "QUEST";
plat::ImagePtr pointImage;
