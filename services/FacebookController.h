// The social network's client as the game starts it: when the component is created it reports the
// app's activation (to the analytics log, marked as social). Sharing, in its desktop form, writes the
// shared picture as a new PNG in the user's pictures folder and puts the shared text, with the
// game's link, on the clipboard.
#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"

namespace mavrel::engine {
class Renderer;
}

namespace mavrel::services {

// What a share gave: cancelled, failed with an error, or done, with an optional post identifier
// (on the desktop, the picture's file). The desktop also says whether the text reached the clipboard.
struct ShareResult {
  bool cancelled = false;
  std::string error;
  std::string postId;
  bool linkCopied = false;
};

// What is shared: the text (with the link) and the picture, drawn on a renderer of its size.
struct SharePost {
  std::string text;
  std::function<void(engine::Renderer&)> drawPicture;
  int width = 1080;
  int height = 1350;
  // The file's name without ".png" ("mavrel-2025-06-01"); a taken name gets a number.
  std::string pictureName = "mavrel";
};

class FacebookController : public engine::Component {
 public:
  static constexpr const char* APP_ACTIVATED = "fb_mobile_activate_app";
  void OnCreate() override;

  // Shares `post` and hands the result to `fbCallback` before returning: done once the picture is
  // written (whether or not the clipboard took the text), failed with the reason otherwise.
  static void ShareToFacebook(const SharePost& post, const std::function<void(const ShareResult&)>& fbCallback);
  // Shares a line of text alone, with no picture (a result whose picture would give the puzzle
  // away): on the desktop it goes to the clipboard. Failed, with the reason, when it could not.
  static ShareResult ShareText(const std::string& text);
};

}  // namespace mavrel::services
