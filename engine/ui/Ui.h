// The interactive UI's parts, for code that builds menus: buttons (engine/Button.h), the event
// system that routes presses to them (engine/UiEventSystem.h) and layout groups
// (engine/LayoutGroup.h).
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiEventSystem.h"
