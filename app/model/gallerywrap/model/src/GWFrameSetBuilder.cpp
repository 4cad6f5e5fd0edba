#include "qmk/gallerywrap/GWFrameSetBuilder.h"

#include "qmk/common/Rect.h"
#include "qmk/common/Size.h"
#include "qmk/gallerywrap/GWFrameInfo.h"
#include "qmk/gallerywrap/GWFrameInfoCreator.h"
#include "qmk/gallerywrap/GWFrameSet.h"
#include "qmk/gallerywrap/GWFrameSetting.h"
#include "qmk/gallerywrap/GWFrameSizeCalculator.h"

namespace qmk::model {

GWFrameSetBuilder::Outcome GWFrameSetBuilder::rebuild(GWFrameSetting& setting, GWFrameSet* existing,
                                                      const Size* imageSize, bool keepCurrentFrame,
                                                      bool force) {
    Outcome outcome;
    outcome.result = setting.updateIsEnabledBasedOnImageSize(imageSize, force);
    if (outcome.result == MQTResult::ImageSizeFrameNotAllowed && !force) {
        return outcome;
    }
    const GWFrameSizeCalculator calculator(setting);
    const GWFrameInfoList frames =
        GWFrameInfoCreator::createFrameInfos(setting, calculator, imageSize);
    if (!frames.empty() && frames.front() && frames.front()->getFrameRect_100mm()) {
        const auto& rect = *frames.front()->getFrameRect_100mm();
        setting.updateCurrentBasedOnImageSize(Size(rect.getWidth(), rect.getHeight()));
    }
    setting.updateFrameActualSize(calculator);
    if (!existing) {
        outcome.created = GWFrameSet::create(calculator, frames);
        outcome.currentFrameNo = outcome.created->getFrameNoAtIndex(0);
        return outcome;
    }
    existing->updateFrameInfos(calculator, frames);
    outcome.currentFrameNo = existing->getFrameNoAtIndex(0);
    if (keepCurrentFrame && existing->getCurrentFrame()) {
        outcome.currentFrameNo = existing->getCurrentFrameNo();
    }
    return outcome;
}

} // namespace qmk::model
