/*
 * Builds the child models of the main model and hands each one to it through its setter. The
 * QMK_DEFINE_CHILD lines name the children, and initialize() then creates a new object for nearly
 * all of them in one pass, reading nothing back from the model. The mediator and the environment
 * are named as children too, but initialize() does not set them, so code that uses them depends on
 * their being set separately.
 */
#include "qmk/core/document/MainModelBase.h"

#include "qmk/color/ColorManagement.h"
#include "qmk/color/CorrectionSettings.h"
#include "qmk/common/Environment.h"
#include "qmk/core/document/MainMediator.h"
#include "qmk/core/layout/DragOperationInfo.h"
#include "qmk/gallerywrap/GalleryWrap.h"
#include "qmk/imagemodel/ImageRoot.h"
#include "qmk/imagemodel/Thumbnail.h"
#include "qmk/layout/Layout.h"
#include "qmk/layout/LayoutCategoryType.h"
#include "qmk/layoutgen/PatternPrintSettings.h"
#include "qmk/mediator/OtherSettingData.h"
#include "qmk/printjob/PrinterMarks.h"
#include "qmk/printjob/Render.h"
#include "qmk/printsettings/Printer.h"
#include "qmk/userdata/Favorite.h"
#include "qmk/userdata/OperationHistory.h"
#include "qmk/userdata/PrintHistory.h"

namespace qmk::model {

// Each line pairs the owning class with one child's name. The same names return in the setters
// that initialize() calls, as Printer does in setPrinter().
QMK_DEFINE_CHILD(MainModelBase, Mediator)
QMK_DEFINE_CHILD(MainModelBase, Environment)
QMK_DEFINE_CHILD(MainModelBase, Printer)
QMK_DEFINE_CHILD(MainModelBase, LayoutCategoryType)
QMK_DEFINE_CHILD(MainModelBase, PrinterMarks)
QMK_DEFINE_CHILD(MainModelBase, Layout)
QMK_DEFINE_CHILD(MainModelBase, Favorite)
QMK_DEFINE_CHILD(MainModelBase, PrintHistory)
QMK_DEFINE_CHILD(MainModelBase, ColorManagement)
QMK_DEFINE_CHILD(MainModelBase, CorrectionSettings)
QMK_DEFINE_CHILD(MainModelBase, ImageRoot)
QMK_DEFINE_CHILD(MainModelBase, Thumbnail)
QMK_DEFINE_CHILD(MainModelBase, Render)
QMK_DEFINE_CHILD(MainModelBase, OtherSettingData)
QMK_DEFINE_CHILD(MainModelBase, PatternPrintSettings)
QMK_DEFINE_CHILD(MainModelBase, GalleryWrap)
QMK_DEFINE_CHILD(MainModelBase, OperationHistory)

void MainModelBase::initialize() {
    // No create() here takes an argument, so no child receives another one from this method.
    setPrinter(Printer::create());
    setLayoutCategoryType(LayoutCategoryType::create());
    setPrinterMarks(PrinterMarks::create());
    setLayout(Layout::create());
    // The drag information is created with the rest, although it has no line in the list of
    // children above.
    setDragOperationInfo(DragOperationInfo::create());
    setFavorite(Favorite::create());
    setPrintHistory(PrintHistory::create());
    setColorManagement(ColorManagement::create());
    setCorrectionSettings(CorrectionSettings::create());
    setImageRoot(ImageRoot::create());
    setThumbnail(Thumbnail::create());
    setRender(Render::create());
    setOtherSettingData(OtherSettingData::create());
    setPatternPrintSettings(PatternPrintSettings::create());
    setGalleryWrap(GalleryWrap::create());
    setOperationHistory(OperationHistory::create());
}

} // namespace qmk::model
