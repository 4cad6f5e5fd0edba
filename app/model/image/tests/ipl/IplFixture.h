// The fixture the print-path tests of this folder share: the recipe models,
// a pre-process setting double and an image processor over the real colour
// module, with the printer-application filter answering yes.
#pragma once

#include "../PreProcessSettingDouble.h"
#include "../RecipeFixture.h"
#include "qmk/image/ImageProcessor.h"
#include "qmk/image/PrinterAppFilter.h"

#include <gtest/gtest.h>

namespace qmk::model {

struct IplFixture : ::testing::Test, RecipeModels {
    EmptyImageRoot root;
    PreProcessSettingDouble pre{root, ImageID::create(0), *colorManagement};
    ImageProcessor processor;

    void SetUp() override {
        ImageProcessorBase::initialize();
        ASSERT_NE(ImageProcessorBase::iplHandle(), nullptr) << "colour module not found";
        PrinterAppFilter::setQuery([] { return true; });
    }
    void TearDown() override {
        processor.releaseAllHandle();
        PrinterAppFilter::setQuery(nullptr);
    }
};

} // namespace qmk::model
