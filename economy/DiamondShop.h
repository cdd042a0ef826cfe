#pragma once
// The diamond shop is one class: its remote settings and its window both live in app/DiamondShop.h.
#include "app/DiamondShop.h"
