// The game flow's message kinds, all four families at once; include the family a file needs instead
// (core/SequenceMessages.h, core/PictureMessages.h, core/PlayMessages.h, core/ProgressMessages.h).
#pragma once

#include "core/PictureMessages.h"
#include "core/PlayMessages.h"
#include "core/ProgressMessages.h"
#include "core/SequenceMessages.h"
