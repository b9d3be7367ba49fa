// The tutorial's veil: it covers the whole screen but its holes, with pieces that never overlap.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Math.h"
#include "ui/tutorial/TutorialVeil.h"

using mavrel::engine::Rect;
using mavrel::engine::Vec2;
using mavrel::ui::TutorialVeil;

TEST(TutorialVeil, CoversEverythingButItsHolesOnce) {
  const Rect area{0, 0, 100, 200};
  struct Case {
    const char* name;
    std::vector<Rect> holes;
  } cases[] = {
      {"NoHole", {}},
      {"OneHoleInside", {{20, 30, 10, 40}}},
      {"TwoHolesSideBySide", {{10, 10, 20, 20}, {50, 15, 30, 10}}},
      {"HolesOneAboveTheOther", {{10, 10, 80, 20}, {30, 150, 40, 40}}},
      {"AHoleOverTheEdge", {{80, 190, 50, 50}}},
      {"OverlappingHoles", {{10, 10, 40, 40}, {30, 30, 40, 40}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<Rect> pieces = TutorialVeil::Cover(area, c.holes);
    // Every point of the area (sampled on a grid of cell centres) lies in exactly one piece or in a hole.
    for (float x = 0.5f; x < 100; x += 1)
      for (float y = 0.5f; y < 200; y += 1) {
        const Vec2 p{x, y};
        bool inHole = false;
        for (const Rect& h : c.holes) inHole = inHole || h.Contains(p);
        int covering = 0;
        for (const Rect& r : pieces) covering += r.Contains(p);
        ASSERT_EQ(covering, inHole ? 0 : 1) << x << ", " << y;
      }
  }
  EXPECT_EQ(TutorialVeil::Cover(area, {}).size(), 1u) << "the whole area in one piece";
  EXPECT_LE(TutorialVeil::Cover(area, {{20, 30, 10, 40}}).size(), 4u) << "bands are joined";
}
