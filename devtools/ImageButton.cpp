#include "devtools/ImageButton.h"

#include <string>

#include "core/LevelCreatorMessages.h"
#include "core/MessageBus.h"
#include "devtools/SequenceLine.h"
#include "engine/Node.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "model/LevelLoader.h"

namespace mavrel::devtools {

ImageButton::ImageButton() {
  onClick = [this] { OnButtonClick(); };
}

void ImageButton::Visit(ImageData item) {
  attachedImageData = std::move(item);
  if (engine::Node* image = node().Find("Image"))
    if (auto* picture = image->GetComponent<engine::UiImage>()) picture->sprite = attachedImageData.texture;
  const int number = attachedImageData.Picture();
  if (engine::Node* name = node().Find("Name"))
    if (auto* text = name->GetComponent<engine::UiText>())
      text->text = number > 0 ? "PICTURE " + std::to_string(number) : attachedImageData.name;
  if (engine::Node* detail = node().Find("Detail")) {
    if (auto* text = detail->GetComponent<engine::UiText>()) {
      model::LevelPtr level = model::LevelLoader::FindPicture(number);
      const std::string counts = CountsText(ShuffleCounts(number));
      text->text = level ? std::to_string(level->picturePartCount()) + " PARTS" : "";
      text->text += counts.empty() ? "   NO SHUFFLES" : "   SHUFFLES " + counts;
    }
  }
}

void ImageButton::OnButtonClick() { game::MessageBus::Broadcast<game::AddImageToLevelMessage>(attachedImageData); }

}  // namespace mavrel::devtools
