// A button of the level creator's picture list: it shows one picture and lays it on the card when
// tapped.
#pragma once

#include "devtools/ImageData.h"
#include "ui/kit/PanelButton.h"

namespace mavrel::devtools {

class ImageButton : public ui::PanelButton<ImageData> {
 public:
  ImageData attachedImageData;

  ImageButton();
  // The child "Image" shows the picture; the children "Name" and "Detail" (when there) name it and
  // say how many parts it has and which shuffle counts the game ships for it.
  void Visit(ImageData item) override;
  // Broadcasts AddImageToLevelMessage with the picture.
  void OnButtonClick();
};

}  // namespace mavrel::devtools
