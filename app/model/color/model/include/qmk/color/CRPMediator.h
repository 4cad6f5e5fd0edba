// Keeps the per-image contrast (CRP) and depth (DRP) reproduction switches
// and the print settings' two summary states in step: the print settings'
// choice goes down to every image (also to newly imported ones), a change of
// the images brings the summary along, and the CRP setting dialog's rows go
// onto the images. A summary state is off (no image), on (every image) or
// mixed. The main mediator makes one at start-up on x86-64 only.
//
// Main thread only.
#pragma once

#include "qmk/color/CRPSettingData.h"
#include "qmk/common/ModelTypeId.h"
#include "qmk/common/Property.h"
#include "qmk/image/ImageCacheSystemID.h"
#include "qmk/imagemodel/IImageRootDelegate.h"

#include <memory>
#include <vector>

namespace qmk::model {

class IFavoriteRelationUpdater;
class ImageRoot;
class PrintSetting;
class Thumbnail;

class CRPMediatorBase : public Observable {
    QMK_MODEL_BASE(CRPMediatorBase)

public:
    // Each runs its overridable twin.
    void setCRPDatas(bool on) { onSetCRPDatas(on); }
    void setDRPDatas(bool on) { onSetDRPDatas(on); }

protected:
    virtual void onSetCRPDatas(bool) {}
    virtual void onSetDRPDatas(bool) {}
};

class CRPMediator : public CRPMediatorBase, public IImageRootObserver {
public:
    // Holds the four models; a null one makes the operations that need it do
    // nothing (the favourite model is told nothing).
    static std::shared_ptr<CRPMediator> create(ImageCacheSystemID cacheSystem,
                                               std::shared_ptr<Thumbnail> thumbnail,
                                               std::shared_ptr<PrintSetting> printSetting,
                                               std::shared_ptr<ImageRoot> imageRoot,
                                               std::shared_ptr<IFavoriteRelationUpdater> favorite);

    // The dialog's rows, one per strip item in the strip's order, with the
    // image's switches, CanDRP true, the depth-capable RAW flag and the
    // item's thumbnail (made now at 80 pixels when the item has none).
    std::vector<std::shared_ptr<CRPSettingData>> createCRPSettingDatas() const;
    // The rows' switches onto their images (DRP only where CanDRP), then the
    // summary states from the rows; the DRP state counts against the rows
    // whose DRP may be used. The favourite model is told when a switch
    // changed.
    void updateCRPSettingDatas(const std::vector<std::shared_ptr<CRPSettingData>>& rows);
    // The print settings' choice onto every main image; nothing while CRP is
    // mixed, DRP left alone while it is mixed.
    void updateCRPDatas();
    // After a tracked change: only the image root's brings the summary along.
    void updateCRPOnModelRelation(ModelTypeId type);
    // The summary states from the strip's images; the favourite model is
    // always told.
    void updatePrintSettingCRPState();

    // Newly imported images take the current choice.
    void onImageImportedIntoImageRoot() override;

protected:
    // Every main image's CRP switch; off also turns DRP off for every image
    // and the DRP state off.
    void onSetCRPDatas(bool on) override;
    // Every main image's DRP switch; nothing else.
    void onSetDRPDatas(bool on) override;

private:
    void tellFavorite();

    std::shared_ptr<Thumbnail> thumbnail_;
    std::shared_ptr<PrintSetting> printSetting_;
    std::shared_ptr<ImageRoot> imageRoot_;
    std::shared_ptr<IFavoriteRelationUpdater> favorite_;
    ImageCacheSystemID cacheSystem_{};
};

} // namespace qmk::model
