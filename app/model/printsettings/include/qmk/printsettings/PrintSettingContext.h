// What the print settings model's editors share: the stored properties (the
// model itself, which the manager also reads into and writes back), the
// manager, the accessors of the neighbours and the model's own members.
#pragma once

#include "qmk/common/Range.h"
#include "qmk/image/ImageDataFormat.h"
#include "qmk/printsettings/CustomPaperSizeIDGenerator.h"
#include "qmk/printsettings/IPrintSettingAccessor.h"
#include "qmk/printsettings/PrintSettingDefinitions.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace qmk::model {

class IImageRootAccessor;
class ILayoutAccessor;
class ILayoutCategoryAccessor;
class IPrintSettingDelegate;
class IPrintSettingManager;
class InputBin;
class PaperSizeData;
class PrintSetting;
class PrintSettingBase;

// Input bin id to the (width range, height range) of the papers it takes.
using CustomPaperSizeLimits = std::map<std::string, std::pair<Range, Range>>;

struct PrintSettingContext {
    // ---- the model: its stored properties, and what the manager is given
    PrintSettingBase* properties = nullptr;
    PrintSetting* model = nullptr;
    // Shared with the model's clones; none before the start-up.
    std::shared_ptr<IPrintSettingManager> manager;

    // ---- neighbours; none is owned, each may be null until the start-up
    IImageRootAccessor* imageRoot = nullptr;
    const ILayoutAccessor* layout = nullptr;
    const ILayoutCategoryAccessor* category = nullptr;
    IPrintSettingDelegate* delegate = nullptr;

    // ---- the model's own members
    bool isCrpAvailable = false;
    bool isAspectRatioFitRollMode = false;
    bool isNesting = false;
    bool isGalleryWrap = false;
    // The one-way printing choice last requested.
    bool printHeadWay = false;
    // The level last chosen by the user or the preferences.
    MarginBorderlessLevel userMarginBorderlessLevel = MarginBorderlessLevel::Level0;
    BitDepth printSettingBitDepth = BitDepth::None;
    CustomPaperSizeLimits customPaperSizeLimits;
    MediaCategoryList mediaCategories;
    MediaCategoryNameMap mediaCategoryNames;
    // The printer's default paper source and all its sources, before the
    // nesting filter.
    std::shared_ptr<InputBin> defaultInputBin;
    std::vector<std::shared_ptr<InputBin>> allInputBins;
    // Copies of the recently used paper sizes, ids suffixed.
    std::vector<std::shared_ptr<PaperSizeData>> selectHistoryPaperSizes;
    CustomPaperSizeIDGenerator customPaperSizeIdGenerator;

    // The layout category's type id: 0 standard (also without a category),
    // 1 arrange, 2 nesting, 3 gallery wrap.
    TypeID categoryTypeId() const;
};

} // namespace qmk::model
