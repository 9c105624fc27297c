#pragma once
// The ten windows of the system, each a form class generated from its layout, with the global
// reference that always names its current object.
#include "layouts/A0_layout.h"
#include "layouts/A1_layout.h"
#include "layouts/A2_layout.h"
#include "layouts/A3_layout.h"
#include "layouts/A4_layout.h"
#include "layouts/A5_layout.h"
#include "layouts/A6_layout.h"
#include "layouts/A7_layout.h"
#include "layouts/A8_layout.h"
#include "layouts/A9_layout.h"
