// Things the player must hear about that happened out of sight, such as a
// damaged profile set aside at start. Anything below the screens may add
// one; the main menu shows them, one notice each, when it opens.
#pragma once

#include <string>
#include <vector>

// Queues text for the player (and logs it on standard output, once).
void tellPlayer(const std::string& text);
// Hands over the queued notices, oldest first, and empties the queue.
std::vector<std::string> takePlayerNotices();
