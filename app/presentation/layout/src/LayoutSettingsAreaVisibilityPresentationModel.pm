# The layout settings area's visibility object, its generated half: which
# control groups of the area are shown and whether the centring selector can
# be used. All false (hidden, disabled) until the first refresh.
# The form of a line: cmake/presentation_model_gen.py.

class       LayoutSettingsAreaVisibilityPresentationModelBase  LayoutSettingsAreaVisibilityPresentationModel  ObjectPresentationModel  model::Observable  model::Observer
# Which control groups of the layout settings area are hidden and whether the
# centring selector can be used: the presentation model's visibilities turned
# into hidden flags the views bind to directly. Read-only.
viewmodel   QMKLayoutSettingsAreaVisibilityViewModel  QMKObjectViewModel  qmk/ui/viewmodel/QMKObjectViewModel.h

# kind  name                                     type  default / options  view model key
value   CenterAlignmentsVisibility               bool  =false view        vm=hidden/IsCenterAlignmentsHidden:isCenterAlignmentsHidden:FromModel
value   IsCenterAlignmentsEnabled                bool  =false view        vm=flag:isCenterAlignmentsEnabled:FromModel
value   MoveImageSlotVisibility                  bool  =false view        vm=hidden/IsMoveImageSlotHidden:isMoveImageSlotHidden:FromModel
value   RegisterLayoutVisibility                 bool  =false view        vm=hidden/IsRegisterLayoutHidden:isRegisterLayoutHidden:FromModel
value   ApplyingAllPagesVisibility               bool  =false view        vm=hidden/IsApplyingAllPagesHidden:isApplyingAllPagesHidden:FromModel
value   ImagePositionAndMarginVisibility         bool  =false view        vm=hidden/IsImagePositionAndMarginHidden:isImagePositionAndMarginHidden:FromModel
value   PositionAndSizePanelVisibility           bool  =false view        vm=hidden/IsPositionAndSizePanelHidden:isPositionAndSizePanelHidden:FromModel
value   MarginPanelVisibility                    bool  =false view        vm=hidden/IsMarginPanelHidden:isMarginPanelHidden:FromModel
value   SlotMoveAndResizeForRollPaperVisibility  bool  =false view        vm=hidden/IsSlotMoveAndResizeForRollPaperHidden:isSlotMoveAndResizeForRollPaperHidden:FromModel
value   SlotMoveAndResizeForCutPaperVisibility   bool  =false view        vm=hidden/IsSlotMoveAndResizeForCutPaperHidden:isSlotMoveAndResizeForCutPaperHidden:FromModel
value   ApplyingAllImageSlotsVisibility          bool  =false view        vm=hidden/IsApplyingAllImageSlotsHidden:isApplyingAllImageSlotsHidden:FromModel
value   AspectRatioFixedVisibility               bool  =false view        vm=hidden/IsAspectRatioFixedHidden:isAspectRatioFixedHidden:FromModel
value   RegistrationMarksVisibility              bool  =false view        vm=hidden/IsRegistrationMarksHidden:isRegistrationMarksHidden:FromModel
value   BlackBlankAreaVisibility                 bool  =false view        vm=hidden/IsBlackBlankAreaHidden:isBlackBlankAreaHidden:FromModel
