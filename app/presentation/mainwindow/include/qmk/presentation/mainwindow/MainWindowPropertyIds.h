// The property identifiers of the application, main window and footer
// presentation models, in the area's block 16100-16299 (the numbers below
// 10000 are the design's). How an area declares its identifiers:
// qmk/common/PropertyId.h.
// The identifiers are generated from each model's declaration, in the kit's
// form: qmk/presentation/framework/PresentationPropertyIds.h.
#pragma once

#include "qmk/presentation/framework/PresentationPropertyIds.h"

QMK_PM_PROPERTY_IDS_BEGIN(pm_main)
#include "qmk/presentation/mainwindow/ApplicationPresentationModelIds.def"
#include "qmk/presentation/mainwindow/BasicSettingsPanelUserControlPresentationModelIds.def"
#include "qmk/presentation/mainwindow/FooterAreaContextPresentationModelIds.def"
#include "qmk/presentation/mainwindow/MainWindowPresentationModelIds.def"
QMK_PM_PROPERTY_IDS_END(pm_main, 16100, 16299)
