// The game's typefaces (DejaVu Sans and its bold face, found through fontconfig), opened per pixel size.
#pragma once

#include <SDL_ttf.h>

#include <string>

#include "engine/platform/sdl/LruCache.h"
#include "engine/platform/sdl/SdlHandles.h"

namespace mavrel::engine::sdl {

// One opened face at one point size with the metrics used to place its lines.
struct FontFace {
  FontPtr font;
  int ascent = 0;        // pixels from the top of a rendered line to the baseline
  float capHeight = 0;   // pixels from the baseline to the top of a capital letter
};

class SdlFonts {
 public:
  SdlFonts();

  // The point size whose cap-to-descender height is `pixelSize` output pixels.
  int PointSizeFor(float pixelSize, bool bold);
  // The face at that point size, opened on first use; nullptr when the typeface is missing.
  FontFace* Get(int pointSize, bool bold);
  // Forgets every opened face (before SDL_ttf shuts down).
  void Clear() { faces_.Clear(); }

 private:
  struct Typeface {
    std::string file;         // empty when fontconfig found nothing
    float pixelsPerPoint = 0; // cap-to-descender height per point
    bool failed = false;      // an open failed once; logged, not retried
  };
  Typeface& Face(bool bold) { return bold ? bold_ : regular_; }
  bool Calibrate(Typeface& face);

  Typeface regular_, bold_;
  LruCache<FontFace> faces_{24, ~std::size_t{0}};
};

}  // namespace mavrel::engine::sdl
