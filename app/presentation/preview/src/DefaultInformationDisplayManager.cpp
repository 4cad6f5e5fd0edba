/*
 * Builds the list of information lines for one placed image by asking three factories for image,
 * layout and colour facts. Labels come from the resource manager, and the layout category decides
 * which slot lines appear and how they are labelled. A factory may return null for a line, which
 * then simply does not appear.
 */
#include "qmk/presentation/preview/DefaultInformationDisplayManager.h"

#include "qmk/common/ResourceManager.h"
#include "qmk/layout/ILayoutAccessor.h"
#include "qmk/layout/ILayoutCategoryAccessor.h"
#include "qmk/presentation/preview/ColorInformationFactory.h"
#include "qmk/presentation/preview/ImageInformationFactory.h"
#include "qmk/presentation/preview/LayoutInformationFactory.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <utility>

namespace qmk::view_model {

// The factories are dereferenced without a check in createInformationDisplayItems, so none of them
// may be null.
DefaultInformationDisplayManager::DefaultInformationDisplayManager(
    const model::ILayoutAccessor& layout, const model::IImageRootAccessor& imageRoot,
    const model::ILayoutCategoryAccessor& category,
    std::shared_ptr<const ImageInformationFactory> image,
    std::shared_ptr<const LayoutInformationFactory> layoutFacts,
    std::shared_ptr<const ColorInformationFactory> color)
    : m_layout(layout)
    , m_imageRoot(imageRoot)
    , m_category(category)
    , m_image(std::move(image))
    , m_layoutFacts(std::move(layoutFacts))
    , m_color(std::move(color)) {}

// The factory pointers are taken by value and moved along, so ownership passes through without
// extra reference counting.
std::shared_ptr<DefaultInformationDisplayManager> DefaultInformationDisplayManager::create(
    const model::ILayoutAccessor& layout, const model::IImageRootAccessor& imageRoot,
    const model::ILayoutCategoryAccessor& category,
    std::shared_ptr<const ImageInformationFactory> image,
    std::shared_ptr<const LayoutInformationFactory> layoutFacts,
    std::shared_ptr<const ColorInformationFactory> color) {
    return std::make_shared<DefaultInformationDisplayManager>(
        layout, imageRoot, category, std::move(image), std::move(layoutFacts), std::move(color));
}

// The order of the add calls is the order of the lines in the result.
IInformationDisplayManager::InformationList
DefaultInformationDisplayManager::createInformationDisplayItems(const model::ImageID& id,
                                                                int imageItemID) const {
    InformationList lines;
    // Drops null lines, so the list never holds a null entry and its length varies with the image
    // and layout.
    const auto add = [&lines](std::shared_ptr<ItemContentPresentationModel> line) {
        if (line) {
            lines.push_back(std::move(line));
        }
    };
    const auto text = [](const char* key) { return model::ResourceManager::getString(key); };
    add(m_image->createFileName(text("IDS_MYSETTINGS_FILENAME"), id));
    add(m_image->createImageSize(text("IDS_MAIN_LAYOUT_IMAGESIZE"), id));
    add(m_image->createResolution(text("IDS_MAIN_INFOPALLET_HEADER_RESOLUTION"), id));
    add(m_image->createBitDepth(text("IDS_MAIN_INFOPALLET_HEADER_BIT"), id));
    add(m_color->createColorSpace(text("IDS_MAIN_INFOPALLET_HEADER_COLORSPACE"), id, m_imageRoot));
    // Takes the item ID as well as the image ID, unlike the lines above, which depend on the image
    // alone.
    add(m_image->createOutputImageSize(text("IDS_MAIN_INFOPALLET_HEADER_OUTPUTIMAGESIZE"), id,
                                       imageItemID));
    // Slot lines are left out altogether when the layout has no slot operation.
    if (m_layout.isAvailableSlotOperation()) {
        const model::TypeID category = m_category.getCurrentLayoutCategoryTypeID();
        if (category == model::kCategoryStandard) {
            add(m_layoutFacts->createSlotPosition(text("IDS_MAIN_LAYOUT_POSITION"), id,
                                                  imageItemID));
            add(m_layoutFacts->createSlotSize(text("IDS_MAIN_LAYOUT_SIZE_SPECIFY"), id,
                                              imageItemID));
        } else if (category == model::kCategoryArrange || category == model::kCategoryNesting) {
            // Arrange and nesting use the same factory methods as the standard category and differ
            // only in their labels.
            add(m_layoutFacts->createSlotPosition(text("IDS_MAIN_LAYOUT_SET_SLOT_POSITION"), id,
                                                  imageItemID));
            add(m_layoutFacts->createSlotSize(text("IDS_MAIN_LAYOUT_SET_IMAGE_SIZE_WITHIN_SLOT"),
                                              id, imageItemID));
        }
        // Added for any category once slot operations are available, even one that gets no
        // position or size line.
        add(m_layoutFacts->createRegistrationMarks(
            text("IDS_MAIN_LAYOUT_ENABLE_REGISTRATIONMARKS")));
    }
    // The adjustment lines take no image ID and are added whether or not slots are available.
    add(m_color->createBrightness(text("IDS_PRINT_STRING_PATTERNPRINT_BRIGHTNESS")));
    add(m_color->createContrast(text("IDS_PRINT_STRING_PATTERNPRINT_CONTRAST")));
    add(m_color->createColorBalance(text("IDS_MAIN_INFOPALLET_HEADER_COLOR_BALANCE")));
    return lines;
}

} // namespace qmk::view_model
