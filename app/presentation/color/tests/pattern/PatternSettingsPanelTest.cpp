// The pattern print settings panel over a main model without a mediator:
// binding it again does nothing, and without the mediator (or the print
// setting) the user's choices change nothing but what the panel may keep.
#include "qmk/core/document/MainModel.h"
#include "qmk/layoutgen/PatternPrintSettings.h"
#include "qmk/presentation/color/PatternPrintPatternSizePresentationModel.h"
#include "qmk/presentation/color/PatternPrintSettingsPanelPresentationModel.h"
#include "qmk/presentation/printsettings/PaperSizeDataPresentationModel.h"
#include "qmk/presentationtest/PresentationTest.h"
#include "qmk/printsettings/PaperSizeData.h"
#include "qmk/printsettings/Printer.h"

#include <gtest/gtest.h>

#include <memory>

namespace qmk::view_model {
namespace {

// A main model with its default children and no mediator.
class PatternPanelPlainModel : public model::MainModel {
public:
    PatternPanelPlainModel()
        : MainModel(model::ImageCacheSystemID{}, nullptr, nullptr) {}
    static std::shared_ptr<PatternPanelPlainModel> make() {
        auto model = std::make_shared<PatternPanelPlainModel>();
        model->MainModelBase::initialize();
        return model;
    }
};

class PatternSettingsPanel : public presentationtest::PresentationTest {
protected:
    std::shared_ptr<PatternPanelPlainModel> model = PatternPanelPlainModel::make();
    std::shared_ptr<PatternPrintSettingsPanelPresentationModel> panel =
        PatternPrintSettingsPanelPresentationModel::create(nullptr);
};

TEST_F(PatternSettingsPanel, WithoutAMediatorTheChoicesChangeNothing) {
    ASSERT_EQ(model->getMediator(), nullptr);
    const auto settings = model->getPatternPrintSettings();
    ASSERT_NE(settings, nullptr);
    settings->setCorrectionType(model::PatternPrintCorrectionBrightnessContrast);
    panel->setModel(model);
    EXPECT_TRUE(panel->getIsContrast());
    EXPECT_FALSE(panel->getIsColorBalance());

    // The same model again: no callback, no hook.
    harness.clearCalls();
    panel->setModel(model);
    EXPECT_TRUE(harness.callsOf(*panel).empty());

    const auto size = model::PatternPrintPatternSize::create();
    const auto before = settings->getPatternSize();
    panel->setFromViewModelIsColorBalance(true);
    panel->setFromViewModelIsContrast(false);
    panel->setFromViewModelCurrentPatternSize(
        PatternPrintPatternSizePresentationModel::convert(size));
    panel->reset();
    panel->selectedPaperSize();
    EXPECT_TRUE(harness.callsOf(*panel).empty());
    EXPECT_TRUE(panel->getIsContrast());
    EXPECT_FALSE(panel->getIsColorBalance());
    EXPECT_EQ(settings->getCorrectionType(), model::PatternPrintCorrectionBrightnessContrast);
    EXPECT_EQ(settings->getPatternSize(), before);
    EXPECT_NE(panel->getCurrentPatternSize(),
              PatternPrintPatternSizePresentationModel::convert(size));

    // Without a print setting the chosen paper stays with the panel.
    ASSERT_NE(model->getPrinter(), nullptr);
    model->getPrinter()->setPrintSetting(nullptr);
    EXPECT_EQ(panel->getPrintSetting(), nullptr);
    EXPECT_TRUE(panel->getPaperSizes().empty());
    const auto paper = PaperSizeDataPresentationModel::convert(model::PaperSizeData::create());
    panel->setFromViewModelCurrentPaperSize(paper);
    EXPECT_EQ(panel->getCurrentPaperSize(), paper);
}

} // namespace
} // namespace qmk::view_model
