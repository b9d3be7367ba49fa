// The game's content, read and held to what play needs before any part of the game is made: a
// start-up on broken or missing content stops with every problem named, having started nothing
// and written nothing (no store, no analytics).
#pragma once

#include <string>
#include <vector>

namespace mavrel::app {

// Reads the content of the assets folder (Resources::Root()) unless this game has read it already:
// the levels and shuffles, the thumbnails drawn from the tile patterns, the sequences, the challenge
// list, the language tables and the game's links; then checks it (model::CheckShippedContent, the
// challenge list against the pictures). Returns every problem, each naming its file and line where
// it has one, each already written to the log as an error; empty when the game may start.
std::vector<std::string> LoadGameContent();

// Logs that start-up stopped for `problems` problems in the resources, each named above.
void SayStartUpStopped(std::size_t problems);

}  // namespace mavrel::app
