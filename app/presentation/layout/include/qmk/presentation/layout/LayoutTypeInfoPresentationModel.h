// One entry of the layout list: a layout type of the model (customizing 0,
// preset 1, registered 2), obtained through convert, or a row made by type
// alone: the index layout settings operation (3), the layout registration
// operation (4) and the separator (5).
#pragma once

#include "qmk/presentation/layout/LayoutTypeInfoPresentationModelBase.h"

#include <memory>

namespace qmk::view_model {

class LayoutTypeInfoPresentationModel : public LayoutTypeInfoPresentationModelBase {
public:
    static constexpr auto kIndexLayoutSettings = static_cast<model::LayoutType>(3);
    static constexpr auto kLayoutRegistration = static_cast<model::LayoutType>(4);
    static constexpr auto kSeparator = static_cast<model::LayoutType>(5);

    static std::shared_ptr<LayoutTypeInfoPresentationModel> create();
    static std::shared_ptr<LayoutTypeInfoPresentationModel> create(model::LayoutType type);

protected:
    void onTypeChanged() override;
};

} // namespace qmk::view_model
