// The property identifiers of all areas together: no number is declared
// twice, and the numbers an area gives its properties itself lie in its own
// reserve block.
#include "qmk/color/ColorPropertyIds.h"
#include "qmk/common/CommonPropertyIds.h"
#include "qmk/common/EnvironmentPropertyIds.h"
#include "qmk/gallerywrap/GalleryWrapPropertyIds.h"
#include "qmk/image/ImagePropertyIds.h"
#include "qmk/layout/LayoutPropertyIds.h"
#include "qmk/layoutgen/LayoutGenPropertyIds.h"
#include "qmk/mediator/MediatorPropertyIds.h"
// The colour settings presentation.
#include "qmk/presentation/color/ColorSettingsPropertyIds.h"
#include "qmk/presentation/framework/FrameworkPropertyIds.h"
// The gallery-wrap presentation.
#include "qmk/presentation/gallerywrap/GalleryWrapPropertyIds.h"
#include "qmk/presentation/imageedit/ImageEditPropertyIds.h"
// The layout settings presentation.
#include "qmk/presentation/layout/LayoutSettingsPropertyIds.h"
#include "qmk/presentation/mainwindow/MainWindowPropertyIds.h"
#include "qmk/presentation/preferences/PreferencesPropertyIds.h"
#include "qmk/presentation/preview/PreviewPropertyIds.h"
#include "qmk/presentation/printerhistory/PrinterHistoryPropertyIds.h"
#include "qmk/presentation/printsettings/PrintSettingsPropertyIds.h"
#include "qmk/presentation/toolbar/ToolBarPropertyIds.h"
#include "qmk/printjob/PrintJobPropertyIds.h"
#include "qmk/printsettings/PrintSettingsPropertyIds.h"
#include "qmk/userdata/UserDataPropertyIds.h"

#include "TestPropertyIds.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace qmk::model {
namespace {

// Every area that declares identifiers, each with its record.
constexpr PropertyIdArea areas[] = {
    pid_area::common,
    pid_area::environment,
    pid_area::layout,
    pid_area::layoutgen,
    pid_area::image,
    pid_area::color,
    pid_area::mediator,
    pid_area::printjob,
    pid_area::test,
    pid_area::pm_framework,
    pid_area::userdata,
    pid_area::printsettings,
    pid_area::gallerywrap,
    pid_area::pm_preview,
    pid_area::pm_main,
    pid_area::pm_toolbar,
    pid_area::pm_printerhistory,
    pid_area::pm_layoutsettings,
    pid_area::pm_preferences,
    pid_area::pm_imageedit,
    pid_area::pm_printsettings,
    pid_area::pm_gallerywrap,
    // The colour settings presentation.
    pid_area::pm_colorsettings,
};

// Numbers below this one are the design's; the reserve blocks start here.
constexpr int32_t firstReserved = 10000;

// Labels an identifier in failure messages with its area, since the entry's name alone does not
// tell where it is declared.
std::string nameOf(const PropertyIdArea& area, const PropertyIdEntry& entry) {
    return std::string(area.name) + ": " + entry.name;
}

// Maps each number to the label of its first declaration, so that a clash can name both places.
TEST(PropertyIdAreas, NoNumberIsDeclaredTwice) {
    std::map<int32_t, std::string> declared;
    for (const PropertyIdArea& area : areas) {
        for (size_t i = 0; i < area.count; ++i) {
            const PropertyIdEntry& entry = area.entries[i];
            const auto value = static_cast<int32_t>(entry.id);
            // Zero and negative numbers are not allowed as identifiers.
            EXPECT_GT(value, 0) << nameOf(area, entry);
            // When the number is already there, emplace changes nothing: fresh is false and the
            // iterator points to the earlier entry. If two areas both declare 42, the second one
            // fails and it->second still names the first.
            auto [it, fresh] = declared.emplace(value, nameOf(area, entry));
            EXPECT_TRUE(fresh) << value << " is declared as " << it->second << " and as "
                               << nameOf(area, entry);
        }
    }
}

TEST(PropertyIdAreas, ReserveBlocksAreDisjointAndHoldEachAreasOwnNumbers) {
    for (const PropertyIdArea& area : areas) {
        // A first number above the last one marks an area without a reserve block. Such an area is
        // left out of the range and overlap checks.
        const bool hasBlock = area.reserveFirst <= area.reserveLast;
        if (hasBlock) {
            EXPECT_GE(area.reserveFirst, firstReserved) << area.name;
        }
        for (const PropertyIdArea& other : areas) {
            // An area is told from the others by its address in the array, so both loops must go
            // by reference; with copies an area would be compared with itself and reported.
            if (&other == &area || !hasBlock || other.reserveFirst > other.reserveLast) {
                continue;
            }
            // Two closed ranges are apart when one ends before the other begins. 10000 to 10099
            // and 10100 to 10199 pass because 10099 < 10100; if the first ran to 10100, both would
            // hold that number and fail. Each pair comes up from both sides, so an overlap is
            // reported twice.
            EXPECT_TRUE(area.reserveLast < other.reserveFirst ||
                        other.reserveLast < area.reserveFirst)
                << area.name << " and " << other.name << " share reserve numbers";
        }
        for (size_t i = 0; i < area.count; ++i) {
            const auto value = static_cast<int32_t>(area.entries[i].id);
            // Numbers below the reserve limit need not lie in a block; the test above still checks
            // that they are unique.
            if (value >= firstReserved) {
                // This runs for areas without a block too. With the first number above the last,
                // no value can meet both conditions, so a single number of 10000 or more in such
                // an area fails.
                EXPECT_TRUE(value >= area.reserveFirst && value <= area.reserveLast)
                    << value << " lies outside the reserve block of "
                    << nameOf(area, area.entries[i]);
            }
        }
    }
}

} // namespace
} // namespace qmk::model
