// Pictures a player could take for one another: the same tile pattern (they play as the same
// puzzle) or thumbnails that look alike at the size the sequence cards show them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/levels/Content.h"

namespace mavrel::tools {

// The picture's tiles in a form that two pictures share exactly when they play alike: the least,
// over every quarter turn, mirror image and wrapping shift of the board, of its tiles with the
// parts renumbered 1, 2, ... in order of first appearance (background stays 0). Turning, mirroring
// and shifting the whole board turn every row or column move into another move, and parts that are
// only renamed need the same moves, so every shuffle keeps its fewest moves.
std::vector<int> CanonicalPattern(int size, const std::vector<int>& tiles);

// A thumbnail as a glance at a sequence card takes it in: the picture's parts laid out as the
// thumbnail lays them, on the empty cells' colour, drawn at GLANCE_TILE_PIXELS a tile, averaged
// down to GLANCE_TILE_SAMPLES a tile, as lightness only, and blurred once. Colour is left out:
// parts are told apart by shape first, and the palette's coral and violet, or mint and sky, are
// about as light as each other.
struct Glance {
  int tiles = 0;                 // the board's side in tiles
  std::vector<float> lightness;  // CIELAB L* of each sample, row by row from the top
  float background = 0;          // an empty cell's
};

// A tile of a thumbnail on a sequence card is about 20 pixels in the default window (540 x 960) and
// 40 on a phone's screen.
constexpr int GLANCE_TILE_PIXELS = 24;
constexpr int GLANCE_TILE_SAMPLES = 12;

// How far apart two thumbnails look, 0 (the same) to 100 (nothing in common): the summed
// difference of their samples over the summed difference of each from the empty board, so that
// small pictures are held to the same standard as large ones. The least over laying one on the
// other mirrored either way or not and moved by up to one tile each way: a fish facing the other
// way, a ball a tile lower or a bell upside down is still the same shape at a glance. Boards of
// different sides are not compared (a large distance).
double GlanceDistance(const Glance& a, const Glance& b);

// Thumbnails closer than this look alike on a card. Every pair that players mistook for each other
// in the first gallery lies below it: pale stacked ovals at 13.7, a disc or a triangle on a stem at
// 16.9 and 29.7, a dome on a stem at 20.3, the same purple arch at 20.8, a bell and a cup at 22.4.
constexpr double LOOK_ALIKE_BELOW = 30.0;

// Every picture of the level catalogue as a glance, drawn from the patterns under `dir` with the
// game's renderer; empty, with the reason in `error`, when they cannot be drawn.
std::map<int, Glance> DrawGlances(const std::string& dir, std::string& error);

struct PicturePair {
  int first = 0;
  int second = 0;
  double distance = 0;
};
// Every pair of pictures with its glance distance, closest first, measured on up to `jobs` threads.
std::vector<PicturePair> PairsByDistance(const std::map<int, Glance>& glances, int jobs);

// Both faults for every pair of pictures of the level catalogue, reported on the later picture's
// level file and naming the other.
void CheckDistinct(const std::string& dir, int jobs, std::vector<Problem>& problems);

// "picture 6 (Fir tree)", or "picture 6" for a picture without a name.
std::string PictureTitle(int picture);

}  // namespace mavrel::tools
