// The loading animation of a preview image: plays (IsPlaying) while the
// request status it follows is 1, normally the RequestStatusInfo of an image
// drawing item, and stops at any other status. Made by the previews for
// their image items; no model behind it.
#pragma once

#include "qmk/common/RectValue.h"
#include "qmk/presentation/framework/ProgressImageDrawPresentationModelBase.h"

#include <cstdint>
#include <memory>
#include <string>

namespace qmk::view_model {

class ProgressImageDrawPresentationModel : public ProgressImageDrawPresentationModelBase {
public:
    static std::shared_ptr<ProgressImageDrawPresentationModel> create();
    // Centred in rect (view coordinates), then the key, the stacking order
    // and the status followed, each through its setter: a request already
    // under way plays at once.
    static std::shared_ptr<ProgressImageDrawPresentationModel>
    create(const std::string& resourceKey, const common::RectValue<double>& rect, int32_t zIndex,
           std::shared_ptr<RequestStatusInfoPresentationModel> requestStatusInfo);

protected:
    void onTargetRequestStatusChanged() override;
};

} // namespace qmk::view_model
