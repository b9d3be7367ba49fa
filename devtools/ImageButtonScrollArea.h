// The level creator's picture list: one button per picture of the game, in a scrolling panel.
#pragma once

#include <memory>
#include <vector>

#include "devtools/ImageButton.h"
#include "devtools/ImageData.h"
#include "ui/kit/ScrollablePanelContentController.h"

namespace mavrel::devtools {

class ImageButtonScrollArea : public ui::ScrollablePanelContentController<ImageData> {
 public:
  // The folder of level screenshots.
  static constexpr const char* SCREENSHOT_FOLDER = "LevelScreenShots";

  ImageButton* button = nullptr;  // the template every button is copied from
  ui::PanelButton<ImageData>& GetButton() override { return *button; }

  // Shows LoadPictures() before the first frame.
  void OnStart() override;

  // Every picture of the level catalogue, in picture order, as the game draws its thumbnail; a
  // sprite "LevelScreenShots/level-<n>" stands in for the thumbnail of picture n. The folder's
  // "crop_all" and "placeholder" are passed over (the log says "Continue"), and a screenshot that
  // names no picture is left out with a warning.
  static std::vector<std::shared_ptr<ui::UIElementData<ImageData>>> LoadPictures();
};

}  // namespace mavrel::devtools
