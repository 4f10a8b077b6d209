#pragma once

#include "Tesselko.h"

// Phone or tablet, and what follows from it.
namespace tesselko::FitUtils {

// A screen of at least seven inches. One that does not tell its density counts as a phone.
bool IsTablet();
// Sets picCount for this screen.
void ChackPhoneType();
// The number of picture columns: 3 on a tablet, and 2 on a phone or before ChackPhoneType.
int picCount();

}  // namespace tesselko::FitUtils
