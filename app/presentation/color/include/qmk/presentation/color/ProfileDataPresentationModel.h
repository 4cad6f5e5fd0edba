// One entry of the printer profile pop-up. The automatic entry shows the
// localized automatic text ("IDS_MAIN_COLORMANAGEMENT_AUTO") whatever its
// description says; every other entry shows its description.
#pragma once

#include "qmk/presentation/color/ProfileDataPresentationModelBase.h"

#include <memory>

namespace qmk::view_model {

class ProfileDataPresentationModel : public ProfileDataPresentationModelBase {
public:
    using ProfileDataPresentationModelBase::ProfileDataPresentationModelBase;

    static std::shared_ptr<ProfileDataPresentationModel> create();

    void updateDisplayName();

protected:
    void onIsAutoChanged() override;
    void onDescriptionChanged() override;
};

} // namespace qmk::view_model
