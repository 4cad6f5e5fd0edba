// One paper source of the select media type window: its name and id, the
// media type and roll paper the printer reports as loaded in it, the lines
// shown for them and whether the source can be chosen. The media type and
// roll paper are held weakly.
#pragma once

// The class is generated whole from SelectMediaTypeWindowItemPresentationModel.pm.
#include "qmk/presentation/printsettings/SelectMediaTypeWindowItemPresentationModelBase.h"
