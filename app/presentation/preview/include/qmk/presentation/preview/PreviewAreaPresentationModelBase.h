// The generated part of the preview area: the model objects of the current
// document the preview depends on (reached from the main model and held
// weakly), the values flattened out of them, the drawing lists and
// transforms the preview processors write, and the values the user
// interface or the tool bar set. It keeps the chain of model objects bound
// and observed, announces its own changes by property identifier (each
// announced property after the values that depend on it), receives the
// model's changes, and tells the user interface of what the preview canvas
// shows through the class's callbacks. Every change and command hook is
// empty here; the derived preview area hands them to its processor.
#pragma once

#include "qmk/common/Observable.h"
#include "qmk/gallerywrap/GWPreviewType.h"
#include "qmk/layout/LayoutInterfaceTypes.h"
#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/presentation/framework/ViewPresentationModel.h"
#include "qmk/presentation/preview/MouseCursorTypes.h"
#include "qmk/presentation/preview/PreviewForwardTypes.h"
#include "qmk/presentation/preview/PreviewPropertyIds.h"
#include "qmk/presentation/preview/PreviewTypes.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <memory>
#include <vector>

namespace qmk::model {
// Forward declarations are enough because this header handles these classes through smart pointers
// and references without calling into them. MainModel, MainMediator and PaperSizeInfo are used
// below but not listed, so they have to arrive through the includes. Code that calls a member of
// one of these classes needs its full header.
class GalleryWrap;
class GWFrameInfo;
class GWFrameSet;
class GWFrameSetting;
class GWFrameSize;
class GWFrameSizeInfo;
class GWFrameThickness;
class GWFrameThicknessInfo;
class GWImageInfo;
class GWImageSplit;
class GWImageSplitInfo;
class ImageSlotInfo;
class InputBin;
class Layout;
class LayoutCategoryType;
class LayoutInfo;
class LayoutSetting;
class MouseEventData;
class Printer;
class PrintSetting;
class Render;
class RollPaperInfo;
class RollPaperOption;
} // namespace qmk::model

namespace qmk::view_model {

// The drawing lists hold shared pointers to these types, and a shared pointer remembers how to
// delete its object from the moment it is created. The lists can therefore be copied and destroyed
// where the type is still incomplete.
class AffineTransformPresentationModel;
class DragEventDataPresentationModel;
class IconDrawPresentationModel;
class ImageDrawPresentationModel;
class Length100mmPresentationModel;
class LineDrawDoublePresentationModel;
class LineDrawPresentationModel;
class PreviewImageDrawPresentationModel;
class PreviewInformationAreaPresentationModel;
class PreviewLineDrawPresentationModel;
class PreviewRectDrawPresentationModel;
class PreviewTextDrawPresentationModel;
class ProgressImageDrawPresentationModel;
class RectDoublePresentationModel;
class RectDrawDoublePresentationModel;
class RectDrawPresentationModel;
class RectPresentationModel;
class RgbaColorPresentationModel;
class Size100mmPresentationModel;
class TextDrawPresentationModel;
class TypeInfoPresentationModel;

// The area plays both roles of the observer pattern. As an Observer it gets the model's changes
// through recievePropertyChanged, and as an Observable it is the source of its own announcements.
// The two bases are separate subobjects, so a source pointer and an originator pointer that mean
// the same area may hold different addresses; convert to a common type before comparing them.
class PreviewAreaPresentationModelBase : public ViewPresentationModel,
                                         public model::Observable,
                                         public model::Observer {
    // The self pointer is stored before initialize() runs.
    QMK_PM_HEAD_(PreviewAreaPresentationModelBase, "PreviewAreaPresentationModel",
                 object->setUpInstanceInternal(object);
                 object->initialize();)

public:
    // Copying such a list copies the pointers, not the drawn objects. Two holders of the same list
    // therefore share its elements, and changing an element in place shows up in both without any
    // announcement.
    template <class T> using List = std::vector<std::shared_ptr<T>>;
    using RollPaperInfoList = std::vector<std::shared_ptr<model::RollPaperInfo>>;

    // A constructor cannot know the shared pointer that will own the object, so the self pointer
    // is stored in a separate step afterwards. An area built by calling this constructor directly
    // still lacks that step and initialize(), and so has no self pointer, menu controller, mouse
    // cursor or information area.
    explicit PreviewAreaPresentationModelBase(VisualPresentationModel* parent);

    // The argument is kept as a weak pointer. A strong pointer from the object to itself would
    // keep its count above zero, and the area would never be destroyed.
    void setUpInstanceInternal(const std::shared_ptr<PreviewAreaPresentationModelBase>& self) {
        selfPointer_ = self;
    }
    // Performs the same store as setUpInstanceInternal, replacing whatever was held before.
    // Passing null empties the self pointer.
    void setSelfPointer(const std::shared_ptr<PreviewAreaPresentationModelBase>& self) {
        selfPointer_ = self;
    }
    // Callers must lock the result and test it for null. It is empty until the self pointer has
    // been stored, and it no longer locks once the area's last owner has let go, which includes
    // the time its destructor runs.
    std::weak_ptr<PreviewAreaPresentationModelBase> getSelfPointer() const { return selfPointer_; }

    // Creates the menu controller, the mouse cursor and the information area.
    void initialize() override;

    // ---- Owner: the main window that holds the area ----
    std::shared_ptr<MainWindowPresentationModel> getOwner() const { return m_Owner.lock(); }
    // Most linked objects below repeat this shape: a plain setter, a virtual setFromObserver form
    // that also takes the originator and a flag for telling the user interface, a setForSelf form,
    // and a notify function. When adding a property, keep the four names aligned so that the right
    // level can be picked at each call.
    void setOwner(const std::shared_ptr<MainWindowPresentationModel>& owner);
    virtual void setFromObserverOwner(const std::shared_ptr<MainWindowPresentationModel>& owner,
                                      model::Observer* originator, bool notifyView);
    // Replaces the pointer and does nothing else: no hook runs and nothing is announced. A caller
    // that wants others to learn of the new owner has to follow it with notifyOwnerChanged. The
    // reference is weak because the main window holds the area, and a strong one back would form a
    // cycle.
    void setForSelfOwner(const std::shared_ptr<MainWindowPresentationModel>& owner) {
        m_Owner = owner;
    }
    // Takes no value, so a listener that reads getOwner() in response sees what is stored at that
    // moment. The store has to come before this call; the same order applies to the other notify
    // functions.
    void notifyOwnerChanged(model::Observer* originator);

    // ---- Model: the root of the binding chain ----
    std::shared_ptr<model::MainModel> getModel() const { return m_Model.lock(); }
    // Takes a shared pointer, but the area keeps just a weak one. Somebody else must own the main
    // model, and getModel() returns null as soon as that owner releases it.
    void setModel(const std::shared_ptr<model::MainModel>& model);
    // Virtual, so a derived area can step in when the change arrives from an observed object. The
    // originator travels along with the change to identify who caused it.
    virtual void setFromObserverModel(const std::shared_ptr<model::MainModel>& model,
                                      model::Observer* originator, bool notifyView);
    // Unlike setForSelfOwner this is not a one-line store in the header. The main model is the
    // root of the chain, so read the definition before treating a call as a mere assignment.
    void setForSelfModel(const std::shared_ptr<model::MainModel>& model);
    void notifyModelChanged(model::Observer* originator);
    // The two gallery-wrap flag callbacks, whatever the flag.
    void notifyForViewModelModelChanged(bool notify);

    // ---- the model objects below the main model ----
    void setMediator(const std::shared_ptr<model::MainMediator>& mediator);
    // The mediator, render, layout, layout information, layout setting, paper size and gallery
    // wrap each have this overridable form, so a derived area can react to a replaced object at
    // any of these links.
    virtual void setFromObserverMediator(const std::shared_ptr<model::MainMediator>& mediator,
                                         model::Observer* originator, bool notifyView);
    void setForSelfMediator(const std::shared_ptr<model::MainMediator>& mediator);
    void notifyMediatorChanged(model::Observer* originator);

    // No setFromObserver form exists for the layout category type, so a derived area has no
    // override point here as it has for the mediator. The printer, print setting, image slot,
    // input bin and roll paper option are limited to the same pair.
    void setForSelfLayoutCategoryType(const std::shared_ptr<model::LayoutCategoryType>& type);
    void notifyLayoutCategoryTypeChanged(model::Observer* originator);

    void setRender(const std::shared_ptr<model::Render>& render);
    virtual void setFromObserverRender(const std::shared_ptr<model::Render>& render,
                                       model::Observer* originator, bool notifyView);
    void setForSelfRender(const std::shared_ptr<model::Render>& render);
    void notifyRenderChanged(model::Observer* originator);

    void setLayout(const std::shared_ptr<model::Layout>& layout);
    virtual void setFromObserverLayout(const std::shared_ptr<model::Layout>& layout,
                                       model::Observer* originator, bool notifyView);
    void setForSelfLayout(const std::shared_ptr<model::Layout>& layout);
    void notifyLayoutChanged(model::Observer* originator);

    // The printer and the print setting are separate weak links. Either one can be null while the
    // other is still alive, so test both after locking.
    void setForSelfPrinter(const std::shared_ptr<model::Printer>& printer);
    void notifyPrinterChanged(model::Observer* originator);
    void setForSelfPrintSetting(const std::shared_ptr<model::PrintSetting>& setting);
    void notifyPrintSettingChanged(model::Observer* originator);

    void setCurrentLayoutInfo(const std::shared_ptr<model::LayoutInfo>& info);
    virtual void setFromObserverCurrentLayoutInfo(const std::shared_ptr<model::LayoutInfo>& info,
                                                  model::Observer* originator, bool notifyView);
    void setForSelfCurrentLayoutInfo(const std::shared_ptr<model::LayoutInfo>& info);
    void notifyCurrentLayoutInfoChanged(model::Observer* originator);

    void setCurrentLayoutSetting(const std::shared_ptr<model::LayoutSetting>& setting);
    virtual void
    setFromObserverCurrentLayoutSetting(const std::shared_ptr<model::LayoutSetting>& setting,
                                        model::Observer* originator, bool notifyView);
    void setForSelfCurrentLayoutSetting(const std::shared_ptr<model::LayoutSetting>& setting);
    void notifyCurrentLayoutSettingChanged(model::Observer* originator);

    void setCurrentPaperSizeInfo(const std::shared_ptr<model::PaperSizeInfo>& info);
    virtual void
    setFromObserverCurrentPaperSizeInfo(const std::shared_ptr<model::PaperSizeInfo>& info,
                                        model::Observer* originator, bool notifyView);
    void setForSelfCurrentPaperSizeInfo(const std::shared_ptr<model::PaperSizeInfo>& info);
    void notifyCurrentPaperSizeInfoChanged(model::Observer* originator);

    // The slot is kept as a weak link, while CurrentImageSlotIsInscribed is a plain copied value.
    // The copy does not go away when the slot does, so a true flag is no proof that a slot is
    // still bound.
    void setForSelfCurrentImageSlot(const std::shared_ptr<model::ImageSlotInfo>& slot);
    void notifyCurrentImageSlotChanged(model::Observer* originator);
    void setForSelfCurrentInputBin(const std::shared_ptr<model::InputBin>& bin);
    void notifyCurrentInputBinChanged(model::Observer* originator);
    void setForSelfRollPaperOption(const std::shared_ptr<model::RollPaperOption>& option);
    void notifyRollPaperOptionChanged(model::Observer* originator);

    void setGalleryWrap(const std::shared_ptr<model::GalleryWrap>& galleryWrap);
    virtual void setFromObserverGalleryWrap(const std::shared_ptr<model::GalleryWrap>& galleryWrap,
                                            model::Observer* originator, bool notifyView);
    void setForSelfGalleryWrap(const std::shared_ptr<model::GalleryWrap>& galleryWrap);
    void notifyGalleryWrapChanged(model::Observer* originator);
    // The two gallery-wrap flag callbacks, whatever the flag.
    void notifyForViewModelGalleryWrapChanged(bool notify);

    void setForSelfFrameSetting(const std::shared_ptr<model::GWFrameSetting>& setting);
    void notifyFrameSettingChanged(model::Observer* originator);
    void setForSelfFrameSize(const std::shared_ptr<model::GWFrameSize>& size);
    void notifyFrameSizeChanged(model::Observer* originator);
    void setForSelfFrameThickness(const std::shared_ptr<model::GWFrameThickness>& thickness);
    void notifyFrameThicknessChanged(model::Observer* originator);
    // Two forms of the frame size live side by side: this weak link to the model's entry, and
    // CurrentFrameSize_100mm, a presentation object held strongly. The second can outlive the
    // first. The frame thickness is arranged in the same way.
    void setForSelfCurrentFrameSize(const std::shared_ptr<model::GWFrameSizeInfo>& info);
    void notifyCurrentFrameSizeChanged(model::Observer* originator);
    void setForSelfCurrentFrameThickness(const std::shared_ptr<model::GWFrameThicknessInfo>& info);
    void notifyCurrentFrameThicknessChanged(model::Observer* originator);
    void setForSelfImageSplit(const std::shared_ptr<model::GWImageSplit>& split);
    void notifyImageSplitChanged(model::Observer* originator);
    void setForSelfFrameSet(const std::shared_ptr<model::GWFrameSet>& frameSet);
    void notifyFrameSetChanged(model::Observer* originator);
    // The frame entries above each come with a notify function, but the current frame has none.
    // Storing it therefore has no announcement call of its own, and CurrentGWImage has neither a
    // setForSelf form nor a notify function here.
    void setForSelfCurrentGWFrame(const std::shared_ptr<model::GWFrameInfo>& frame);

    // ---- the properties, in declaration order ----
    QMK_PM_WEAK(model::MainMediator, Mediator)
    QMK_PM_WEAK(model::LayoutCategoryType, LayoutCategoryType)
    QMK_PM_FIELD(std::shared_ptr<TypeInfoPresentationModel>, CurrentLayoutCategory)
    QMK_PM_WEAK(model::Render, Render)
    QMK_PM_WEAK(model::Layout, Layout)
    QMK_PM_WEAK(model::Printer, Printer)
    QMK_PM_WEAK(model::PrintSetting, PrintSetting)
    QMK_PM_WEAK(model::LayoutInfo, CurrentLayoutInfo)
    QMK_PM_WEAK(model::LayoutSetting, CurrentLayoutSetting)
    QMK_PM_PROPERTY_NO_VIEW(bool, IsBorderlessLayout, false)
    QMK_PM_WEAK(model::PaperSizeInfo, CurrentPaperSizeInfo)
    QMK_PM_VALUE(std::shared_ptr<AffineTransformPresentationModel>, AffineTransform,
                 ANNOUNCED(PreviewAreaPresentationModel_AffineTransform))

public:
    // Returns the shared object itself, not a copy. A caller may go on holding it after the area
    // has stored a newer transform, so fetch it again after a change.
    std::shared_ptr<AffineTransformPresentationModel> getAffine_MtoV() const {
        return m_Affine_MtoV;
    }
    // Stores only: the area's modifier stores it and calls the user interface.
    void setForSelfAffine_MtoV(std::shared_ptr<AffineTransformPresentationModel> t) {
        // The parameter is taken by value and moved in, which spares one reference count update.
        // The area's share of the previous transform is released here.
        m_Affine_MtoV = std::move(t);
    }
    QMK_PM_VIEW_(Affine_MtoV)

protected:
    // Null until a first transform is stored, so readers must allow for a missing one. It is
    // protected so that the derived area can reach it.
    std::shared_ptr<AffineTransformPresentationModel> m_Affine_MtoV;

private:
    // Lists with the suffixes _100mm, _mm and _gunit are separate properties with separate
    // identifiers, and their coordinates are not interchangeable. Pick the list by the unit the
    // values are already in. Hand-written members after a run of these macros restate their access
    // label instead of relying on the one left in force.
    QMK_PM_VALUE(List<ImageDrawPresentationModel>, ImageDraws_100mm, WRITTEN,
                 ANNOUNCED(PreviewAreaPresentationModel_ImageDraws_100mm))
    QMK_PM_OBSERVABLE_PROPERTY(List<PreviewImageDrawPresentationModel>, PreviewImageDraws_mm,
                               PreviewAreaPresentationModel_PreviewImageDraws_mm)
    QMK_PM_VALUE(List<TextDrawPresentationModel>, TextDraws_100mm, WRITTEN,
                 ANNOUNCED(PreviewAreaPresentationModel_TextDraws_100mm))
    QMK_PM_OBSERVABLE_PROPERTY(List<PreviewTextDrawPresentationModel>, PreviewTextDraws_mm,
                               PreviewAreaPresentationModel_PreviewTextDraws_mm)
    QMK_PM_VALUE(List<RectDrawPresentationModel>, RectDraws_100mm, WRITTEN,
                 ANNOUNCED(PreviewAreaPresentationModel_RectDraws_100mm))
    QMK_PM_OBSERVABLE_PROPERTY(List<PreviewRectDrawPresentationModel>, PreviewRectDraws_mm,
                               PreviewAreaPresentationModel_PreviewRectDraws_mm)
    QMK_PM_OBSERVABLE_PROPERTY(List<RectDrawDoublePresentationModel>, AuxiliaryDraws_gunit,
                               PreviewAreaPresentationModel_AuxiliaryDraws_gunit)
    QMK_PM_OBSERVABLE_PROPERTY(List<IconDrawPresentationModel>, IconDraws_gunit,
                               PreviewAreaPresentationModel_IconDraws_gunit)

public:
    // ---- the observed rectangles, the menu controller, the cursor, the strip ----
    std::shared_ptr<RectDoublePresentationModel> getDrawArea_gunit() const {
        // Null until a rectangle has been stored. The pointer refers to the area's own rectangle,
        // so an edit through it changes what the area holds.
        return m_DrawArea_gunit;
    }
    void setDrawArea_gunit(const std::shared_ptr<RectDoublePresentationModel>& area);
    virtual void
    setFromObserverDrawArea_gunit(const std::shared_ptr<RectDoublePresentationModel>& area,
                                  model::Observer* originator, bool notifyView);
    // Not virtual, unlike the same function for the display area. A derived class that declares
    // this name would merely hide it, and calls made through the base would still land here.
    void setForSelfDrawArea_gunit(const std::shared_ptr<RectDoublePresentationModel>& area);
    void notifyDrawArea_gunitChanged(model::Observer* originator);
    QMK_PM_VIEW_(DrawArea_gunit)

protected:
    std::shared_ptr<RectDoublePresentationModel> m_DrawArea_gunit;

public:
    std::shared_ptr<RectDoublePresentationModel> getDisplayArea_gunit() const {
        return m_DisplayArea_gunit;
    }
    void setDisplayArea_gunit(const std::shared_ptr<RectDoublePresentationModel>& area);
    // The display area has this additional entry for values that come from the user interface
    // side. The drawing area has no such entry.
    void
    setFromViewModelDisplayArea_gunit(const std::shared_ptr<RectDoublePresentationModel>& area);
    virtual void
    setFromObserverDisplayArea_gunit(const std::shared_ptr<RectDoublePresentationModel>& area,
                                     model::Observer* originator, bool notifyView);
    // Virtual, so a derived area's override also runs when code of this base class stores the
    // rectangle. Such an override should expect calls from there and call this version if the
    // value is still to be stored.
    virtual void
    setForSelfDisplayArea_gunit(const std::shared_ptr<RectDoublePresentationModel>& area);
    void notifyDisplayArea_gunitChanged(model::Observer* originator);
    QMK_PM_VIEW_(DisplayArea_gunit)

protected:
    std::shared_ptr<RectDoublePresentationModel> m_DisplayArea_gunit;

private:
    QMK_PM_FIELD(model::LayoutOrientation, PaperOrient, model::LayoutOrientationPortrait)

public:
    // The orientation starts as portrait before any layout has been read, so the value alone does
    // not tell whether a document is bound.
    void notifyPaperOrientChanged(model::Observer* originator);

    QMK_PM_FIELD(std::shared_ptr<RectPresentationModel>, PaperSize)

public:
    // The paper size is held through a shared pointer that starts out null. Listeners woken by
    // this announcement should test it before reading a width or height.
    void notifyPaperSizeChanged(model::Observer* originator);

    // Starts at 0. The third argument of the setter macro is empty where MouseCursorType passes a
    // user interface step, so this property's setters take the push step without a callback of
    // their own.
    QMK_PM_STORED_(model::PreviewOrientID, CurrentPageDirection,
                   QMK_PM_ANNOUNCE_(PreviewAreaPresentationModel_CurrentPageDirection), 0)
    QMK_PM_SETTERS_(model::PreviewOrientID, CurrentPageDirection, ,
                    QMK_PM_PUSH_STEP_(CurrentPageDirection))

public:
    // Not virtual, in contrast to the write-backs of the two gallery-wrap flags, so a derived area
    // cannot redirect where the page direction goes.
    void setForObservableCurrentPageDirection(model::PreviewOrientID direction,
                                              model::Observer* originator);

    QMK_PM_VALUE(PreviewTypeID, CurrentPreviewType,
                 ANNOUNCED(PreviewAreaPresentationModel_CurrentPreviewType))
    QMK_PM_VALUE(ZoomPresetID, CurrentZoomPreset,
                 ANNOUNCED(PreviewAreaPresentationModel_CurrentZoomPreset))

public:
    // Null until initialize() has created the controller. Code that can run earlier, such as a
    // constructor, must not dereference the result.
    std::shared_ptr<MenuControllerPresentationModel> getMenuController() const {
        return m_MenuController;
    }
    void setMenuController(const std::shared_ptr<MenuControllerPresentationModel>& controller);
    virtual void setFromObserverMenuController(
        const std::shared_ptr<MenuControllerPresentationModel>& controller,
        model::Observer* originator, bool notifyView);
    void
    setForSelfMenuController(const std::shared_ptr<MenuControllerPresentationModel>& controller);
    void notifyMenuControllerChanged(model::Observer* originator);
    QMK_PM_VIEW_(MenuController)

protected:
    virtual void onMenuControllerChanged() {}
    // Held strongly, because the area itself creates the controller and has to keep it alive.
    // Avoid giving the controller a strong pointer back to the area, as neither would then be
    // freed.
    std::shared_ptr<MenuControllerPresentationModel> m_MenuController;

private:
    // Starts false. As with the page direction, the setters have a push step and an empty place
    // for the user interface step.
    QMK_PM_STORED_(bool, IsSuspendCreateImage,
                   QMK_PM_ANNOUNCE_(PreviewAreaPresentationModel_IsSuspendCreateImage), false)
    QMK_PM_SETTERS_(bool, IsSuspendCreateImage, , QMK_PM_PUSH_STEP_(IsSuspendCreateImage))

public:
    void setForObservableIsSuspendCreateImage(bool suspend, model::Observer* originator);

    QMK_PM_VALUE(List<LineDrawPresentationModel>, LineDraws_100mm, WRITTEN,
                 ANNOUNCED(PreviewAreaPresentationModel_LineDraws_100mm))
    QMK_PM_OBSERVABLE_PROPERTY(List<PreviewLineDrawPresentationModel>, PreviewLineDraws_mm,
                               PreviewAreaPresentationModel_PreviewLineDraws_mm)
    QMK_PM_VALUE(Rotate, PreviewUpsideAngle,
                 ANNOUNCED(PreviewAreaPresentationModel_PreviewUpsideAngle))

public:
    std::shared_ptr<MouseCursorPresentationModel> getMouseCursor() const { return m_MouseCursor; }
    // Replaces the whole cursor object. To change just the cursor's kind use MouseCursorType,
    // which is a separate property with its own identifier and callback.
    void setMouseCursor(const std::shared_ptr<MouseCursorPresentationModel>& cursor);
    virtual void
    setFromObserverMouseCursor(const std::shared_ptr<MouseCursorPresentationModel>& cursor,
                               model::Observer* originator, bool notifyView);
    void setForSelfMouseCursor(const std::shared_ptr<MouseCursorPresentationModel>& cursor);
    void notifyMouseCursorChanged(model::Observer* originator);
    // The MouseCursorType callback, whatever the flag.
    void notifyForViewModelMouseCursorChanged(bool notify);

protected:
    virtual void onMouseCursorChanged() {}
    std::shared_ptr<MouseCursorPresentationModel> m_MouseCursor;

private:
    // Starts as MouseCursorTypeID::None, and both a user interface step and a push step are given
    // to the setters. A new cursor type thus reaches the canvas as well as the cursor side, while
    // the page direction has just the push step.
    QMK_PM_STORED_(MouseCursorTypeID, MouseCursorType,
                   QMK_PM_ANNOUNCE_(PreviewAreaPresentationModel_MouseCursorType),
                   MouseCursorTypeID::None)
    QMK_PM_VIEW_(MouseCursorType)
    QMK_PM_SETTERS_(MouseCursorTypeID, MouseCursorType, QMK_PM_UI_STEP_(MouseCursorType),
                    QMK_PM_PUSH_STEP_(MouseCursorType))
    QMK_PM_FROM_VIEW_MODEL(MouseCursorType)

public:
    void setForObservableMouseCursorType(MouseCursorTypeID type, model::Observer* originator);

    QMK_PM_WEAK(model::InputBin, CurrentInputBin)
    QMK_PM_FIELD(bool, CanRollPaperPreview, false)

public:
    // The flag starts false, so the roll paper preview counts as unavailable until something has
    // set it. Store the new value before calling this.
    void notifyCanRollPaperPreviewChanged(model::Observer* originator);

    QMK_PM_FIELD(bool, IsPreviewTypeVisibility, false)

public:
    void notifyIsPreviewTypeVisibilityChanged(model::Observer* originator);

    QMK_PM_OBSERVABLE_PROPERTY(List<LineDrawDoublePresentationModel>, AuxiliaryLineDraws_gunit,
                               PreviewAreaPresentationModel_AuxiliaryLineDraws_gunit)
    QMK_PM_WEAK(model::GalleryWrap, GalleryWrap)
    QMK_PM_OBSERVABLE_PROPERTY(bool, IsGWPreviewTypeSwitchVisibility,
                               PreviewAreaPresentationModel_IsGWPreviewTypeSwitchVisibility, false)
    QMK_PM_FIELD(model::GWPreviewType, CurrentGWPreviewType, 0)

public:
    // The type starts at 0, the same number that stands for the whole preview, while both
    // gallery-wrap flags start false. Do not derive the flags from this field before a gallery
    // wrap has been read, since the starting values do not correspond to each other.
    void notifyCurrentGWPreviewTypeChanged(model::Observer* originator);

    // The two gallery-wrap flags: stored, called back when flagged, handed to
    // the overridable write-back, announced.
    QMK_PM_STORED_(bool, IsGWWholePreview,
                   QMK_PM_ANNOUNCE_(PreviewAreaPresentationModel_IsGWWholePreview), false)
    QMK_PM_VIEW_(IsGWWholePreview)
    QMK_PM_SETTERS_(bool, IsGWWholePreview, QMK_PM_UI_STEP_(IsGWWholePreview),
                    setForObservableIsGWWholePreview(m_IsGWWholePreview, qmkOwnObserver());)
    QMK_PM_FROM_VIEW_MODEL(IsGWWholePreview)
    QMK_PM_STORED_(bool, IsGWPrintPreview,
                   QMK_PM_ANNOUNCE_(PreviewAreaPresentationModel_IsGWPrintPreview), false)
    QMK_PM_VIEW_(IsGWPrintPreview)
    QMK_PM_SETTERS_(bool, IsGWPrintPreview, QMK_PM_UI_STEP_(IsGWPrintPreview),
                    setForObservableIsGWPrintPreview(m_IsGWPrintPreview, qmkOwnObserver());)
    QMK_PM_FROM_VIEW_MODEL(IsGWPrintPreview)

    QMK_PM_WEAK(model::RollPaperOption, RollPaperOption)
    QMK_PM_FIELD(RollPaperInfoList, RollPaperInfoItems)
    QMK_PM_FIELD(int32_t, CurrentRollPaperIndex, 0)
    QMK_PM_FIELD(std::shared_ptr<PaperSizeDataPresentationModel>, CurrentPaperSize)

public:
    std::shared_ptr<PreviewInformationAreaPresentationModel> getInformationArea() const {
        return m_InformationArea;
    }
    void setInformationArea(const std::shared_ptr<PreviewInformationAreaPresentationModel>& area);
    // Like the display area, the information area has an entry for values from the user interface
    // side, next to the virtual one for values from observed objects.
    void setFromViewModelInformationArea(
        const std::shared_ptr<PreviewInformationAreaPresentationModel>& area);
    virtual void setFromObserverInformationArea(
        const std::shared_ptr<PreviewInformationAreaPresentationModel>& area,
        model::Observer* originator, bool notifyView);
    void
    setForSelfInformationArea(const std::shared_ptr<PreviewInformationAreaPresentationModel>& area);
    void notifyInformationAreaChanged(model::Observer* originator);
    QMK_PM_VIEW_(InformationArea)

protected:
    virtual void onInformationAreaChanged() {}
    // Created by initialize() and null before that. It is a strong reference, so replacing it
    // releases the area's share of the old strip.
    std::shared_ptr<PreviewInformationAreaPresentationModel> m_InformationArea;

private:
    // The model links in this group are weak and must be locked and tested at each use.
    // CurrentImageSplit is the exception: it is a shared pointer to a model object, so it keeps
    // that entry alive even after the gallery wrap has dropped it, and a non-null value does not
    // prove that the entry is still current.
    QMK_PM_WEAK(model::GWFrameSetting, FrameSetting)
    QMK_PM_WEAK(model::GWFrameSize, FrameSize)
    QMK_PM_WEAK(model::GWFrameThickness, FrameThickness)
    QMK_PM_WEAK(model::GWFrameSizeInfo, CurrentFrameSize)
    QMK_PM_FIELD(std::shared_ptr<Size100mmPresentationModel>, CurrentFrameSize_100mm)
    QMK_PM_WEAK(model::GWFrameThicknessInfo, CurrentFrameThickness)
    QMK_PM_FIELD(std::shared_ptr<Length100mmPresentationModel>, CurrentFrameThickness_100mm)
    QMK_PM_PROPERTY(std::shared_ptr<RgbaColorPresentationModel>, BackgroundColor, )
    QMK_PM_WEAK(model::GWFrameSet, FrameSet)
    QMK_PM_WEAK(model::GWImageInfo, CurrentGWImage)
    QMK_PM_WEAK(model::GWFrameInfo, CurrentGWFrame)
    QMK_PM_WEAK(model::ImageSlotInfo, CurrentImageSlot)
    QMK_PM_FIELD(bool, CurrentImageSlotIsInscribed, false)
    QMK_PM_PROPERTY(List<ProgressImageDrawPresentationModel>, ProgressDraws_gunit, )
    QMK_PM_WEAK(model::GWImageSplit, ImageSplit)
    // The image split's current entry, the gallery wrap's model object.
    QMK_PM_FIELD(std::shared_ptr<model::GWImageSplitInfo>, CurrentImageSplit)
    QMK_PM_FIELD(bool, IsCurrentRotate90Angle, false)
    // What the main model's, the render's and the mouse cursor's announcements
    // do (the class's source lists them).
    QMK_PM_RECEIVERS()
    // What the layout's, the printer's and the gallery wrap's objects
    // announce, each beside the setters of those objects; true when the
    // identifier is one of theirs.
    bool receiveLayoutAnnouncement(model::PropertyId id, model::Observable* source);
    // Returning true tells the caller that the identifier has been claimed, and false that it
    // belongs to some other group. When an identifier is added, handle it in the group whose
    // setters bind the announcing object.
    bool receivePrintSettingAnnouncement(model::PropertyId id, model::Observable* source);
    bool receiveGalleryWrapAnnouncement(model::PropertyId id, model::Observable* source);

public:
    // The spelling of the name has to match the virtual function of the base class; override makes
    // the compiler reject a corrected spelling made here alone. The source is the object that
    // announces, while the originator is the one that caused the change, and the two may differ.
    void recievePropertyChanged(model::PropertyId id, model::Observable* source,
                                model::Observer* originator) override;

    // ---- commands from the user interface ----
    void mouseClick(const std::shared_ptr<model::MouseEventData>& event) { onMouseClick(event); }
    // The public commands are fixed, non-virtual entries that pass the event on to a protected
    // virtual hook. A derived area changes the behaviour by overriding the hook, and callers keep
    // using the same names.
    void mouseDrag(const std::shared_ptr<model::MouseEventData>& event) { onMouseDrag(event); }
    void mouseUp(const std::shared_ptr<model::MouseEventData>& event) { onMouseUp(event); }
    void mouseDragEnd(const std::shared_ptr<model::MouseEventData>& event) {
        onMouseDragEnd(event);
    }
    void mouseLeave(const std::shared_ptr<model::MouseEventData>& event) { onMouseLeave(event); }
    void mouseEnter(const std::shared_ptr<model::MouseEventData>& event) { onMouseEnter(event); }
    // Drag and drop events arrive as a presentation type, not as the model's mouse event, so they
    // cannot share a handler with mouseDrag and mouseDragEnd.
    void draggingOver(const std::shared_ptr<DragEventDataPresentationModel>& event) {
        onDraggingOver(event);
    }
    void acceptDrop(const std::shared_ptr<DragEventDataPresentationModel>& event) {
        onAcceptDrop(event);
    }

protected:
    // These hooks are empty rather than pure virtual, so a derived area overrides just the ones it
    // needs and the base stays usable by itself.
    virtual void onOwnerChanged() {}
    virtual void onModelChanged() {}
    virtual void onDrawArea_gunitChanged() {}
    virtual void onDisplayArea_gunitChanged() {}
    virtual void onMouseClick(const std::shared_ptr<model::MouseEventData>&) {}
    virtual void onMouseDrag(const std::shared_ptr<model::MouseEventData>&) {}
    virtual void onMouseUp(const std::shared_ptr<model::MouseEventData>&) {}
    virtual void onMouseDragEnd(const std::shared_ptr<model::MouseEventData>&) {}
    virtual void onMouseLeave(const std::shared_ptr<model::MouseEventData>&) {}
    virtual void onMouseEnter(const std::shared_ptr<model::MouseEventData>&) {}
    virtual void onDraggingOver(const std::shared_ptr<DragEventDataPresentationModel>&) {}
    virtual void onAcceptDrop(const std::shared_ptr<DragEventDataPresentationModel>&) {}

    // The write-back of the two gallery-wrap flags: the flag turned into a
    // preview type (the whole preview 0, the print preview 1, a cleared flag
    // -1) stored into the bound gallery wrap, the partner flag cleared.
    virtual void setForObservableIsGWWholePreview(bool value, model::Observer* originator);
    // The setter passes in the field it has already stored, so an override finds the new value in
    // place while the announcement is still to come. For example, with the whole preview on (type
    // 0), a call with true stores 1 and clears IsGWWholePreview, and a later call with false
    // stores -1. An override that does not call this version leaves the gallery wrap and the
    // partner flag as they were.
    virtual void setForObservableIsGWPrintPreview(bool value, model::Observer* originator);

private:
    // Takes the flags from the bound gallery wrap: both cleared and called
    // back, then the type and the pair from the model.
    void readGalleryWrapFlags();
    // Announces an identifier of the area with no originator.
    void announce(model::PropertyId id) { notifyPropertyChanged(id, this, nullptr); }

    std::weak_ptr<MainWindowPresentationModel> m_Owner;
    // Weak, so the area does not prolong the life of the document's main model. Take one locked
    // pointer and use it for the whole operation; locking anew at each step could give null
    // halfway through.
    std::weak_ptr<model::MainModel> m_Model;
    std::weak_ptr<PreviewAreaPresentationModelBase> selfPointer_;
};

} // namespace qmk::view_model
