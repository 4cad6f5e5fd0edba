// The print job's image draw under the include line the layout's paper
// calculations and their tests use.
#pragma once

#include "qmk/printjob/ImageDraw.h"
