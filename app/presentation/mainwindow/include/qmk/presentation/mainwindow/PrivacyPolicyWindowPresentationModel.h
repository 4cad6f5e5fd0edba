// The window that asks whether usage may be reported: OK gives consent,
// Cancel and the close control refuse it. The answer goes to the usage
// analytics manager and to "UsePrivacyPolicy" in the standard store, saved
// at once. Main thread only.
#pragma once

#include "qmk/presentation/mainwindow/PrivacyPolicyWindowPresentationModelBase.h"

#include <memory>

namespace qmk::view_model {

class PrivacyPolicyWindowPresentationModel : public PrivacyPolicyWindowPresentationModelBase {
public:
    using PrivacyPolicyWindowPresentationModelBase::PrivacyPolicyWindowPresentationModelBase;

    static std::shared_ptr<PrivacyPolicyWindowPresentationModel>
    create(VisualPresentationModel* owner);

protected:
    bool onWindowClose() override;
    void onOk() override;
    void onCancel() override;
};

} // namespace qmk::view_model
