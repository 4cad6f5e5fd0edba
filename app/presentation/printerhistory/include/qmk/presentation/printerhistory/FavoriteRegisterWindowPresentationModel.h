// The window that asks for the name under which the current settings become
// a new favourite. OK checks, in order, the number of user favourites, the
// name without its surrounding blanks and its use by a user favourite, each
// failure with its message and the window left open; it passes with the
// trimmed name and IsOK. With a registration, OK then registers the settings
// under the name: a registration that fails (a full disk) shows its result's
// message and leaves the window open with the name. Cancel and the close box
// end with IsOK false.
#pragma once

#include "qmk/presentation/printerhistory/FavoriteRegisterWindowPresentationModelBase.h"
#include "qmk/userdata/IFavoriteAccessor.h"

#include "qmk/vocabulary/MQTResult.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace qmk::view_model {

class FavoriteRegisterWindowPresentationModel : public FavoriteRegisterWindowPresentationModelBase {
public:
    using FavoriteRegisterWindowPresentationModelBase::FavoriteRegisterWindowPresentationModelBase;

    // Without an accessor OK never passes.
    static std::shared_ptr<FavoriteRegisterWindowPresentationModel>
    create(VisualPresentationModel* parent);
    // The accessor must outlive the window.
    static std::shared_ptr<FavoriteRegisterWindowPresentationModel>
    create(VisualPresentationModel* parent, const model::IFavoriteAccessor& accessor);

    using Registration = std::function<MQTResult(const std::string& name)>;
    void setRegistration(Registration registration) { registration_ = std::move(registration); }

protected:
    bool onWindowClose() override;
    void onNameChanged() override;
    void onOk() override;
    void onCancel() override;

private:
    // The trimmed name when every check passes.
    bool checkInputs(std::string& trimmed);

    const model::IFavoriteAccessor* accessor_ = nullptr;
    Registration registration_;
};

} // namespace qmk::view_model
