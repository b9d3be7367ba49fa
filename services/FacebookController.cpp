#include "services/FacebookController.h"

#include <memory>

#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Renderer.h"
#include "engine/UserFiles.h"
#include "services/Analytics.h"

namespace mavrel::services {

void FacebookController::OnCreate() { Analytics::SocialEvent(APP_ACTIVATED, {}); }

void FacebookController::ShareToFacebook(const SharePost& post,
                                         const std::function<void(const ShareResult&)>& fbCallback) {
  ShareResult result;
  std::unique_ptr<engine::Renderer> renderer = engine::Device::CreatePictureRenderer(post.width, post.height);
  if (!renderer) {
    result.error = "no picture can be drawn on this device";
  } else {
    if (post.drawPicture) post.drawPicture(*renderer);
    renderer->Present();
    const engine::UserFiles::Written written =
        engine::UserFiles::WriteNewPicture(*renderer, engine::UserFiles::PicturesFolder(), post.pictureName);
    if (written.ok) {
      result.postId = written.path.string();
      engine::Log::Info("Shared picture written: " + result.postId);
      result.linkCopied = engine::Device::SetClipboardText(post.text);
    } else {
      result.error = written.error;
    }
  }
  if (fbCallback) fbCallback(result);
}

ShareResult FacebookController::ShareText(const std::string& text) {
  ShareResult result;
  result.linkCopied = engine::Device::SetClipboardText(text);
  if (result.linkCopied) engine::Log::Info("Shared line put on the clipboard: " + text);
  else result.error = "there is no clipboard to put it on";
  return result;
}

}  // namespace mavrel::services
