// The description lines of every pattern print page fit their boxes: for
// each record of both layout resources, the longest texts the right-hand
// boxes (lines 4 and 5) can carry, with the widest values the corrections
// take, and the printer and media lines (lines 1 and 2) beside them, laid
// out in the record's font size in the page's font as the print's text
// drawing lays them out, each on one line of its box.
#include "QtTestApplication.h"
#include "ResourceFolderOnly.h"
#include "qmk/common/PlatformServices.h"
#include "qmk/common/ResourceManager.h"
#include "qmk/layoutgen/SamplePrintResourceManager.h"
#include "qmk/platform/LinuxPlatformServices.h"
#include "qmk/platform/qt/QtFontChooser.h"
#include "qmk/platform/qt/ResourceStrings.h"
#include "qmk/platform/qt/WrappedText.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>

#include <string>
#include <vector>

namespace qmk::platform {
namespace {

using model::ResourceManager;
using model::SamplePrintLayoutData;
using model::SamplePrintResourceManager;

// Points in one 1/100 mm.
constexpr double kPointsPer100mm = 72.0 / 2540.0;

class PatternPageTextFitTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = common::platformServices();
        // The XML files read as the program reads them, the resources from
        // the build's folder.
        installLinuxPlatformServices();
        common::PlatformServices services = common::platformServices();
        services.folders = std::make_shared<ResourceFolderOnly>(MQT_APP_RESOURCE_DIR);
        common::installPlatformServices(services);
        installResourceStrings();
    }
    void TearDown() override {
        ResourceManager::resetForTesting();
        common::installPlatformServices(saved_);
    }

    // The texts of one box, each with the widest values it can carry.
    struct Box {
        const char* what;
        const std::vector<std::string>& texts;
        int width;
    };
    // Lines 4 and 5: the values a page keeps fixed at their widest
    // (brightness, contrast, colour balance and the toning point's y reach
    // -50, its x -100) and the two legends.
    static std::vector<std::string> rightHandTexts() {
        const std::string wide = "-50";
        return {ResourceManager::getString("IDS_PATTERNPRINT_TEXT_PAGE_BC", {wide, wide}),
                ResourceManager::getString("IDS_PATTERNPRINT_TEXT_PAGE_XY", {"-100", wide}),
                ResourceManager::getString("IDS_PATTERNPRINT_TEXT_PAGE_CMY", {wide, wide, wide}),
                ResourceManager::getString("IDS_PATTERNPRINT_TEXT_DESC_BC"),
                ResourceManager::getString("IDS_PATTERNPRINT_TEXT_DESC_CMY")};
    }
    // Lines 1 and 2: the emulator's printer at its address and its longest
    // media and quality names.
    static std::vector<std::string> leftHandTexts() {
        return {
            ResourceManager::getString("IDS_PATTERNPRINT_TEXT_PRINTER", {"LX-Q4 series 127.0.0.1"}),
            ResourceManager::getString("IDS_PATTERNPRINT_TEXT_MEDIA_QUALITY", {"Gloss", "Fine"}),
            ResourceManager::getString("IDS_PATTERNPRINT_TEXT_MEDIA_QUALITY",
                                       {"Photo Paper Gloss", "Standard"}),
            ResourceManager::getString("IDS_PATTERNPRINT_TEXT_MEDIA_QUALITY",
                                       {"Fine Art Matte", "Highest"})};
    }

    common::PlatformServices saved_;
    QtTestApplication application_;
};

TEST_F(PatternPageTextFitTest, EveryRecordsDescriptionLinesFitTheirBoxes) {
    const std::string fontName = ResourceManager::getString("IDS_PATTERNPRINT_TEXT_FONTNAME");
    const std::vector<std::string> right = rightHandTexts();
    const std::vector<std::string> left = leftHandTexts();
    SamplePrintResourceManager resources(MQT_APP_RESOURCE_DIR);
    size_t records = 0;
    for (const char* file :
         {SamplePrintResourceManager::kLayoutFile, SamplePrintResourceManager::kXYMinLayoutFile}) {
        const SamplePrintResourceManager::LayoutTable table = resources.createLayoutTable(file);
        EXPECT_FALSE(table.empty()) << file << " holds no record";
        for (const auto& [paper, sizes] : table) {
            for (const auto& [size, record] : sizes) {
                ++records;
                const auto font = chooseFont(fontName, record.fontSize(), false, false, false);
                ASSERT_TRUE(font) << "no face " << fontName;
                const QFontMetricsF metrics(pointsFont(*font));
                const int rightWidth = record.descRightWidth_100mm();
                const int leftWidth = record.paperWidth_100mm() - record.marginLeft_100mm() -
                                      record.marginRight_100mm() - rightWidth;
                const Box boxes[] = {{"right-hand", right, rightWidth},
                                     {"left-hand", left, leftWidth}};
                for (const Box& box : boxes) {
                    const int width = box.width;
                    for (const std::string& text : box.texts) {
                        const QString shown = QString::fromStdString(text);
                        EXPECT_EQ(wrappedLineCount(shown, *font, width * kPointsPer100mm), 1)
                            << file << " " << paper << " pattern size " << size << ": \"" << text
                            << "\" is " << metrics.horizontalAdvance(shown) / kPointsPer100mm
                            << " (1/100 mm) at " << record.fontSize() << " pt, its " << box.what
                            << " box " << width;
                    }
                }
            }
        }
    }
    EXPECT_EQ(records, 2U * 8U * 3U) << "every pattern-print paper in three pattern sizes";
}

} // namespace
} // namespace qmk::platform
