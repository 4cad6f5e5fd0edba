// The Xvfb program fixture with the home as a run has left it: the
// emulator's printer registered and the first steps not to be asked; the
// privacy policy is still to be answered.
#pragma once

#include "EmulatorPrinterHome.h"
#include "XvfbProgramFixture.h"
#include "qmk/apptest/StartedApplication.h"
#include "qmk/common/Preferences.h"
#include "qmk/common/PreferencesKeys.h"
#include "qmk/userdata/UserDataPath.h"

#include "dp/LanguageSetting.h"

#include <gtest/gtest.h>

namespace qmk::testing {

class XvfbRegisteredProgramFixture : public XvfbProgramFixture {
protected:
    void SetUp() override {
        XvfbProgramFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        model::UserDataPath::resetForTesting();
        ASSERT_TRUE(dp::LanguageSetting::initialize());
        apptest::StartedApplication started;
        common::Preferences::getStandard()->setValue(
            common::preferences_keys::KEY_SHOW_CONFIRM_FIRSTSTEP_WINDOW, false);
        ASSERT_TRUE(registerEmulatorPrinter());
        started.quit();
    }
};

} // namespace qmk::testing
