#pragma once

#include <string>

namespace holvinde::test {

// The private PulseAudio server a test runs on (tests/audio/pulse_server.sh).
// CTest starts it as a fixture and names its state folder in
// HOLVINDE_PULSE_DIR; the test program's main calls PointAtTestServer before
// Qt starts, so Qt Multimedia and the parec/pacat the tests run talk to that
// server and to no other (not to a desktop's own sound server).
struct PulseTestServer {
  bool running = false;
  std::string mode;     // "full" or "monitor-only", as started
  std::string address;  // for PULSE_SERVER
  std::string whyNot;   // when not running: the reason a test skips with
};

// Reads HOLVINDE_PULSE_DIR and sets PULSE_SERVER: the server's address when
// it runs, else an address where nothing answers.
void PointAtTestServer();

// What PointAtTestServer found.
const PulseTestServer& TestServer();

// Runs tests/audio/pulse_server.sh with the arguments; true when it exits 0.
bool RunPulseServerScript(const std::string& arguments);

// The state a server started by the script left in `stateDir`.
PulseTestServer ReadServerState(const std::string& stateDir);

}  // namespace holvinde::test
