/*
 * Keeps the preview area's held gallery wrap, its frame setting, its frame set and their nested
 * objects in step with the model. The setForSelf methods walk down this tree, follow the objects
 * through Observing::follow and cache values read from them; a null parent sends null down to its
 * children. The notify methods then announce the change, nested parts before the part that holds
 * them. Changes come in through the setters, which also write to the model or the wrap, or through
 * receiveGalleryWrapAnnouncement, whose table refreshes the branch concerned.
 */
#include "qmk/core/document/MainModel.h"
#include "qmk/gallerywrap/GWFrameInfo.h"
#include "qmk/gallerywrap/GWFrameSet.h"
#include "qmk/gallerywrap/GWFrameSetting.h"
#include "qmk/gallerywrap/GWFrameSize.h"
#include "qmk/gallerywrap/GWFrameSizeInfo.h"
#include "qmk/gallerywrap/GWFrameThickness.h"
#include "qmk/gallerywrap/GWFrameThicknessInfo.h"
#include "qmk/gallerywrap/GWImageSplit.h"
#include "qmk/gallerywrap/GalleryWrap.h"
#include "qmk/presentation/framework/Length100mmPresentationModel.h"
#include "qmk/presentation/framework/Observing.h"
#include "qmk/presentation/framework/Size100mmPresentationModel.h"
#include "qmk/presentation/preview/PreviewAreaPresentationModelBase.h"

namespace qmk::view_model {

namespace pid = model::pid;

// ---- Gallery wrap ----

void PreviewAreaPresentationModelBase::setGalleryWrap(
    const std::shared_ptr<model::GalleryWrap>& galleryWrap) {
    // Compares object identity, not contents, so handing in the wrap already held does nothing. An
    // expired member locks to null, so passing null then also counts as no change.
    if (m_GalleryWrap.lock() != galleryWrap) {
        setFromObserverGalleryWrap(galleryWrap, qmkOwnObserver(), true);
    }
}

// Works in a fixed order: own state first, then the model, then the listeners. Code that reads
// this object during the model's write therefore already finds the new wrap. The third argument is
// unnamed and has no effect here.
void PreviewAreaPresentationModelBase::setFromObserverGalleryWrap(
    const std::shared_ptr<model::GalleryWrap>& galleryWrap, model::Observer* originator, bool) {
    setForSelfGalleryWrap(galleryWrap);
    notifyForViewModelGalleryWrapChanged(true);
    // Without a model the wrap is still held and announced, just not written any further. The
    // model is given this object's own observer instead of the caller's originator, because this
    // object makes that write.
    if (const auto model = getModel()) {
        model->setFromObserverGalleryWrap(galleryWrap, qmkOwnObserver());
    }
    notifyGalleryWrapChanged(originator);
}

// The true branch dereferences the pointer unchecked, so it relies on follow returning true only
// when there is a wrap. The flags are read through getGalleryWrap, so follow has to run first.
void PreviewAreaPresentationModelBase::setForSelfGalleryWrap(
    const std::shared_ptr<model::GalleryWrap>& galleryWrap) {
    if (Observing::follow(m_GalleryWrap, galleryWrap, qmkOwnObserver())) {
        readGalleryWrapFlags();
        setForSelfFrameSetting(galleryWrap->getFrameSetting());
        setForSelfFrameSet(galleryWrap->getFrameSet());
    } else {
        // With no wrap, type 0 does not mean whole preview: both flags are set to false by hand
        // instead of being derived from the type. The null calls clear what the frame setting and
        // frame set branches cached from the old wrap.
        m_CurrentGWPreviewType = 0;
        m_IsGWWholePreview = false;
        m_IsGWPrintPreview = false;
        setForSelfFrameSetting(nullptr);
        setForSelfFrameSet(nullptr);
    }
}

// Derives both flags from the wrap's preview type: 0 gives whole true and print false, 1 gives the
// reverse, and -1 leaves both false. Call it while a wrap is held; without one the type falls back
// to 0, which would turn the whole flag on.
void PreviewAreaPresentationModelBase::readGalleryWrapFlags() {
    m_IsGWWholePreview = false;
    m_IsGWPrintPreview = false;
    // These notices go out while both flags are false, before the type is read. The view model has
    // to be told again once the final values are in, as setFromObserverGalleryWrap and the
    // announcement table do afterwards.
    notifyForViewModelIsGWWholePreviewChanged(true);
    notifyForViewModelIsGWPrintPreviewChanged(true);
    const auto galleryWrap = getGalleryWrap();
    m_CurrentGWPreviewType = galleryWrap ? galleryWrap->getCurrentPreviewType() : 0;
    m_IsGWWholePreview = m_CurrentGWPreviewType == 0;
    m_IsGWPrintPreview = m_CurrentGWPreviewType == 1;
}

// The originator is ignored, and the nested notices get null. The image, frame and frame set hooks
// are the same three that notifyFrameSetChanged calls, so the two lists have to be kept alike.
void PreviewAreaPresentationModelBase::notifyGalleryWrapChanged(model::Observer*) {
    notifyCurrentGWPreviewTypeChanged(nullptr);
    notifyIsGWWholePreviewChanged(nullptr);
    notifyIsGWPrintPreviewChanged(nullptr);
    notifyFrameSettingChanged(nullptr);
    onCurrentGWImageChanged();
    onCurrentGWFrameChanged();
    onFrameSetChanged();
    onGalleryWrapChanged();
}

void PreviewAreaPresentationModelBase::notifyForViewModelGalleryWrapChanged(bool) {
    notifyForViewModelIsGWWholePreviewChanged(true);
    notifyForViewModelIsGWPrintPreviewChanged(true);
}

void PreviewAreaPresentationModelBase::notifyCurrentGWPreviewTypeChanged(
    model::Observer* originator) {
    notifyPropertyChanged(pid::PreviewAreaPresentationModel_CurrentGWPreviewType, this, originator);
    onCurrentGWPreviewTypeChanged();
}

// Switches the held wrap to type 0, or to -1 when value is false. The type is a single value, so
// the print flag goes off either way: from type 1, a call with false ends at -1. This method does
// not write m_IsGWWholePreview itself, and without a wrap it does nothing.
void PreviewAreaPresentationModelBase::setForObservableIsGWWholePreview(
    bool value, model::Observer* originator) {
    const auto galleryWrap = getGalleryWrap();
    if (!galleryWrap) {
        return;
    }
    const model::GWPreviewType type = value ? 0 : -1;
    galleryWrap->setFromObserverCurrentPreviewType(type, originator);
    m_CurrentGWPreviewType = type;
    m_IsGWPrintPreview = false;
    notifyCurrentGWPreviewTypeChanged(nullptr);
    notifyIsGWPrintPreviewChanged(nullptr);
    notifyForViewModelIsGWPrintPreviewChanged(true);
}

// Counterpart of the whole preview setter: true gives type 1, false gives -1, and in both cases
// the whole flag is cleared and announced.
void PreviewAreaPresentationModelBase::setForObservableIsGWPrintPreview(
    bool value, model::Observer* originator) {
    const auto galleryWrap = getGalleryWrap();
    if (!galleryWrap) {
        return;
    }
    const model::GWPreviewType type = value ? 1 : -1;
    galleryWrap->setFromObserverCurrentPreviewType(type, originator);
    m_CurrentGWPreviewType = type;
    m_IsGWWholePreview = false;
    notifyCurrentGWPreviewTypeChanged(nullptr);
    notifyIsGWWholePreviewChanged(nullptr);
    notifyForViewModelIsGWWholePreviewChanged(true);
}

// Replaces the entire frame setting branch. Null is passed on to size, thickness and split, so
// their cached values are cleared too and none is left over from the previous setting.
void PreviewAreaPresentationModelBase::setForSelfFrameSetting(
    const std::shared_ptr<model::GWFrameSetting>& setting) {
    if (Observing::follow(m_FrameSetting, setting, qmkOwnObserver())) {
        setForSelfFrameSize(setting->getFrameSize());
        setForSelfFrameThickness(setting->getFrameThickness());
        setForSelfImageSplit(setting->getImageSplit());
    } else {
        setForSelfFrameSize(nullptr);
        setForSelfFrameThickness(nullptr);
        setForSelfImageSplit(nullptr);
    }
}

// The parts are announced first, so the size, thickness and split hooks have already run when
// onFrameSettingChanged is called.
void PreviewAreaPresentationModelBase::notifyFrameSettingChanged(model::Observer*) {
    notifyFrameSizeChanged(nullptr);
    notifyFrameThicknessChanged(nullptr);
    notifyImageSplitChanged(nullptr);
    onFrameSettingChanged();
}

void PreviewAreaPresentationModelBase::setForSelfFrameSize(
    const std::shared_ptr<model::GWFrameSize>& size) {
    if (Observing::follow(m_FrameSize, size, qmkOwnObserver())) {
        setForSelfCurrentFrameSize(size->getCurrentFrameSize());
    } else {
        setForSelfCurrentFrameSize(nullptr);
    }
}

void PreviewAreaPresentationModelBase::notifyFrameSizeChanged(model::Observer*) {
    notifyCurrentFrameSizeChanged(nullptr);
    onFrameSizeChanged();
}

void PreviewAreaPresentationModelBase::setForSelfCurrentFrameSize(
    const std::shared_ptr<model::GWFrameSizeInfo>& info) {
    if (Observing::follow(m_CurrentFrameSize, info, qmkOwnObserver())) {
        // The size is converted here and again by the GWFrameSizeInfo_Size_100mm entry of the
        // table when the info announces a new one; the two conversions have to stay alike.
        m_CurrentFrameSize_100mm = Size100mmPresentationModel::convert(info->getSize_100mm());
    } else {
        m_CurrentFrameSize_100mm = nullptr;
    }
}

void PreviewAreaPresentationModelBase::notifyCurrentFrameSizeChanged(model::Observer*) {
    onCurrentFrameSize_100mmChanged();
    onCurrentFrameSizeChanged();
}

void PreviewAreaPresentationModelBase::setForSelfFrameThickness(
    const std::shared_ptr<model::GWFrameThickness>& thickness) {
    if (Observing::follow(m_FrameThickness, thickness, qmkOwnObserver())) {
        setForSelfCurrentFrameThickness(thickness->getCurrentFrameThickness());
    } else {
        setForSelfCurrentFrameThickness(nullptr);
    }
}

void PreviewAreaPresentationModelBase::notifyFrameThicknessChanged(model::Observer*) {
    notifyCurrentFrameThicknessChanged(nullptr);
    onFrameThicknessChanged();
}

void PreviewAreaPresentationModelBase::setForSelfCurrentFrameThickness(
    const std::shared_ptr<model::GWFrameThicknessInfo>& info) {
    if (Observing::follow(m_CurrentFrameThickness, info, qmkOwnObserver())) {
        m_CurrentFrameThickness_100mm =
            Length100mmPresentationModel::convert(info->getThickness_100mm());
    } else {
        // Null stands for no thickness, so readers have to test the pointer before using it.
        m_CurrentFrameThickness_100mm = nullptr;
    }
}

void PreviewAreaPresentationModelBase::notifyCurrentFrameThicknessChanged(model::Observer*) {
    onCurrentFrameThickness_100mmChanged();
    onCurrentFrameThicknessChanged();
}

void PreviewAreaPresentationModelBase::setForSelfImageSplit(
    const std::shared_ptr<model::GWImageSplit>& split) {
    if (Observing::follow(m_ImageSplit, split, qmkOwnObserver())) {
        m_CurrentImageSplit = split->getCurrentImageSplit();
    } else {
        m_CurrentImageSplit = nullptr;
    }
}

void PreviewAreaPresentationModelBase::notifyImageSplitChanged(model::Observer*) {
    onCurrentImageSplitChanged();
    onImageSplitChanged();
}

void PreviewAreaPresentationModelBase::setForSelfFrameSet(
    const std::shared_ptr<model::GWFrameSet>& frameSet) {
    if (Observing::follow(m_FrameSet, frameSet, qmkOwnObserver())) {
        // The image is stored without being followed; a replaced image is picked up through the
        // frame set's GWFrameSet_Image announcement.
        m_CurrentGWImage = frameSet->getImage();
        setForSelfCurrentGWFrame(frameSet->getCurrentFrameInfo());
    } else {
        m_CurrentGWImage.reset();
        setForSelfCurrentGWFrame(nullptr);
    }
}

void PreviewAreaPresentationModelBase::notifyFrameSetChanged(model::Observer*) {
    onCurrentGWImageChanged();
    onCurrentGWFrameChanged();
    onFrameSetChanged();
}

void PreviewAreaPresentationModelBase::setForSelfCurrentGWFrame(
    const std::shared_ptr<model::GWFrameInfo>& frame) {
    // The result of follow can be ignored, because no value is derived from the frame here and
    // there is nothing to read or clear.
    Observing::follow(m_CurrentGWFrame, frame, qmkOwnObserver());
}

// ---- what the gallery wrap objects announce ----

bool PreviewAreaPresentationModelBase::receiveGalleryWrapAnnouncement(model::PropertyId id,
                                                                      model::Observable* source) {
    // clang-format off
    static constexpr detail::PmReceiver<PreviewAreaPresentationModelBase> receivers[] = {
        // The gallery wrap and its frame objects.
        QMK_PM_ON(GalleryWrap_CurrentPreviewType, {
            if (self.getGalleryWrap()) {
                // Re-reading announces both flags as false on the way, which is why the view model
                // notices are repeated below. When a wrap moves from type 0 to 1, the view model
                // is told twice: first with both flags false, then with whole false and print
                // true.
                self.readGalleryWrapFlags();
                self.notifyForViewModelIsGWWholePreviewChanged(true);
                self.notifyForViewModelIsGWPrintPreviewChanged(true);
                self.notifyCurrentGWPreviewTypeChanged(nullptr);
                self.notifyIsGWWholePreviewChanged(nullptr);
                self.notifyIsGWPrintPreviewChanged(nullptr);
            }
        })
        QMK_PM_ON_HELD(GalleryWrap_FrameSetting, self.getGalleryWrap(), {
            self.setForSelfFrameSetting(holder->getFrameSetting());
            self.notifyFrameSettingChanged(nullptr);
        })
        QMK_PM_ON_HELD(GalleryWrap_FrameSet, self.getGalleryWrap(), {
            self.setForSelfFrameSet(holder->getFrameSet());
            self.notifyFrameSetChanged(nullptr);
        })
        QMK_PM_ON_HELD(GWFrameSetting_FrameSize, self.getFrameSetting(), {
            self.setForSelfFrameSize(holder->getFrameSize());
            self.notifyFrameSizeChanged(nullptr);
        })
        QMK_PM_ON_HELD(GWFrameSetting_FrameThickness, self.getFrameSetting(), {
            self.setForSelfFrameThickness(holder->getFrameThickness());
            self.notifyFrameThicknessChanged(nullptr);
        })
        QMK_PM_ON_HELD(GWFrameSetting_ImageSplit, self.getFrameSetting(), {
            self.setForSelfImageSplit(holder->getImageSplit());
            self.notifyImageSplitChanged(nullptr);
        })
        QMK_PM_ON_HELD(GWFrameSize_CurrentFrameSize, self.getFrameSize(), {
            self.setForSelfCurrentFrameSize(holder->getCurrentFrameSize());
            self.notifyCurrentFrameSizeChanged(nullptr);
        })
        QMK_PM_ON_HELD(GWFrameThickness_CurrentFrameThickness, self.getFrameThickness(), {
            self.setForSelfCurrentFrameThickness(holder->getCurrentFrameThickness());
            self.notifyCurrentFrameThicknessChanged(nullptr);
        })
        QMK_PM_ON_HELD(GWFrameSizeInfo_Size_100mm, self.getCurrentFrameSize(), {
            self.m_CurrentFrameSize_100mm =
                Size100mmPresentationModel::convert(holder->getSize_100mm());
            self.onCurrentFrameSize_100mmChanged();
        })
        QMK_PM_ON_HELD(GWFrameThicknessInfo_Thickness_100mm, self.getCurrentFrameThickness(), {
            self.m_CurrentFrameThickness_100mm =
                Length100mmPresentationModel::convert(holder->getThickness_100mm());
            self.onCurrentFrameThickness_100mmChanged();
        })
        QMK_PM_ON_HELD(GWImageSplit_CurrentImageSplit, self.getImageSplit(), {
            self.m_CurrentImageSplit = holder->getCurrentImageSplit();
            self.onCurrentImageSplitChanged();
        })
        QMK_PM_ON_HELD(GWFrameSet_Image, self.getFrameSet(), {
            self.m_CurrentGWImage = holder->getImage();
            self.onCurrentGWImageChanged();
        })
        QMK_PM_ON_HELD(GWFrameSet_CurrentFrameInfo, self.getFrameSet(), {
            self.setForSelfCurrentGWFrame(holder->getCurrentFrameInfo());
            self.onCurrentGWFrameChanged();
        })
    };
    // clang-format on
    return detail::receiveBy(receivers, *this, id, source);
}

} // namespace qmk::view_model
