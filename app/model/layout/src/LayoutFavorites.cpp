// The layout document's answers to its LayoutFavoriteEditor's questions about
// its layout types and pages.
#include "qmk/layout/Layout.h"

#include "qmk/layout/LayoutFavoriteEditor.h"
#include "qmk/layout/LayoutSlotEditor.h"
#include "qmk/layout/RegisteredLayoutSetting.h"

namespace qmk::model {

// Being nested in Layout, the host has a member's access to it, so it can touch fields such as
// customLayoutSetting_ and needArrangeAfterFavorite_ directly while the editor sees only the
// interface.
class Layout::FavoriteHost final : public ILayoutFavoriteEditorHost {
public:
    explicit FavoriteHost(Layout& layout)
        : layout_(layout) {}

    bool favoriteIsStarted() const override { return layout_.isInitialized(); }
    std::shared_ptr<LayoutTypeInfo> favoriteCurrentLayoutType() const override {
        return layout_.getCurrentLayoutTypeInfo();
    }
    bool favoriteIsCurrentLayoutFixed() const override { return layout_.isCurrentLayoutFixed(); }
    std::shared_ptr<RegisterLayoutInfo> favoriteRegisteredLayouts() const override {
        return layout_.getRegisterLayoutInfo();
    }
    bool favoriteSwitchAlignment() const override { return layout_.getSwitchAlignment(); }
    ImageIDSets favoriteCurrentImageIDSets() const override {
        return layout_.getCurrentImageIDSets();
    }
    std::shared_ptr<RegisteredLayoutSetting> favoriteCustomLayoutSetting() const override {
        // Hands out a shared pointer to the setting the layout itself uses, so both see changes
        // made through it. A pointer obtained before favoriteReplaceCustomLayoutSetting goes on
        // naming the earlier setting.
        return layout_.customLayoutSetting_;
    }

    std::shared_ptr<LayoutTypeInfo>
    favoriteSetLayoutType(const std::shared_ptr<LayoutTypeInfo>& type) override {
        // Read before the setter runs, because the caller is given the type that was replaced, not
        // the one just set.
        auto before = layout_.getCurrentLayoutTypeInfo();
        layout_.setCurrentLayoutTypeInfo(type);
        return before;
    }
    void favoriteRecordLayoutType(const std::shared_ptr<LayoutTypeInfo>& type) override {
        layout_.recordCurrentLayoutType(type);
    }
    std::shared_ptr<LayoutTypeInfo>
    favoriteCreateCustomLayout(PresetLayoutType preset) const override {
        return layout_.createCustomLayout(preset);
    }
    void favoriteSetCustomLayoutType(const std::shared_ptr<LayoutTypeInfo>& type) override {
        layout_.setCustomLayoutTypeInfo(type);
    }
    void
    favoriteForgetCustomLayoutTypeUnless(const std::shared_ptr<LayoutTypeInfo>& type) override {
        layout_.forgetCustomLayoutTypeUnless(type);
    }
    std::shared_ptr<RegisteredLayoutSetting> favoriteFillCustomLayoutSetting(
        const std::string& paperSizeID, bool isBorderless, bool isRollFit, TypeID category,
        LayoutOrientation orientation,
        const std::vector<std::shared_ptr<RegisteredPageSetting>>& pages) override {
        return layout_.createCustomRegisteredLayoutSetting(paperSizeID, isBorderless, isRollFit,
                                                           category, orientation, pages);
    }
    void
    favoriteReplaceCustomLayoutSetting(std::shared_ptr<RegisteredLayoutSetting> setting) override {
        // The layout lets go of its earlier setting here, which lives on only if someone else
        // shares it; passing null leaves the layout with no custom setting.
        layout_.customLayoutSetting_ = std::move(setting);
    }

    void favoriteToDefaultPresetLayout() override { layout_.initializePresetLayout(); }
    void favoriteRebuildPages() override { layout_.initializeLayoutInfo(); }
    void favoriteApplyPrototypeLayout() override {
        layout_.applyPrototypeLayout(false, {false, false}, false, nullptr);
    }
    void favoriteClearAtGalleryWrap() override { layout_.clearAtGalleryWrap(); }
    void favoriteTurnCustom() override { layout_.changeCurrentToCustom(nullptr); }
    void favoriteRefreshTextSlots() override { layout_.updateLayoutInfoOnTextSettingChanged(); }
    void favoriteDeriveHeaderFooterFromPaper() override {
        // The position is stored first so that the page direction is worked out with it in place.
        // In the other order the direction would be worked out while the old position still stood.
        layout_.setHeaderFooterPosition(
            layout_.headerFooterPositionBasedOnPaperSizeAndOrientation());
        layout_.setCurrentPageDirection(
            layout_.pageDirectionBasedOnPaperOrientationAndHeaderFooterPosition());
    }
    void favoriteCenterAlignmentRestored() override {
        layout_.slots_.centreSlotsOnCenterAlignment();
    }
    void favoriteRecentre() override {
        // Centring mode is switched on before the slots are moved. The reposition gets the
        // switch-alignment flag as it stands after that call, and Layout's method puts its own
        // LimitsHold round the move.
        layout_.slots_.setCenteringMode(true);
        layout_.repositionImageOnCenteringMode(layout_.getSwitchAlignment());
    }
    void favoriteFitSlotsToImages() override {
        layout_.fitImageSlotToImageSizeAllPage();
        // Runs after the fitting, so that it finds the slots at their fitted size.
        layout_.updateLastSlotSettingIfNeeds();
    }
    bool favoriteMaintainOutsideSlots() override { return layout_.maintainOutsideImageSlots(); }
    void favoriteFitCurrentSlotToPrintableRect() override {
        layout_.fitCurrentSlotToPrintableRect();
    }
    void favoriteStopResettingImages() override { layout_.setDoResetImages(false); }
    // Only records the request; nothing is arranged during this call, and passing false withdraws
    // an earlier one.
    void favoriteSetNeedArrange(bool need) override { layout_.needArrangeAfterFavorite_ = need; }

private:
    // Held by reference, so the Layout must outlive this host.
    Layout& layout_;
};

// The host is destroyed through the interface pointer, so ILayoutFavoriteEditorHost needs a
// virtual destructor.
std::unique_ptr<ILayoutFavoriteEditorHost> Layout::makeFavoriteHost(Layout& layout) {
    return std::make_unique<FavoriteHost>(layout);
}

} // namespace qmk::model
