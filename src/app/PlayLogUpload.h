// Joins the play log to the play screen (a record per level) and to the exit
// handler (the upload), both switched on by files in the game folder.
#pragma once

void wirePlayLog();
