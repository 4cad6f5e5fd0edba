#include "qmk/presentation/gallerywrap/GWFrameSizeSettingWindowPresentationModel.h"

#include "qmk/common/Environment.h"
#include "qmk/common/ResourceManager.h"
#include "qmk/common/Size100mm.h"
#include "qmk/common/SizeRange.h"
#include "qmk/core/gallerywrap/GWFrameSettingUpdateService.h"
#include "qmk/core/gallerywrap/GWImageRootImageUpdateService.h"
#include "qmk/core/gallerywrap/GalleryWrapDoor.h"
#include "qmk/gallerywrap/IGalleryWrapAccessor.h"
#include "qmk/gallerywrap/IGalleryWrapModifier.h"
#include "qmk/presentation/framework/ResultMessageAction.h"

#include <algorithm>

namespace qmk::view_model {

namespace {

constexpr const char* SIZE_FORMAT_ID = "IDS_MAIN_LAYOUT_TEMPLATE_PATCHMODE";

// The row's width and height as the size shows them, in the row's unit.
std::string makeFrameSizeText(const GWFrameSizeInfoPresentationModel& row) {
    const auto size = row.getSize_100mm();
    const auto model = size ? size->getModel() : nullptr;
    if (!model || !model->isValid()) {
        return {};
    }
    return model::ResourceManager::getString(
        SIZE_FORMAT_ID, {model->getWidth()->getText(), model->getHeight()->getText()});
}

} // namespace

std::shared_ptr<GWFrameSizeSettingWindowPresentationModel>
GWFrameSizeSettingWindowPresentationModel::create(VisualPresentationModel* parent) {
    auto window = qmk::createInstance<GWFrameSizeSettingWindowPresentationModel,
                                      GWFrameSizeSettingWindowPresentationModelBase>(parent);
    window->setSelfPointer(window);
    return window;
}

std::shared_ptr<GWFrameSizeSettingWindowPresentationModel>
GWFrameSizeSettingWindowPresentationModel::create(VisualPresentationModel* parent,
                                                  model::UnitType unit) {
    auto window = create(parent);
    window->setUnitType(unit);
    return window;
}

GWFrameSizeSettingWindowPresentationModel::~GWFrameSizeSettingWindowPresentationModel() {
    setForSelfFrameSizeEditWindow(nullptr);
    m_FrameSizes.clear();
    customFrameSizeModels_.clear();
}

void GWFrameSizeSettingWindowPresentationModel::initFrameSizes(
    const std::shared_ptr<model::MainMediator>& mediator,
    const model::IGalleryWrapAccessor& accessor, model::IGalleryWrapModifier& modifier) {
    setMediator(mediator);
    galleryWrapAccessor_ = &accessor;
    galleryWrapModifier_ = &modifier;
    frameImageSize_100mm_ = accessor.currentImageSize_100mm();
    const model::ImageRotate rotate = accessor.currentImageRotate();
    if (rotate == 1 || rotate == 3) {
        frameImageSize_100mm_.swap();
    }
    setCanBeAspectRatioFixed(frameImageSize_100mm_.getWidth() != 0 ||
                             frameImageSize_100mm_.getHeight() != 0);
    GWFrameSizeRows rows;
    for (const auto& copy : accessor.cloneAllCustomFrameSizes()) {
        auto row = GWFrameSizeInfoPresentationModel::createDataItem(makeFrameSizeText);
        row->setModel(copy);
        row->setUnitType(getUnitType());
        rows.push_back(row);
        customFrameSizeModels_.push_back(copy);
    }
    setFrameSizes(rows);
}

bool GWFrameSizeSettingWindowPresentationModel::confirmToDeleteModifies() {
    if (!getHasEdited()) {
        return true;
    }
    return ResultMessageAction::showErrorMessageIfNecessary(this, MQTResult::DropChangesQuestion) ==
           ResultMessageAction::Result::OK;
}

model::Size GWFrameSizeSettingWindowPresentationModel::decideDefaultSize(
    const std::shared_ptr<GWFrameSizeInfoPresentationModel>& entry,
    bool& isAspectRatioFixed) const {
    isAspectRatioFixed = false;
    if (entry) {
        const auto model = entry->getModel();
        return model ? model::Size(model->width(), model->height()) : model::Size();
    }
    const auto* setting =
        galleryWrapAccessor_ ? galleryWrapAccessor_->getFrameSettingAccessor() : nullptr;
    return setting ? setting->getDefaultCustomFrameSize() : model::Size();
}

void GWFrameSizeSettingWindowPresentationModel::adjustSize(int32_t& value, int32_t minimum,
                                                           int32_t maximum) {
    value = std::max(value, minimum);
    value = std::min(value, maximum);
}

std::shared_ptr<GWFrameSizeInfoPresentationModel>
GWFrameSizeSettingWindowPresentationModel::selectedEntry() const {
    const auto rows = getFrameSizes();
    const int32_t index = getSelectedIndex();
    if (index < 0 || static_cast<size_t>(index) >= rows.size()) {
        return nullptr;
    }
    return rows[static_cast<size_t>(index)];
}

bool GWFrameSizeSettingWindowPresentationModel::onWindowClose() {
    return !confirmToDeleteModifies();
}

void GWFrameSizeSettingWindowPresentationModel::onCommit() {
    if (!getHasEdited()) {
        close();
        return;
    }
    const auto mediator = getMediator();
    if (!mediator) {
        close();
        return;
    }
    model::GWFrameSizeInfoList sizes;
    for (const auto& row : getFrameSizes()) {
        if (!row) {
            continue;
        }
        row->setUnitType(model::Environment::unitType());
        if (auto size = row->getModel()) {
            sizes.push_back(std::move(size));
        }
    }
    MQTResult result = MQTResult::Success;
    {
        const auto images = door::gwImageRootImageUpdateService(*mediator);
        const auto frames = door::gwFrameSettingUpdateService(*mediator);
        if (images && frames) {
            result = frames->updateCustomFrameSizes(sizes, *images);
        }
    }
    if (result == MQTResult::DiskWrite) {
        // The sizes are in use but were not saved: the user may try again
        // or cancel. The rows go on with copies of their own.
        ResultMessageAction::showErrorMessageIfNecessary(this, result);
        rebindToCopies();
        return;
    }
    close();
}

void GWFrameSizeSettingWindowPresentationModel::rebindToCopies() {
    for (const auto& row : getFrameSizes()) {
        if (!row) {
            continue;
        }
        if (const auto size = row->getModel()) {
            auto copy = model::GWFrameSizeInfo::clone(*size);
            row->setModel(copy);
            customFrameSizeModels_.push_back(std::move(copy));
        }
        row->setUnitType(getUnitType());
    }
}

void GWFrameSizeSettingWindowPresentationModel::onCancel() {
    if (confirmToDeleteModifies()) {
        close();
    }
}

void GWFrameSizeSettingWindowPresentationModel::onAdd() {
    isEditMode_ = false;
    if (getFrameSizes().size() >= kMaxCustomFrameSizes) {
        ResultMessageAction::showErrorMessageIfNecessary(this, MQTResult::TooManyFrameSizes);
        return;
    }
    openFrameSizeEditWindow();
}

void GWFrameSizeSettingWindowPresentationModel::onEdit() {
    isEditMode_ = true;
    openFrameSizeEditWindow();
}

void GWFrameSizeSettingWindowPresentationModel::onRemove() {
    setHasEdited(true);
    auto rows = getFrameSizes();
    const int32_t index = getSelectedIndex();
    if (index >= 0 && static_cast<size_t>(index) < rows.size()) {
        rows.erase(rows.begin() + index);
    }
    setFrameSizes(rows);
}

void GWFrameSizeSettingWindowPresentationModel::onOpenFrameSizeEditWindow() {
    const auto selected = selectedEntry();
    if (isEditMode_ && !selected) {
        return;
    }
    if (!galleryWrapAccessor_) {
        return;
    }
    const model::ImageSize imageSize{
        static_cast<uint32_t>(std::max(frameImageSize_100mm_.getWidth(), 0)),
        static_cast<uint32_t>(std::max(frameImageSize_100mm_.getHeight(), 0))};
    auto window = GWFrameSizeEditWindowPresentationModel::create(
        this, galleryWrapAccessor_->getFrameSettingAccessor(), imageSize);
    if (isEditMode_) {
        window->setTargetCustomFrameSizeID(selected->getId());
    }
    window->setCustomFrameSizes(getFrameSizes());
    const model::SizeRange ranges = galleryWrapAccessor_->customFrameSizeRanges_100mm();
    const model::UnitType unit = getUnitType();
    window->setMinWidth_100mm(model::Length100mm::createForMin(ranges.minWidth(), unit, false));
    window->setMinHeight_100mm(model::Length100mm::createForMin(ranges.minHeight(), unit, false));
    window->setMaxWidth_100mm(model::Length100mm::createForMax(ranges.maxWidth(), unit, false));
    window->setMaxHeight_100mm(model::Length100mm::createForMax(ranges.maxHeight(), unit, false));
    bool isAspectRatioFixed = false;
    const model::Size size = decideDefaultSize(selected, isAspectRatioFixed);
    int32_t width = size.getWidth();
    int32_t height = size.getHeight();
    adjustSize(width, ranges.minWidth(), ranges.maxWidth());
    adjustSize(height, ranges.minHeight(), ranges.maxHeight());
    if (selected && isEditMode_) {
        window->setName(selected->getName());
    }
    window->setWidth_100mm(model::Length100mm::create(width, unit, false));
    window->setHeight_100mm(model::Length100mm::create(height, unit, false));
    window->setCanBeAspectRatioFixed(getCanBeAspectRatioFixed());
    window->setIsAspectRatioFixed(isAspectRatioFixed);
    unitTypeAtOpening_ = unit;
    setFrameSizeEditWindow(window);
}

void GWFrameSizeSettingWindowPresentationModel::onFrameSizeEditWindowChanged() {
    if (const auto window = getFrameSizeEditWindow()) {
        window->setOwner(getSelfPointer());
    }
}

void GWFrameSizeSettingWindowPresentationModel::onCloseFrameSizeEditWindow() {
    const auto window = getFrameSizeEditWindow();
    if (!window) {
        return;
    }
    if (window->getIsOK()) {
        setHasEdited(true);
        auto rows = getFrameSizes();
        const std::string name = window->getName();
        const auto size = model::Size100mm::create(window->widthValue_100mm(),
                                                   window->heightValue_100mm(), getUnitType());
        std::shared_ptr<GWFrameSizeInfoPresentationModel> target;
        if (isEditMode_) {
            target = selectedEntry();
            if (const auto model = target ? target->getModel() : nullptr) {
                model->setName(name);
                model->setSize_100mm(size);
            }
        } else if (galleryWrapModifier_) {
            auto model = model::GWFrameSizeInfo::create(
                model::GWFrameSizeTypeCustom, galleryWrapModifier_->generateCustomFrameSizeId(),
                name, *size, true);
            target = GWFrameSizeInfoPresentationModel::createDataItem(makeFrameSizeText);
            target->setModel(model);
            customFrameSizeModels_.push_back(model);
            rows.push_back(target);
        }
        if (target) {
            target->setUnitType(getUnitType());
        }
        setFrameSizes(rows);
    }
    if (getUnitType() != unitTypeAtOpening_) {
        for (const auto& row : getFrameSizes()) {
            if (row) {
                row->setUnitType(getUnitType());
            }
        }
    }
    setFrameSizeEditWindow(nullptr);
}

} // namespace qmk::view_model
