#include "LayoutSettingsAreaSlotFields.h"

#include "qmk/common/Length100mm.h"
#include "qmk/common/ResourceManager.h"
#include "qmk/core/layout/LayoutDoor.h"
#include "qmk/core/layout/LayoutSettingOperationService.h"
#include "qmk/layout/Layout.h"
#include "qmk/presentation/framework/Length100mmPresentationModel.h"
#include "qmk/presentation/framework/MarginLength100mmPresentationModel.h"
#include "qmk/presentation/framework/RectLength100mmPresentationModel.h"
#include "qmk/presentation/framework/StringResourceCreator.h"
#include "qmk/presentation/layout/LayoutSettingsAreaPresentationModel.h"
#include "qmk/presentation/layout/LayoutSettingsAreaRectInfo.h"
#include "qmk/presentation/layout/LayoutSettingsAreaRectInfoFactory.h"

namespace qmk::view_model {
namespace {

// The template of a limit text filled with the range of the two texts.
std::string limitText(const char* key, const std::string& lower, const std::string& upper) {
    return model::ResourceManager::getString(
        key, {StringResourceCreator::createInputtableRangeResource(lower, upper), "", "", ""});
}

std::string lengthText(const std::shared_ptr<Length100mmPresentationModel>& length) {
    return length ? length->getText() : std::string();
}

// The range's text, lower end first. A lower end above the upper (a paper
// with no room for the smallest slot) shows as the upper: the one value the
// field can hold.
std::string limitText(const char* key, const std::shared_ptr<Length100mmPresentationModel>& lower,
                      const std::shared_ptr<Length100mmPresentationModel>& upper) {
    const bool crossed = lower && upper && lower->getValue() > upper->getValue();
    return limitText(key, lengthText(crossed ? upper : lower), lengthText(upper));
}

// Whether the field still shows the value the model holds: the text that
// value makes. A field committed as it was shown (a click elsewhere, a menu
// opened) would otherwise move the slot by the rounding of its text and
// empty the redo history.
bool showsCurrent(const model::Length100mm& typed, int32_t current) {
    const auto made = model::Length100mm::create(current, true);
    return made && made->getText() == typed.getText();
}

bool turnedAside(int32_t angle) {
    return angle == 1 || angle == 3;
}

// A layout on a paper without width or height (no printer gave it one):
// there is no room, and the slot it holds lies outside the paper.
bool onEmptyPaper(const std::shared_ptr<model::Layout>& layout) {
    const auto paper = layout ? layout->getPaperRect() : nullptr;
    return paper && (paper->getWidth() <= 0 || paper->getHeight() <= 0);
}

} // namespace

LayoutSettingsAreaSlotFields::LayoutSettingsAreaSlotFields(
    LayoutSettingsAreaPresentationModel& area)
    : m_area(area) {}

LayoutSettingsAreaSlotFields::~LayoutSettingsAreaSlotFields() = default;

void LayoutSettingsAreaSlotFields::resetRectInfo() {
    m_rectInfo = LayoutSettingsAreaRectInfoFactory::create(m_area.getPreviewUpsideAngle());
}

void LayoutSettingsAreaSlotFields::showTurned() {
    resetRectInfo();
    updateMinMargin();
    updateMaxMargin();
    updateMarginLimitTexts();
    updateCurrentMargin();
    updateMinRect();
    updateMaxRect();
    updateCurrentRect();
    m_area.setSwitchAlignment(turnedAside(m_area.getPreviewUpsideAngle()));
}

void LayoutSettingsAreaSlotFields::updateCurrentRect() {
    if (!m_rectInfo) {
        return;
    }
    const auto rect = m_area.getCurrentImageRect_100mm();
    const auto margin = m_area.getCurrentImageMargin_100mm();
    // On an empty paper the fields show no place and no size, not the
    // slot's place beyond the paper's edge.
    if (!rect || !margin || onEmptyPaper(m_area.getLayout())) {
        m_area.setCurrentImageRectLeft_Length100mm(model::Length100mm::create(0, true));
        m_area.setCurrentImageRectTop_Length100mm(model::Length100mm::create(0, true));
        m_area.setCurrentImageRectWidth_Length100mm(model::Length100mm::create(0, true));
        m_area.setCurrentImageRectHeight_Length100mm(model::Length100mm::create(0, true));
        return;
    }
    const auto layout = m_area.getLayout();
    if (!layout) {
        return;
    }
    const auto paper = layout->getPaperRect();
    if (!paper && turnedAside(m_area.getPreviewUpsideAngle())) {
        return;
    }
    const auto shown = m_rectInfo->getCurrentImageRect_100mm(rect, margin, paper);
    if (!shown) {
        return;
    }
    m_area.setCurrentImageRectLeft_Length100mm(model::Length100mm::create(shown->getLeft(), true));
    m_area.setCurrentImageRectTop_Length100mm(model::Length100mm::create(shown->getTop(), true));
    m_area.setCurrentImageRectWidth_Length100mm(
        model::Length100mm::create(shown->getWidth(), true));
    m_area.setCurrentImageRectHeight_Length100mm(
        model::Length100mm::create(shown->getHeight(), true));
}

void LayoutSettingsAreaSlotFields::updateCurrentMargin() {
    const auto margin = m_area.getCurrentImageMargin_100mm();
    if (!margin || !m_rectInfo) {
        return;
    }
    if (onEmptyPaper(m_area.getLayout())) {
        const auto zero = [] { return model::Length100mm::create(0, true); };
        m_area.setCurrentImageMarginLeft_Length100mm(zero());
        m_area.setCurrentImageMarginTop_Length100mm(zero());
        m_area.setCurrentImageMarginRight_Length100mm(zero());
        m_area.setCurrentImageMarginBottom_Length100mm(zero());
        return;
    }
    const auto shown = m_rectInfo->rotatedMargin(margin);
    m_area.setCurrentImageMarginLeft_Length100mm(
        model::Length100mm::create(shown->getLeft(), true));
    m_area.setCurrentImageMarginTop_Length100mm(model::Length100mm::create(shown->getTop(), true));
    m_area.setCurrentImageMarginRight_Length100mm(
        model::Length100mm::create(shown->getRight(), true));
    m_area.setCurrentImageMarginBottom_Length100mm(
        model::Length100mm::create(shown->getBottom(), true));
}

void LayoutSettingsAreaSlotFields::updateMinMargin() {
    if (const auto margin = m_area.getMinImageMargin_100mm(); margin && m_rectInfo) {
        m_area.setMinImageMargin_Length100mm(
            MarginLength100mmPresentationModel::create(m_rectInfo->rotatedMargin(margin)));
    }
}

void LayoutSettingsAreaSlotFields::updateMaxMargin() {
    if (const auto margin = m_area.getMaxImageMargin_100mm(); margin && m_rectInfo) {
        m_area.setMaxImageMargin_Length100mm(
            MarginLength100mmPresentationModel::create(m_rectInfo->rotatedMargin(margin)));
    }
    updateMarginLimitTexts();
}

void LayoutSettingsAreaSlotFields::updateMinRect() {
    const auto rect = m_area.getMinImageRect_100mm();
    const auto positions = m_area.getMinImageMarginPosition_100mm();
    if (!rect || !positions || !m_rectInfo) {
        return;
    }
    m_area.setMinImageRect_Length100mm(RectLength100mmPresentationModel::create(
        m_rectInfo->getMinImageRect_100mm(rect, positions)));
    updateRectLimitTexts();
}

void LayoutSettingsAreaSlotFields::updateMaxRect() {
    const auto rect = m_area.getMaxImageRect_100mm();
    const auto positions = m_area.getMaxImageMarginPosition_100mm();
    if (!rect || !positions || !m_rectInfo) {
        return;
    }
    m_area.setMaxImageRect_Length100mm(RectLength100mmPresentationModel::create(
        m_rectInfo->getMaxImageRect_100mm(rect, positions)));
    updateRectLimitTexts();
}

void LayoutSettingsAreaSlotFields::clearMarginLimitTexts() {
    m_area.setMarginLimitTopText({});
    m_area.setMarginLimitBottomText({});
    m_area.setMarginLimitLeftText({});
    m_area.setMarginLimitRightText({});
}

void LayoutSettingsAreaSlotFields::clearRectLimitTexts() {
    m_area.setRectLimitTopText({});
    m_area.setRectLimitLeftText({});
    m_area.setRectLimitHeightText({});
    m_area.setRectLimitWidthText({});
}

void LayoutSettingsAreaSlotFields::updateMarginLimitTexts() {
    const auto lower = m_area.getMinImageMargin_Length100mm();
    const auto upper = m_area.getMaxImageMargin_Length100mm();
    if (!lower || !upper) {
        clearMarginLimitTexts();
        return;
    }
    m_area.setMarginLimitTopText(
        limitText("IDS_MAIN_LAYOUT_MARGIN_TOP", lower->getTop(), upper->getTop()));
    m_area.setMarginLimitBottomText(
        limitText("IDS_MAIN_LAYOUT_MARGIN_BOTTOM", lower->getBottom(), upper->getBottom()));
    m_area.setMarginLimitLeftText(
        limitText("IDS_MAIN_LAYOUT_MARGIN_LEFT", lower->getLeft(), upper->getLeft()));
    m_area.setMarginLimitRightText(
        limitText("IDS_MAIN_LAYOUT_MARGIN_RIGHT", lower->getRight(), upper->getRight()));
}

void LayoutSettingsAreaSlotFields::updateRectLimitTexts() {
    const auto lower = m_area.getMinImageRect_Length100mm();
    const auto upper = m_area.getMaxImageRect_Length100mm();
    if (!lower || !upper) {
        clearRectLimitTexts();
        return;
    }
    m_area.setRectLimitTopText(
        limitText("IDS_MAIN_LAYOUT_POSITION_TOP", lower->getTop(), upper->getTop()));
    m_area.setRectLimitLeftText(
        limitText("IDS_MAIN_LAYOUT_POSITION_LEFT", lower->getLeft(), upper->getLeft()));
    m_area.setRectLimitHeightText(
        limitText("IDS_MAIN_LAYOUT_IMAGESIZE_HEIGHT", lower->getHeight(), upper->getHeight()));
    m_area.setRectLimitWidthText(
        limitText("IDS_MAIN_LAYOUT_IMAGESIZE_WIDTH", lower->getWidth(), upper->getWidth()));
}

void LayoutSettingsAreaSlotFields::correctRect(Edge edge) {
    const auto mediator = m_area.getMediator();
    const auto length = [&] {
        switch (edge) {
        case Edge::Left:
            return m_area.getCurrentImageRectLeft_Length100mm();
        case Edge::Top:
            return m_area.getCurrentImageRectTop_Length100mm();
        case Edge::Width:
            return m_area.getCurrentImageRectWidth_Length100mm();
        case Edge::Height:
            break;
        }
        return m_area.getCurrentImageRectHeight_Length100mm();
    }();
    const auto rect = m_area.getCurrentImageRect_100mm();
    const auto layout = m_area.getLayout();
    if (!mediator || !length || !layout || !m_rectInfo) {
        return;
    }
    // Without a slot a number typed has nothing to place or size: the
    // fields show no place and no size again.
    if (!rect) {
        if (length->isValid()) {
            updateCurrentRect();
        }
        return;
    }
    // The turned mappings of left and top need the paper.
    const auto paper = layout->getPaperRect();
    const bool needsPaper = edge == Edge::Left || edge == Edge::Top;
    if (needsPaper && !paper && turnedAside(m_area.getPreviewUpsideAngle())) {
        return;
    }
    // A text that cannot be read leaves no length to send.
    if (!length->isValid()) {
        return;
    }
    const int32_t value = length->getValue();
    const auto& info = *m_rectInfo;
    switch (edge) {
    case Edge::Left:
        if (value != info.getLeft(rect, paper) &&
            !showsCurrent(*length, info.getLeft(rect, paper))) {
            info.setLeft(mediator, value);
        }
        break;
    case Edge::Top:
        if (value != info.getTop(rect, paper) && !showsCurrent(*length, info.getTop(rect, paper))) {
            info.setTop(mediator, value);
        }
        break;
    case Edge::Width:
        if (value != info.getWidth(rect) && !showsCurrent(*length, info.getWidth(rect))) {
            info.setWidth(mediator, value);
        }
        break;
    case Edge::Height:
        if (value != info.getHeight(rect) && !showsCurrent(*length, info.getHeight(rect))) {
            info.setHeight(mediator, value);
        }
        break;
    }
}

void LayoutSettingsAreaSlotFields::correctMargin(Side side) {
    const auto mediator = m_area.getMediator();
    const auto margin = m_area.getCurrentImageMargin_100mm();
    const auto length = [&] {
        switch (side) {
        case Side::Left:
            return m_area.getCurrentImageMarginLeft_Length100mm();
        case Side::Top:
            return m_area.getCurrentImageMarginTop_Length100mm();
        case Side::Right:
            return m_area.getCurrentImageMarginRight_Length100mm();
        case Side::Bottom:
            break;
        }
        return m_area.getCurrentImageMarginBottom_Length100mm();
    }();
    if (!mediator || !margin || !length || !m_rectInfo) {
        return;
    }
    // A text that cannot be read leaves no length to send.
    if (!length->isValid()) {
        return;
    }
    const int32_t value = length->getValue();
    const auto& info = *m_rectInfo;
    const auto shown = info.rotatedMargin(margin);
    switch (side) {
    case Side::Left:
        if (value != shown->getLeft() && !showsCurrent(*length, shown->getLeft())) {
            info.setRotatedMarginLeft(mediator, value);
        }
        break;
    case Side::Top:
        if (value != shown->getTop() && !showsCurrent(*length, shown->getTop())) {
            info.setRotatedMarginTop(mediator, value);
        }
        break;
    case Side::Right:
        if (value != shown->getRight() && !showsCurrent(*length, shown->getRight())) {
            info.setRotatedMarginRight(mediator, value);
        }
        break;
    case Side::Bottom:
        if (value != shown->getBottom() && !showsCurrent(*length, shown->getBottom())) {
            info.setRotatedMarginBottom(mediator, value);
        }
        break;
    }
}

void LayoutSettingsAreaSlotFields::startContinuous(bool margin) {
    const auto mediator = m_area.getMediator();
    if (auto service = mediator ? door::layoutSettingOperationService(*mediator) : nullptr) {
        if (margin) {
            service->startChangeCurrentImageSlotMarginContinuous();
        } else {
            service->startChangeCurrentImageSlotSizeContinuous();
        }
    }
}

void LayoutSettingsAreaSlotFields::endContinuous(bool margin) {
    const auto mediator = m_area.getMediator();
    if (auto service = mediator ? door::layoutSettingOperationService(*mediator) : nullptr) {
        if (margin) {
            service->endChangeCurrentImageSlotMarginContinuous();
        } else {
            service->endChangeCurrentImageSlotSizeContinuous();
        }
    }
}

} // namespace qmk::view_model
