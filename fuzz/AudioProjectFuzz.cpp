// Fuzzes the readers of the audio descriptions: the first byte picks the file (instruments,
// effects, music, mixer), the rest is its text, read on top of the shipped instruments and music.
// Short sounds it takes in are rendered, as start-up renders them.
#include "engine/audio/AudioProject.h"
#include "engine/audio/Synth.h"
#include "fuzz/FuzzSupport.h"

#include <fstream>
#include <sstream>

using namespace mavrel;

namespace {

std::string ShippedAudio(const char* file) {
  std::ifstream in(std::string(MAVREL_SOURCE_DIR) + "/assets/Audio/" + file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Sounds longer than this are not rendered here: rendering is slow, and length is bounded by the reader.
constexpr double RENDERED_SECONDS = 0.5;

void RenderShort(const engine::SynthScore& score) {
  double end = score.length;
  for (const engine::SynthPart& part : score.parts)
    for (const engine::SynthNote& note : part.notes)
      end = std::max(end, note.time + engine::NoteSoundingTime(part.instrument, note));
  if (end + score.reverb.tail <= RENDERED_SECONDS && score.delay.time <= 0.05f) (void)engine::RenderScore(score, 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static const std::string instruments = ShippedAudio("Instruments.json");
  static const std::string music = ShippedAudio("Music.json");
  const std::string text(fuzz::AsText(data + 1, size - 1));
  engine::AudioProject project;
  engine::ParseInstruments(instruments, "Audio/Instruments.json", project);
  switch (data[0] % 4) {
    case 0: engine::ParseInstruments(text, "Audio/Instruments.json", project); break;
    case 1: engine::ParseEffects(text, "Audio/Effects.json", project); break;
    case 2: engine::ParseMusic(text, "Audio/Music.json", project); break;
    default:
      engine::ParseMusic(music, "Audio/Music.json", project);
      engine::ParseMixer(text, "Audio/Mixer.json", project);
      return 0;
  }
  for (const auto& sound : project.sounds)
    for (const auto& variation : sound.variations) RenderShort(variation);
  for (const auto& layer : project.layers) RenderShort(layer.score);
  return 0;
}
