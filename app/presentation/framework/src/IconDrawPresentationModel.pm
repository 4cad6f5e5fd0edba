# The generated part of the icon drawing item. The rectangle is observed (it
# is observable) without reacting; the image is held, not followed.
# The form of a line: cmake/presentation_model_gen.py.

class       IconDrawPresentationModelBase  IconDrawPresentationModel  ObjectPresentationModel  model::Observer
# An icon in view points, read-only, with an opacity the views keep on this
# side alone (0.0 until set).
viewmodel   QMKIconDrawViewModel  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h

include     qmk/presentation/framework/RectDoublePresentationModel.h
include     cstdint
include     memory
declare     qmk::view_model  OSImageData

value   ImageData                std::shared_ptr<OSImageData>             view  vm=image:imageData
child   DstRect_gunit            RectDoublePresentationModel              view  vm=view/QMKRectDoubleViewModel:dstRect_gunit:FromModel
value   Alpha                    int32_t                                  =0 view  vm=number/int32_t:alpha:FromModel
value   ZIndex                   int32_t                                  =0 view  vm=number/int32_t:zIndex:FromModel
vmmember    double opacity() const { return opacity_; }
vmmember    void setOpacity(double value);
vmmember    private:
vmmember    double opacity_ = 0.0;
