// Keeps the per-image CRP and DRP switches and the print settings' summary
// states in step.
#include "qmk/color/CRPMediator.h"

#include "qmk/color/IFavoriteRelationUpdater.h"
#include "qmk/image/Image.h"
#include "qmk/image/ImageSetting.h"
#include "qmk/imagemodel/ImageRoot.h"
#include "qmk/imagemodel/Thumbnail.h"
#include "qmk/printsettings/PrintSetting.h"

#include <cstddef>

namespace qmk::model {
namespace {

// Off when none is counted, on when all are, else mixed.
SelectionStateID crpSummaryOf(size_t counted, size_t all) {
    // Tested before the equality below: with no images at all, 0 of 0 would otherwise count as on
    // instead of off.
    if (counted == 0) {
        return SelectionStateID::Off;
    }
    return counted == all ? SelectionStateID::On : SelectionStateID::Mixed;
}

} // namespace

std::shared_ptr<CRPMediator>
CRPMediator::create(ImageCacheSystemID cacheSystem, std::shared_ptr<Thumbnail> thumbnail,
                    std::shared_ptr<PrintSetting> printSetting,
                    std::shared_ptr<ImageRoot> imageRoot,
                    std::shared_ptr<IFavoriteRelationUpdater> favorite) {
    // The mediator shares ownership of the four models, so they live at least as long as it does.
    // None is checked here; each operation tests the ones it uses.
    auto mediator = createInstance<CRPMediator, CRPMediatorBase>();
    mediator->cacheSystem_ = cacheSystem;
    mediator->thumbnail_ = std::move(thumbnail);
    mediator->printSetting_ = std::move(printSetting);
    mediator->imageRoot_ = std::move(imageRoot);
    mediator->favorite_ = std::move(favorite);
    return mediator;
}

std::vector<std::shared_ptr<CRPSettingData>> CRPMediator::createCRPSettingDatas() const {
    std::vector<std::shared_ptr<CRPSettingData>> rows;
    if (!thumbnail_ || !imageRoot_) {
        return rows;
    }
    for (const auto& item : thumbnail_->getThumbnailItems()) {
        // A null item gets no row, so there can be fewer rows than strip items. An item without an
        // image still gets one, with its switches off.
        if (!item) {
            continue;
        }
        const auto id = item->getImageID();
        bool crp = false;
        bool drp = false;
        bool lumeq = false;
        if (id) {
            crp = imageRoot_->imageFilterState(*id, kImageFilterContrastReproduction);
            drp = imageRoot_->imageFilterState(*id, kImageFilterDepthReproduction);
            // The flag is used only when the query succeeds. A failed one counts as not
            // depth-capable, whatever it left in the variable.
            if (!imageRoot_->getIsLUMEQAvailable(*id, &lumeq)) {
                lumeq = false;
            }
        }
        // Only a missing thumbnail is made, so one of another size is used as it is. The item is
        // asked again below, and the row's thumbnail stays null if none could be made.
        if (!item->getThumbnail()) {
            item->createThumbnail(cacheSystem_, Thumbnail::kThumbnailSize);
        }
        rows.push_back(CRPSettingData::create(id, crp, drp, true, lumeq, item->getThumbnail()));
        rows.back()->setName(item->getName());
    }
    return rows;
}

void CRPMediator::updateCRPSettingDatas(const std::vector<std::shared_ptr<CRPSettingData>>& rows) {
    if (!imageRoot_ || !printSetting_) {
        return;
    }
    bool changed = false;
    size_t crpCount = 0;
    size_t drpCount = 0;
    // Starts at the full row count and loses one for each row whose DRP may not be used, so that
    // such a row does not hold the DRP summary at mixed.
    size_t drpBase = rows.size();
    for (const auto& row : rows) {
        if (!row) {
            // Counts as a row with both switches off whose DRP may be used.
            continue;
        }
        const auto id = row->getImageID();
        if (id) {
            // The |= operator does not short-circuit, so the setter runs for every row. With ||
            // the first change would stop all later writes.
            changed |= imageRoot_->setImageFilterState(*id, kImageFilterContrastReproduction,
                                                       row->getIsCRP());
            if (row->getCanDRP()) {
                changed |= imageRoot_->setImageFilterState(*id, kImageFilterDepthReproduction,
                                                           row->getIsDRP());
            }
        }
        // Counted outside the image check: a row without an image writes nothing but still takes
        // part in the summary.
        crpCount += row->getIsCRP() ? 1 : 0;
        drpCount += row->getIsDRP() ? 1 : 0;
        if (!row->getCanDRP()) {
            --drpBase;
        }
    }
    printSetting_->setUsingCRPState(crpSummaryOf(crpCount, rows.size()));
    // With three rows, one of them with CanDRP false, and DRP on in the other two, this compares 2
    // with 2 and gives on. Against all three rows it would be mixed.
    printSetting_->setUsingDRPState(crpSummaryOf(drpCount, drpBase));
    if (changed) {
        tellFavorite();
    }
}

void CRPMediator::updateCRPDatas() {
    if (!printSetting_) {
        return;
    }
    const SelectionStateID crp = printSetting_->getUsingCRPState();
    // Mixed stands for differing images and gives no single value to hand down, so each image
    // keeps its own switches.
    if (crp == SelectionStateID::Mixed) {
        return;
    }
    // DRP is written before CRP because only the CRP step can tell the favourite model, which then
    // finds both switches in place. With CRP off this block is skipped, since setCRPDatas(false)
    // clears DRP itself.
    if (crp == SelectionStateID::On) {
        const SelectionStateID drp = printSetting_->getUsingDRPState();
        if (drp != SelectionStateID::Mixed) {
            setDRPDatas(drp != SelectionStateID::Off);
        }
    }
    setCRPDatas(crp != SelectionStateID::Off);
}

void CRPMediator::updateCRPOnModelRelation(ModelTypeId type) {
    if (type == ModelTypeId::ImageRoot) {
        updatePrintSettingCRPState();
    }
}

void CRPMediator::updatePrintSettingCRPState() {
    if (!thumbnail_ || !imageRoot_ || !printSetting_) {
        return;
    }
    const auto items = thumbnail_->getThumbnailItems();
    size_t crpCount = 0;
    size_t drpCount = 0;
    for (const auto& item : items) {
        const auto id = item ? item->getImageID() : nullptr;
        // An item without an image adds to neither count but stays in the total. Of three items,
        // one without an image and two with CRP on, the result is 2 of 3, so mixed.
        if (!id) {
            continue;
        }
        crpCount += imageRoot_->imageFilterState(*id, kImageFilterContrastReproduction) ? 1 : 0;
        drpCount += imageRoot_->imageFilterState(*id, kImageFilterDepthReproduction) ? 1 : 0;
    }
    printSetting_->setUsingCRPState(crpSummaryOf(crpCount, items.size()));
    printSetting_->setUsingDRPState(crpSummaryOf(drpCount, items.size()));
    tellFavorite();
}

void CRPMediator::onImageImportedIntoImageRoot() {
    // Goes over all main images, not just the new ones. While CRP is mixed nothing is written, and
    // a new image keeps the switches it came with.
    updateCRPDatas();
}

void CRPMediator::onSetCRPDatas(bool on) {
    if (!imageRoot_) {
        return;
    }
    bool changed = false;
    for (const auto& image : imageRoot_->mainImages()) {
        const auto id = image ? image->getId() : nullptr;
        if (!id) {
            continue;
        }
        changed |= imageRoot_->setImageFilterState(*id, kImageFilterContrastReproduction, on);
        // An image must not keep DRP without CRP. Switching CRP on leaves the image's DRP switch
        // as it is.
        if (!on) {
            changed |= imageRoot_->setImageFilterState(*id, kImageFilterDepthReproduction, false);
        }
    }
    // Done even when no image changed, so the DRP summary cannot stay on or mixed after CRP goes
    // off. The CRP summary is not touched here.
    if (!on && printSetting_) {
        printSetting_->setUsingDRPState(SelectionStateID::Off);
    }
    if (changed) {
        tellFavorite();
    }
}

void CRPMediator::onSetDRPDatas(bool on) {
    if (!imageRoot_) {
        return;
    }
    // Does not look at the images' CRP switches. updateCRPDatas keeps the two in line by calling
    // this only while CRP is on.
    for (const auto& image : imageRoot_->mainImages()) {
        const auto id = image ? image->getId() : nullptr;
        if (id) {
            imageRoot_->setImageFilterState(*id, kImageFilterDepthReproduction, on);
        }
    }
}

void CRPMediator::tellFavorite() {
    if (favorite_) {
        favorite_->updateOnModelRelation();
    }
}

} // namespace qmk::model
