// Lets a print layout mode take over or leave out single steps of the
// mediator's start-up and change propagation: a bool hook that answers true
// has handled its step, and the mediator leaves its own out.
#pragma once

namespace qmk::service {
class IContainerDelegate;
} // namespace qmk::service

namespace qmk::model {

class Favorite;
class IPrintMediatorDelegate;
class Layout;
class MainMediator;
class OtherSettingData;
class PatternPrintSettings;
class Thumbnail;

class IMainMediatorDelegate {
public:
    virtual bool mainMediatorInitializeOtherSettingData(const MainMediator& mediator,
                                                        OtherSettingData& data) = 0;
    virtual bool mainMediatorInitializePatternPrintSettings(const MainMediator& mediator,
                                                            PatternPrintSettings& settings) = 0;
    virtual bool mainMediatorInitializeThumbnail(const MainMediator& mediator,
                                                 Thumbnail& thumbnail) = 0;
    virtual bool mainMediatorProhibitToChangeCurrentLayouCategory(const MainMediator& mediator) = 0;
    virtual bool
    mainMediatorProhibitToUseSlotSizeSettingsAtLaunch(const MainMediator& mediator) = 0;
    virtual bool mainMediatorApplyFavoriteAtStartup(const MainMediator& mediator,
                                                    Layout& layout) = 0;
    virtual bool mainMediatorInitializeFavoritePost(const MainMediator& mediator,
                                                    Favorite& favorite) = 0;
    virtual bool mainMediatorInitializeLastSlotSizeSetting(const MainMediator& mediator) = 0;
    virtual bool mainMediatorUpdateFavoriteOnModelRelation(const MainMediator& mediator) = 0;
    virtual bool mainMediatorUpdateColorManagementOnModelRelation(const MainMediator& mediator) = 0;
    virtual bool
    mainMediatorUpdateCorrectionSettingOnModelRelation(const MainMediator& mediator) = 0;
    virtual bool mainMediatorUpdateThumbnailOnModelRelation(const MainMediator& mediator) = 0;
    virtual bool mainMediatorUpdateOtherSettingOnModelRelation(const MainMediator& mediator) = 0;
    // Not consulted: the text settings always follow.
    virtual bool
    mainMediatorUpdateTextSettingManagerOnModelRelation(const MainMediator& mediator) = 0;
    virtual IPrintMediatorDelegate*
    mainMediatorGetPrintMediatorDelegate(const MainMediator& mediator) = 0;
    virtual service::IContainerDelegate*
    mainMediatorGetContainerDelegate(const MainMediator& mediator) = 0;

protected:
    ~IMainMediatorDelegate() = default;
};

} // namespace qmk::model
