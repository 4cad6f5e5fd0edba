#include "qmk/presentation/preview/IconDrawFactory.h"

#include "qmk/common/SizeValue.h"
#include "qmk/presentation/framework/AffineTransformPresentationModel.h"
#include "qmk/presentation/framework/IconDrawPresentationModel.h"
#include "qmk/presentation/framework/RectDoublePresentationModel.h"
#include "qmk/presentation/preview/IRollPaperIconSource.h"
#include "qmk/printsettings/RollPaperInfo.h"

namespace qmk::view_model {

namespace {

std::shared_ptr<IRollPaperIconSource>& installedRollIconSource() {
    static std::shared_ptr<IRollPaperIconSource> source;
    return source;
}

constexpr int32_t kRollIconAlpha = 255;

} // namespace

std::shared_ptr<IRollPaperIconSource>
IconDrawFactory::setIconSource(std::shared_ptr<IRollPaperIconSource> source) {
    auto previous = std::move(installedRollIconSource());
    installedRollIconSource() = std::move(source);
    return previous;
}

IconDrawFactory::IconDrawList IconDrawFactory::create(
    const common::RectValue<int32_t>& pageRect, const model::RollPaperInfo* rollPaper,
    const std::shared_ptr<AffineTransformPresentationModel>& transform, PreviewTypeID previewType) {
    IconDrawList icons;
    if (rollPaper == nullptr || previewType == 0 || !transform) {
        return icons;
    }
    const common::RectValue<int32_t> strip100mm{pageRect.left, pageRect.top,
                                                static_cast<int32_t>(rollPaper->getWidth_100mm()),
                                                pageRect.height};
    const common::RectValue<double> strip = transform->convertRect(strip100mm);
    auto left = createLeftRollIcon(strip);
    icons.push_back(left);
    if (auto centre = createCenterRollIcon(strip, left)) {
        icons.push_back(std::move(centre));
    }
    icons.push_back(createRightRollIcon(strip));
    return icons;
}

std::shared_ptr<IconDrawPresentationModel>
IconDrawFactory::createLeftRollIcon(const common::RectValue<double>& strip) {
    common::SizeValue<int> size;
    std::shared_ptr<OSImageData> image;
    if (const auto& source = installedRollIconSource()) {
        image = source->createLeftRollIcon(strip, &size);
    }
    auto rect = RectDoublePresentationModel::create(strip.left, strip.top + strip.height,
                                                    size.width, size.height);
    return IconDrawPresentationModel::create(std::move(image), std::move(rect), kRollIconAlpha, 1);
}

std::shared_ptr<IconDrawPresentationModel>
IconDrawFactory::createCenterRollIcon(const common::RectValue<double>& strip,
                                      const std::shared_ptr<IconDrawPresentationModel>& leftIcon) {
    const double leftWidth =
        leftIcon && leftIcon->getDstRect_gunit() ? leftIcon->getDstRect_gunit()->getWidth() : 0.0;
    const double room = strip.width - leftWidth;
    const auto& source = installedRollIconSource();
    if (room <= 0.0 || !source) {
        return nullptr;
    }
    common::SizeValue<int> size;
    auto image = source->createCenterRollIcon(strip, room, &size);
    if (!image) {
        return nullptr;
    }
    auto rect = RectDoublePresentationModel::create(
        strip.left + leftWidth, strip.top + strip.height, size.width, size.height);
    return IconDrawPresentationModel::create(std::move(image), std::move(rect), kRollIconAlpha, 2);
}

std::shared_ptr<IconDrawPresentationModel>
IconDrawFactory::createRightRollIcon(const common::RectValue<double>& strip) {
    common::SizeValue<int> size;
    std::shared_ptr<OSImageData> image;
    if (const auto& source = installedRollIconSource()) {
        image = source->createRightRollIcon(strip, &size);
    }
    auto rect = RectDoublePresentationModel::create(
        strip.left + strip.width, strip.top + strip.height, size.width, size.height);
    return IconDrawPresentationModel::create(std::move(image), std::move(rect), kRollIconAlpha, 3);
}

double IconDrawFactory::getRollPaperIconHeight(PreviewTypeID previewType) {
    const auto& source = installedRollIconSource();
    return previewType == 0 || !source ? 0.0 : source->getRollPaperIconHeight(previewType);
}

double IconDrawFactory::getRollPaperIconWidth(PreviewTypeID previewType) {
    const auto& source = installedRollIconSource();
    return previewType == 0 || !source ? 0.0 : source->getRollPaperIconWidth(previewType);
}

} // namespace qmk::view_model
