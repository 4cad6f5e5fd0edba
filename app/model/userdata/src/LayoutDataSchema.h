// The XML form of the layout's part of a favourite record ("Layout" with its
// layout type, settings, texts, pages and image slots). Each function serves
// both directions: a read formatter fills the record, a write formatter
// appends it. Reading throws for a missing required element or a number that
// does not convert (the formatter's exceptions).
#pragma once

#include "qmk/common/XmlFormatter.h"
#include "qmk/userdata/FavoriteInfoData.h"

#include <string>

namespace qmk::model::favorite {

class LayoutDataSchema {
public:
    static void perform(common::XmlFormatter& f, LayoutData& data, const std::string& name);
    static void perform(common::XmlFormatter& f, LayoutTypeInfoData& data, const std::string& name);
    // "CurrentCenterAlignment" and "Text" are read only when present.
    static void perform(common::XmlFormatter& f, LayoutSettingData& data, const std::string& name);
    // Files written before the header and footer existed stop after the
    // photo-information flags; the last four fields are read only when present.
    static void perform(common::XmlFormatter& f, TextData& data, const std::string& name);
    // The inner corner flags are read only when present.
    static void perform(common::XmlFormatter& f, RegistrationMarksData& data,
                        const std::string& name);
    static void perform(common::XmlFormatter& f, LayoutInfoData& data, const std::string& name);
    static void perform(common::XmlFormatter& f, LayoutPageInfoData& data, const std::string& name);
    // The relative rotation is not stored; a slot read keeps -1. Reading
    // throws std::range_error for a rectangle outside any paper.
    static void perform(common::XmlFormatter& f, ImageSlotInfoData& data, const std::string& name);
    static void perform(common::XmlFormatter& f, common::RectValue<int32_t>& rect,
                        const std::string& name);

    // "ID" and "Name".
    template <typename ID>
    static void perform(common::XmlFormatter& f, IDNameData<ID>& data, const std::string& name) {
        f.beginNest(name);
        f.perform(data.id, "ID");
        f.perform(data.name, "Name", common::XmlOptionCData);
        f.endNest();
    }
};

} // namespace qmk::model::favorite
