#pragma once

// Everything a layout file needs. docs/screens.md is the tour.

#include "framework/kit/Basics.h"
#include "framework/kit/Buttons.h"
#include "framework/kit/ListStateView.h"
#include "framework/kit/Pages.h"
#include "framework/kit/PictureFrame.h"
#include "framework/kit/PopupCard.h"
#include "framework/kit/ProgressBar.h"
