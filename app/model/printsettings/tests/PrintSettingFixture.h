// A print settings model started up on the recording manager and a layout
// category of the test's choosing, re-read from the printer once.
#pragma once

#include "RecordingObserver.h"
#include "RecordingPrintSettingManager.h"
#include "qmk/modeltest/FakeCategory.h"
#include "qmk/printsettings/PrintSetting.h"

#include <memory>
#include <vector>

namespace qmk::model::testing {

struct PrintSettingFixture {
    fakes::FakeCategory category;
    std::shared_ptr<PrintSetting> model = PrintSetting::create();
    // Owned by the model.
    RecordingPrintSettingManager* manager = nullptr;

    explicit PrintSettingFixture(bool crpAvailable = true,
                                 MarginBorderlessLevel level = MarginBorderlessLevel::Level1) {
        auto owned = std::make_unique<RecordingPrintSettingManager>();
        manager = owned.get();
        model->initializeAtStartup(std::move(owned), crpAvailable, false, level, "en", nullptr,
                                   nullptr, &category);
        model->fetchAll();
        manager->calls.clear();
    }
};

} // namespace qmk::model::testing
