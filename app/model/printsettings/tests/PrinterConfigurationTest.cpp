// The configuration the printer library makes of the emulator's roll printer
// when it is first asked for, written out whole (every setting's status,
// value, default, choices and names, and what the printer's files said) and
// read against the one recorded: reading the printer's files faster must
// not change a single value of it.
#include "EmulatorAdaptersFixture.h"

#include "dp/setting/PrintSettingManager.h"
#include "dp/setting/RegisteredPrinterData.h"

#include <gtest/gtest.h>

#include <concepts>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

namespace qmk::model::testing {
namespace {

// One value as text: enumerations as their numbers, the library's sizes and
// ranges by their parts, lists and tables in their order.
template <typename T> std::string show(const T& value);

// The opening bracket makes the text one character long, so the separator is left out just for the
// first item: 1 and 2 give [1, 2], and an empty list gives []. This relies on show returning at
// least one character for each item.
template <typename T> std::string showList(const T& items) {
    std::string text = "[";
    for (const auto& item : items) {
        text += (text.size() > 1 ? ", " : "") + show(item);
    }
    return text + "]";
}

// The order of the branches matters. A string also has begin and end and would otherwise be
// written as a list of characters, and bool is arithmetic and would come out as 1 or 0. Lists,
// pairs and their parts come back here through recursion, so a table entry of A4 and true reads
// "A4"=true.
template <typename T> std::string show(const T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        return "\"" + value + "\"";
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? "true" : "false";
    } else if constexpr (std::is_enum_v<T>) {
        // The cast lets scoped enumerations be written too, since they do not convert to a number
        // by themselves.
        return std::to_string(static_cast<long long>(value));
    } else if constexpr (std::is_arithmetic_v<T>) {
        // A stream writes 0.5 as 0.5, where std::to_string would give 0.500000. Changing the
        // formatting here would alter the recorded text without any setting having changed.
        std::ostringstream out;
        out << value;
        return out.str();
    } else if constexpr (requires {
                             value.first;
                             value.second;
                         }) {
        return show(value.first) + "=" + show(value.second);
    } else if constexpr (requires {
                             value.width();
                             value.height();
                         }) {
        // Sizes with width and height as methods are joined by x, those with plain fields further
        // down by a slash, so the text also shows which kind of size it came from.
        return show(value.width()) + "x" + show(value.height());
    } else if constexpr (requires {
                             value.min;
                             value.max;
                         }) {
        return show(value.min) + ".." + show(value.max);
    } else if constexpr (requires {
                             value.width;
                             value.height;
                         }) {
        return show(value.width) + "/" + show(value.height);
    } else if constexpr (requires {
                             value.begin();
                             value.end();
                         }) {
        // A hasher type marks the unordered containers, whose iteration order is not fixed and
        // could make equal configurations differ in text. The texts are sorted as strings, so 10
        // comes before 9, and equal texts are merged. Being strings by then, they get quotes from
        // showList: the number 2 appears as "2".
        if constexpr (requires { typename T::hasher; }) {
            // Unordered: in the order of their texts.
            std::set<std::string> texts;
            for (const auto& item : value) {
                texts.insert(show(item));
            }
            return showList(texts);
        } else {
            return showList(value);
        }
    } else {
        // A type with none of these shapes still compiles but leaves just a question mark. Its
        // values take part in the comparison only once a branch above knows how to write them.
        return "?";
    }
}

// A setting's line: what of status, value, default, choices and names it has.
template <typename S> std::string line(const char* name, const S& setting) {
    // Status and current value are required of every setting passed in. The other parts are tested
    // for at compile time, so a setting without a default or names simply has a shorter line.
    std::string text = std::string(name) + ": status " + show(setting.status());
    text += " current " + show(setting.currentValue());
    if constexpr (requires { setting.defaultValue(); }) {
        text += " default " + show(setting.defaultValue());
    }
    if constexpr (requires { setting.values(); }) {
        text += " values " + show(setting.values());
    }
    if constexpr (requires { setting.names(); }) {
        text += " names " + show(setting.names());
    }
    if constexpr (requires { setting.capabilities(); }) {
        text += " capabilities " + show(setting.capabilities());
    }
    return text + "\n";
}

// The result is compared as one text, so the labels, their order and the separators belong to the
// recorded form. Adding, moving or renaming a line here calls for a new recording even when the
// printer's values are the same.
std::string configuration(const dp::print::PrintSettingManager& m) {
    std::string text;
    text += line("jobExecutionMode", m.jobExecutionMode());
    text += line("jobExecutionTimming", m.jobExecutionTimming());
    text += line("jobBoxNumber", m.jobBoxNumber());
    text += line("jobName", m.jobName());
    text += line("jobCopies", m.jobCopies());
    text += line("paperSizeDetection", m.paperSizeDetection());
    text += line("grayscaleThroughMode", m.grayscaleThroughMode());
    text += line("dryingtimeBetweenPages", m.dryingtimeBetweenPages());
    text += line("dryingtimeBetweenScans", m.dryingtimeBetweenScans());
    text += line("calibration", m.calibration());
    text += line("printHeadWay", m.printHeadWay());
    text += line("media", m.media());
    // The categories are read from the media setting by hand, because line does not ask for them.
    text += "mediaCategories: " + show(m.media().mediaCategories()) + "\n";
    text += "mediaCategoryNames: " + show(m.media().mediaCategoryNames()) + "\n";
    text += line("papersize", m.papersize());
    text += line("colorMode", m.colorMode());
    text += line("inputBin", m.inputBin());
    text += line("borderlessPrint", m.borderlessPrint());
    text += line("fitRoll", m.fitRoll());
    text += line("rollMediaWidth", m.rollMediaWidth());
    text += line("rollMediaWidthSize", m.rollMediaWidthSize());
    text += line("printPurpose", m.printPurpose());
    text += line("printQuality", m.printQuality());
    text += line("paperSizeCustomSize", m.paperSizeCustomSize());
    text += line("rotate90Angle", m.rotate90Angle());
    text += line("paperSizeSize", m.paperSizeSize());
    text += line("printArea", m.printArea());
    text += line("printColorModeIntent", m.printColorModeIntent());
    text += line("rollPaperTopMargin", m.rollPaperTopMargin());
    text += line("cuttingType", m.cuttingType());
    text += line("cutSpeed", m.cutSpeed());
    text += line("paperSave", m.paperSave());
    text += line("mediaCenter", m.mediaCenter());
    text += line("clearCoat", m.clearCoat());
    text += line("appFilterID", m.appFilterID());
    text += line("iccProfile", m.iccProfile());
    text += line("printSettingBitDepth", m.printSettingBitDepth());
    text += "customPaperSizeRanges: " + show(m.getCustomPaperSizeRanges()) + "\n";
    text += "inputBinTypes: " + show(m.getInputBinTypeCapabilities()) + "\n";
    // The flags carry no names in the text, so a difference is found by counting: the third value,
    // for example, is isApplyFitRoll. New flags belong at the end to keep the positions. The
    // vector type is spelled out because showList cannot deduce its parameter from a bare braced
    // list.
    text += "flags: " +
            showList(std::vector<bool>{
                m.isJobCreatePerPage(), m.isJobCollatePrint(), m.isApplyFitRoll(),
                m.isApplyRotate90Angle(), m.isCurrentMediaPlain(), m.isCurrentColorModeColor(),
                m.forcePaperOutSetting(), m.isUnitHDDEnabled(), m.isDateTimeEnabled(),
                m.isDataSizeEnabled(), m.isHostEnvironmentEnabled(), m.isFluorescenceEnabled(),
                m.isRecommended25mmMarginMedia(), m.isRecommended25mmMarginCurrentPapersize(),
                m.isRecommendedMonochromeMedia(), m.isMonochromeToneEnabled()}) +
            "\n";
    text += "colorAdjustmentStatus: " + show(m.colorAdjustmentStatus()) + "\n";
    text += "resolution: " + show(m.resolutionByPrintQuality()) + " bit " +
            show(m.bitByPrintQuality()) + " format " + show(m.renderColorFormat()) + "\n";
    text += "paperSizeIDForPrint: " + show(m.paperSizeIDForPrint()) + "\n";
    text += "rollPaperSizeWidth: " + show(m.getRollPaperSizeWidth()) + "\n";
    const auto spec = m.printerSpec();
    text += "visiblePaperTypes: " + show(spec->popHeaderInfo().visiblePaperTypes()) + "\n";
    text += "mediaCategoriesOfSpec: " + show(spec->mediaCategories()) + "\n";
    for (const std::string& media : spec->popHeaderInfo().visiblePaperTypes()) {
        // A visible paper type may have no media file to read. It is left out of the details below
        // but still appears in the visiblePaperTypes line above.
        if (!spec->isExistMediaFile(media)) {
            continue;
        }
        text += "hmn " + media + ": " + show(spec->hmnInfo(media).mediaName) + "\n";
        const dp::discovery::HMIInfo hmi = spec->readHmiInfo(media);
        text += "hmi " + media + ": bins " + show(hmi.inputBinSet.inputBinIds) + " unsupported " +
                show(hmi.unsupportedPaperSizes) + " limit " +
                show(hmi.getLimitLengthBasedOnOperationflag()) + "\n";
    }
    text += "paperSizes: " + show(spec->printCapabilityInfo().mediaCapability.paperSizes) + "\n";
    text += "paperSizeSizes: " + show(spec->getPapaerSizeSizeList()) + "\n";
    text += "allRollWidths: " + show(spec->allRollWidthMap()) + "\n";
    return text;
}

TEST_F(EmulatorAdapters, TheFirstConfigurationOfTheRollPrinterReadsAsRecorded) {
    registerPrinter();
    std::string made = configuration(*manager().currentPrinter());
    // The program's store is a folder of its own each run.
    const std::string store = adapterStoreFolder();
    // Each search resumes where the last replacement began, so every occurrence is replaced: a
    // value of the store folder followed by /a becomes <store>/a. Without this the text would
    // differ from run to run.
    for (auto at = made.find(store); at != std::string::npos; at = made.find(store, at)) {
        made.replace(at, store.size(), "<store>");
    }
    // MQT_SOURCE_DIR must be set to the root of the sources before the test runs, since a path
    // cannot be built from a null pointer.
    const std::filesystem::path recorded =
        std::filesystem::path(std::getenv("MQT_SOURCE_DIR")) /
        "app/model/printsettings/tests/fixtures/lx_q4_first_configuration.txt";
    // MQT_RECORD_CONFIGURATION names a file to write the configuration to,
    // to record it anew after a change meant to change it.
    if (const char* record = std::getenv("MQT_RECORD_CONFIGURATION"); record != nullptr) {
        // The temporary stream is closed at the end of this statement, before the recorded file is
        // opened below. If the variable names that recorded file itself, the same run therefore
        // compares against the new text. The folder has already been replaced, so the recording
        // holds no path of this run.
        std::ofstream(record) << made;
    }
    std::ifstream file(recorded);
    // Stops with the path in the message, so that a missing recording is not mistaken for a
    // changed configuration.
    ASSERT_TRUE(file) << recorded;
    std::stringstream expected;
    expected << file.rdbuf();
    EXPECT_EQ(made, expected.str());
}

} // namespace
} // namespace qmk::model::testing
