# One drag-and-drop gesture's payload, its generated half: where the drag
# comes from (files from outside, or thumbnails of the strip), the dragged
# files or thumbnail positions and image ids, the pointer position and the
# drop position in the strip, and the operations the source allows and the
# receiver chooses. Observers hear of every change but ValidItemIndexes, as
# from no originator.
# The form of a line: cmake/presentation_model_gen.py.

class       DragEventDataPresentationModelBase  DragEventDataPresentationModel  ObjectPresentationModel  model::Observable  model::Observer
ids         qmk/presentation/toolbar/ToolBarPropertyIds.h
# The generated part of one drag step's payload on the user interface's
# side: the pointer position, where the drag comes from (files from outside
# or thumbnails of the strip), the dragged files or thumbnail positions and
# image ids, the drop position in the strip and the operations allowed and
# chosen. Unlike the other view models it makes its presentation model itself
# and owns it: the presentation model points back without owning (its
# callback data holds no reference), so releasing the view model releases
# both. Main thread only.
viewmodel   QMKDragEventDataViewModelBase  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h
vminclude   qmk/presentation/toolbar/DragEventDataPresentationModel.h

include     qmk/presentation/framework/PointDoublePresentationModel.h
include     cstdint
include     string
# 0 file paths from outside the application, 1 items of the thumbnail strip.
alias       DragSourceType   int32_t
# A set of the platform's drag operations: 0 none, 1 copy, 16 move.
alias       DragDropEffects  int32_t
alias       DragFileList     std::vector<std::string>
alias       DragIndexList    std::vector<int32_t>
constant    DragSourceType   kDragSourceFiles           0
constant    DragSourceType   kDragSourceThumbnailItems  1
constant    DragDropEffects  kDragDropEffectsNone       0
constant    DragDropEffects  kDragDropEffectsCopy       1
constant    DragDropEffects  kDragDropEffectsMove       16

# kind  name              type                                          default / options                                  view model key
value   Position          std::shared_ptr<PointDoublePresentationModel> view edited anonymous announced=116                 vm=view/QMKPointDoubleViewModel:position
value   SourceType        DragSourceType                                =kDragSourceFiles view edited anonymous announced=117  vm=number/int32_t:sourceType
value   Files             DragFileList                                  view edited anonymous announced=113                 vm=values/std::string:files
value   ItemIndexes       DragIndexList                                 view edited anonymous announced=115                 vm=values/int32_t:itemIndexes
value   ItemImageIds      DragIndexList                                 view edited anonymous announced=114                 vm=values/int32_t:itemImageIds
value   ValidItemIndexes  DragIndexList                                 view edited anonymous                               vm=values/int32_t:validItemIndexes
value   DropIndex         int32_t                                       =-1 view edited anonymous announced=111             vm=number/int32_t:dropIndex
value   AllowedEffects    DragDropEffects                               =kDragDropEffectsNone view edited anonymous announced=110  vm=number/int32_t:allowedEffects
value   Effects           DragDropEffects                               =kDragDropEffectsNone view edited anonymous announced=112  vm=number/int32_t:effects

vmmember    QMKDragEventDataViewModelBase() = default;
vmmember    ~QMKDragEventDataViewModelBase() override;
vmmember    // The presentation model this view model made and owns.
vmmember    const std::shared_ptr<view_model::DragEventDataPresentationModel>& sharedPresentationModel() const { return sharedPresentationModel_; }
vmmember  protected:
vmmember    // Makes the presentation model with the initial values, copies them in,
vmmember    // points it back at this view model without owning and runs its
vmmember    // initialize. Called once, right after construction.
vmmember    void init();
vmmember  private:
vmmember    std::shared_ptr<view_model::DragEventDataPresentationModel> sharedPresentationModel_;
