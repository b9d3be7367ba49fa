#include "engine/platform/sdl/SdlFonts.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace mavrel::engine::sdl {
namespace {

constexpr int CALIBRATION_POINTS = 100;

// The file fontconfig picks for `pattern`; empty when it has none. Warns when the family differs.
std::string FindFontFile(const char* pattern, const char* family) {
  if (!FcInit()) {
    Log::Error("Could not start fontconfig; text cannot be drawn");
    return {};
  }
  std::string path;
  FcPattern* query = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
  if (!query) return {};
  FcConfigSubstitute(nullptr, query, FcMatchPattern);
  FcDefaultSubstitute(query);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, query, &result);
  if (match) {
    FcChar8* file = nullptr;
    FcChar8* found = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
      path = reinterpret_cast<const char*>(file);
    }
    if (FcPatternGetString(match, FC_FAMILY, 0, &found) == FcResultMatch && found &&
        std::string(reinterpret_cast<const char*>(found)) != family) {
      Log::Warning(std::string("Font \"") + family + "\" is not installed (package fonts-dejavu-core); using " +
                   reinterpret_cast<const char*>(found) + " instead");
    }
    FcPatternDestroy(match);
  }
  FcPatternDestroy(query);
  if (path.empty()) Log::Error(std::string("No font file found for \"") + pattern + "\"; text cannot be drawn");
  return path;
}

}  // namespace

SdlFonts::SdlFonts() {
  regular_.file = FindFontFile("DejaVu Sans", "DejaVu Sans");
  bold_.file = FindFontFile("DejaVu Sans:bold", "DejaVu Sans");
}

bool SdlFonts::Calibrate(Typeface& face) {
  if (face.pixelsPerPoint > 0) return true;
  if (face.file.empty() || face.failed) return false;
  FontPtr font(TTF_OpenFont(face.file.c_str(), CALIBRATION_POINTS));
  if (!font) {
    Log::Error("Could not open font " + face.file + ": " + TTF_GetError());
    face.failed = true;
    return false;
  }
  int minx, maxx, miny, maxy, advance;
  float top = 0.72f * CALIBRATION_POINTS, bottom = -0.21f * CALIBRATION_POINTS;
  if (TTF_GlyphMetrics32(font.get(), 'H', &minx, &maxx, &miny, &maxy, &advance) == 0) top = static_cast<float>(maxy);
  if (TTF_GlyphMetrics32(font.get(), 'p', &minx, &maxx, &miny, &maxy, &advance) == 0) bottom = static_cast<float>(miny);
  face.pixelsPerPoint = std::max(0.1f, (top - bottom) / CALIBRATION_POINTS);
  return true;
}

int SdlFonts::PointSizeFor(float pixelSize, bool bold) {
  Typeface& face = Face(bold);
  if (!Calibrate(face)) return std::max(1, static_cast<int>(std::lround(pixelSize)));
  return std::clamp(static_cast<int>(std::lround(pixelSize / face.pixelsPerPoint)), 1, 2000);
}

FontFace* SdlFonts::Get(int pointSize, bool bold) {
  const std::string key = std::string(bold ? "b" : "r") + std::to_string(pointSize);
  if (FontFace* found = faces_.Find(key)) return found;
  Typeface& face = Face(bold);
  if (face.file.empty() || face.failed) return nullptr;
  FontPtr font(TTF_OpenFont(face.file.c_str(), pointSize));
  if (!font) {
    Log::Error("Could not open font " + face.file + " at " + std::to_string(pointSize) + " pt: " + TTF_GetError());
    face.failed = true;
    return nullptr;
  }
  FontFace opened;
  opened.ascent = TTF_FontAscent(font.get());
  int minx, maxx, miny, maxy, advance;
  opened.capHeight = TTF_GlyphMetrics32(font.get(), 'H', &minx, &maxx, &miny, &maxy, &advance) == 0
                         ? static_cast<float>(maxy)
                         : 0.72f * static_cast<float>(pointSize);
  opened.font = std::move(font);
  return &faces_.Insert(key, std::move(opened), 1);
}

}  // namespace mavrel::engine::sdl
