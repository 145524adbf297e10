/*
 * Builds a PlayLogRecord from a finished level's counters, the play screen's facts and the
 * profile, and sends records as HTTP/1.0 multipart form posts. makePlayLogRecord copies the
 * numbers, and playLogFields renders a record as named text fields. buildFormPost wraps those
 * fields in one request with a fixed boundary. sendAll hands each request to a PlayLogTransport,
 * by default socketTransport, under one shared time budget. parsePlayLogServer falls back to the
 * default server on an unreadable line. Records gather in the process-wide playLogList.
 */
#include "campaign/PlayLog.h"

#include <cstdio>
#include <iostream>

#include "board/Catalogs.h"
#include "board/Level.h"
#include "board/Tile.h"
#include "campaign/Profile.h"
#include "data/StringSplit.h"
#include "platform/Clock.h"
#include "platform/Net.h"

namespace {

const std::string kBoundary = "---------------------------23281168279961";
const std::string kCrLf = "\r\n";

}  // namespace

PlayLogRecord makePlayLogRecord(int result, const Level& level, const BoardCatalogs& catalogs, int match4, int match5,
                                int match6, int matchMore, const Profile* profile, const PlayLogScreenFacts& facts) {
  PlayLogRecord r;
  // The id is one more than the records already listed, so appending each record right after it is
  // made numbers them 1, 2, 3 in play order.
  r.id = int(playLogList().size()) + 1;
  r.result = result;
  if (profile) {
    r.levelNumber = profile->levelNumber;
    r.stageNumber = profile->stageNumber;
    // Kept with the record: the player may have switched profiles by the
    // time the records go out at exit.
    r.playerName = profile->name;
  }
  r.startedFresh = facts.continueLevel;
  r.matchType = level.matchType;
  r.piecesAtStart = level.log_pieceCount;
  r.availableChips = level.log_availableChips;
  r.tilesToBreak = level.log_tilesToBrake;
  r.lastTileBreakTime = level.log_lastTileBrakeTime;
  r.matchCount = level.log_matchCount;
  r.score = level.score;
  // When the catalogs hold their own level, that level gives the biggest match; otherwise the
  // level passed in does.
  r.biggestMatch = catalogs.level ? catalogs.level->highestMatch : level.highestMatch;
  r.match4 = match4;
  r.match5 = match5;
  r.match6 = match6;
  r.matchMore = matchMore;
  // Bonus counts are copied up to the shorter of the bonus list and the 10 slots, and null entries
  // leave 0.
  for (size_t i = 0; i < catalogs.bonusList.size() && i < r.bonusFired.size(); ++i)
    if (catalogs.bonusList[i]) r.bonusFired[i] = catalogs.bonusList[i]->repeatCount;
  r.pieceTimes = facts.pieceTimes;
  r.levelTime = facts.levelTime;
  r.powerUpUses = facts.powerUpUses;
  // No matches gives -1 rather than a division by zero; 30 matched chips in 10 matches give 3.
  r.averageChain = level.log_matchCount == 0 ? -1.0f : float(level.log_matchedChips) / float(level.log_matchCount);
  return r;
}

std::string playLogTime(int seconds) {
  // 59 gives "0:59" and 600 gives "10:00"; minutes never wrap into hours.
  const int s = seconds % 60;
  return std::to_string(seconds / 60) + ":" + (s < 10 ? "0" : "") + std::to_string(s);
}

std::string playLogAverage(float average) {
  char buf[64];
  // The "#" flag keeps the point and the trailing zeros, so 3 gives "3.00000000".
  std::snprintf(buf, sizeof buf, "%#.9g", double(average));
  return buf;
}

FormFields playLogFields(const PlayLogRecord& r) {
  FormFields f;
  auto add = [&f](std::string name, std::string value) { f.emplace_back(std::move(name), std::move(value)); };
  auto num = [&add](std::string name, int v) { add(std::move(name), std::to_string(v)); };
  add("version", "v1.0");
  add("playerName", r.playerName);
  num("id", r.id);
  num("nrLevelu", r.levelNumber);
  num("nrStageu", r.stageNumber);
  num("zaliczony", r.result);
  num("levelTime", r.levelTime);
  add("levelTimeMS", playLogTime(r.levelTime));
  num("byloContinue", r.startedFresh);
  num("score", r.score);
  add("matchType", r.matchType);
  num("puzzlesAtLevel", r.piecesAtStart);
  add("availableChips", r.availableChips);
  num("chipsCount", int(splitString(r.availableChips, " ").size()));
  num("tilesToBrake", r.tilesToBreak);
  add("lastTileBrakeTime", playLogTime(r.lastTileBreakTime));
  num("biggestMatch", r.biggestMatch);
  num("iloscMatch3", r.matchCount);
  num("match4", r.match4);
  num("match5", r.match5);
  num("match6", r.match6);
  num("match6orMore", r.matchMore);
  for (size_t i = 0; i < r.bonusFired.size(); ++i) num("powerUp" + std::to_string(i + 1), r.bonusFired[i]);
  for (size_t k = 0; k < r.pieceTimes.size(); ++k)
    add("puzzlePickUpTime_" + std::to_string(k + 1), playLogTime(std::atoi(r.pieceTimes[k].c_str())));
  for (size_t j = 0; j < r.powerUpUses.size(); ++j) num("bonus" + std::to_string(j + 1) + "_usage", r.powerUpUses[j]);
  add("avgChain", playLogAverage(r.averageChain));
  return f;
}

std::string buildFormPost(const std::string& host, const std::string& script, const FormFields& fields) {
  std::string body;
  for (const auto& [name, value] : fields) {
    // Each field is one part: a boundary line, a disposition header naming the field, a blank
    // line, then the value. The closing boundary adds a trailing "--".
    body += "--" + kBoundary + kCrLf;
    body += "Content-Disposition: form-data; name=\"" + name + "\"" + kCrLf;
    body += kCrLf;
    body += value + kCrLf;
  }
  body += "--" + kBoundary + "--" + kCrLf;
  body += kCrLf;
  // The length is counted in bytes: names and values are UTF-8.
  std::string head;
  head += "POST " + script + " HTTP/1.0" + kCrLf;
  head += "Host: " + host + kCrLf;
  head += "User-Agent: PlaylogUploader" + kCrLf;
  head += "Content-Type: multipart/form-data; boundary=" + kBoundary + kCrLf;
  head += "Content-Length: " + std::to_string(body.size()) + kCrLf;
  head += kCrLf;
  return head + body;
}

PlayLogServer parsePlayLogServer(const std::string& firstLine) {
  PlayLogServer s;
  const std::string line = trimBlanks(firstLine);
  if (line.empty()) return s;
  // The last colon splits host from port, so "server:8080" gives host "server" and port 8080.
  const size_t colon = line.rfind(':');
  if (colon == std::string::npos) {
    s.host = line;
    return s;
  }
  const std::string port = line.substr(colon + 1);
  // An empty host, or a port that is empty, longer than five characters or not all digits, keeps
  // the default host and port 80.
  if (colon == 0 || port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos) {
    std::cout << "Play log: \"" << line << "\" is not host[:port]; using " << s.host << std::endl;
    return s;
  }
  const int p = std::atoi(port.c_str());
  // "0" and "70000" pass the digit check but fall back here.
  if (p < 1 || p > 65535) {
    std::cout << "Play log: port " << port << " is out of range; using " << s.host << ":80" << std::endl;
    return s;
  }
  s.host = line.substr(0, colon);
  s.port = p;
  return s;
}

PlayLogTransport socketTransport() {
  return [](const PlayLogServer& server, const std::string& request, int64_t deadline, std::string& why) {
    const uint32_t address = plat::resolveIPv4(server.host, deadline);
    if (address == 0) {
      // A zero address means failure, and the clock tells a timeout apart from a name that did not
      // resolve.
      why = plat::realMicros() >= deadline ? "no answer in time" : "no address for the server";
      return false;
    }
    std::string response;
    const plat::ExchangeResult r = plat::tcpExchange(address, server.port, request, deadline, response);
    // Only a full answer counts; the response text is never examined.
    if (r == plat::ExchangeResult::Answered) return true;
    why = plat::exchangeResultText(r);
    return false;
  };
}

int PlayLogSender::sendAll(const std::vector<PlayLogRecord>& records, int nowMs, const PlayLogTransport& send) {
  // lastSendTime starts at 0, so a call with nowMs below 5000 sends nothing. It is also updated
  // before any request, so a second call within 5 s returns 0 even when every post failed.
  if (nowMs - lastSendTime < 5000) return 0;
  lastSendTime = nowMs;
  const int64_t deadline = plat::realMicros() + budgetMicros;
  int answered = 0;
  std::string lastProblem;
  for (const PlayLogRecord& r : records) {
    // All requests share one deadline. Once it passes, the remaining records are not tried and
    // count as unsent, giving a line such as "1 of 4 records sent".
    if (plat::realMicros() >= deadline) {
      lastProblem = "no answer in time";
      break;
    }
    std::string why;
    if (send(server, buildFormPost(server.host, script, playLogFields(r)), deadline, why))
      ++answered;
    else
      lastProblem = why;
  }
  if (answered < int(records.size()))
    std::cout << "Play log: " << answered << " of " << records.size() << " records sent to " << server.host << ":"
              << server.port << " (" << lastProblem << ")" << std::endl;
  return answered;
}

std::vector<PlayLogRecord>& playLogList() {
  // The list lives for the whole process, and nothing here removes records from it.
  static std::vector<PlayLogRecord> list;
  return list;
}
