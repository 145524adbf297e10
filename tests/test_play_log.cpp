/*
 * Tests that turn a finished level into a play-log record, flatten it into ordered form fields,
 * wrap them in a multipart HTTP POST, and send records through a pluggable transport.
 * makePlayLogRecord draws on the level, the bound level in the catalogs, match counts, an optional
 * profile and screen facts. playLogFields orders the record's fields, and buildFormPost frames
 * them. PlayLogSender, given a start-relative time in milliseconds and a transport, decides
 * whether an upload may go and stops it at its budget. The first two tests share the global
 * playLogList, so each clears it before and after.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "board/Catalogs.h"
#include "board/Level.h"
#include "campaign/PlayLog.h"
#include "campaign/Profile.h"
#include "platform/Clock.h"

namespace {

// Returns a marker no real field holds, so a missing field can be told apart from one that is
// present but empty.
std::string valueOf(const FormFields& f, const std::string& name) {
  for (const auto& [n, v] : f)
    if (n == name) return v;
  return "<missing>";
}

TEST(PlayLog, RecordTakesLevelControllerProfileAndScreenFacts) {
  playLogList().clear();
  // The new record's id is one more than the records already in the list: one here gives id 2, and
  // an empty list gives 1.
  playLogList().emplace_back();  // one level already recorded this run
  Level level;
  level.matchType = "CHAIN";
  level.log_pieceCount = 2;
  level.log_availableChips = "1 2 3";
  level.log_tilesToBrake = 14;
  level.log_lastTileBrakeTime = 61;
  level.log_matchCount = 3;
  level.log_matchedChips = 10;
  level.score = 1234;
  auto bound = std::make_shared<Level>();
  bound->highestMatch = 7;
  BoardCatalogs catalogs;
  catalogs.level = bound;
  for (int i = 0; i < 12; ++i) {
    catalogs.bonusList.push_back(std::make_shared<ChipData>());
    catalogs.bonusList.back()->repeatCount = i + 1;
  }
  Profile profile;
  profile.name = "Zoë";
  profile.levelNumber = 9;
  profile.stageNumber = 2;
  PlayLogScreenFacts facts;
  facts.continueLevel = 1;
  facts.levelTime = 125;
  facts.pieceTimes = {"5", "70"};
  facts.powerUpUses = {1, 0, 2, 0, 0, 3};

  // The four counts 4, 5, 6 and 1 land in match4, match5, match6 and match6orMore. The -2 is
  // echoed as "zaliczony".
  const PlayLogRecord r = makePlayLogRecord(-2, level, catalogs, 4, 5, 6, 1, &profile, facts);
  EXPECT_EQ(r.id, 2);
  const FormFields f = playLogFields(r);
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"version", "v1.0"},      {"playerName", "Zoë"},   {"id", "2"},
      {"nrLevelu", "9"},        {"nrStageu", "2"},        {"zaliczony", "-2"},
      {"levelTime", "125"},     {"levelTimeMS", "2:05"},  {"byloContinue", "1"},
      {"score", "1234"},        {"matchType", "CHAIN"},   {"puzzlesAtLevel", "2"},
      {"availableChips", "1 2 3"}, {"chipsCount", "3"},   {"tilesToBrake", "14"},
      {"lastTileBrakeTime", "1:01"}, {"biggestMatch", "7"}, {"iloscMatch3", "3"},
      {"match4", "4"},          {"match5", "5"},          {"match6", "6"},
      {"match6orMore", "1"},    {"powerUp1", "1"},        {"powerUp2", "2"},
      {"powerUp3", "3"},        {"powerUp4", "4"},        {"powerUp5", "5"},
      {"powerUp6", "6"},        {"powerUp7", "7"},        {"powerUp8", "8"},
      {"powerUp9", "9"},        {"powerUp10", "10"},      {"puzzlePickUpTime_1", "0:05"},
      {"puzzlePickUpTime_2", "1:10"}, {"bonus1_usage", "1"}, {"bonus2_usage", "0"},
      {"bonus3_usage", "2"},    {"bonus4_usage", "0"},    {"bonus5_usage", "0"},
      {"bonus6_usage", "3"},    {"avgChain", "3.33333325"},
  };
  // Worked values: chipsCount 3 counts the entries of "1 2 3". Only the first ten bonus entries
  // become powerUp1..10, so repeat counts 11 and 12 are dropped. Piece times "5" and "70" become
  // 0:05 and 1:10. avgChain is 10 matched chips over 3 matches as a float, printed to eight
  // decimals.
  EXPECT_EQ(f, expected);
  playLogList().clear();
}

TEST(PlayLog, WithoutProfileOrMatchesTheRecordStillForms) {
  playLogList().clear();
  Level level;
  BoardCatalogs catalogs;
  const PlayLogRecord r = makePlayLogRecord(0, level, catalogs, 0, 0, 0, 0, nullptr, {});
  const FormFields f = playLogFields(r);
  EXPECT_EQ(r.id, 1);
  EXPECT_EQ(valueOf(f, "playerName"), "");
  EXPECT_EQ(valueOf(f, "chipsCount"), "0");
  // With no matches the average is -1 rather than a division by zero.
  EXPECT_EQ(valueOf(f, "avgChain"), "-1.00000000");
  // No piece times means no puzzlePickUpTime fields at all.
  EXPECT_EQ(valueOf(f, "puzzlePickUpTime_1"), "<missing>");
}

TEST(PlayLog, TimeAndAverageTexts) {
  // Minutes are not wrapped into hours: 3725 s gives 62:05.
  const std::vector<std::pair<int, std::string>> times = {
      {0, "0:00"}, {9, "0:09"}, {59, "0:59"}, {60, "1:00"}, {61, "1:01"}, {125, "2:05"}, {600, "10:00"}, {3725, "62:05"}};
  for (const auto& [s, text] : times) EXPECT_EQ(playLogTime(s), text) << s;
  const std::vector<std::pair<float, std::string>> averages = {
      {-1.0f, "-1.00000000"}, {10.0f / 3.0f, "3.33333325"}, {3.0f, "3.00000000"}, {4.5f, "4.50000000"}};
  for (const auto& [a, text] : averages) EXPECT_EQ(playLogAverage(a), text) << a;
}

TEST(PlayLog, RequestBytesOriginFormAndByteLength) {
  const std::string one = buildFormPost("example.org", "/playlogs/woofmere/playlog.php", {{"version", "v1.0"}});
  const std::string body =
      "-----------------------------23281168279961\r\n"
      "Content-Disposition: form-data; name=\"version\"\r\n"
      "\r\n"
      "v1.0\r\n"
      "-----------------------------23281168279961--\r\n"
      "\r\n";
  EXPECT_EQ(one,
            "POST /playlogs/woofmere/playlog.php HTTP/1.0\r\n"
            "Host: example.org\r\n"
            "User-Agent: PlaylogUploader\r\n"
            "Content-Type: multipart/form-data; boundary=---------------------------23281168279961\r\n"
            "Content-Length: 150\r\n"
            "\r\n" +
                body);
  // Content-Length is the body alone. The 150 splits into 139 bytes of framing, 7 for the name
  // "version" and 4 for "v1.0".
  EXPECT_EQ(body.size(), 150u);
  // A name of two-byte letters: the length counts bytes, not letters.
  const std::string utf8 = buildFormPost("h", "/s", {{"playerName", "Zoë"}});
  // The same framing of 90 + 49 bytes, plus 10 for "playerName" and 4 for "Zoë", whose last letter
  // takes two bytes in UTF-8.
  EXPECT_NE(utf8.find("Content-Length: " + std::to_string(90 + 10 + 4 + 49) + "\r\n"), std::string::npos);
  EXPECT_EQ(utf8.size() - utf8.find("\r\n\r\n") - 4, size_t(90 + 10 + 4 + 49));
}

TEST(PlayLog, ServerLine) {
  struct Case {
    std::string line, host;
    int port;
  };
  // An unusable line falls back to the default host on port 80, even when its host part is fine. A
  // port of 0, one past 65535, a non-numeric port and an empty host all count as unusable.
  // Surrounding spaces and a trailing carriage return are trimmed.
  const std::vector<Case> cases = {
      {"", kPlayLogHost, 80},           {"127.0.0.1:8080", "127.0.0.1", 8080}, {" logs.example.org \r", "logs.example.org", 80},
      {"host:0", kPlayLogHost, 80},     {"host:99999", kPlayLogHost, 80},       {"host:http", kPlayLogHost, 80},
      {":81", kPlayLogHost, 80},
  };
  for (const Case& c : cases) {
    const PlayLogServer s = parsePlayLogServer(c.line);
    EXPECT_EQ(s.host, c.host) << c.line;
    EXPECT_EQ(s.port, c.port) << c.line;
  }
}

TEST(PlayLog, SenderOneRequestPerRecordOnceAndWithinItsBudget) {
  std::vector<PlayLogRecord> records(3);
  for (int i = 0; i < 3; ++i) records[size_t(i)].id = i + 1;
  std::vector<std::string> requests;
  PlayLogTransport ok = [&](const PlayLogServer&, const std::string& req, int64_t, std::string&) {
    requests.push_back(req);
    return true;
  };
  PlayLogSender s;
  // The time is in milliseconds: 4999 is refused and 6000 is allowed.
  EXPECT_EQ(s.sendAll(records, 4999, ok), 0) << "too soon after start";
  EXPECT_EQ(s.sendAll(records, 6000, ok), 3);
  ASSERT_EQ(requests.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NE(requests[size_t(i)].find("name=\"id\"\r\n\r\n" + std::to_string(i + 1) + "\r\n"), std::string::npos);
    EXPECT_EQ(requests[size_t(i)].find("name=\"version\""), requests[size_t(i)].rfind("name=\"version\""));
  }
  // 9000 is only 3000 after the last upload at 6000, so nothing is sent.
  EXPECT_EQ(s.sendAll(records, 9000, ok), 0) << "a second upload within 5 s";

  // A server that holds every request until the deadline: the whole upload
  // ends at the one budget, not one budget per record.
  PlayLogSender slow;
  slow.budgetMicros = 200'000;
  int tried = 0;
  // This transport waits until the deadline it is given, so the elapsed time shows whether one
  // shared budget or one per record is used.
  PlayLogTransport hang = [&](const PlayLogServer&, const std::string&, int64_t deadline, std::string& why) {
    ++tried;
    while (plat::realMicros() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    why = "no answer in time";
    return false;
  };
  const int64_t t0 = plat::realMicros();
  testing::internal::CaptureStdout();
  EXPECT_EQ(slow.sendAll(records, 6000, hang), 0);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_LT(plat::realMicros() - t0, 400'000);
  // After the first failure the remaining records are not tried, and a single line is printed for
  // the failed upload.
  EXPECT_EQ(tried, 1);
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
}

}  // namespace
