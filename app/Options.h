// The program's command-line options, parsed and checked.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Log.h"

namespace mavrel::app {

struct Options {
  bool headless = false;
  long frames = -1;
  std::string data;             // assets folder
  std::string prefs;            // preference database file
  std::optional<uint64_t> seed;
  std::optional<engine::DateTime> now;
  std::string lang;             // empty: the stored choice or the system language
  std::string screenshot;
  std::vector<long> atFrames;   // the frames --screenshot pictures (none: the last)
  std::string replay;
  engine::LogLevel logLevel = engine::LogLevel::Info;
  std::string contactSheet;     // developer: PNG of every picture's thumbnail
  bool autoplay = false;         // the bot plays through the real input path
  int autoplaySequences = 1;    // ... until sequences 1 to N are completed
  std::string autoplayMode = "sequences";  // ... or until that move challenge is passed, or survival or practice
  int autoplayPictures = 1;     // ... for N pictures (survival) or N solves (practice)
  std::string board;            // developer: play one picture, "<picture>-<difficulty>"
  bool levelCreator = false;    // developer: compose a sequence and export it
  bool noAdverts = false;       // the advert service answers that adverts are not supported
};

// Parses the command line. On a bad option or value prints what is wrong and returns the exit
// code to leave with (2; 0 for --help); otherwise fills `out` and returns nothing.
std::optional<int> ParseOptions(int argc, char** argv, Options& out);

// The program's version, the project's version in the build ("0.1.0").
const char* Version();

}  // namespace mavrel::app
