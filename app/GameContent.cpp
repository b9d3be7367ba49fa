#include "app/GameContent.h"

#include "audio/Localisation.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "model/ChallengeList.h"
#include "model/ContentCheck.h"
#include "model/LevelLoader.h"
#include "model/LevelLoaderBehaviour.h"
#include "model/SequenceLoader.h"
#include "model/SequenceLoaderBehaviour.h"
#include "model/Thumbnails.h"
#include "services/GameLinks.h"

namespace mavrel::app {

std::vector<std::string> LoadGameContent() {
  // A fresh read says again what it finds unreadable, even what an earlier read in this game found.
  if (!model::LevelLoaderBehaviour::loadCompleted) engine::Resources::ClearProblems();
  model::LevelLoaderBehaviour::Load();
  // The thumbnails are drawn from the levels and the tile patterns, once per game.
  if (model::LevelLoader::thumbnails().empty() && !model::LevelLoader::levels().empty())
    model::LevelLoader::LoadLevelThumbnails(model::Thumbnails::BuildAll());
  model::SequenceLoaderBehaviour::Load();
  audio::Localisation::EnsureLoaded();
  services::GameLinks::EnsureLoaded();
  const std::vector<engine::TextResource> challengeList = engine::Resources::LoadAllText("Survival");

  std::vector<std::string> problems;
  // These were logged when they were found.
  for (const auto* list : {&model::LevelLoader::Problems(), &model::SequenceLoader::Problems(),
                           &audio::Localisation::Problems()})
    for (const model::LoadProblem& problem : *list) problems.push_back(problem.ToString());
  for (const engine::ResourceProblem& problem : engine::Resources::Problems()) problems.push_back(problem.ToString());
  // These are said here.
  std::vector<model::LoadProblem> found = model::CheckShippedContent();
  for (model::LoadProblem& problem : model::CheckChallengeList(challengeList))
    found.push_back(std::move(problem));
  for (const model::LoadProblem& problem : found) {
    engine::Log::Error(problem.ToString());
    problems.push_back(problem.ToString());
  }
  for (const std::string& problem : services::GameLinks::Problems()) {
    engine::Log::Error(problem);
    problems.push_back(problem);
  }
  return problems;
}

void SayStartUpStopped(std::size_t problems) {
  engine::Log::Error("Start-up stopped: " + std::to_string(problems) + " problem(s) in the game's resources under " +
                     engine::Resources::Root() + " (each is named above)");
}

}  // namespace mavrel::app
