/*
 * Gives a main model its starting set of parts: one object per part is created, from the printer
 * to the operation history, and stored through the model's setters. Code that reads a part relies
 * on this having run first.
 */
#include "qmk/mediator/MainModelBase.h"

namespace qmk::model {

void MainModelBase::initialize() {
    setPrinter(Printer::create());
    setLayoutCategoryType(LayoutCategoryType::create());
    setPrinterMarks(PrinterMarks::create());
    setLayout(Layout::create());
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
