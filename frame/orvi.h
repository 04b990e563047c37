// The one place through which program code reaches the GUI, output-table and
// desktop-environment libraries.  Include this header, never the layer's own.
#pragma once

#if __has_include("platform/orviwin.h")
#include "platform/orviwin.h"
#endif
#if __has_include("platform/orvigrft.h")
#include "platform/orvigrft.h"
#endif
#if __has_include("platform/zev.h")
#include "platform/zev.h"
#endif
