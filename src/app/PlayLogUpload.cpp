/*
 * Wires the play log: recordLevel adds a record for each finished level while playLogOn is set,
 * and sendRecords sends the gathered list when playlog-net.txt exists; wirePlayLog installs both
 * into the startup wiring.
 */
#include "app/PlayLogUpload.h"

#include "app/Startup.h"
#include "campaign/PlayLog.h"
#include "core/StartState.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "screens/PlayScreen.h"

namespace {

PlayLogSender& sender() {
  static PlayLogSender s;
  return s;
}

void recordLevel(int result) {
  if (playLogOn == 0) return;
  PlayScreen& g = playScreen();
  if (!g.level || !g.boardController) return;
  const BoardController& c = *g.boardController;
  PlayLogScreenFacts facts;
  facts.continueLevel = g.continueLevel;
  facts.levelTime = g.levelTime_;
  facts.pieceTimes = g.pieceTimes;
  for (int i = 0; i < 6; ++i) facts.powerUpUses[size_t(i)] = g.bonusUse[i];
  playLogList().push_back(makePlayLogRecord(result, *g.level, c, c.log_matches4, c.log_matches5, c.log_matches6,
                                            c.log_matchesMore, g.profile(), facts));
}

void sendRecords() {
  if (playLogOn == 0 || playLogList().empty()) return;
  // A file's first line names the server; any other kind of entry with that name still enables
  // sending but parses an empty line.
  const plat::FileKind net = plat::fileKind("playlog-net.txt");
  if (net == plat::FileKind::None) return;
  std::string firstLine;
  if (net == plat::FileKind::File)
    if (auto lines = plat::readLines("playlog-net.txt"); lines && !lines->empty()) firstLine = lines->front();
  sender().server = parsePlayLogServer(firstLine);
  sender().sendAll(playLogList(), plat::millisecs(), socketTransport());
}

}  // namespace

void wirePlayLog() {
  StartupWiring& w = startupWiring();
  // The level hook is put on the play screen only when startup calls setupPlayLog, not here.
  w.setupPlayLog = [] { playScreen().hooks.playLog = recordLevel; };
  w.sendPlayLogs = sendRecords;
}
