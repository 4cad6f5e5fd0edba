/*
 * Loads the page layouts and color step tables for pattern printing from property lists in one
 * folder, then answers lookups from memory. Layouts are found by paper, then by pattern size;
 * color steps by parameter size, then row and column. The adjusting methods add one table cell to
 * the current correction values and clamp the result. Loading swallows its errors and leaves the
 * affected table empty, so a damaged file shows up later, as a null result or an exception from a
 * lookup. initialize() has to run before the first lookup, which instance() takes care of.
 */
#include "qmk/layoutgen/SamplePrintResourceManager.h"

#include "ipl/IplLimits.h"
#include "qmk/common/ApplicationDataPath.h"
#include "qmk/common/FileSystemUtils.h"
#include "qmk/common/PropertyListParser.h"
#include "qmk/layoutgen/PatternPrintSettings.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace qmk::model {

namespace {

using common::PropertyValue;

// One cell: integers separated by ","; empty parts are kept and read as 0.
std::vector<int8_t> parseCell(const std::string& text) {
    std::vector<int8_t> cell;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        const std::string part =
            text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        // strtol gives 0 for text without a number, so "1,,2" becomes 1, 0, 2 and an empty text
        // becomes a single 0.
        const long value = std::strtol(part.c_str(), nullptr, 10);
        // Just the low eight bits are kept and read as signed: -3 stays -3, but 200 turns into
        // -56.
        cell.push_back(static_cast<int8_t>(static_cast<uint8_t>(value & 0xff)));
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    return cell;
}

// The cell of a table, checked against the vectors' sizes.
const std::vector<int8_t>& lookUp(const SamplePrintResourceManager::ColorTable& table,
                                  PatternPrintParameterSizeID size, int row, int column) {
    const auto it = table.find(static_cast<int>(size));
    if (it == table.end()) {
        throw std::invalid_argument("");
    }
    // A negative row or column becomes a huge size_t, so at() rejects it with std::out_of_range
    // just like one past the end. An unknown size gives std::invalid_argument instead.
    return it->second.at(static_cast<size_t>(row)).at(static_cast<size_t>(column));
}

constexpr int kCorrectionMin = ipl::kIplCorrectionMin;
constexpr int kCorrectionMax = ipl::kIplCorrectionMax;

int clampTo(int value, int low, int high) {
    return std::clamp(value, low, high);
}

} // namespace

SamplePrintResourceManager& SamplePrintResourceManager::instance() {
    static std::unique_ptr<SamplePrintResourceManager> manager;
    // The first call builds and loads the manager, and later calls return the same object. Since
    // initialize() lets no exception out, a failed load is not tried again: the manager stays in
    // place with empty tables.
    if (!manager) {
        manager = std::make_unique<SamplePrintResourceManager>(
            ApplicationDataPath::getXMLResourceDirPath());
        manager->initialize();
    }
    return *manager;
}

SamplePrintResourceManager::SamplePrintResourceManager(std::string resourceFolder)
    : folder_(std::move(resourceFolder)) {}

void SamplePrintResourceManager::initialize() {
    try {
        // Each loader also catches its own errors, so a bad layout file yields an empty table here
        // and the files after it are still read.
        layoutTable_ = createLayoutTable(kLayoutFile);
        xyMinLayoutTable_ = createLayoutTable(kXYMinLayoutFile);
        createColorTables();
    } catch (...) {
        // The remaining tables stay empty; lookups report what they lack.
    }
}

SamplePrintResourceManager::LayoutTable
SamplePrintResourceManager::createLayoutTable(const std::string& fileName) const {
    LayoutTable table;
    table.max_load_factor(1.0f);
    try {
        common::PropertyListParser parser;
        const PropertyValue root =
            parser.parse(common::FileSystemUtils::appendPathComponent(folder_, fileName));
        for (const PropertyValue& entry :
             root.getValueForKey("SamplePrintLayoutInfo").arrayValue()) {
            // The records of an entry are first built once per pattern size with an empty paper
            // id, then copied for each paper the entry names.
            PatternSizeMap sizes;
            sizes.max_load_factor(1.0f);
            for (const PropertyValue& item :
                 entry.getValueForKey("PatternSizeArray").arrayValue()) {
                const int size = item.getValueForKey("PatternSize").intValue();
                // The first record for a pattern size wins; later ones in the same entry are not
                // even built.
                if (sizes.count(size) == 0) {
                    sizes.emplace(size, SamplePrintLayoutData(
                                            "", static_cast<PatternPrintPatternSizeID>(size),
                                            item.getValueForKey("LayoutData")));
                }
            }
            for (const PropertyValue& paper : entry.getValueForKey("PaperID").arrayValue()) {
                const std::string& id = paper.stringValue();
                if (table.count(id) != 0) {
                    continue; // the first entry naming a paper wins
                }
                PatternSizeMap own;
                own.max_load_factor(1.0f);
                for (const auto& [size, data] : sizes) {
                    // The copy exists to give the record its paper id. Values is filled by
                    // position, so the order here must follow the order it expects; two swapped
                    // lengths would still compile.
                    SamplePrintLayoutData::Values v{data.numHSlots(),
                                                    data.numVSlots(),
                                                    data.numSlots(),
                                                    data.paperWidth_100mm(),
                                                    data.paperHeight_100mm(),
                                                    data.slotWidth_100mm(),
                                                    data.slotHeight_100mm(),
                                                    data.spacingWidth_100mm(),
                                                    data.spacingHeight_100mm(),
                                                    data.marginTop_100mm(),
                                                    data.marginBottom_100mm(),
                                                    data.marginLeft_100mm(),
                                                    data.marginRight_100mm(),
                                                    data.fontSize(),
                                                    data.fontHeight_100mm(),
                                                    data.spacingSlotString_100mm(),
                                                    data.descriptionTop_100mm(),
                                                    data.descRightWidth_100mm(),
                                                    data.spaceingOmnidirect_100mm(),
                                                    data.textRotateType(),
                                                    data.textLeft_100mm(),
                                                    data.textRight_100mm()};
                    own.emplace(size, SamplePrintLayoutData(id, data.patternSize(), v));
                }
                table.emplace(id, std::move(own));
            }
        }
    } catch (...) {
        // One bad entry discards the whole table, including papers already read, so callers never
        // see a half-loaded file.
        return {};
    }
    return table;
}

void SamplePrintResourceManager::createColorTables() {
    PropertyValue tables;
    try {
        common::PropertyListParser parser;
        const PropertyValue root =
            parser.parse(common::FileSystemUtils::appendPathComponent(folder_, kColorTableFile));
        tables = root.getValueForKey("SamplePrintColorTable");
        // Leaving early keeps the color tables as they were, which is empty on the first load.
        if (tables.kind() != PropertyValue::Kind::Dictionary) {
            return;
        }
    } catch (...) {
        return;
    }
    // The last argument is the least number of values a cell must hold: three for the C, M and Y
    // steps, two for brightness with contrast or x with y. It has to cover the positions the
    // adjusting methods read.
    forAll_ = createColorParameterTable("ForALL", tables, 3);
    forAllMono_ = createColorParameterTable("ForALLMono", tables, 3);
    forRGB_ = createColorParameterTable("ForRGB", tables, 3);
    forRGBMono_ = createColorParameterTable("ForRGBMono", tables, 3);
    forCMY_ = createColorParameterTable("ForCMY", tables, 3);
    forCMYMono_ = createColorParameterTable("ForCMYMono", tables, 3);
    forBrightnessContrast_ = createColorParameterTable("ForBrightnessContrast", tables, 2);
    forXYMono_ = createColorParameterTable("ForXYMono", tables, 2);
}

// Builds one table as parameter size, then row, then column, then the cell's values. An empty row
// list, an empty row or a cell with too few values throws, and the catch below turns that into an
// empty table. Keys are loaded one by one, so a malformed table does not affect the others.
SamplePrintResourceManager::ColorTable SamplePrintResourceManager::createColorParameterTable(
    const std::string& key, const PropertyValue& dictionary, size_t componentCount) {
    ColorTable table;
    table.max_load_factor(1.0f);
    try {
        for (const PropertyValue& entry : dictionary.getValueForKey(key).arrayValue()) {
            const int size = entry.getValueForKey("ParameterSize").intValue();
            const auto& rows = entry.getValueForKey("ColorParameterArray").arrayValue();
            if (rows.empty()) {
                throw std::invalid_argument("");
            }
            ColorParameterTable parameters;
            for (const PropertyValue& row : rows) {
                const auto& cells = row.arrayValue();
                if (cells.empty()) {
                    throw std::invalid_argument("");
                }
                std::vector<std::vector<int8_t>> parsed;
                for (const PropertyValue& cell : cells) {
                    auto values = parseCell(cell.stringValue());
                    // With componentCount 3, "5,0" is refused while "5,0,-5,1" passes; the
                    // adjusting methods do not read the extra value. Rows may differ in length,
                    // which is why lookUp checks the column too.
                    if (values.size() < componentCount) {
                        throw std::invalid_argument("");
                    }
                    parsed.push_back(std::move(values));
                }
                parameters.push_back(std::move(parsed));
            }
            table.emplace(size, std::move(parameters)); // a repeated size keeps the first
        }
    } catch (...) {
        return {};
    }
    return table;
}

// The separate XY table applies to the small pattern with monoXY and no brightness/contrast
// correction. These are the same conditions under which SamplePrintPageDataCreator::doCreate uses
// its turned index, so change both together.
const SamplePrintResourceManager::LayoutTable&
SamplePrintResourceManager::determineSamplePrintLayoutPaperSizeMap(
    PatternPrintPatternSizeID patternSize, PatternPrintCorrectionTypeID type, bool monoXY) const {
    if (patternSize == PatternPrintPatternSmall &&
        type != PatternPrintCorrectionBrightnessContrast && monoXY) {
        return xyMinLayoutTable_;
    }
    return layoutTable_;
}

// Returns null when the settings hold no pattern size, when the paper is unknown, or when the
// paper has no record for that size. The pointer leads into this manager's table, so the caller
// must not delete it.
const SamplePrintLayoutData* SamplePrintResourceManager::findSamplePrintLayoutData(
    const std::string& paperSizeID, const PatternPrintSettings& settings, bool monoXY) const {
    const auto size = settings.getPatternSize();
    if (!size) {
        return nullptr;
    }
    const LayoutTable& table =
        determineSamplePrintLayoutPaperSizeMap(size->getId(), settings.getCorrectionType(), monoXY);
    const auto paper = table.find(paperSizeID);
    if (paper == table.end()) {
        return nullptr;
    }
    const auto record = paper->second.find(static_cast<int>(size->getId()));
    return record == paper->second.end() ? nullptr : &record->second;
}

// Same search for callers that need a record: each case that gives null there throws
// std::invalid_argument here.
const SamplePrintLayoutData& SamplePrintResourceManager::getSamplePrintLayoutData(
    const std::string& paperSizeID, const PatternPrintSettings& settings, bool monoXY) const {
    if (const auto* record = findSamplePrintLayoutData(paperSizeID, settings, monoXY)) {
        return *record;
    }
    throw std::invalid_argument("");
}

// Works on a copy, so current stays as it is and the fields outside the chosen mode pass through
// unchanged. Brightness/contrast is tested first, so isMonoXY has no effect for that type. A row,
// column or size missing from the table throws.
SamplePrintCorrectionValues SamplePrintResourceManager::getParameterAdjustedCorrectionSetting(
    const SamplePrintCorrectionValues& current, int row, int column,
    PatternPrintCorrectionTypeID type, PatternPrintColorBalanceTypeID colorBalanceType,
    PatternPrintParameterSizeID parameterSize, bool isMono, bool isMonoXY) const {
    SamplePrintCorrectionValues copy = current;
    if (type == PatternPrintCorrectionBrightnessContrast) {
        adjustSamplePrintBrightnessContrastParameter(row, column, copy.brightness, copy.contrast,
                                                     parameterSize);
    } else if (isMonoXY) {
        adjustSamplePrintMonochromeXYParameter(row, column, copy.monochromePointX,
                                               copy.monochromePointY, parameterSize);
    } else {
        adjustSamplePrintColorParameter(row, column, copy.colorBalanceC, copy.colorBalanceM,
                                        copy.colorBalanceY, parameterSize, colorBalanceType,
                                        isMono);
    }
    return copy;
}

void SamplePrintResourceManager::adjustSamplePrintBrightnessContrastParameter(
    int row, int column, int& brightness, int& contrast, PatternPrintParameterSizeID size) const {
    const auto& cell = lookUp(forBrightnessContrast_, size, row, column);
    // The int8_t step is widened to int before the sum, so the addition can't wrap at 127;
    // clamping comes last. A cell of 2, -1 moves 3 and 0 to 5 and -1 if the limits allow it.
    brightness = clampTo(brightness + cell.at(0), kCorrectionMin, kCorrectionMax);
    contrast = clampTo(contrast + cell.at(1), kCorrectionMin, kCorrectionMax);
}

void SamplePrintResourceManager::adjustSamplePrintMonochromeXYParameter(
    int row, int column, int& x, int& y, PatternPrintParameterSizeID size) const {
    const auto& cell = lookUp(forXYMono_, size, row, column);
    // x has limits of its own, while y shares the general correction range.
    x = clampTo(x + cell.at(0), ipl::kIplMonochromeXMin, ipl::kIplMonochromeXMax);
    y = clampTo(y + cell.at(1), kCorrectionMin, kCorrectionMax);
}

void SamplePrintResourceManager::adjustSamplePrintColorParameter(
    int row, int column, int& cyan, int& magenta, int& yellow, PatternPrintParameterSizeID size,
    PatternPrintColorBalanceTypeID type, bool isMono) const {
    int c = 0, m = 1, y = 2;
    const ColorTable& table = detemineColorTable(type, isMono, c, m, y);
    // c, m and y now say which position of the cell belongs to which ink. For yellow they are 1,
    // 2, 0, so a cell of 5, -1, -2 adds -1 to cyan, -2 to magenta and 5 to yellow.
    const auto& cell = lookUp(table, size, row, column);
    cyan = clampTo(cyan + cell.at(static_cast<size_t>(c)), kCorrectionMin, kCorrectionMax);
    magenta = clampTo(magenta + cell.at(static_cast<size_t>(m)), kCorrectionMin, kCorrectionMax);
    yellow = clampTo(yellow + cell.at(static_cast<size_t>(y)), kCorrectionMin, kCorrectionMax);
}

// Picks the table and reports through c, m and y where each ink's step sits in a cell. One table
// serves three colors by rotating these positions: the first value goes to cyan for red and cyan,
// to magenta for green and magenta, and to yellow for blue and yellow. Other types use the table
// for all colors unrotated. Each branch must call set, or the caller would keep its starting
// positions.
const SamplePrintResourceManager::ColorTable&
SamplePrintResourceManager::detemineColorTable(PatternPrintColorBalanceTypeID type, bool isMono,
                                               int& c, int& m, int& y) const {
    auto set = [&](int cyan, int magenta, int yellow) {
        c = cyan;
        m = magenta;
        y = yellow;
    };
    switch (type) {
    case PatternPrintColorBalanceRed:
        set(0, 1, 2);
        return isMono ? forRGBMono_ : forRGB_;
    case PatternPrintColorBalanceYellow:
        set(1, 2, 0);
        return isMono ? forCMYMono_ : forCMY_;
    case PatternPrintColorBalanceGreen:
        set(2, 0, 1);
        return isMono ? forRGBMono_ : forRGB_;
    case PatternPrintColorBalanceCyan:
        set(0, 1, 2);
        return isMono ? forCMYMono_ : forCMY_;
    case PatternPrintColorBalanceBlue:
        set(1, 2, 0);
        return isMono ? forRGBMono_ : forRGB_;
    case PatternPrintColorBalanceMagenta:
        set(2, 0, 1);
        return isMono ? forCMYMono_ : forCMY_;
    default:
        set(0, 1, 2);
        return isMono ? forAllMono_ : forAll_;
    }
}

// The names match the keys read in createColorTables, so a new table needs an entry in both. Null
// means an unknown name; a table that failed to load still gives a pointer, to an empty table.
const SamplePrintResourceManager::ColorTable*
SamplePrintResourceManager::colorTable(const std::string& name) const {
    if (name == "ForALL")
        return &forAll_;
    if (name == "ForALLMono")
        return &forAllMono_;
    if (name == "ForRGB")
        return &forRGB_;
    if (name == "ForRGBMono")
        return &forRGBMono_;
    if (name == "ForCMY")
        return &forCMY_;
    if (name == "ForCMYMono")
        return &forCMYMono_;
    if (name == "ForBrightnessContrast")
        return &forBrightnessContrast_;
    if (name == "ForXYMono")
        return &forXYMono_;
    return nullptr;
}

} // namespace qmk::model
