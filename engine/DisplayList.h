// One frame's drawing calls, recorded before anything is drawn: a frame that looks exactly like the
// one before need not be drawn again, whatever an opaque picture hides is never drawn at all, and
// on a target that keeps its picture only the areas whose calls changed are drawn again.
//
// The list keeps sprites by address and texts by view: it is recorded and replayed while the tree
// that owns them stands still (inside one draw of the scene). Of the frame drawn before it keeps
// only what each call looked like (a hash) and where it reached, never the calls themselves.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/Renderer.h"

namespace mavrel::engine {

class DisplayList final : public Renderer {
 public:
  // Starts a new frame for `target`: sizes and text measures are asked of it, the calls are kept.
  void Begin(Renderer& target);
  // A fingerprint of everything recorded since Begin: equal fingerprints draw equal frames.
  uint64_t Fingerprint() const { return hash_; }
  size_t CallCount() const { return calls_.size(); }
  // The calls that a later opaque cover of the whole output hides (they are not replayed).
  size_t HiddenCount() const { return firstShown_; }
  // Draws the recorded calls into the target, from the last whole-output cover on.
  void Replay();
  // Draws every recorded call into `other`, from the first, none skipped and none clipped to an
  // area: the frame drawn whole, which a picture drawn in parts (or from covers) must equal.
  void ReplayEveryCall(Renderer& other) const;
  // Tells the target of the art hidden under the cover (Prepare): it shows once the cover goes.
  void PrepareHidden();

  // The areas of the output where this frame's calls differ from those of the frame last kept
  // (KeepAsDrawn), together with `alsoRedraw`, merged into a few rectangles; the whole output when
  // there is no such frame or most of it changed. Empty when the frame looks exactly like the one
  // kept.
  const std::vector<PixelRect>& Changes(const std::vector<PixelRect>& alsoRedraw = {});
  // Draws only inside `areas`: each is drawn from the last call that covers it opaquely, with the
  // calls that reach into it, clipped to it.
  void ReplayAreas(const std::vector<PixelRect>& areas);
  // Remembers this frame's calls as what the target now shows, for the next Changes.
  void KeepAsDrawn();
  // Forgets what the target shows: the next Changes is the whole output.
  void ForgetDrawn() { haveDrawn_ = false; }

  int Width() const override;
  int Height() const override;
  void Clear(Color color) override;
  void FillRect(const Rect& rect, Color color) override;
  void FillRoundedRect(const Rect& rect, float radius, Color color) override;
  void FillVerticalGradient(const Rect& rect, Color top, Color bottom) override;
  void DrawSprite(const Sprite& sprite, const Rect& dst, Color tint, float angle = 0) override;
  void DrawText(std::string_view text, const TextStyle& style, const Rect& box, TextAlign align,
                Color color) override;
  Vec2 MeasureText(std::string_view text, const TextStyle& style) override;
  void SetClip(const Rect& rect) override;
  void ClearClip() override;
  // Passed on to the target at once: it draws nothing.
  void Prepare(const Sprite& sprite, const Rect& dst) override {
    if (target_) target_->Prepare(sprite, dst);
  }
  void Present() override {}
  bool SaveScreenshot(const std::string& path) override;

  // One recorded call.
  enum class Kind : uint8_t { Clear, FillRect, FillRoundedRect, Gradient, Sprite, Text, SetClip, ClearClip };
  struct Call {
    Kind kind = Kind::Clear;
    TextAlign align = TextAlign::Center;
    bool bold = false;
    // Drawn resampled (scaled or turned art): a part drawn on its own may not match the whole
    // drawn at once, so an area that reaches into it grows to take it all.
    bool wholeOnly = false;
    Rect rect{};
    Color color{};
    Color color2{};
    float value = 0;  // corner radius, angle or text pixel size
    const Sprite* sprite = nullptr;
    std::string_view text;
    uint64_t hash = 0;   // what the call draws and where
    PixelRect reach{};   // every pixel it may touch, inside the clip in force
    PixelRect cover{};   // pixels it paints fully opaque (empty when none are known)
    PixelRect clip{};    // the clip in force (the whole output when none)
  };
  // The calls recorded since Begin, in order.
  const std::vector<Call>& Calls() const { return calls_; }

 private:
  // What the frame kept for comparison remembers of a call.
  struct Drawn {
    uint64_t hash = 0;
    PixelRect reach{};
    bool operator==(const Drawn&) const = default;
  };

  void Add(Call call);
  // Whether the call paints every pixel of the output with no transparency.
  bool CoversOutput(const Call& call) const;
  PixelRect Output() const { return {0, 0, Width(), Height()}; }
  PixelRect Reach(const Call& call) const;
  PixelRect Cover(const Call& call) const;
  void AddChange(const PixelRect& r);
  void MergeChanges();
  void Draw(const Call& c, const PixelRect* area) const { Draw(*target_, c, area); }
  static void Draw(Renderer& r, const Call& c, const PixelRect* area);

  Renderer* target_ = nullptr;
  std::vector<Call> calls_;  // kept between frames, so recording allocates nothing once warmed up
  std::vector<Drawn> drawn_;
  std::vector<PixelRect> changes_;
  uint64_t hash_ = 0;
  size_t firstShown_ = 0;
  bool clipped_ = false;
  PixelRect clip_{};
  uint64_t preparedHidden_ = 0;  // the hidden calls last told to the target
  bool haveDrawn_ = false;
  int drawnWidth_ = 0, drawnHeight_ = 0;
};

}  // namespace mavrel::engine
