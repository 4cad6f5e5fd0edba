/*
 * Builds a print mediator from the models a mediator context holds and commits edited other
 * settings to them. The current layout category decides which model is printed, and that printable
 * goes into the print mediator with the draw contents, the image root, the colour management and
 * the render. The commit is the one path here that changes models: it runs as a single operation
 * of the relation manager while the favourite's notifications are held off. The small questions
 * about paper and printer only read, and give false, null or a zero size when what they need is
 * missing.
 */
#include "MediatorPrintOperations.h"

#include "qmk/color/ColorManagement.h"
#include "qmk/common/LanguageSetting.h"
#include "qmk/common/Preferences.h"
#include "qmk/common/PreferencesKeys.h"
#include "qmk/core/document/Container.h"
#include "qmk/core/document/IMainMediatorDelegate.h"
#include "qmk/core/document/MainMediator.h"
#include "qmk/core/document/MainModel.h"
#include "qmk/core/print/PrintSettingPreferences.h"
#include "qmk/gallerywrap/GalleryWrap.h"
#include "qmk/imagemodel/ImageDataCreator.h"
#include "qmk/imagemodel/ImageRoot.h"
#include "qmk/layout/Layout.h"
#include "qmk/layout/LayoutCategoryType.h"
#include "qmk/mediator/OtherSettingData.h"
#include "qmk/mediator/PreferencesEntry.h"
#include "qmk/printjob/IFavoriteSerializer.h"
#include "qmk/printjob/PrintMediator.h"
#include "qmk/printjob/PrinterManagerMarginLevel.h"
#include "qmk/printjob/Render.h"
#include "qmk/printjob/factory/DrawContentsCreatorFactory.h"
#include "qmk/printsettings/PrintSetting.h"
#include "qmk/printsettings/Printer.h"
#include "qmk/serviceanalytics/GAPrintEventRecorderServiceBase.h"
#include "qmk/userdata/Favorite.h"
#include "qmk/userdata/PrintHistory.h"

#include "dp/print/PrinterManager.h"

namespace qmk::model {

namespace {

// The favourite model as the print mediator asks it for the settings the
// print history records.
class FavoriteSerializerOfModel : public IFavoriteSerializer {
public:
    explicit FavoriteSerializerOfModel(std::shared_ptr<Favorite> favorite)
        : favorite_(std::move(favorite)) {}
    favorite::FavoriteInfoData serializeCurrentFavorite() override {
        favorite::FavoriteInfoData data;
        favorite_->serializeCurrentFavorite(data);
        return data;
    }

private:
    std::shared_ptr<Favorite> favorite_;
};

} // namespace

std::shared_ptr<IPrintable> MediatorPrintOperations::getCurrentPrintable() const {
    const TypeID category = context_.currentLayoutCategory();
    if (category <= kCategoryNesting && context_.layout) {
        // The aliasing constructor points at the interface but shares the layout's reference
        // count, so a caller holding the printable also keeps the layout alive.
        return std::shared_ptr<IPrintable>(context_.layout, context_.layout.get());
    }
    if (category == kCategoryGalleryWrap && context_.galleryWrap) {
        return std::shared_ptr<IPrintable>(context_.galleryWrap, context_.galleryWrap.get());
    }
    return nullptr;
}

std::shared_ptr<PrintMediator> MediatorPrintOperations::createPrintMediator(
    std::shared_ptr<IImageErrorHandler> errorHandler) const {
    const auto& c = context_;
    const TypeID category = c.currentLayoutCategory();
    const auto printSetting = c.printer ? c.printer->getPrintSetting() : nullptr;
    // Null outside a context with a gallery wrap; the three frame arguments are then null and the
    // roll paper preview flag is false.
    GalleryWrap* galleryWrap = c.galleryWrap.get();
    const auto drawContents = DrawContentsCreatorFactory::createDrawContentsCreator(
        category, c.layout.get(), c.imageDataCreator, c.imageRoot.get(), printSetting.get(),
        galleryWrap ? galleryWrap->getFrameSettingAccessor() : nullptr,
        galleryWrap ? galleryWrap->getFrameSetAccessor() : nullptr,
        galleryWrap ? galleryWrap->getFrameSetModifier() : nullptr, c.rotate90.get(), true, true,
        galleryWrap && galleryWrap->isRollpaperPreview(), false);
    // Stays null without a container, and the print mediator is then created with no event
    // recorder.
    std::shared_ptr<IPrintEventRecorder> recorder;
    if (c.container) {
        recorder = c.container->gaPrintEventRecorderService(category);
    }
    IPrintMediatorDelegate* delegate =
        c.delegate ? c.delegate->mainMediatorGetPrintMediatorDelegate(mediator_) : nullptr;
    const auto& imageRoot = c.imageRoot;
    // The three image root arguments are views of one object under one reference count, so they
    // add no copies, and a null image root gives three null views.
    return PrintMediator::create(
        printSetting,
        std::make_shared<PrinterManagerMarginLevel>(dp::print::PrinterManager::instance()),
        getCurrentPrintable(), std::shared_ptr<IImageRootAccessor>(imageRoot, imageRoot.get()),
        std::shared_ptr<IGWImageRootAccessor>(imageRoot, imageRoot.get()),
        std::shared_ptr<IImageRootModifier>(imageRoot, imageRoot.get()), c.imageDataCreator,
        c.favorite ? std::make_shared<FavoriteSerializerOfModel>(c.favorite) : nullptr,
        c.printHistory, c.render,
        std::shared_ptr<IColorManagementAccessor>(c.colorManagement, c.colorManagement.get()),
        std::move(errorHandler), c.currentLayoutCategory(), drawContents, delegate,
        std::move(recorder));
}

Size MediatorPrintOperations::getCustomPaperSizeMax_100mm(const PrintSetting& printSetting) {
    const auto width = printSetting.getCustomPaperSizeWidthRange_100mm();
    const auto height = printSetting.getCustomPaperSizeHeightRange_100mm();
    // One missing range voids both values: a width maximum of 6000 with no height range gives 0 by
    // 0, not 6000 by 0.
    if (!width || !height) {
        return Size(0, 0);
    }
    return Size(width->getMax(), height->getMax());
}

bool MediatorPrintOperations::isCurrentInputBinRollPaper() const {
    return context_.printer && context_.printer->isCurrentInputBinRollPaper();
}

bool MediatorPrintOperations::isRollPaperSupported() const {
    return context_.printer && context_.printer->isRollPaperSupported();
}

void MediatorPrintOperations::updateOtherSetting(const OtherSettingData& edited,
                                                 const std::function<void()>& commit,
                                                 MainModel& mainModel) const {
    const auto& c = context_;
    // Remembers whether this call is the one that turns notifications off. If they were already
    // ignored, the end of the method leaves them ignored for whoever set that.
    const bool switchOff = c.favorite && !c.favorite->isIgnoringUpdateNotifications();
    if (switchOff) {
        c.favorite->setIgnoreUpdateNotifications(true);
    }
    c.relationManager->operateModel([&] {
        // Must be read before the two updates below overwrite it, because the preview cache
        // decision compares the old value with the edited one.
        const bool highDefinitionBefore = c.otherSettingData->isShowUsingHightDefinition();
        c.otherSettingData->updateConfiguration(edited.getConfiguration());
        c.otherSettingData->updateOtherSettings(edited.getOtherSettings());
        // Runs after the data holds the edited values and before the save, so preferences it sets
        // are included in that save.
        if (commit) {
            commit();
        }
        common::Preferences::saveAll();
        if (common::Preferences::isInitialized()) {
            LanguageSetting().saveLanguageType(
                static_cast<LanguageType>(common::Preferences::getStandard()->getIntValue(
                    common::preferences_keys::KEY_LANGUAGE, false)));
        }
        // Only a flip clears the cache: false to true or true to false does, while true to true
        // keeps the previews.
        if (edited.isShowUsingHightDefinition() != highDefinitionBefore && c.imageRoot) {
            c.imageRoot->clearPreviewCache(mainModel.getImageCacheSystemID());
        }
        ModelPreferences preferences(c.printer);
        PreferencesEntry::applyPreferencesTo(preferences);
        return MQTResult::Success;
    });
    // Comes after operateModel has returned, so everything done inside that call, not just the
    // lambda, runs with notifications ignored.
    if (switchOff) {
        c.favorite->setIgnoreUpdateNotifications(false);
    }
}

} // namespace qmk::model
