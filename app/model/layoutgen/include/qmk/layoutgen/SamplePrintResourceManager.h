// The pattern print's layout records and colour tables, read once from the
// sample-print resources: which record applies to a paper and pattern size,
// and which correction a cell of the pattern carries.
#pragma once

#include "qmk/layoutgen/PatternPrintDefinitions.h"
#include "qmk/layoutgen/SamplePrintLayoutData.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace qmk::model {

class PatternPrintSettings;

// The values a pattern cell varies.
struct SamplePrintCorrectionValues {
    int brightness = 0;
    int contrast = 0;
    int colorBalanceC = 0;
    int colorBalanceM = 0;
    int colorBalanceY = 0;
    int monochromePointX = 0;
    int monochromePointY = 0;
};

class SamplePrintResourceManager {
public:
    // Rows of cells of signed deltas.
    using ColorParameterTable = std::vector<std::vector<std::vector<int8_t>>>;
    using ColorTable = std::unordered_map<int, ColorParameterTable>;
    using PatternSizeMap = std::unordered_map<int, SamplePrintLayoutData>;
    using LayoutTable = std::unordered_map<std::string, PatternSizeMap>;

    static constexpr const char* kLayoutFile = "SamplePrintLayoutInfo.xml";
    static constexpr const char* kXYMinLayoutFile = "SamplePrintXYMinLayoutInfo.xml";
    static constexpr const char* kColorTableFile = "SamplePrintColorTable.xml";

    // The process-wide manager over the application's resource folder; made
    // and read on first use.
    static SamplePrintResourceManager& instance();

    // A manager over the resources of one folder; call initialize() to read.
    explicit SamplePrintResourceManager(std::string resourceFolder);

    // Reads both layout resources and the colour tables; never throws.
    void initialize();
    LayoutTable createLayoutTable(const std::string& fileName) const;
    void createColorTables();
    static ColorTable createColorParameterTable(const std::string& key,
                                                const common::PropertyValue& dictionary,
                                                size_t componentCount);

    // Throws std::invalid_argument when the table lacks the paper or the
    // settings' pattern size (or the settings have none).
    const SamplePrintLayoutData& getSamplePrintLayoutData(const std::string& paperSizeID,
                                                          const PatternPrintSettings& settings,
                                                          bool monoXY) const;
    // The same without throwing: null when the record is missing.
    const SamplePrintLayoutData* findSamplePrintLayoutData(const std::string& paperSizeID,
                                                           const PatternPrintSettings& settings,
                                                           bool monoXY) const;
    const LayoutTable& determineSamplePrintLayoutPaperSizeMap(PatternPrintPatternSizeID patternSize,
                                                              PatternPrintCorrectionTypeID type,
                                                              bool monoXY) const;

    // A copy of the values with the cell's deltas added and clamped. Throws
    // std::invalid_argument or std::out_of_range for what the tables lack.
    SamplePrintCorrectionValues getParameterAdjustedCorrectionSetting(
        const SamplePrintCorrectionValues& current, int row, int column,
        PatternPrintCorrectionTypeID type, PatternPrintColorBalanceTypeID colorBalanceType,
        PatternPrintParameterSizeID parameterSize, bool isMono, bool isMonoXY) const;
    void adjustSamplePrintBrightnessContrastParameter(int row, int column, int& brightness,
                                                      int& contrast,
                                                      PatternPrintParameterSizeID size) const;
    void adjustSamplePrintMonochromeXYParameter(int row, int column, int& x, int& y,
                                                PatternPrintParameterSizeID size) const;
    void adjustSamplePrintColorParameter(int row, int column, int& cyan, int& magenta, int& yellow,
                                         PatternPrintParameterSizeID size,
                                         PatternPrintColorBalanceTypeID type, bool isMono) const;
    const ColorTable& detemineColorTable(PatternPrintColorBalanceTypeID type, bool isMono,
                                         int& cyanIndex, int& magentaIndex, int& yellowIndex) const;

    const LayoutTable& layoutTable() const { return layoutTable_; }
    const LayoutTable& xyMinLayoutTable() const { return xyMinLayoutTable_; }
    // By name: "ForALL", "ForALLMono", "ForRGB", "ForRGBMono", "ForCMY",
    // "ForCMYMono", "ForBrightnessContrast", "ForXYMono"; null for another name.
    const ColorTable* colorTable(const std::string& name) const;

private:
    std::string folder_;
    LayoutTable layoutTable_;
    LayoutTable xyMinLayoutTable_;
    ColorTable forAll_;
    ColorTable forAllMono_;
    ColorTable forRGB_;
    ColorTable forRGBMono_;
    ColorTable forCMY_;
    ColorTable forCMYMono_;
    ColorTable forBrightnessContrast_;
    ColorTable forXYMono_;
};

} // namespace qmk::model
