// The navigation history: forward moves remember where they came from, back moves return there.
// The history belongs to the running game's context.
#pragma once

#include <vector>

#include "ui/kit/Scenes.h"

namespace mavrel::ui {

class HistoryApi {
 public:
  static void ChangeTo(SceneClass scene);
  static void RootChangeTo(SceneClass scene);
  // Back to the last remembered scene, or to `fallback` when there is none.
  static void Previous(SceneClass fallback);
  static void OverrideReturnTarget(SceneClass scene);

  // The same by id, for a scene of another family. A scene the build lacks would leave the player
  // on a blank screen: the sequence menu stands in, and the log says so.
  static void ChangeTo(game::SceneId scene);
  static void RootChangeTo(game::SceneId scene);
  static void Previous(game::SceneId fallback);
  static void OverrideReturnTarget(game::SceneId scene);
  // Forward to a scene shown over this one for a while (the loot-box show over a menu), which
  // asks TakeReturnToOpener when it is done: true once after such a change, and it goes back.
  static void ChangeToReturning(game::SceneId scene);
  static bool TakeReturnToOpener();

  template <class T>
  static void ChangeTo() { ChangeTo(SceneClassOf<T>()); }
  template <class T>
  static void RootChangeTo() { RootChangeTo(SceneClassOf<T>()); }
  template <class T>
  static void Previous() { Previous(SceneClassOf<T>()); }
  template <class T>
  static void OverrideReturnTarget() { OverrideReturnTarget(SceneClassOf<T>()); }

  static SceneClass Current();
  static const std::vector<SceneClass>& History();
  static void Reset();
};

}  // namespace mavrel::ui
