// The harness's ways into play: the test profile and --level.
#pragma once

#include <memory>
#include <string>

class Profile;

// The test profile "Tester" of the run's user folder (made, or reused),
// now the current profile.
std::shared_ptr<Profile> useTestProfile();

// --level and --bot of the harness: makes (or reuses) the test profile
// "Tester", binds campaign level N or a .lvl file to the play screen and
// is ready to run; false (with a message) when there is no such level.
bool startHarnessLevel(const std::string& which, bool bot);
