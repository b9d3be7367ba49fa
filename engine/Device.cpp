#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cstdlib>
#include <string_view>
#include <thread>

#include "engine/Context.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Renderer.h"

extern char** environ;

namespace mavrel::engine {
namespace {
struct DeviceState {
  DeviceServices* services = nullptr;
  bool quit = false;
  int exitCode = 0;
};

DeviceState& State() { return Context::Current().Get<DeviceState>(); }
}  // namespace

void Device::SetServices(DeviceServices* services) { State().services = services; }

bool Device::OpenLink(const std::string& url) {
  Log::Info("Open link: " + url);
  DeviceServices* services = State().services;
  return services ? services->OpenLink(url) : false;
}

std::string Device::SystemLanguage() {
  DeviceServices* services = State().services;
  return services ? services->SystemLanguage() : "en";
}

void Device::Vibrate(int milliseconds) {
  if (DeviceServices* services = State().services) services->Vibrate(milliseconds);
}

void Device::ToggleFullscreen() {
  if (DeviceServices* services = State().services) services->ToggleFullscreen();
}

bool Device::SetClipboardText(const std::string& text) {
  DeviceServices* services = State().services;
  if (services && services->SetClipboardText(text)) return true;
  Log::Warning("The text could not be put on the clipboard: this device offers none");
  return false;
}

std::unique_ptr<Renderer> Device::CreatePictureRenderer(int width, int height) {
  DeviceServices* services = State().services;
  std::unique_ptr<Renderer> renderer = services ? services->CreatePictureRenderer(width, height) : nullptr;
  if (!renderer)
    Log::Warning("No picture of " + std::to_string(width) + " x " + std::to_string(height) +
                 " pixels can be drawn: this device cannot draw off-screen");
  return renderer;
}

void Device::Quit(int exitCode) {
  DeviceState& s = State();
  if (!s.quit || exitCode != 0) s.exitCode = exitCode;
  s.quit = true;
}
bool Device::QuitRequested() { return State().quit; }
int Device::ExitCode() { return State().exitCode; }
void Device::ClearQuit() {
  State().quit = false;
  State().exitCode = 0;
}

bool DesktopDeviceServices::OpenLink(const std::string& url) {
  // Only web addresses are handed over, and always as a single argument.
  if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
    Log::Warning("Refused to open a link that is not a web address: " + url);
    return false;
  }
  char prog[] = "xdg-open";
  std::string arg = url;
  char* argv[] = {prog, arg.data(), nullptr};
  pid_t pid;
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
    Log::Warning("Could not start xdg-open for " + url);
    return false;
  }
  // xdg-open hands the link on and exits; reap it without holding up the frame loop.
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
  return true;
}

std::string DesktopDeviceServices::SystemLanguage() {
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    if (!v || !*v) continue;
    std::string_view s(v);
    if (s == "C" || s == "POSIX" || s.rfind("C.", 0) == 0) continue;
    std::string code;
    for (char ch : s) {
      if (!std::isalpha(static_cast<unsigned char>(ch))) break;
      code += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    }
    if (code.size() == 2 || code.size() == 3) return code;
  }
  return "en";
}

void DesktopDeviceServices::Vibrate(int milliseconds) {
  Log::Debug("Vibrate " + std::to_string(milliseconds) + " ms (no vibration on this device)");
}

}  // namespace mavrel::engine
