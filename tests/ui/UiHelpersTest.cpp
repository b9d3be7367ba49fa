// The shared interface helpers: box and card pictures, generated button lists, the background fader.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/ui/UiBlendImage.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiImage.h"
#include "ui/menus/BackgroundFadeController.h"
#include "ui/kit/BuildButtonPanelController.h"
#include "ui/kit/GUIResourcesContainer.h"
#include "ui/kit/ScrollablePanelContentController.h"

using namespace mavrel;
using namespace mavrel::ui;
using progress::LootBoxType;
using progress::TimeCardSize;

TEST(GuiResources, BoxAndCardPicturesByType) {
  engine::Resources::SetRoot(MAVREL_SOURCE_DIR "/assets");
  engine::Scene scene;
  auto& gui = scene.Root().AddChild("Gui").AddComponent<GUIResourcesContainer>();
  struct {
    LootBoxType type;
    const BoxSprites* expected;
  } boxes[] = {{LootBoxType::NONE, &gui.wood},
               {LootBoxType::CHEAP, &gui.wood},
               {LootBoxType::NORMAL, &gui.silver},
               {LootBoxType::EXPENSIVE, &gui.gold}};
  for (auto& b : boxes) EXPECT_EQ(&gui.GetBoxSprites(b.type), b.expected);
  EXPECT_EQ(gui.GetTimeCardSprite(TimeCardSize::SMALL), gui.plus5);
  EXPECT_EQ(gui.GetTimeCardSprite(TimeCardSize::MEDIUM), gui.plus10);
  EXPECT_EQ(gui.GetTimeCardSprite(TimeCardSize::LARGE), gui.plus15);
  EXPECT_EQ(gui.GetTimeCardSprite(static_cast<TimeCardSize>(7)), gui.plus5);
  // The shipped pictures fill every field, each its own.
  std::vector<const engine::Sprite*> all = {gui.wood.lid.get(),   gui.wood.bottom.get(), gui.silver.lid.get(),
                                            gui.silver.bottom.get(), gui.gold.lid.get(), gui.gold.bottom.get(),
                                            gui.plus5.get(),      gui.plus10.get(),      gui.plus15.get()};
  for (size_t i = 0; i < all.size(); ++i) {
    ASSERT_NE(all[i], nullptr) << i;
    for (size_t j = 0; j < i; ++j) EXPECT_NE(all[i], all[j]);
  }
  EXPECT_EQ(GUIResourcesContainer::transparentColor, (engine::Color{1, 1, 1, 0.3f}));
}

namespace {

struct Label {
  std::string text;
};

class LabelButton : public PanelButton<Label> {
 public:
  std::string shown;
  void Visit(Label unit) override { shown = unit.text; }
};

class LabelData : public UIElementData<Label> {
 public:
  explicit LabelData(std::string t) : label{std::move(t)} {}
  void Accept(UIElementDataVisitor<Label>& elem) override { elem.Visit(label); }
  Label label;
};

template <class Base>
class LabelPanel : public Base {
 public:
  LabelButton* templateButton = nullptr;
  PanelButton<Label>& GetButton() override { return *templateButton; }
};

// A panel inside a 600 x 800 frame and a 500 x 100 button template made from a prefab, standing at
// the panel's top edge.
template <class Controller>
struct ListFixture {
  engine::Scene scene;
  engine::UiImage* panel = nullptr;
  Controller* controller = nullptr;

  ListFixture() {
    engine::Node& frame = scene.Root().AddChild("Frame");
    frame.AddComponent<engine::UiElement>().size = {600, 800};
    engine::Node& panelNode = frame.AddChild("Panel");
    panel = &panelNode.AddComponent<engine::UiImage>();
    panel->size = {600, 300};
    auto prefab = std::make_shared<engine::Prefab>();
    prefab->name = "Row";
    prefab->build = [](engine::Node& n) {
      n.transform().localPosition = {0, -100, 0};
      n.AddComponent<LabelButton>().size = {500, 100};
    };
    engine::Node& row = engine::Instantiate(prefab, panelNode);
    row.SetActive(false);  // the template itself is never shown
    controller = &panelNode.AddComponent<Controller>();
    controller->panel = panel;
    controller->templateButton = row.GetComponent<LabelButton>();
  }
  static std::vector<std::shared_ptr<UIElementData<Label>>> Items(std::initializer_list<const char*> texts) {
    std::vector<std::shared_ptr<UIElementData<Label>>> v;
    for (const char* t : texts) v.push_back(std::make_shared<LabelData>(t));
    return v;
  }
};

}  // namespace

TEST(ButtonLists, OneButtonPerItemStackedDownwardsInAPanelSizedToThem) {
  ListFixture<LabelPanel<BuildButtonPanelController<Label>>> f;
  f.controller->Display(f.Items({"ONE", "TWO", "THREE", "FOUR", "FIVE", "SIX", "SEVEN", "EIGHT", "NINE"}));
  auto& buttons = f.controller->buttons;
  ASSERT_EQ(buttons.size(), 9u);
  for (size_t i = 0; i < buttons.size(); ++i) {
    auto* b = static_cast<LabelButton*>(buttons[i]);
    EXPECT_EQ(&b->node().Parent()->GetComponent<engine::UiImage>()->node(), &f.panel->node());
    if (i + 1 < buttons.size()) {
      EXPECT_LT(TorvaneUIHelpers::GetEdges(*buttons[i]).top, TorvaneUIHelpers::GetEdges(*buttons[i + 1]).top);
    }
  }
  EXPECT_EQ(static_cast<LabelButton*>(buttons[2])->shown, "THREE");
  // Nine rows of 101 are taller than the 800 of the frame: the panel grows, hanging from the top.
  RectEdges p = TorvaneUIHelpers::GetEdges(*f.panel);
  EXPECT_FLOAT_EQ(p.Height(), 9 * 101);
  EXPECT_FLOAT_EQ(p.top, -400);
  // The rows keep hanging from the panel's top edge as it grows: the first button's top edge is
  // lowered by the gap of 5, the next stand one height apart, and all of them fit in the panel.
  const float top = -p.Height() / 2;  // the panel's top edge in its own units
  RectEdges first = TorvaneUIHelpers::GetEdges(*buttons[0]);
  RectEdges second = TorvaneUIHelpers::GetEdges(*buttons[1]);
  EXPECT_FLOAT_EQ(first.bottom, top + 100);
  EXPECT_FLOAT_EQ(first.top, top + 5);
  EXPECT_FLOAT_EQ(second.bottom, top + 200);
  EXPECT_FLOAT_EQ(second.top, top + 5 + 100 + 5);
  EXPECT_LE(TorvaneUIHelpers::GetEdges(*buttons.back()).bottom, p.Height() / 2);
  // Shown again, the list stands where it stood.
  f.controller->Display(f.Items({"ONE", "TWO", "THREE", "FOUR", "FIVE", "SIX", "SEVEN", "EIGHT", "NINE"}));
  EXPECT_FLOAT_EQ(TorvaneUIHelpers::GetEdges(*f.controller->buttons[0]).top, top + 5);
}

TEST(ButtonLists, AShortListKeepsTheFramesHeightAndAnEmptyOneChangesNothing) {
  ListFixture<LabelPanel<ScrollablePanelContentController<Label>>> f;
  f.controller->Display(f.Items({"A", "B"}));
  EXPECT_EQ(f.controller->buttons.size(), 2u);
  EXPECT_FLOAT_EQ(f.panel->size.y, 800);
  f.panel->size.y = 321;
  f.controller->Display({});
  EXPECT_TRUE(f.controller->buttons.empty());
  EXPECT_FLOAT_EQ(f.panel->size.y, 321);
  f.scene.Frame(1.0 / 60);
  EXPECT_EQ(f.panel->node().ChildCount(), 1u) << "only the template is left";
  auto one = std::make_shared<LabelData>("ADDED");
  f.controller->Add(*one);
  f.controller->ReDraw();
  EXPECT_EQ(static_cast<LabelButton*>(f.controller->buttons[0])->shown, "ADDED");
}

TEST(BackgroundFader, BlendsOneGradientIntoTheNextAfterItsRest) {
  engine::Resources::SetRoot(MAVREL_SOURCE_DIR "/assets");
  for (int gradients : {1, 4}) {
    engine::Scene scene;
    engine::Node& n = scene.Root().AddChild("Background");
    auto& image = n.AddComponent<engine::UiBlendImage>();
    auto& fader = n.AddComponent<BackgroundFadeController>();
    fader.background = &image;
    for (int i = 1; i <= gradients; ++i)
      fader.allGradients.push_back(engine::Resources::LoadSprite("UI/Backgrounds/gradient-" + std::to_string(i)));
    fader.timeBetweenFades = 1;
    fader.fadeDelay = 0.1f;
    fader.fadeStep = 0.25f;
    scene.Frame(0.05);
    using engine::UiBlendImage;
    EXPECT_EQ(image.material.GetFloat(UiBlendImage::FADE), 0);
    EXPECT_EQ(image.material.GetTexture(UiBlendImage::FIRST_TEXTURE), fader.allGradients[0]);
    EXPECT_EQ(image.material.GetTexture(UiBlendImage::SECOND_TEXTURE), fader.allGradients[fader.targetBackground]);
    std::vector<float> seen;
    for (int i = 0; i < 40; ++i) {
      scene.Frame(0.05);
      float f = image.material.GetFloat(UiBlendImage::FADE);
      if (seen.empty() || seen.back() != f) seen.push_back(f);
    }
    // Rest, then 0, 0.25, 0.5, 0.75 a step apart, then a new pair starts from 0 again.
    ASSERT_GE(seen.size(), 4u) << gradients << " gradients";
    EXPECT_EQ(seen[0], 0);
    EXPECT_FLOAT_EQ(seen[1], 0.25f);
    EXPECT_FLOAT_EQ(seen[2], 0.5f);
    EXPECT_FLOAT_EQ(seen[3], 0.75f);
    if (gradients == 1) {
      EXPECT_EQ(fader.currentBackground, 0);
    }
  }
}
