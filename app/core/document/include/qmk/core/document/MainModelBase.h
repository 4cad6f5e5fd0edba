// Stored properties of the main model: the mediator, the environment and the
// sixteen child models (the drag information stored only, unannounced). The
// main model observes every child it stores so that their links end with it.
#pragma once

#include "qmk/common/Property.h"
#include "qmk/core/print/PrintMode.h"
#include "qmk/mediator/MediatorPropertyIds.h"

#include <memory>

namespace qmk::model {

// The children are only declared: a user of one includes its header.
class ColorManagement;
class CorrectionSettings;
class DragOperationInfo;
class Environment;
class Favorite;
class GalleryWrap;
class ImageRoot;
class Layout;
class LayoutCategoryType;
class MainMediator;
class OperationHistory;
class OtherSettingData;
class PatternPrintSettings;
class PrintHistory;
class Printer;
class PrinterMarks;
class Render;
class Thumbnail;

class MainModelBase : public Observable, public Observer {
    QMK_OBSERVING_MODEL_BASE(MainModelBase)
    QMK_CHILD(MainMediator, Mediator, MainModel_Mediator)
    QMK_CHILD(Environment, Environment, MainModel_Environment)
    QMK_CHILD(Printer, Printer, MainModel_Printer)
    QMK_CHILD(LayoutCategoryType, LayoutCategoryType, MainModel_LayoutCategoryType)
    QMK_CHILD(PrinterMarks, PrinterMarks, MainModel_PrinterMarks)
    QMK_CHILD(Layout, Layout, MainModel_Layout)
    QMK_CHILD(Favorite, Favorite, MainModel_Favorite)
    QMK_CHILD(PrintHistory, PrintHistory, MainModel_PrintHistory)
    QMK_CHILD(ColorManagement, ColorManagement, MainModel_ColorManagement)
    QMK_CHILD(CorrectionSettings, CorrectionSettings, MainModel_CorrectionSettings)
    QMK_CHILD(ImageRoot, ImageRoot, MainModel_ImageRoot)
    QMK_CHILD(Thumbnail, Thumbnail, MainModel_Thumbnail)
    QMK_CHILD(Render, Render, MainModel_Render)
    QMK_CHILD(OtherSettingData, OtherSettingData, MainModel_OtherSettingData)
    QMK_CHILD(PatternPrintSettings, PatternPrintSettings, MainModel_PatternPrintSettings)
    QMK_CHILD(GalleryWrap, GalleryWrap, MainModel_GalleryWrap)
    QMK_CHILD(OperationHistory, OperationHistory, MainModel_OperationHistory)

public:
    ~MainModelBase() override = default;

    // Set once by the preparation; no public setter.
    PrintMode getPrintMode() const { return printMode_; }
    void setForSelfPrintMode(PrintMode mode) { printMode_ = mode; }
    void notifyPrintModeChanged(Observer* originator) {
        notifyPropertyChanged(pid::MainModel_PrintMode, this, originator);
        onPrintModeChanged();
    }

    // Stored only: not observed, never announced.
    std::shared_ptr<DragOperationInfo> getDragOperationInfo() const { return dragOperationInfo_; }
    void setDragOperationInfo(std::shared_ptr<DragOperationInfo> info) {
        if (info != dragOperationInfo_) {
            setForSelfDragOperationInfo(std::move(info));
        }
    }
    void setForSelfDragOperationInfo(std::shared_ptr<DragOperationInfo> info) {
        dragOperationInfo_ = std::move(info);
    }

protected:
    // The children, each from its own create, in this order.
    void initialize() override;
    virtual void onPrintModeChanged() {}

private:
    PrintMode printMode_ = PrintMode::Normal;
    std::shared_ptr<DragOperationInfo> dragOperationInfo_;
};

} // namespace qmk::model
