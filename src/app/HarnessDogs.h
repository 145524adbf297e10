// --screen starts into the dog screens, on the test profile, in the state
// the quest reaches them in.
#pragma once

#include <string>

// dressup:S: the introduction of stage S's dog, as the quest reaches it
// after the gallery. dressup:S:done: the visit after stage S's jigsaw, the
// dog dressed, which goes on to the next stage.
bool startDressUp(const std::string& arg);
// gallery[:S]: the board right after stage S (default 1) was finished, its
// dog waiting to be revealed.
bool startGallery(const std::string& arg);
// dogshow[:S]: dog S (default 1) shown over the gallery.
bool startDogShow(const std::string& arg);
