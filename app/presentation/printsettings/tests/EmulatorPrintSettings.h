// The print settings of the emulator's roll printer, computed by the
// printer library for the printer registered on loopback and made current
// in a printer model, beside the headless harness. The custom paper sizes
// live in the harness's per-test data folder.
#pragma once

#include "PrinterModelFixture.h"
#include "qmk/modeltest/FakeCategory.h"
#include "qmk/presentationtest/PresentationHarness.h"
#include "qmk/printsettings/PrintSetting.h"
#include "qmk/printsettings/Printer.h"
#include "qmk/userdata/UserDataPath.h"
#include "qmk/vocabulary/MQTResult.h"

#include <gtest/gtest.h>

#include <memory>

namespace qmk::view_model::testing {

class EmulatorPrintSettings : public model::testing::PrinterModelTest {
protected:
    void SetUp() override {
        PrinterModelTest::SetUp();
        model::UserDataPath::resetForTesting();
        registerRollPrinter("SN-DIALOGS");
        printer_ = startPrinter();
    }
    void TearDown() override {
        printer_.reset();
        PrinterModelTest::TearDown();
        model::UserDataPath::resetForTesting();
    }
    // A new printer model on the registered printer, made current.
    std::shared_ptr<model::Printer> startPrinter() {
        auto printer = model::Printer::create();
        printer->initializeAtStartup(false, true, false, model::MarginBorderlessLevel::Level1, "en",
                                     nullptr, nullptr, &category_);
        printer->updatePrinters();
        bool changed = false;
        EXPECT_EQ(printer->changeCurrentPrinter(0, &changed), MQTResult::Success);
        EXPECT_NE(printer->getPrintSetting(), nullptr);
        return printer;
    }
    std::shared_ptr<model::PrintSetting> printSetting() const {
        return printer_->getPrintSetting();
    }

    presentationtest::PresentationHarness harness;
    model::fakes::FakeCategory category_;
    std::shared_ptr<model::Printer> printer_;
};

} // namespace qmk::view_model::testing
