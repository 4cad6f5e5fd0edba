/*
 * Drives a window for editing registration marks: it limits the typed offset to a range, derives
 * display texts from styles and units, and records whether the user accepted. The lengths are
 * built from the marks at creation, while the working copy is bound separately. The base class
 * mirrors the copy and runs the hooks here, and onOk finally stores the offset in the copy.
 */
#include "qmk/presentation/layout/RegistrationMarksWindowPresentationModel.h"

#include "qmk/common/ResourceManager.h"
#include "qmk/common/StringUtil.h"
#include "qmk/printjob/RegistrationMarks.h"
#include "qmk/printjob/RegistrationMarksLength100mm.h"

#include <utility>

namespace qmk::view_model {
namespace {

// Returns null for an unknown style and leaves it to the caller to choose a substitute. The keys
// are string literals, so nobody frees them.
const char* cornerMarksStyleKey(int style) {
    switch (style) {
    case 0:
        return "IDS_REGISTRATIONMARKS_WESTERNSTYLE1";
    case 1:
        return "IDS_REGISTRATIONMARKS_WESTERNSTYLE2";
    case 2:
        return "IDS_REGISTRATIONMARKS_JAPANESESTYLE";
    default:
        return nullptr;
    }
}

// Must stay equal to the case that returns the Japanese style key above.
constexpr int kJapaneseCornerMarksStyle = 2;

} // namespace

std::shared_ptr<RegistrationMarksWindowPresentationModel>
RegistrationMarksWindowPresentationModel::create(VisualPresentationModel* owner) {
    return qmk::createInstance<RegistrationMarksWindowPresentationModel,
                               RegistrationMarksWindowPresentationModelBase>(owner);
}

std::shared_ptr<RegistrationMarksWindowPresentationModel>
RegistrationMarksWindowPresentationModel::create(
    VisualPresentationModel* owner, const std::shared_ptr<model::RegistrationMarks>& marks) {
    auto window = create(owner);
    // The marks supply just the three lengths and aren't bound as the copy. With null marks the
    // window is still returned, without lengths.
    if (marks) {
        window->setOffsetPositionMinimum(
            Length::createForMin(marks->getOffsetPositionMinimum_100mm(), true));
        window->setOffsetPositionMaximum(
            Length::createForMax(marks->getOffsetPositionMaximum_100mm(), true));
        window->setOffsetPosition(Length::create(marks->getOffsetPosition_100mm(), true));
    }
    return window;
}

void RegistrationMarksWindowPresentationModel::setFromObserverOffsetPositionStr(
    std::string text, model::Observer* originator, bool notifyView) {
    double typed = 0;
    double minimum = 0;
    double maximum = 0;
    // If the typed text or either limit can't be parsed, the input is dropped and the stored text
    // stays as it was.
    if (!model::StringUtil::stringToDouble(text, true, typed) ||
        !model::StringUtil::stringToDouble(getOffsetPositionMinimumStr(), true, minimum) ||
        !model::StringUtil::stringToDouble(getOffsetPositionMaximumStr(), true, maximum)) {
        return;
    }
    // Limits are inclusive. With a range of 0 to 10, typing 12 stores the maximum's own text, and
    // the view is notified even if the caller asked otherwise, because its field still shows 12.
    if (minimum > typed) {
        text = getOffsetPositionMinimumStr();
        notifyView = true;
    } else if (typed > maximum) {
        text = getOffsetPositionMaximumStr();
        notifyView = true;
    }
    RegistrationMarksWindowPresentationModelBase::setFromObserverOffsetPositionStr(
        std::move(text), originator, notifyView);
}

bool RegistrationMarksWindowPresentationModel::onWindowClose() {
    isSuccess_ = false;
    return false;
}

void RegistrationMarksWindowPresentationModel::onCornerMarksTypesChanged() {
    std::vector<std::string> names;
    for (const int style : getCornerMarksTypes()) {
        const char* key = cornerMarksStyleKey(style);
        // An unknown style still adds an empty name, which keeps names and styles at the same
        // positions: styles 0, 7, 2 give three names with the middle one empty.
        names.push_back(key ? model::ResourceManager::getString(key) : std::string());
    }
    setCornerMarksItems(std::move(names));
}

void RegistrationMarksWindowPresentationModel::onCurrentCornerMarksTypeIndexChanged() {
    // An index outside the list names no style, so nothing forbids inner marks.
    const auto& styles = getCornerMarksTypes();
    // The index is a position in the list, not a style number: with styles 0 and 2, index 1
    // selects style 2 and disables inner marks.
    const int index = getCurrentCornerMarksTypeIndex();
    const bool japanese = index >= 0 && static_cast<size_t>(index) < styles.size() &&
                          styles[static_cast<size_t>(index)] == kJapaneseCornerMarksStyle;
    setUsingInnerCornerMarksEnable(!japanese);
}

void RegistrationMarksWindowPresentationModel::onOffsetPositionUnitChanged() {
    // The unit text is set first because the range label below includes it. Any other unit keeps
    // the previous unit text, but the label is still rebuilt.
    if (getOffsetPositionUnit() == model::UnitType::Inch) {
        setOffsetPositionUnitStr(model::ResourceManager::getString("IDS_ANY_INCHES"));
    } else if (getOffsetPositionUnit() == model::UnitType::Metric) {
        setOffsetPositionUnitStr(model::ResourceManager::getString("IDS_ANY_MM"));
    }
    setOffsetPositionRangeLabel(model::ResourceManager::getString(
        "IDS_MAIN_LAYOUT_LENGTH", {getOffsetPositionMinimumStr(), getOffsetPositionMaximumStr(),
                                   getOffsetPositionUnitStr()}));
}

void RegistrationMarksWindowPresentationModel::onOk() {
    if (const auto copy = getCopyRegistrationMarks()) {
        // The offset is held as a length apart from the copy's mirrored values, so it is
        // transferred here; without a length, 0 is stored.
        copy->setOffsetPosition_100mm(getOffsetPosition() ? getOffsetPosition()->getValue() : 0);
    }
    isSuccess_ = true;
    close();
}

void RegistrationMarksWindowPresentationModel::onCancel() {
    // The offset isn't transferred, and values already written into the copy aren't undone.
    isSuccess_ = false;
    close();
}

} // namespace qmk::view_model
