// The print settings model: construction, the clone, start-up, the hooks and
// the held announcements of its commands.
#include "qmk/printsettings/PrintSetting.h"

#include "qmk/layout/ILayoutCategoryAccessor.h"
#include "qmk/printsettings/IPrintSettingManager.h"
#include "qmk/printsettings/PrintSettingCommandScope.h"
#include "qmk/printsettings/PrintSettingCustomSizeEditor.h"
#include "qmk/printsettings/PrintSettingDerivedStateEditor.h"
#include "qmk/printsettings/PrintSettingFavoriteEditor.h"
#include "qmk/printsettings/PrintSettingLayoutModeEditor.h"
#include "qmk/printsettings/PrintSettingPaperSizeListEditor.h"
#include "qmk/printsettings/PrintSettingPaperSourceEditor.h"
#include "qmk/printsettings/SlotPaperSize.h"

#include <utility>

namespace qmk::model {

namespace {

// Compares by position and content: two different objects with equal values match, as do two
// nulls, but a null never matches an object. The same sizes in another order count as a different
// list.
bool samePaperSizeList(const PaperSizeDataList& a, const PaperSizeDataList& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i] && (!a[i] || !b[i] || *a[i] != *b[i])) {
            return false;
        }
    }
    return true;
}

} // namespace

std::shared_ptr<PrintSetting> PrintSetting::create() {
    return qmk::createInstance<PrintSetting, PrintSettingBase>();
}

// Owns the editors and the context they share. Members are built in the order they are declared,
// and each editor receives only the context and editors above it. Moving a member up could hand it
// a reference to something not yet built.
struct PrintSetting::Editors {
    Editors()
        : paperSources(context)
        , customSizes(context, paperSources)
        , paperSizes(context, customSizes)
        , derivedStates(context, customSizes, paperSources)
        , layoutModes(context, paperSources, paperSizes, derivedStates)
        , favorites(context, paperSources, layoutModes, derivedStates) {}

    // What the editors and the command bases share; the document refers to it.
    PrintSettingContext context;
    PrintSettingPaperSourceEditor paperSources;
    PrintSettingCustomSizeEditor customSizes;
    PrintSettingPaperSizeListEditor paperSizes;
    PrintSettingDerivedStateEditor derivedStates;
    PrintSettingLayoutModeEditor layoutModes;
    PrintSettingFavoriteEditor favorites;
};

// The editors and their context are built first, so that the command bases
// can hold them; nothing of the document is touched before its bases exist.
PrintSetting::PrintSetting()
    : PrintSetting(std::make_unique<Editors>()) {}

// The bases take references into the Editors object. Moving the unique_ptr transfers ownership but
// leaves the object where it is, so these references stay valid. The parameter is empty after the
// move, so context_ has to be set up before editors_, and the editor references after it. The
// declarations in the class decide that order, not this list.
PrintSetting::PrintSetting(std::unique_ptr<Editors> editors)
    : PrintSettingQueries(editors->context)
    , PrintSettingChangeCommands(*this, editors->context)
    , PrintSettingPaperSizeCommands(*this, editors->paperSizes)
    , PrintSettingCustomSizeCommands(*this, editors->customSizes)
    , PrintSettingPaperSourceCommands(*this, editors->paperSources)
    , PrintSettingLayoutModeCommands(*this, editors->layoutModes)
    , PrintSettingDerivedStateCommands(*this, editors->derivedStates)
    , PrintSettingFavoriteCommands(*this, editors->favorites)
    , context_(editors->context)
    , editors_(std::move(editors))
    , paperSources_(editors_->paperSources)
    , customSizes_(editors_->customSizes)
    , paperSizes_(editors_->paperSizes)
    , derivedStates_(editors_->derivedStates)
    , layoutModes_(editors_->layoutModes)
    , favorites_(editors_->favorites) {
    // Points the shared context back at this document, which lets the editors reach it. Each
    // PrintSetting has its own Editors, so a clone's context points at the clone.
    context_.properties = this;
    context_.model = this;
}

PrintSetting::~PrintSetting() = default;

// Copies value by value into a newly created document, through the setForSelf setters where
// possible. Nothing is picked up automatically: a property added to the model reaches the clone
// only if it gets a line here.
std::shared_ptr<PrintSetting> PrintSetting::clone() const {
    auto copy = create();
    PrintSetting& c = *copy;
    c.context_.category = context_.category;
    c.setForSelfPrintAbility(getPrintAbility());
    c.setForSelfMediaTypes(getMediaTypes());
    c.setForSelfCurrentMediaType(getCurrentMediaType());
    c.setForSelfAllPaperSizes(getAllPaperSizes());
    // The two printer lists are assigned directly, without the comparison made in their setForSelf
    // setters.
    c.m_AllPrinterPaperSizes = getAllPrinterPaperSizes();
    c.m_PrinterPaperSizes = getPrinterPaperSizes();
    c.setForSelfAllCustomPaperSizes(getAllCustomPaperSizes());
    c.setForSelfCustomPaperSizes(getCustomPaperSizes());
    c.setForSelfDefaultPaperSizeID(getDefaultPaperSizeID());
    c.setForSelfCurrentPaperSize(getCurrentPaperSize());
    c.setForSelfPaperRectSize_100mm(getPaperRectSize_100mm());
    c.setForSelfPrintableRect_100mm(getPrintableRect_100mm());
    c.setForSelfLayoutPaperRectSize_100mm(getLayoutPaperRectSize_100mm());
    c.setForSelfLayoutPrintableRect_100mm(getLayoutPrintableRect_100mm());
    c.setForSelfIsBorderlessPrint(getIsBorderlessPrint());
    c.setForSelfCanBorderlessPrint(getCanBorderlessPrint());
    c.setForSelfInputBins(getInputBins());
    c.setForSelfCurrentInputBinIndex(getCurrentInputBinIndex());
    c.setForSelfRollPaperOption(getRollPaperOption());
    // The qualified name reads the property stored in the base class and bypasses any other
    // getCurrentInputBin the document has.
    c.setForSelfCurrentInputBin(PrintSettingBase::getCurrentInputBin());
    c.setForSelfFixedCurrentInputBin(getFixedCurrentInputBin());
    c.setForSelfHasRollPaper(getHasRollPaper());
    c.setForSelfIsSupportPrintQuality(getIsSupportPrintQuality());
    c.setForSelfIsFinestQuality(getIsFinestQuality());
    c.setForSelfUseCustomPrintQuality(getUseCustomPrintQuality());
    c.setForSelfPrintQualities(getPrintQualities());
    c.setForSelfCurrentPrintQualityIndex(getCurrentPrintQualityIndex());
    c.setForSelfClearCoatStatus(getClearCoatStatus());
    c.setForSelfClearCoats(getClearCoats());
    c.setForSelfCurrentClearCoatIndex(getCurrentClearCoatIndex());
    c.setForSelfCrpStatus(getCrpStatus());
    c.setForSelfUsingCRPState(getUsingCRPState());
    c.setForSelfDrpStatus(getDrpStatus());
    c.setForSelfUsingDRPState(getUsingDRPState());
    c.setForSelfIsRotate90Angle(getIsRotate90Angle());
    c.setForSelfRotate90AngleStatus(getRotate90AngleStatus());
    c.setForSelfCanRotate90Angle(getCanRotate90Angle());
    c.setForSelfCustomPaperSizeWidthRange_100mm(getCustomPaperSizeWidthRange_100mm());
    c.setForSelfCustomPaperSizeHeightRange_100mm(getCustomPaperSizeHeightRange_100mm());
    c.setForSelfIsFitRoll(getIsFitRoll());
    c.setForSelfFitRollStatus(getFitRollStatus());
    c.setForSelfHasPosterColorModeIntent(getHasPosterColorModeIntent());
    c.setForSelfHasProColorModeIntent(getHasProColorModeIntent());
    c.setForSelfMarginBorderlessLevel(getMarginBorderlessLevel());
    c.setForSelfMarginBorderlessLevels(getMarginBorderlessLevels());
    c.setForSelfSaveInJobBox(getSaveInJobBox());
    c.setForSelfBoxNumber(getBoxNumber());
    c.setForSelfSavedDataName(getSavedDataName());
    c.setForSelfPrintAfterCompleteReception(getPrintAfterCompleteReception());
    c.setForSelfPrintAfterCreatingDataByPage(getPrintAfterCreatingDataByPage());
    c.setForSelfCollate(getCollate());
    c.setForSelfCanMonochromeTone(getCanMonochromeTone());
    c.setForSelfSlotPaperSizes(getSlotPaperSizes());
    c.setForSelfSlotCustomPaperSizes(getSlotCustomPaperSizes());
    c.setForSelfIsPrintOneWay(getIsPrintOneWay());
    c.setForSelfCanPrintOneWay(getCanPrintOneWay());

    // The context is copied field by field because properties and model must keep pointing at the
    // clone. The delegate, the image root and the layout are not carried over.
    c.context_.isCrpAvailable = context_.isCrpAvailable;
    // The clone uses the same manager object as its source, so a change of the manager's state
    // shows in both.
    c.context_.manager = context_.manager;
    c.context_.customPaperSizeLimits = context_.customPaperSizeLimits;
    c.context_.isAspectRatioFitRollMode = context_.isAspectRatioFitRollMode;
    c.context_.mediaCategories = context_.mediaCategories;
    c.context_.mediaCategoryNames = context_.mediaCategoryNames;
    c.context_.isNesting = context_.isNesting;
    c.context_.defaultInputBin = context_.defaultInputBin;
    c.context_.allInputBins = context_.allInputBins;
    c.context_.userMarginBorderlessLevel = context_.userMarginBorderlessLevel;
    c.context_.printHeadWay = context_.printHeadWay;
    return copy;
}

// Takes ownership of the manager but only keeps the image root, layout and category pointers,
// which must stay valid while the model uses them. The manager may be null; the steps that need it
// are then skipped and the rest still runs.
void PrintSetting::initializeAtStartup(std::unique_ptr<IPrintSettingManager> manager,
                                       bool isCrpAvailable, bool useFinestQuality,
                                       MarginBorderlessLevel level, const std::string& language,
                                       IImageRootAccessor* imageRoot, const ILayoutAccessor* layout,
                                       const ILayoutCategoryAccessor* category) {
    // Stays alive until the method returns, so that the whole start-up counts as one command.
    PrintSettingCommandScope scope(*this);
    context_.manager = std::move(manager);
    context_.imageRoot = imageRoot;
    context_.layout = layout;
    context_.category = category;
    if (context_.manager) {
        context_.manager->initializeLanguage(language);
        context_.manager->fetchCustomPaperSizes(*this);
    }
    // Set before the status below, because setFromObserverCrpStatus drops any value while this
    // flag is false.
    context_.isCrpAvailable = isCrpAvailable;
    if (isCrpAvailable) {
        setCrpStatus(StateID::Enabled);
    }
    setUsingCRPState(SelectionStateID::Off);
    // Called directly because the hooks that also update the DRP status react to changes, and at
    // start-up the CRP values may already be what is being set.
    derivedStates_.updateDrpStatus();
    setUsingDRPState(SelectionStateID::Off);
    if (context_.manager) {
        context_.manager->changeCurrentFitRollMode(*this,
                                                   context_.categoryTypeId() == kCategoryStandard);
    }
    layoutModes_.changeMarginBorderlessLevel(level, true);
    if (context_.manager) {
        context_.manager->changeUseFinestPrintQuality(*this, useFinestQuality);
    }
    // Comes last, so the slot sizes are fetched from a model whose other start-up values are in
    // place.
    SlotPaperSize::fetch(*this);
}

void PrintSetting::setDelegate(IPrintSettingDelegate* delegate) {
    // Keeps the plain pointer without owning it, so the delegate must stay alive as long as it is
    // set.
    context_.delegate = delegate;
}

void PrintSetting::onCurrentInputBinIndexChanged() {
    // Keeps the stored input bin in step with the index, since the two are separate properties.
    setCurrentInputBin(paperSources_.getCurrentInputBin());
}

void PrintSetting::onHasRollPaperChanged() {
    // The slot paper sizes are fetched again here so that they do not go stale when a roll comes
    // or goes.
    SlotPaperSize::fetch(*this);
}

void PrintSetting::onCrpStatusChanged() {
    // The DRP status is derived from CRP, so this hook and the one for the using state both work
    // it out again.
    derivedStates_.updateDrpStatus();
}

void PrintSetting::onUsingCRPStateChanged() {
    derivedStates_.updateDrpStatus();
}

void PrintSetting::setFromObserverCrpStatus(StateID value, Observer* originator) {
    // On a model without CRP, a status sent by an observer is ignored and the current one stays.
    if (!context_.isCrpAvailable) {
        return;
    }
    PrintSettingBase::setFromObserverCrpStatus(value, originator);
}

void PrintSetting::setForSelfAllPrinterPaperSizes(PaperSizeDataList value) {
    // When the contents are equal, the old list and its objects stay and the new ones are dropped.
    // Pointers taken from the old list thus still match its entries.
    if (!samePaperSizeList(value, m_AllPrinterPaperSizes)) {
        m_AllPrinterPaperSizes = std::move(value);
    }
}

void PrintSetting::setForSelfPrinterPaperSizes(PaperSizeDataList value) {
    if (!samePaperSizeList(value, m_PrinterPaperSizes)) {
        m_PrinterPaperSizes = std::move(value);
    }
}

bool PrintSetting::printSettingCommandBegins() {
    // The depth is read before it is raised. The first call sees 0, holds the announcements and
    // returns true; a nested call sees 1 or more, leaves the hold alone and returns false.
    if (commandDepth_++ > 0) {
        return false;
    }
    holdAnnouncements();
    return true;
}

void PrintSetting::printSettingCommandEnds() {
    // Sets the depth to zero instead of counting down, so it belongs to the outermost command, the
    // one that got true from printSettingCommandBegins. Calling it from a nested command would
    // release the announcements too early.
    commandDepth_ = 0;
    // Comes after the reset, so a command started in response to an announcement counts as a new
    // outermost one.
    releaseAnnouncements();
}

} // namespace qmk::model
