#include "tools/levels/Canvas.h"

#include <png.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>

#include "engine/platform/sdl/SdlPlatform.h"

namespace mavrel::tools {

namespace fs = std::filesystem;

std::unique_ptr<engine::Renderer> MakeCanvas(int width, int height, std::string& error) {
  std::unique_ptr<engine::Renderer> canvas = engine::sdl::CreateOffscreenRenderer(width, height);
  if (!canvas) error = "no off-screen renderer of " + std::to_string(width) + "x" + std::to_string(height) + " pixels";
  return canvas;
}

std::unique_ptr<RgbImage> ReadCanvas(engine::Renderer& canvas, std::string& error) {
  // The renderer writes what it shows only as PNG, so the pixels come back through a file of
  // this process's own in the temporary folder.
  static std::atomic<int> counter{0};
  fs::path file = fs::temp_directory_path() /
                  ("mavrel-levels-" + std::to_string(getpid()) + "-" + std::to_string(counter++) + ".png");
  if (!canvas.SaveScreenshot(file.string())) {
    error = "the drawn picture could not be written to " + file.string();
    return nullptr;
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  auto result = std::make_unique<RgbImage>();
  bool ok = png_image_begin_read_from_file(&image, file.string().c_str()) != 0;
  if (ok) {
    image.format = PNG_FORMAT_RGB;
    result->width = static_cast<int>(image.width);
    result->height = static_cast<int>(image.height);
    result->rgb.resize(PNG_IMAGE_SIZE(image));
    ok = png_image_finish_read(&image, nullptr, result->rgb.data(), 0, nullptr) != 0;
  }
  if (!ok) error = std::string("the drawn picture could not be read back: ") + image.message;
  png_image_free(&image);
  std::error_code ignored;
  fs::remove(file, ignored);
  return ok ? std::move(result) : nullptr;
}

}  // namespace mavrel::tools
