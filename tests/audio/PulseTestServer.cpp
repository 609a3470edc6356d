/*
 * Finds the private PulseAudio test server from the state folder its script leaves and points
 * PULSE_SERVER at it, or at an address where nothing answers. PointAtTestServer fills one
 * function-local record that TestServer later returns, so it has to run first. ReadServerState
 * turns the folder's status, mode and server files into that record. RunPulseServerScript starts
 * or stops a server of a test's own.
 */
#include "PulseTestServer.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace holvinde::test {

namespace {

// Until PointAtTestServer runs, this holds running false with an empty whyNot.
PulseTestServer& Found() {
  static PulseTestServer server;
  return server;
}

// A missing or empty file gives an empty string, because getline on a failed stream leaves the
// line empty.
std::string FirstLine(const std::string& path) {
  std::ifstream file(path);
  std::string line;
  std::getline(file, line);
  return line;
}

}  // namespace

PulseTestServer ReadServerState(const std::string& stateDir) {
  PulseTestServer server;
  const std::string status = FirstLine(stateDir + "/status");
  // A missing status file reads as empty and gets the generic reason; any other text but "ready"
  // becomes the reason itself.
  if (status != "ready") {
    server.whyNot = status.empty() ? "no PulseAudio server was started in " + stateDir : status;
    return server;
  }
  server.running = true;
  server.mode = FirstLine(stateDir + "/mode");
  server.address = FirstLine(stateDir + "/server");
  return server;
}

void PointAtTestServer() {
  PulseTestServer& server = Found();
  const char* stateDir = std::getenv("HOLVINDE_PULSE_DIR");
  if (stateDir == nullptr || *stateDir == '\0') {
    server.whyNot =
        "no test PulseAudio server: CTest starts one for these tests (or start "
        "tests/audio/pulse_server.sh start DIR and set HOLVINDE_PULSE_DIR=DIR)";
  } else {
    server = ReadServerState(stateDir);
  }
  // Without the test's server, an address where nothing answers: the tests
  // never reach the machine's own sound server.
  const std::string address =
      server.running ? server.address : "unix:/nonexistent/holvinde-no-pulse-server";
  // The 1 replaces any PULSE_SERVER already set in the environment.
  setenv("PULSE_SERVER", address.c_str(), 1);
}

const PulseTestServer& TestServer() {
  return Found();
}

bool RunPulseServerScript(const std::string& arguments) {
  // The arguments reach the shell as written, so a caller quotes any path in them, as the test
  // does with its state folder.
  const std::string command =
      "bash '" HOLVINDE_PULSE_SCRIPT "' " + arguments + " >/dev/null 2>&1 </dev/null";
  return std::system(command.c_str()) == 0;
}

}  // namespace holvinde::test
