// Play-tester statistics: one record per level played, kept in memory for the
// run and posted to a collecting web script at exit, one form post per
// record.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class Level;
class BoardCatalogs;
class Profile;

// What the play screen knows about the level beyond the level itself.
struct PlayLogScreenFacts {
  int continueLevel = 0;  // 1 when the level was started fresh
  int levelTime = 0;      // seconds played
  std::vector<std::string> pieceTimes;
  std::array<int, 6> powerUpUses{};
};

struct PlayLogRecord {
  int id = 0;
  int levelNumber = 0;
  int stageNumber = 0;
  std::string playerName;
  std::string matchType;
  int piecesAtStart = 0;
  std::string availableChips;
  int tilesToBreak = 0;
  int lastTileBreakTime = 0;
  int startedFresh = 0;
  int matchCount = 0;
  int biggestMatch = 0;
  int match4 = 0, match5 = 0, match6 = 0, matchMore = 0;
  std::array<int, 10> bonusFired{};
  int score = 0;
  std::vector<std::string> pieceTimes;
  int levelTime = 0;
  std::array<int, 6> powerUpUses{};
  int result = 0;  // 1 won, 0 lost, -1 left for the menu, -2 restarted
  float averageChain = -1;
};

using FormFields = std::vector<std::pair<std::string, std::string>>;

// The record of one level: `result` as above, the controller's catalogs for
// the bonus counts, the profile (may be null) for its level, stage and name.
PlayLogRecord makePlayLogRecord(int result, const Level& level, const BoardCatalogs& catalogs, int match4, int match5,
                                int match6, int matchMore, const Profile* profile, const PlayLogScreenFacts& facts);

// "m:ss": 125 -> "2:05".
std::string playLogTime(int seconds);
// Nine significant digits, trailing zeros kept: -1 -> "-1.00000000".
std::string playLogAverage(float average);
// The form fields of one record, in the order the collecting script reads.
FormFields playLogFields(const PlayLogRecord& r);

inline constexpr const char* kPlayLogScript = "/playlogs/woofmere/playlog.php";
inline constexpr const char* kPlayLogHost = "playlogs.woofmere.invalid";

// The whole HTTP/1.0 multipart/form-data request for the fields.
std::string buildFormPost(const std::string& host, const std::string& script, const FormFields& fields);

// The server named on the first line of the upload switch file, "host" or
// "host:port"; the default server when the line is empty or unreadable.
struct PlayLogServer {
  std::string host = kPlayLogHost;
  int port = 80;
};
PlayLogServer parsePlayLogServer(const std::string& firstLine);

// Sends one request; true when the server answered and closed. `why` says
// what went wrong otherwise. `deadlineMicros` is on plat::realMicros().
using PlayLogTransport = std::function<bool(const PlayLogServer&, const std::string& request, int64_t deadlineMicros,
                                            std::string& why)>;
PlayLogTransport socketTransport();

class PlayLogSender {
 public:
  PlayLogServer server;
  std::string script = kPlayLogScript;
  int lastSendTime = 0;
  // The whole upload gives up after this long.
  int64_t budgetMicros = 3'000'000;

  // Posts every record in order, one request each, unless the last upload
  // was less than 5 s ago on nowMs's clock. A failed request is not retried.
  // When not every record got through, one line goes to standard output.
  // Returns the number of records the server answered.
  int sendAll(const std::vector<PlayLogRecord>& records, int nowMs, const PlayLogTransport& send);
};

// The run's records, in the order played.
std::vector<PlayLogRecord>& playLogList();
