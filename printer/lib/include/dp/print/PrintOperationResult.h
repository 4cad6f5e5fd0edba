// The results of a print: every dp::Result value, the command builder's
// among them, is named in dp/Result.h; its includers read them from there.
#pragma once

#include "dp/Result.h"
#include "dp/rasterprint/PrintDumpTypes.h"
