// The HRP/LRP correction setting window: the images with HRP available, one
// row each with its thumbnail and HRP switch, LRP on or off with its level
// for all of them, the HRP or LRP preview of the selected image, and OK
// after a question (12, or 13 with LRP on) when something changed. The
// window edits the given setting in place; its owner applies it when
// IsSuccess is true.
#pragma once

#include "qmk/presentation/color/CorrectionSettingWindowPresentationModelBase.h"

#include <memory>
#include <vector>

namespace qmk::view_model {

class CorrectionSettingWindowPresentationModel
    : public CorrectionSettingWindowPresentationModelBase {
public:
    CorrectionSettingWindowPresentationModel(VisualPresentationModel* parent,
                                             model::ImageCacheSystemID systemId)
        : CorrectionSettingWindowPresentationModelBase(parent)
        , systemId_(systemId) {}
    // Stops the previews' image work.
    ~CorrectionSettingWindowPresentationModel() override;

    // The setting is held weakly: the caller keeps it while the window is
    // open. The creator makes the previews and the renewed thumbnails.
    static std::shared_ptr<CorrectionSettingWindowPresentationModel>
    create(VisualPresentationModel* parent, model::ImageCacheSystemID systemId,
           const std::shared_ptr<model::CorrectionImageSetting>& setting,
           const std::shared_ptr<model::ImageDataCreator>& creator);

    // Something differs from the opening state. With LRP on and no image on
    // HRP, LRP is switched off first.
    bool checkEdit();
    // The size the previews are rendered at (the primary screen's work area).
    model::ImageSize getPreviewImageSize() const { return previewSize_; }

protected:
    // The level flags' radio group: a flag is on while the setting has its
    // level; turned on it writes its level, turned off none, and the two
    // others go off.
    bool convertIsNormalLrpSettingID(model::LRPSettingID level) const override;
    bool convertIsMiddleLrpSettingID(model::LRPSettingID level) const override;
    bool convertIsHighLrpSettingID(model::LRPSettingID level) const override;
    model::LRPSettingID convertBackIsNormalLrpSettingID(bool on) const override;
    model::LRPSettingID convertBackIsMiddleLrpSettingID(bool on) const override;
    model::LRPSettingID convertBackIsHighLrpSettingID(bool on) const override;
    void setForObservableIsNormalLrpSettingID(bool value, model::Observer* originator) override;
    void setForObservableIsMiddleLrpSettingID(bool value, model::Observer* originator) override;
    void setForObservableIsHighLrpSettingID(bool value, model::Observer* originator) override;
    // The switch into the setting; the LRP rows' visibility follows it.
    void setForObservableIsLRP(bool value, model::Observer* originator) override;

    bool onWindowClose() override;
    void onCurrentCorrectionDataIndexChanged() override;
    void onIsLRPChanged() override;
    void onIsNormalLrpSettingIDChanged() override;
    void onIsMiddleLrpSettingIDChanged() override;
    void onIsHighLrpSettingIDChanged() override;
    void onSetCorrectionSetting() override;
    void onCancelCorrectionSetting() override;
    void onShowPreview() override;
    void onUpdateCheck() override;
    void onSystemDidChangeMonitorProfile() override;
    void onCheckTaskState() override;
    void onCancelImageTask() override;
    void onOpenHrpPreviewWindow() override;
    void onOpenLrpPreviewWindow() override;

private:
    void clearNormalLevel();
    void clearMiddleLevel();
    void clearHighLevel();
    void setCopyData(const std::shared_ptr<model::CorrectionImageSetting>& setting);
    void updateIsLrpPreviewEnabled();
    void stopImageTaskAll();
    void cancelImageTaskAll();
    bool isBusy() const;
    std::shared_ptr<CorrectionImageDataPresentationModel> currentRow() const;

    model::ImageCacheSystemID systemId_;
    std::vector<bool> openingFlags_;
    bool openingIsLRP_ = false;
    model::LRPSettingID openingLevel_ = model::LRPSettingID::None;
    std::shared_ptr<model::HRPImageSetting> hrpSetting_;
    std::shared_ptr<model::LRPImageSetting> lrpSetting_;
    std::shared_ptr<model::ImageDataCreator> creator_;
    model::ImageSize previewSize_;
};

} // namespace qmk::view_model
