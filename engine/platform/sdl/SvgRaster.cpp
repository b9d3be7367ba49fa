#include "engine/platform/sdl/SvgRaster.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace mavrel::engine::sdl {
namespace {

struct Attribute {
  std::string_view name, value;
  std::string_view text;  // the whole attribute as written
};

// The root element's opening tag: where it starts and ends in the text, and its attributes.
struct RootTag {
  size_t begin = 0, end = 0;  // "<svg" up to and including '>'
  bool selfClosing = false;
  std::vector<Attribute> attributes;
};

bool Space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool ParseRoot(std::string_view text, RootTag& tag) {
  size_t at = text.find("<svg");
  if (at == std::string_view::npos) return false;
  tag.begin = at;
  size_t i = at + 4;
  while (i < text.size()) {
    while (i < text.size() && Space(text[i])) ++i;
    if (i >= text.size()) return false;
    if (text[i] == '>') {
      tag.end = i + 1;
      return true;
    }
    if (text[i] == '/' && i + 1 < text.size() && text[i + 1] == '>') {
      tag.selfClosing = true;
      tag.end = i + 2;
      return true;
    }
    const size_t nameStart = i;
    while (i < text.size() && !Space(text[i]) && text[i] != '=' && text[i] != '>') ++i;
    const std::string_view name = text.substr(nameStart, i - nameStart);
    while (i < text.size() && Space(text[i])) ++i;
    if (i >= text.size() || text[i] != '=') return false;
    ++i;
    while (i < text.size() && Space(text[i])) ++i;
    if (i >= text.size() || (text[i] != '"' && text[i] != '\'')) return false;
    const char quote = text[i++];
    const size_t valueStart = i;
    while (i < text.size() && text[i] != quote) ++i;
    if (i >= text.size()) return false;
    ++i;
    tag.attributes.push_back({name, text.substr(valueStart, i - 1 - valueStart), text.substr(nameStart, i - nameStart)});
  }
  return false;
}

// The leading numbers of a value ("1080", "1080px", "0 0 1080 1920", "0,0,10,10").
int Numbers(std::string_view value, float* out, int most) {
  std::string copy(value);
  const char* p = copy.c_str();
  int n = 0;
  while (n < most) {
    while (*p && (Space(*p) || *p == ',')) ++p;
    char* next = nullptr;
    const float v = std::strtof(p, &next);
    if (next == p) break;
    out[n++] = v;
    p = next;
    while (*p && std::isalpha(static_cast<unsigned char>(*p))) ++p;  // units
  }
  return n;
}

SurfacePtr Load(const char* data, size_t size, int width, int height) {
  SDL_RWops* source = SDL_RWFromConstMem(data, static_cast<int>(size));
  if (!source) return nullptr;
  SurfacePtr surface(IMG_LoadSizedSVG_RW(source, width, height));
  SDL_RWclose(source);
  return surface;
}

}  // namespace

SurfacePtr RasteriseSvg(const std::string& svg, int fullWidth, int fullHeight, const SDL_Rect& part) {
  RootTag tag;
  float width = 0, height = 0, box[4] = {0, 0, 0, 0};
  bool haveBox = false;
  const bool parsed = ParseRoot(svg, tag);
  if (parsed) {
    for (const Attribute& a : tag.attributes) {
      if (a.name == "width") Numbers(a.value, &width, 1);
      if (a.name == "height") Numbers(a.value, &height, 1);
      if (a.name == "viewBox") haveBox = Numbers(a.value, box, 4) == 4 && box[2] > 0 && box[3] > 0;
    }
  }
  if (!haveBox && width > 0 && height > 0) {
    box[2] = width;
    box[3] = height;
    haveBox = true;
  }
  // SDL_image loses what it parsed of a document it finds no size in (16 bytes each time, which it
  // cannot be made to free): a picture without an <svg> root of a width and height or a viewBox is
  // refused here, as SDL_image would refuse it.
  if (!haveBox) {
    IMG_SetError("the picture is no SVG document with a size (an <svg> root with a width and height, or a viewBox)");
    return nullptr;
  }
  const bool whole = part.x == 0 && part.y == 0 && part.w == fullWidth && part.h == fullHeight;
  if (whole && width > 0 && height > 0) {
    // SDL_image keeps the document's shape: when that gives exactly this size, it is used as is.
    const float scale = std::min(static_cast<float>(fullWidth) / width, static_cast<float>(fullHeight) / height);
    if (static_cast<int>(std::ceil(width * scale)) == fullWidth &&
        static_cast<int>(std::ceil(height * scale)) == fullHeight) {
      return Load(svg.data(), svg.size(), fullWidth, fullHeight);
    }
  }
  if (!haveBox || part.w <= 0 || part.h <= 0 || fullWidth <= 0 || fullHeight <= 0) {
    return Load(svg.data(), svg.size(), fullWidth, fullHeight);
  }

  // The same document with a root that shows only the part, stretched to exactly its pixels.
  const double unitsX = box[2] / fullWidth, unitsY = box[3] / fullHeight;
  char root[256];
  const int n = std::snprintf(root, sizeof root, " width=\"%d\" height=\"%d\" viewBox=\"%.9g %.9g %.9g %.9g\" preserveAspectRatio=\"none\"",
                              part.w, part.h, box[0] + part.x * unitsX, box[1] + part.y * unitsY, part.w * unitsX,
                              part.h * unitsY);
  std::string text;
  text.reserve(svg.size() + sizeof root);
  text.append(svg, 0, tag.begin);
  text += "<svg";
  for (const Attribute& a : tag.attributes) {
    if (a.name == "width" || a.name == "height" || a.name == "viewBox" || a.name == "preserveAspectRatio") continue;
    text += ' ';
    text += a.text;
  }
  text.append(root, static_cast<size_t>(std::max(0, n)));
  text += tag.selfClosing ? "/>" : ">";
  text.append(svg, tag.end, std::string::npos);
  return Load(text.data(), text.size(), part.w, part.h);
}

}  // namespace mavrel::engine::sdl
