// The interactive UI's parts, for code that builds menus: buttons (engine/Button.h), the event
// system that routes presses to them (engine/UiEventSystem.h) and layout groups
// (engine/LayoutGroup.h).
#pragma once

#include "engine/Button.h"
#include "engine/LayoutGroup.h"
#include "engine/UiEventSystem.h"
