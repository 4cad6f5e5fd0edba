// One entry of the media type lists: a media type of the print settings,
// bound to its record (identifier and name mirrored in both directions), or
// a group heading with a name and the entries of its group. Every live
// media type record has exactly one entry, shared by all lists.
#pragma once

// The class is generated whole from MediaTypeDataPresentationModel.pm.
#include "qmk/presentation/printsettings/MediaTypeDataPresentationModelBase.h"
