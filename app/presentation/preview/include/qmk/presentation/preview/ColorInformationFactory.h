// The information lines about colour: the image's colour space, and the
// brightness, contrast and colour balance of the correction settings (no
// colour balance in grayscale). Each returns a new line, or none.
#pragma once

#include "qmk/image/ImageID.h"
#include "qmk/presentation/framework/ItemContentPresentationModel.h"

#include <memory>
#include <string>

namespace qmk::model {
class IColorManagementAccessor;
class ICorrectionSettingsAccessor;
class IImageRootAccessor;
} // namespace qmk::model

namespace qmk::view_model {

class ColorInformationFactory {
public:
    using Line = std::shared_ptr<ItemContentPresentationModel>;

    // The accessors are not owned and must outlive the factory.
    ColorInformationFactory(const model::IColorManagementAccessor& colorManagement,
                            const model::ICorrectionSettingsAccessor& correction);
    virtual ~ColorInformationFactory() = default;

    static std::shared_ptr<ColorInformationFactory>
    create(const model::IColorManagementAccessor& colorManagement,
           const model::ICorrectionSettingsAccessor& correction);

    // None without the image, when its first filter is on while the
    // colour management's state is 0, or when the colour space cannot be
    // read.
    Line createColorSpace(const std::string& label, const model::ImageID& id,
                          const model::IImageRootAccessor& imageRoot) const;
    Line createBrightness(const std::string& label) const;
    Line createContrast(const std::string& label) const;
    // Cyan, magenta, yellow; none in grayscale.
    Line createColorBalance(const std::string& label) const;

private:
    const model::IColorManagementAccessor& m_colorManagement;
    const model::ICorrectionSettingsAccessor& m_correction;
};

} // namespace qmk::view_model
