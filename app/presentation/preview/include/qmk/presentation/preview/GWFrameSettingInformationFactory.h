// The information pair the gallery-wrap information list takes from the
// frame setting: whether the frame uses registration marks.
#pragma once

#include "qmk/presentation/framework/ItemContentPresentationModel.h"

#include <memory>
#include <string>

namespace qmk::model {
class IGWFrameSettingAccessor;
}

namespace qmk::view_model {

class GWFrameSettingInformationFactory {
public:
    // The accessor is not owned and must outlive the factory.
    explicit GWFrameSettingInformationFactory(const model::IGWFrameSettingAccessor& frameSetting);
    virtual ~GWFrameSettingInformationFactory() = default;

    static std::shared_ptr<GWFrameSettingInformationFactory>
    create(const model::IGWFrameSettingAccessor& frameSetting);

    // Always a pair: "IDS_USE_VALUE" or "IDS_DISREGARD_VALUE".
    std::shared_ptr<ItemContentPresentationModel>
    createRegistrationMarks(const std::string& label) const;

private:
    const model::IGWFrameSettingAccessor& m_frameSetting;
};

} // namespace qmk::view_model
