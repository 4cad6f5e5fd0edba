// The plug-in's exports, under their plain names, as the printer library
// looks them up: each group's header beside the source that defines it,
// gathered here for the plug-in's tests and fuzz targets.
#pragma once

#include "MediaFileExports.h"
#include "MediaQuality.h"
#include "MediaReceive.h"
#include "MediaSend.h"
#include "MitRecord.h"
