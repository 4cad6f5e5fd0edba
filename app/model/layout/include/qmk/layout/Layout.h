// The layout document the user edits: the pages of the current layout (built
// by a layout creator from the current layout type), the layout settings, the
// registered layouts, the current slot's selection and the enablement of the
// slot commands.
//
// Start-up: create, setLayoutInfoCreatorFactory, initializeAtStartup, then
// initializePresetLayout. Every query answers an empty value without a page
// list; commands then do nothing.
//
// What the document can do is listed by its bases, one a command area, each
// beside the editor that does its work. Below are the document's own members:
// start-up, building its pages, layout types, re-layouts and its hooks.
#pragma once

#include "qmk/layout/ILayoutAccessor.h"
#include "qmk/layout/ILayoutDelegate.h"
#include "qmk/layout/ILayoutModifier.h"
#include "qmk/layout/ILayoutPrintValidator.h"
#include "qmk/layout/ILayoutSettingModifier.h"
#include "qmk/layout/ILayoutSlotModifier.h"
#include "qmk/layout/ILayoutTypeModifier.h"
#include "qmk/layout/IPrintable.h"
#include "qmk/layout/IRegistrationMarksModifier.h"
#include "qmk/layout/LayoutBase.h"
#include "qmk/layout/LayoutCommandHost.h"
#include "qmk/layout/LayoutContext.h"
#include "qmk/layout/LayoutCopyPasteCommands.h"
#include "qmk/layout/LayoutFavoriteCommands.h"
#include "qmk/layout/LayoutInfoCreatorFactory.h"
#include "qmk/layout/LayoutInterfaceTypes.h"
#include "qmk/layout/LayoutNewSlotCommands.h"
#include "qmk/layout/LayoutPageCommands.h"
#include "qmk/layout/LayoutPageOptionCommands.h"
#include "qmk/layout/LayoutPaperChangeCommands.h"
#include "qmk/layout/LayoutPrintCommands.h"
#include "qmk/layout/LayoutQueries.h"
#include "qmk/layout/LayoutSelectionCommands.h"
#include "qmk/layout/LayoutSlotCommands.h"
#include "qmk/layout/LayoutSlotSizeCommands.h"
#include "qmk/layout/LayoutSlotSizeEditor.h"
#include "qmk/layout/LayoutTextCommands.h"
#include "qmk/vocabulary/MQTResult.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace qmk::model {

class ILayoutFavoriteEditorHost;
class LayoutCopyPasteEditor;
class LayoutFavoriteEditor;
class LayoutInfoCreator;
class LayoutNewSlotEditor;
class LayoutPageEditor;
class LayoutPrintQueries;
class LayoutSlotEditor;
class LayoutTextEditor;
struct PrintSettingChange;
enum class PrintSettingRelayout;
struct PrintSettingRelayoutPlan;
class RegisterLayoutItem;
class RegisteredLayoutIDGenerator;

class Layout : private ILayoutCommandHost,
               public LayoutBase,
               // the interfaces it is held by, virtual bases of the commands too
               public virtual ILayoutAccessor,
               public virtual ILayoutModifier,
               public virtual ILayoutSlotModifier,
               public virtual ILayoutSettingModifier,
               public virtual ILayoutTypeModifier,
               public virtual ILayoutPrintValidator,
               public virtual IRegistrationMarksModifier,
               public virtual IPrintable,
               // what it can do
               public LayoutSlotCommands,        // moves, resizes, turns, margins, alignment
               public LayoutSlotSizeCommands,    // slots sized by the slot size settings
               public LayoutPageCommands,        // moving between, adding, deleting pages
               public LayoutNewSlotCommands,     // assigning images, new slots, stacking
               public LayoutCopyPasteCommands,   // copy and paste of slots
               public LayoutTextCommands,        // header, footer, photo information
               public LayoutQueries,             // its pages, slots, paper, settings
               public LayoutSelectionCommands,   // selecting, deleting, sorting slots
               public LayoutPaperChangeCommands, // scaling and turning pages to a paper
               public LayoutPageOptionCommands,  // orientation, marks, apply-to-all
               public LayoutPrintCommands,       // printable pages and print checks
               public LayoutFavoriteCommands {   // favourites, print history, undo
public:
    using LayoutTypePair = std::pair<LayoutType, PresetLayoutType>;

    static std::shared_ptr<Layout> create();
    Layout();
    ~Layout() override;

    // ---- start-up
    // The creators of the layout generation and the delegate; not owned.
    void setLayoutInfoCreatorFactory(const LayoutInfoCreatorFactory* factory);
    void setDelegate(ILayoutDelegate* delegate);
    // Takes the neighbours of the record; its page list and settings readers
    // are the document's own.
    void initializeAtStartup(const LayoutContext& context);
    // What the editors share.
    const LayoutContext& context() const;
    bool isInitialized() const;
    void initializePresetLayout();
    void toDefaultPresetLayout();
    void initializeLayoutInfo();

    // ---- building, preset and custom layouts
    std::shared_ptr<LayoutInfoCreator> createLayoutInfoCreator(const LayoutTypePair* type) const;
    std::shared_ptr<LayoutInfoCreator>
    createLayoutInfoCreator(const std::shared_ptr<LayoutTypeInfo>& type, unsigned rows,
                            unsigned columns, bool flag) const;
    bool isCurrentLayoutFixed() const;
    bool isCurrentLayoutUserSetting() const;
    bool isCurrentLayoutCustomizing() const;
    ImageIDSets getCurrentImageIDSets() const;
    ImageIDSets getResetedImageIDSets() const;
    void setDoResetImages(bool reset) { doResetImages_ = reset; }
    void applyPrototypeLayout(bool applyInscribed, const std::pair<bool, bool>& reinitialize,
                              bool squareImages, const LayoutTypePair* type);
    void resetToCurrentPresetLayout(bool keepPage);
    void resetToCurrentLayout() override { toDefaultPresetLayout(); }
    void changeCurrentToCustom(const PresetLayoutType* preset);
    bool validateLayout(const std::string& layoutID, std::string* paperSizeID,
                        bool* isRollFit) const;
    void maintainAllSlots();
    bool maintainOutsideImageSlots();
    void fitImageSlotToImageSizeAllPage();
    void updateLastSlotSettingIfNeeds();
    std::shared_ptr<RegisteredLayoutSetting> getCustomLayoutSetting() const {
        return customLayoutSetting_;
    }
    // While set, changeCurrentLayoutType does nothing.
    void setCustomLayoutApplying(bool applying);
    bool needArrangeAfterApplyFavorite() const { return needArrangeAfterFavorite_; }

    // ---- registered layouts
    std::vector<std::shared_ptr<LayoutTypeInfo>> cloneRegisteredCustomLayoutTypes() const override;
    std::pair<bool, std::vector<std::string>> takeUnreadableRegisteredLayouts() const override;
    // DiskWrite when a layout's file or the list file could not be written
    // (nothing unwritten is listed); Nothing without a layout to register.
    MQTResult updateRegisteredLayouts(const std::vector<std::shared_ptr<RegisterLayoutItem>>& items,
                                      const std::string& layoutID,
                                      std::shared_ptr<LayoutTypeInfo>* result);

    // ---- its own properties and the enablement of the slot commands
    std::shared_ptr<LayoutTypeInfo> currentLayoutTypeInfo() const override;
    void setIsAreaSelectMode(bool on) override;
    bool getIsChangedAlignOrientation() const;
    Margin currentImageMargin_100mm() const override;
    bool isAvailableAutoArrangeSlot() const;
    void notifyPaperSizeInfoChanged();
    void updateAutoArrangeSlotVisibility();
    void updateIsAutoArrangeSlotEnable();
    void updateAlignmentEnable();
    void adjustImageItems();

    // ---- the current slot's limit properties
    void updateRectLimit();
    void clearRectLimit();
    void updateMarginLimit();
    void clearMarginLimit();
    void updateCurrentImageMargin();
    void clearCurrentImageMargin();

    // Called before the print settings follow a page change; may be empty.
    using Completion = LayoutCompletion;

    // ---- layout types
    bool changeCurrentLayoutType(const std::shared_ptr<LayoutTypeInfo>& type, bool apply) override;
    bool canAddPageLayout(const std::shared_ptr<LayoutTypeInfo>& type) const override;
    // The type's paper orientation is the current one; true for no type.
    bool isSamePaperOrient(const std::shared_ptr<LayoutTypeInfo>& type) const;
    // The orientation a preset page has on the current sheet: its pattern's
    // on an upright sheet; on a sheet lying across (the printer's landscape
    // variant of a paper), whose grid of slots is laid out lying across,
    // portrait: the sheet read as it lies, with its header along the long
    // edge on top (a landscape page as the photographer sees it).
    LayoutOrientation presetPageOrientation(PresetLayoutType preset) const;
    // The layout's sheet is wider than high and the print is not turned.
    bool isSheetLyingAcross() const;
    // Sets the printer's paper and roll-fit state for the registered layout;
    // the paper size is restored when that fails.
    bool setupRegisteredLayout(const std::string& layoutID);
    // While set, the print-setting re-layout does nothing.
    void setRegisteredLayoutApplying(bool applying);

    // ---- placing the current slot after paper and image changes
    // Fits the current slot to the printable area when the roll paper changed.
    void updateLayoutByFitRollPaperSizeChanged();
    // The default preset of the new category; header and footer trade places
    // when nesting is left or entered.
    void updateLayoutByLayoutCategoryChanged() override;
    // Nothing while a favourite is being applied.
    void updateLayoutByImageChanged() override;

    // ---- index print and the custom layout setting
    void changeIndexLayout(unsigned rows, unsigned columns, bool flag) override;
    MQTResult addIndexLayout(unsigned rows, unsigned columns, bool flag) override;
    // Created on first use, refilled afterwards.
    std::shared_ptr<RegisteredLayoutSetting> createCustomRegisteredLayoutSetting(
        const std::string& paperSizeID, bool isBorderless, bool isRollFit, TypeID category,
        LayoutOrientation orientation,
        const std::vector<std::shared_ptr<RegisteredPageSetting>>& pages);

    // ---- re-layout after print-setting changes (the plans in PrintSettingRelayoutPlan.h)
    using PrintSettingChange = qmk::model::PrintSettingChange;
    using PrintSettingRelayout = qmk::model::PrintSettingRelayout;
    using PrintSettingRelayoutPlan = qmk::model::PrintSettingRelayoutPlan;
    // False while a favourite or a registered layout is being applied.
    bool updateLayoutByPrintSettingChanged() override;
    // False before the start-up has finished.
    bool updateLayoutWithCurrentSetting();
    void updateLayoutByPrintSettingChangedAndPapersizeNotChanged(bool rollFitSame, bool rollFitNow,
                                                                 bool fixed, bool borderlessBefore,
                                                                 bool borderlessNow,
                                                                 bool rotateBefore, bool rotateNow);
    void updateLayoutByPrintSettingChangedAndPapersizeChanged(
        bool rollFitSame, bool rollFitNow, bool fixed, bool borderlessBefore, bool borderlessNow,
        bool rotateBefore, bool rotateNow, double widthScale, double heightScale,
        const Rect& oldPaper, const Rect& newPaper);

    void setIsBorderlessLayout(bool borderless) override;

    // Named by two interfaces each, answered by one base.
    using LayoutPageOptionCommands::getIsBlackBlankArea;
    using LayoutPageOptionCommands::getIsUsingRegistrationMarks;
    using LayoutPageOptionCommands::getRegistrationMarks;
    using LayoutPageOptionCommands::isUsingRegistrationMarks;
    using LayoutPrintCommands::currentLayoutPageIndex;
    using LayoutPrintCommands::getTotalPageCount;
    using LayoutQueries::getCurrentImageSlot;
    using LayoutQueries::getImageSlotsAtPageIndex;
    using LayoutQueries::getPrintableRect;
    using LayoutQueries::isApplyBorderlessPrint;
    using LayoutQueries::layoutCategoryType;
    using LayoutQueries::paperRect_100mm;
    using LayoutTextCommands::getTextSettingAccessor;
    // The overload from a favourite's record, else hidden by the one above.
    using LayoutFavoriteCommands::createCustomRegisteredLayoutSetting;

    // ---- overridden generated members
    void setFromObserverCurrentLayoutTypeInfo(std::shared_ptr<LayoutTypeInfo> type,
                                              Observer* originator) override;
    void setFromObserverCurrentLayoutInfo(std::shared_ptr<LayoutInfo> info,
                                          Observer* originator) override;

protected:
    void initialize() override;
    void onRegisterToStatusManager(IModelStatusManager* manager) override;
    void onUnregisterToStatusManager(IModelStatusManager* manager) override;
    void onObservingPaperSizeInfoChanged() override;
    void onObservingCurrentImageSlotInfoChanged() override;
    void onObservingCurrentImageSlotInfoRectChanged() override;
    void onObservingCustomPaperSizeMax_100mmChanged() override;
    void onObservingCurrentImageSlotsChanged() override;
    void onObservingLayoutCategoryTypeChanged() override;
    void onObservingIsBorderlessLayoutChanged() override;
    void onObservingIsCurrentInputBinRollPaperChanged() override;
    void onObservingCurrentMarginAlignmentChanged() override;
    void onObservingCurrentCenterAlignmentChanged() override;

private:
    // Points the context's page list and settings readers at this document.
    void bindContext();
    // The limit and margin properties of the current slot.
    void updateLimits();
    // Builds the pages of the current layout type and fits them; previous is
    // the type current before.
    void applyCurrentLayoutType(const std::shared_ptr<LayoutTypeInfo>& previous);
    // Sets the current layout type without building pages.
    void recordCurrentLayoutType(std::shared_ptr<LayoutTypeInfo> type);
    void forgetCustomLayoutTypeUnless(const std::shared_ptr<LayoutTypeInfo>& type);
    ImageSizes createImageSizes() const;
    void updateRegisteredLayoutInfo();
    MarginAlignmentID marginAlignmentId() const;
    std::shared_ptr<LayoutInfoCreator>
    callFactory(LayoutType type, PresetLayoutType preset, unsigned long registeredIndex,
                const std::shared_ptr<RegisteredLayoutSetting>& customSetting,
                const ImageSizes& sizes, const ImageIDSets& sets, const PaperSizeInfo& paper) const;

    // ILayoutCommandHost (LayoutCommandHost.h).
    bool layoutCommandBegins() override;
    void layoutCommandEnds() override;
    bool layoutIsAreaSelectMode() const override;
    void layoutEditTurnsCustom() override;
    bool layoutIsCurrentLayoutFixed() const override;
    bool holdingLimits_ = false;
    bool limitsPending_ = false;

    const LayoutInfoCreatorFactory* factory_ = nullptr;
    ILayoutDelegate* delegate_ = nullptr;
    // The editors' context, held in their block (bound before it moves in).
    LayoutContext& context_;
    // Answers the slot and page editors' questions (LayoutEditorHost.h).
    class EditorHost;
    // Answers the favourite editor's questions (LayoutFavorites.cpp).
    class FavoriteHost;
    static std::unique_ptr<ILayoutFavoriteEditorHost> makeFavoriteHost(Layout& layout);
    // The editors, the print queries and the editors' hosts (Layout.cpp).
    // They are built before the command bases, which hold them, and only
    // store what they are handed.
    struct Editors;
    explicit Layout(std::unique_ptr<Editors> editors);
    std::unique_ptr<Editors> editors_;
    LayoutPrintQueries& printQueries_;
    LayoutSlotEditor& slots_;
    LayoutSlotSizeEditor slotSizes_;
    LayoutTextEditor& texts_;
    LayoutPageEditor& pages_;
    LayoutNewSlotEditor& newSlots_;
    LayoutCopyPasteEditor& copyPaste_;
    LayoutFavoriteEditor& favorites_;

    // Re-entry guards: the print-setting re-layout and changeCurrentLayoutType
    // do nothing while set (scoped inside the commands; callers may set them
    // too).
    bool registeredLayoutApplying_ = false;
    bool customLayoutApplying_ = false;
    bool doResetImages_ = true;
    bool initialized_ = false;
    bool needArrangeAfterFavorite_ = true;
    std::shared_ptr<RegisteredLayoutSetting> customLayoutSetting_;
    std::unique_ptr<RegisteredLayoutIDGenerator> idGenerator_;
};

} // namespace qmk::model
