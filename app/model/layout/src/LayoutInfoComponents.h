// The objects a layout info forwards to, built together on the layout info
// they work on; each one reaches the others it needs by reference.
#pragma once

#include "LayoutInfoFavorites.h"
#include "LayoutInfoGeometry.h"
#include "LayoutInfoPageList.h"
#include "LayoutInfoRotations.h"
#include "LayoutInfoSelection.h"
#include "LayoutInfoSlotEdits.h"
#include "LayoutInfoSlotLookup.h"
#include "LayoutInfoTextSlots.h"

#include "qmk/layout/LayoutInfo.h"

namespace qmk::model {

struct LayoutInfo::Components {
    Components(LayoutInfo& info, size_t maxSlotCount, const IRotate90AngleCalculator* rotate90,
               TextInputCalcs textInputCalcs,
               std::shared_ptr<ImageTextSlotRectCalculator> photoInfoCalc)
        : texts(info, std::move(textInputCalcs), std::move(photoInfoCalc))
        , rotations(info, rotate90)
        , pages(info, maxSlotCount, texts, rotations)
        , selection(info)
        , lookup(info)
        , edits(info, selection, texts, rotations)
        , geometry(info, selection, texts, rotations)
        , favorites(info, pages, selection, texts, rotations) {}
    // The members refer to one another.
    Components(const Components&) = delete;
    Components& operator=(const Components&) = delete;

    LayoutInfoTextSlots texts;
    LayoutInfoRotations rotations;
    LayoutInfoPageList pages;
    LayoutInfoSelection selection;
    LayoutInfoSlotLookup lookup;
    LayoutInfoSlotEdits edits;
    LayoutInfoGeometry geometry;
    LayoutInfoFavorites favorites;
};

} // namespace qmk::model
