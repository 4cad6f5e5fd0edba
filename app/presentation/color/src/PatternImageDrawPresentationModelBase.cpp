#include "qmk/presentation/color/PatternImageDrawPresentationModelBase.h"

#include "qmk/presentation/framework/FrameworkPropertyIds.h"

#include <utility>

namespace qmk::view_model {

void PatternImageDrawPresentationModelBase::setImageDraw(
    std::shared_ptr<ImageDrawPresentationModel> draw) {
    if (m_ImageDraw != draw) {
        setFromObserverImageDraw(std::move(draw), qmkOwnObserver(), true);
    }
}

void PatternImageDrawPresentationModelBase::setFromObserverImageDraw(
    std::shared_ptr<ImageDrawPresentationModel> draw, model::Observer* originator, bool) {
    setForSelfImageDraw(std::move(draw));
    notifyForViewModelImageDataChanged(true);
    notifyForViewModelDstRectChanged(true);
    notifyForViewModelSrcRectChanged(true);
    notifyForViewModelAlphaChanged(true);
    notifyForViewModelRotateChanged(true);
    notifyForViewModelZIndexChanged(true);
    notifyImageDataChanged(originator);
    notifyDstRectChanged(originator);
    notifySrcRectChanged(originator);
    notifyAlphaChanged(originator);
    notifyRotateChanged(originator);
    notifyZIndexChanged(originator);
    onImageDrawChanged();
}

void PatternImageDrawPresentationModelBase::setForSelfImageDraw(
    std::shared_ptr<ImageDrawPresentationModel> draw) {
    if (m_ImageDraw) {
        m_ImageDraw->removeObserver(qmkOwnObserver());
    }
    m_ImageDraw = std::move(draw);
    if (!m_ImageDraw) {
        setForSelfImageData(nullptr);
        setForSelfDstRect(nullptr);
        setForSelfSrcRect(nullptr);
        setForSelfAlpha(0);
        setForSelfRotate(0);
        setForSelfZIndex(0);
        return;
    }
    m_ImageDraw->addObserver(qmkOwnObserver());
    setForSelfImageData(m_ImageDraw->getImageData());
    setForSelfDstRect(convertDstRect(m_ImageDraw->getDstRect()));
    setForSelfSrcRect(m_ImageDraw->getSrcRect());
    setForSelfAlpha(m_ImageDraw->getAlpha());
    setForSelfRotate(m_ImageDraw->getRotate());
    setForSelfZIndex(m_ImageDraw->getZIndex());
}

void PatternImageDrawPresentationModelBase::recievePropertyChanged(model::PropertyId id,
                                                                   model::Observable*,
                                                                   model::Observer* originator) {
    if (originator == qmkOwnObserver() || !m_ImageDraw) {
        return;
    }
    namespace pid = model::pid;
    const auto& draw = *m_ImageDraw;
    if (id == pid::ImageDrawPresentationModel_Alpha) {
        setForSelfAlpha(draw.getAlpha());
        notifyForViewModelAlphaChanged(true);
        onAlphaChanged();
    } else if (id == pid::ImageDrawPresentationModel_DstRect) {
        setForSelfDstRect(convertDstRect(draw.getDstRect()));
        notifyForViewModelDstRectChanged(true);
        onDstRectChanged();
    } else if (id == pid::ImageDrawPresentationModel_ImageData) {
        setForSelfImageData(draw.getImageData());
        notifyForViewModelImageDataChanged(true);
        onImageDataChanged();
    } else if (id == pid::ImageDrawPresentationModel_Rotate) {
        setForSelfRotate(draw.getRotate());
        notifyForViewModelRotateChanged(true);
        onRotateChanged();
    } else if (id == pid::ImageDrawPresentationModel_SrcRect) {
        setForSelfSrcRect(draw.getSrcRect());
        notifyForViewModelSrcRectChanged(true);
        onSrcRectChanged();
    } else if (id == pid::ImageDrawPresentationModel_ZIndex) {
        setForSelfZIndex(draw.getZIndex());
        notifyForViewModelZIndexChanged(true);
        onZIndexChanged();
    }
}

} // namespace qmk::view_model
