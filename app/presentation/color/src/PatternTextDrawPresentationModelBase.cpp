#include "qmk/presentation/color/PatternTextDrawPresentationModelBase.h"

#include "qmk/presentation/framework/FrameworkPropertyIds.h"

#include <utility>

namespace qmk::view_model {

void PatternTextDrawPresentationModelBase::setTextDraw(
    std::shared_ptr<TextDrawPresentationModel> draw) {
    if (m_TextDraw != draw) {
        setFromObserverTextDraw(std::move(draw), qmkOwnObserver(), true);
    }
}

void PatternTextDrawPresentationModelBase::setFromObserverTextDraw(
    std::shared_ptr<TextDrawPresentationModel> draw, model::Observer* originator, bool) {
    setForSelfTextDraw(std::move(draw));
    notifyForViewModelTextDataChanged(true);
    notifyForViewModelZIndexChanged(true);
    notifyForViewModelDstRectChanged(true);
    notifyForViewModelFontNameChanged(true);
    notifyForViewModelFontSizeChanged(true);
    notifyForViewModelIsFontFamilyChanged(true);
    notifyForViewModelIsBoldChanged(true);
    notifyForViewModelIsItalicChanged(true);
    notifyForViewModelColorChanged(true);
    notifyForViewModelAlignmentChanged(true);
    notifyForViewModelRotateChanged(true);
    notifyTextDataChanged(originator);
    notifyZIndexChanged(originator);
    notifyDstRectChanged(originator);
    notifyFontNameChanged(originator);
    notifyFontSizeChanged(originator);
    notifyIsFontFamilyChanged(originator);
    notifyIsBoldChanged(originator);
    notifyIsItalicChanged(originator);
    notifyColorChanged(originator);
    notifyAlignmentChanged(originator);
    notifyRotateChanged(originator);
    onTextDrawChanged();
}

void PatternTextDrawPresentationModelBase::setForSelfTextDraw(
    std::shared_ptr<TextDrawPresentationModel> draw) {
    if (m_TextDraw) {
        m_TextDraw->removeObserver(qmkOwnObserver());
    }
    m_TextDraw = std::move(draw);
    if (!m_TextDraw) {
        setForSelfTextData({});
        setForSelfZIndex(0);
        setForSelfDstRect(nullptr);
        setForSelfFontName({});
        setForSelfFontSize(0.0);
        setForSelfIsFontFamily(false);
        setForSelfIsBold(false);
        setForSelfIsItalic(false);
        setForSelfColor(nullptr);
        setForSelfAlignment(model::TextAlignment{});
        setForSelfRotate(0);
        return;
    }
    m_TextDraw->addObserver(qmkOwnObserver());
    const auto& held = *m_TextDraw;
    setForSelfTextData(held.getTextData());
    setForSelfZIndex(held.getZIndex());
    setForSelfDstRect(convertDstRect(held.getDstRect()));
    setForSelfFontName(held.getFontName());
    setForSelfFontSize(held.getFontSize());
    setForSelfIsFontFamily(held.getIsFontFamily());
    setForSelfIsBold(held.getIsBold());
    setForSelfIsItalic(held.getIsItalic());
    setForSelfColor(held.getColor());
    setForSelfAlignment(held.getAlignment());
    setForSelfRotate(held.getRotate());
}

void PatternTextDrawPresentationModelBase::recievePropertyChanged(model::PropertyId id,
                                                                  model::Observable*,
                                                                  model::Observer* originator) {
    if (originator == qmkOwnObserver() || !m_TextDraw) {
        return;
    }
    namespace pid = model::pid;
    const auto& draw = *m_TextDraw;
    if (id == pid::TextDrawPresentationModel_TextData) {
        setForSelfTextData(draw.getTextData());
        notifyForViewModelTextDataChanged(true);
        onTextDataChanged();
    } else if (id == pid::TextDrawPresentationModel_ZIndex) {
        setForSelfZIndex(draw.getZIndex());
        notifyForViewModelZIndexChanged(true);
        onZIndexChanged();
    } else if (id == pid::TextDrawPresentationModel_DstRect) {
        setForSelfDstRect(convertDstRect(draw.getDstRect()));
        notifyForViewModelDstRectChanged(true);
        onDstRectChanged();
    } else if (id == pid::TextDrawPresentationModel_FontName) {
        setForSelfFontName(draw.getFontName());
        notifyForViewModelFontNameChanged(true);
        onFontNameChanged();
    } else if (id == pid::TextDrawPresentationModel_FontSize) {
        setForSelfFontSize(draw.getFontSize());
        notifyForViewModelFontSizeChanged(true);
        onFontSizeChanged();
    } else if (id == pid::TextDrawPresentationModel_IsFontFamily) {
        setForSelfIsFontFamily(draw.getIsFontFamily());
        notifyForViewModelIsFontFamilyChanged(true);
        onIsFontFamilyChanged();
    } else if (id == pid::TextDrawPresentationModel_IsBold) {
        setForSelfIsBold(draw.getIsBold());
        notifyForViewModelIsBoldChanged(true);
        onIsBoldChanged();
    } else if (id == pid::TextDrawPresentationModel_IsItalic) {
        setForSelfIsItalic(draw.getIsItalic());
        notifyForViewModelIsItalicChanged(true);
        onIsItalicChanged();
    } else if (id == pid::TextDrawPresentationModel_Color) {
        setForSelfColor(draw.getColor());
        notifyForViewModelColorChanged(true);
        onColorChanged();
    } else if (id == pid::TextDrawPresentationModel_Alignment) {
        setForSelfAlignment(draw.getAlignment());
        notifyForViewModelAlignmentChanged(true);
        onAlignmentChanged();
    } else if (id == pid::TextDrawPresentationModel_Rotate) {
        setForSelfRotate(draw.getRotate());
        notifyForViewModelRotateChanged(true);
        onRotateChanged();
    }
}

} // namespace qmk::view_model
