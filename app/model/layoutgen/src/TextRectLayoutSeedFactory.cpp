/*
 * Wraps a layout seed in another seed that adds a header/footer or photo-information rectangle.
 * The turned flag chooses between the plain class and its Angle270 counterpart, and for photo
 * information the preset type also decides whether the OneInOne classes are used. The given seed
 * is moved into the new one, so calls can be chained.
 */
#include "TextRectLayoutSeedFactory.h"

#include "PhotoInfoRectOneInOneLayoutSeed.h"
#include "PhotoInfoRectOneInOneLayoutSeedAngle270.h"
#include "PrintSettingsRectLayoutSeed.h"
#include "PrintSettingsRectLayoutSeedAngle270.h"

namespace qmk::model {

std::shared_ptr<LayoutSeed> TextRectLayoutSeedFactory::createPrintSettingsRectLayoutSeed(
    std::shared_ptr<LayoutSeed> seed, bool turned, const Rect& textRect, LayoutPosition position,
    bool rollFit, bool headerFooterHorizontal) {
    // The Angle270 classes take no roll-fit argument, so rollFit has no effect on a turned page.
    if (turned) {
        return std::make_shared<PrintSettingsRectLayoutSeedAngle270>(
            std::move(seed), true, textRect, position, headerFooterHorizontal);
    }
    return std::make_shared<PrintSettingsRectLayoutSeed>(std::move(seed), false, textRect, position,
                                                         rollFit, headerFooterHorizontal);
}

std::shared_ptr<LayoutSeed> TextRectLayoutSeedFactory::createPhotoInfoRectLayoutSeed(
    PresetLayoutType type, std::shared_ptr<LayoutSeed> seed, bool turned, const Rect& photoInfoRect,
    bool rollFit, bool hfh, bool al) {
    // PresetLayoutOne alone gets the OneInOne classes. Every other type goes to the overload
    // without a type parameter, so the argument list decides which function is called here.
    if (type != PresetLayoutOne) {
        return createPhotoInfoRectLayoutSeed(std::move(seed), turned, photoInfoRect, rollFit, hfh,
                                             al);
    }
    if (turned) {
        return std::make_shared<PhotoInfoRectOneInOneLayoutSeedAngle270>(std::move(seed), true,
                                                                         photoInfoRect, hfh, al);
    }
    return std::make_shared<PhotoInfoRectOneInOneLayoutSeed>(std::move(seed), false, photoInfoRect,
                                                             rollFit, hfh, al);
}

std::shared_ptr<LayoutSeed>
TextRectLayoutSeedFactory::createPhotoInfoRectLayoutSeed(std::shared_ptr<LayoutSeed> seed,
                                                         bool turned, const Rect& photoInfoRect,
                                                         bool rollFit, bool hfh, bool al) {
    if (turned) {
        return std::make_shared<PhotoInfoRectLayoutSeedAngle270>(std::move(seed), true,
                                                                 photoInfoRect, hfh, al);
    }
    return std::make_shared<PhotoInfoRectLayoutSeed>(std::move(seed), false, photoInfoRect, rollFit,
                                                     hfh, al);
}

} // namespace qmk::model
