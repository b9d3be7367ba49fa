#include "app/Options.h"

#include <CLI/CLI.hpp>

#include <array>
#include <charconv>
#include <filesystem>
#include <iostream>
#include <limits>

#include "engine/Prefs.h"

// The version comes from one place, the project's version in CMake, which the package carries too.
#ifndef MAVREL_VERSION
#error "MAVREL_VERSION must be defined by the build (the project's version)"
#endif

namespace mavrel::app {

namespace {
constexpr std::array<const char*, 7> LANGUAGES = {"da", "en", "fi", "fr", "de", "pt", "es"};

// A whole number from `least` to `most`, with a message that says which bound it misses.
CLI::Validator WholeNumber(uint64_t least, uint64_t most, const std::string& name) {
  return CLI::Validator(
      [least, most](std::string& text) -> std::string {
        uint64_t value = 0;
        const char* end = text.data() + text.size();
        if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
          return "\"" + text + "\" is not a whole number of at least " + std::to_string(least);
        const auto [stop, error] = std::from_chars(text.data(), end, value);
        if (error == std::errc::result_out_of_range || stop != end || value > most)
          return text + " is too large: at most " + std::to_string(most);
        if (value < least) return text + " is too small: at least " + std::to_string(least);
        return {};
      },
      name);
}

// Counts of frames and sequences are ints in the engine; a seed is any 64-bit number.
const CLI::Validator POSITIVE_WHOLE = WholeNumber(1, std::numeric_limits<int>::max(), "N>=1");
const CLI::Validator NON_NEGATIVE_WHOLE = WholeNumber(0, std::numeric_limits<uint64_t>::max(), "N>=0");

// Anything but a new file or a preference database (a folder, a FIFO, a device, a README) is refused.
const CLI::Validator PREFS_FILE([](std::string& path) { return engine::Prefs::PathProblem(path); }, "FILE");

// The options whose value names something (a file, a date, a picture): an empty value is a mistake.
constexpr std::array<const char*, 5> NAMING_OPTIONS = {"--prefs", "--now", "--screenshot", "--board",
                                                       "--contact-sheet"};
}  // namespace

std::optional<int> ParseOptions(int argc, char** argv, Options& out) {
  CLI::App cli{"Mavrel: drag rows and columns until the picture is whole again."};
  cli.set_version_flag("--version", std::string("mavrel ") + Version(), "Print the version and exit");
  std::string now, logLevel = "info";
  std::string seedText;
  cli.add_flag("--headless", out.headless, "Run without a window or audio device, with a fixed time step");
  cli.add_option("--frames", out.frames, "Stop after N frames")->check(POSITIVE_WHOLE);
  cli.add_option("--data", out.data, "Assets folder")->check(CLI::ExistingDirectory);
  cli.add_option("--prefs", out.prefs, "Preference database file (default: the user's data folder)")->check(PREFS_FILE);
  cli.add_option("--seed", seedText, "Seed of the random source")->check(NON_NEGATIVE_WHOLE);
  cli.add_option("--now", now, "Local date and time to start from, \"YYYY-MM-DD HH:MM:SS\"");
  cli.add_option("--lang", out.lang, "Interface language: da, en, fi, fr, de, pt or es")
      ->check(CLI::IsMember(std::vector<std::string>(LANGUAGES.begin(), LANGUAGES.end())));
  cli.add_option("--screenshot", out.screenshot, "Write a PNG of a frame to FILE");
  cli.add_option("--at-frame", out.atFrames,
                 "The frame --screenshot takes (default: the last); given more than once, a picture of each, "
                 "named with its frame")
      ->check(POSITIVE_WHOLE)
      ->allow_extra_args(false);
  cli.add_option("--replay", out.replay, "Scripted input file (headless)")->check(CLI::ExistingFile);
  cli.add_option("--log-level", logLevel, "debug, info, warning, error or off")
      ->check(CLI::IsMember({"debug", "info", "warning", "warn", "error", "off"}));
  cli.add_flag("--autoplay", out.autoplay, "A bot plays the game through the real input path");
  auto* seqs = cli.add_option("--autoplay-sequences", out.autoplaySequences,
                              "With --autoplay: complete sequences 1 to N, then exit 0 (exit 1 when stuck)")
                   ->check(POSITIVE_WHOLE);
  auto* mode = cli.add_option("--autoplay-mode", out.autoplayMode,
                              "With --autoplay: sequences; twenty, fifty or hundred to pass that move challenge; "
                              "survival or practice; tutorial; daily")
                   ->check(CLI::IsMember(
                       {"sequences", "twenty", "fifty", "hundred", "survival", "practice", "tutorial", "daily"}));
  auto* pictures = cli.add_option("--autoplay-pictures", out.autoplayPictures,
                                  "With --autoplay-mode survival|practice: solve N pictures (survival: then let the "
                                  "clock run out), then exit 0; daily: play the day's puzzle N times")
                       ->check(POSITIVE_WHOLE);
  cli.add_flag("--no-adverts", out.noAdverts, "Switch the advert service off: no advert buttons are offered");
  cli.add_option("--board", out.board, "Developer: play one picture and its shuffles, PICTURE-DIFFICULTY (e.g. 12-3)");
  cli.add_option("--contact-sheet", out.contactSheet, "Developer: write every picture's thumbnail to a PNG and exit");
  cli.add_flag("--level-creator", out.levelCreator,
               "Developer: lay up to six pictures on a card with their shuffle counts and export it as a sequence line");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return cli.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return cli.exit(e);
  } catch (const CLI::ParseError& e) {
    std::cerr << "mavrel: " << e.what() << "\n" << "Run with --help for the options.\n";
    return 2;
  }
  for (const char* name : NAMING_OPTIONS) {
    if (cli.count(name) == 0) continue;
    const std::string value = cli[name]->as<std::string>();
    if (value.empty()) {
      std::cerr << "mavrel: " << name << ": the value is empty\n";
      return 2;
    }
  }
  for (auto* needsAutoplay : {seqs, mode, pictures}) {
    if (needsAutoplay->count() > 0 && !out.autoplay) {
      std::cerr << "mavrel: " << needsAutoplay->get_name() << " needs --autoplay\n";
      return 2;
    }
  }
  if (pictures->count() > 0 && out.autoplayMode == "sequences") {
    std::cerr << "mavrel: --autoplay-pictures needs --autoplay-mode survival, practice or daily\n";
    return 2;
  }
  if (mode->count() > 0 && !out.autoplay) {
    std::cerr << "mavrel: --autoplay-mode needs --autoplay\n";
    return 2;
  }
  if (!now.empty()) {
    out.now = engine::DateTime::Parse(now);
    if (!out.now) {
      std::cerr << "mavrel: --now: \"" << now << "\" is not a date and time of the form \"YYYY-MM-DD HH:MM:SS\"\n";
      return 2;
    }
    // The game counts days and cool-downs on from it and stores the dates it reaches.
    if (*out.now < engine::DateTime::EARLIEST_START || *out.now > engine::DateTime::LATEST_START) {
      std::cerr << "mavrel: --now: " << now << " is outside " << engine::DateTime::EARLIEST_START.ToString() << " to "
                << engine::DateTime::LATEST_START.ToString()
                << ", the times from which every date the game reckons can be stored and read back\n";
      return 2;
    }
  }
  if (!seedText.empty()) out.seed = std::stoull(seedText);
  engine::Log::ParseLevel(logLevel, out.logLevel);
  if (!out.replay.empty() && !out.headless) {
    std::cerr << "mavrel: --replay needs --headless\n";
    return 2;
  }
  if (out.levelCreator && (!out.board.empty() || out.autoplay || !out.contactSheet.empty())) {
    const char* other = out.autoplay ? "--autoplay" : out.board.empty() ? "--contact-sheet" : "--board";
    std::cerr << "mavrel: --level-creator opens its own scene; it cannot go with " << other << "\n";
    return 2;
  }
  if (!out.atFrames.empty() && out.screenshot.empty()) {
    std::cerr << "mavrel: --at-frame needs --screenshot\n";
    return 2;
  }
  for (long atFrame : out.atFrames) {
    if (out.frames > 0 && atFrame > out.frames) {
      std::cerr << "mavrel: --at-frame " << atFrame << " is after the last frame (--frames " << out.frames << ")\n";
      return 2;
    }
  }
  return std::nullopt;
}

const char* Version() { return MAVREL_VERSION; }

}  // namespace mavrel::app
