/*
 * Collects the lines of the information display for one image of a gallery wrap. Three factories
 * provide the image, colour and frame setting lines, and this class decides their order and
 * supplies the labels from the resources. The list is built anew at each call, so it shows what
 * the factories return at that moment.
 */
#include "qmk/presentation/preview/GWInformationDisplayManager.h"

#include "qmk/common/ResourceManager.h"
#include "qmk/presentation/preview/ColorInformationFactory.h"
#include "qmk/presentation/preview/GWFrameSettingInformationFactory.h"
#include "qmk/presentation/preview/GWImageInformationFactory.h"

#include <utility>

namespace qmk::view_model {

GWInformationDisplayManager::GWInformationDisplayManager(
    const model::IImageRootAccessor& imageRoot,
    std::shared_ptr<const GWImageInformationFactory> image,
    std::shared_ptr<const ColorInformationFactory> color,
    std::shared_ptr<const GWFrameSettingInformationFactory> frame)
    : m_imageRoot(imageRoot)
    , m_image(std::move(image))
    , m_color(std::move(color))
    , m_frame(std::move(frame)) {}

std::shared_ptr<GWInformationDisplayManager>
GWInformationDisplayManager::create(const model::IImageRootAccessor& imageRoot,
                                    std::shared_ptr<const GWImageInformationFactory> image,
                                    std::shared_ptr<const ColorInformationFactory> color,
                                    std::shared_ptr<const GWFrameSettingInformationFactory> frame) {
    return std::make_shared<GWInformationDisplayManager>(imageRoot, std::move(image),
                                                         std::move(color), std::move(frame));
}

// The image item number is needed just for the output size line; the other image lines and the
// colour space go by the image id, while brightness, contrast, colour balance and registration
// marks take neither.
IInformationDisplayManager::InformationList
GWInformationDisplayManager::createInformationDisplayItems(const model::ImageID& id,
                                                           int imageItemID) const {
    InformationList lines;
    // A factory may return null for a line that does not apply. Such a line is dropped here, so
    // users of the list need no null check and the remaining lines close up.
    const auto add = [&lines](std::shared_ptr<ItemContentPresentationModel> line) {
        if (line) {
            lines.push_back(std::move(line));
        }
    };
    const auto text = [](const char* key) { return model::ResourceManager::getString(key); };
    // The order of these calls is the order of the returned list. The registration marks line
    // stands between the image lines and the colour adjustments, so the calls cannot be grouped by
    // factory without changing that order.
    add(m_image->createFileName(text("IDS_MYSETTINGS_FILENAME"), id));
    add(m_image->createImageSize(text("IDS_MAIN_LAYOUT_IMAGESIZE"), id));
    add(m_image->createResolution(text("IDS_MAIN_INFOPALLET_HEADER_RESOLUTION"), id));
    add(m_image->createBitDepth(text("IDS_MAIN_INFOPALLET_HEADER_BIT"), id));
    add(m_color->createColorSpace(text("IDS_MAIN_INFOPALLET_HEADER_COLORSPACE"), id, m_imageRoot));
    add(m_image->createOutputImageSize(text("IDS_MAIN_INFOPALLET_HEADER_OUTPUTIMAGESIZE"), id,
                                       imageItemID));
    add(m_frame->createRegistrationMarks(text("IDS_MAIN_LAYOUT_ENABLE_REGISTRATIONMARKS")));
    add(m_color->createBrightness(text("IDS_PRINT_STRING_PATTERNPRINT_BRIGHTNESS")));
    add(m_color->createContrast(text("IDS_PRINT_STRING_PATTERNPRINT_CONTRAST")));
    add(m_color->createColorBalance(text("IDS_MAIN_INFOPALLET_HEADER_COLOR_BALANCE")));
    return lines;
}

} // namespace qmk::view_model
