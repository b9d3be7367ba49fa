// fontconfig as the web build has it: the page has no font configuration, so the two DejaVu Sans
// faces the game ships (packed at /fonts, see cmake/Web.cmake) answer every query; a query that
// asks for bold gets the bold face. Only what engine/platform/sdl/SdlFonts.cpp calls is here.
#pragma once

#include <cstring>

using FcChar8 = unsigned char;
using FcBool = int;
enum FcResult { FcResultMatch, FcResultNoMatch };
enum FcMatchKind { FcMatchPattern };
struct FcPattern {
  bool bold = false;
};
struct FcConfig;

#define FC_FILE "file"
#define FC_FAMILY "family"

inline FcBool FcInit() { return 1; }
inline FcPattern* FcNameParse(const FcChar8* name) {
  return new FcPattern{std::strstr(reinterpret_cast<const char*>(name), ":bold") != nullptr};
}
inline FcBool FcConfigSubstitute(FcConfig*, FcPattern*, FcMatchKind) { return 1; }
inline void FcDefaultSubstitute(FcPattern*) {}
inline FcPattern* FcFontMatch(FcConfig*, FcPattern* query, FcResult* result) {
  *result = FcResultMatch;
  return new FcPattern{query->bold};
}
inline FcResult FcPatternGetString(const FcPattern* pattern, const char* object, int, FcChar8** value) {
  static char regular[] = "/fonts/DejaVuSans.ttf", bold[] = "/fonts/DejaVuSans-Bold.ttf", family[] = "DejaVu Sans";
  char* text = std::strcmp(object, FC_FILE) == 0 ? (pattern->bold ? bold : regular) : family;
  *value = reinterpret_cast<FcChar8*>(text);
  return FcResultMatch;
}
inline void FcPatternDestroy(FcPattern* pattern) { delete pattern; }
