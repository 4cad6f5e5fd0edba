/*
 * Keeps the choices for a pattern print: the correction type, one selected item from each of three
 * lists, and a saved paper size id. initialize() fills the lists and then selects the defaults;
 * loading turns stored integers into list items by id, and saving writes the ids of the selected
 * items back. The lists must therefore be filled before anything is selected by id. Loading falls
 * back to a built-in set of defaults when there is no preference store, while saving then does
 * nothing.
 */
#include "qmk/layoutgen/PatternPrintSettings.h"

#include "LayoutGenStrings.h"

#include <stdexcept>

namespace qmk::model {

namespace {

// The defaults, loading and saving share these keys. Changing one leaves a value already stored
// under the old key unread.
const char* const kCorrectionTypeKey = "PatternPrintCorrectionType";
const char* const kColorBalanceTypeKey = "PatternPrintColorBalanceType";
const char* const kPatternSizeKey = "PatternPrintPatternSize";
const char* const kParameterSizeKey = "PatternPrintParameterSize";
const char* const kPaperSizeIdKey = "PatternPrintPaperSizeID";

// The first item with the id, else null.
template <class Item, class Id>
std::shared_ptr<Item> findById(const std::vector<std::shared_ptr<Item>>& items, Id id) {
    // Null entries are skipped, and with duplicate ids the earlier item wins.
    for (const auto& item : items) {
        if (item && item->getId() == id) {
            return item;
        }
    }
    return nullptr;
}

// Works for an item type that has create(), setId() and setName(). The name is looked up once,
// here, and kept in the item.
template <class Item, class Id> std::shared_ptr<Item> makeItem(Id id, const char* key) {
    auto item = Item::create();
    item->setId(id);
    item->setName(layoutGenString(key));
    return item;
}

// Reads an integer key; a stored value outside [low, high] falls back to the
// registered default.
int readChecked(const common::Preferences& store, const char* key, bool fromDefaults, int low,
                int high) {
    int value = store.getIntValue(key, fromDefaults);
    // Defaults are not range-checked, so they must be valid ids themselves. For example, a stored
    // colour balance of 9 is outside 1 to 7, so the key is read again as a default, which
    // preferenceDefaults() gives as 1.
    if (!fromDefaults && (value < low || value > high)) {
        value = store.getIntValue(key, true);
    }
    return value;
}

// The standard store, or null before the preferences are set up.
common::Preferences* standardStore() {
    // A missing store is signalled by an exception, which becomes null here so that callers can
    // test for it. Exceptions not derived from std::exception still pass through.
    try {
        return common::Preferences::getStandard();
    } catch (const std::exception&) {
        return nullptr;
    }
}

} // namespace

std::shared_ptr<PatternPrintSettings> PatternPrintSettings::create() {
    return qmk::createInstance<PatternPrintSettings, PatternPrintSettingsBase>();
}

// The values are text even for the keys read as integers. The colour balance starts at 1 because
// its accepted range is 1 to 7, while the two sizes accept 0 to 2.
common::Preferences::KeyValues PatternPrintSettings::preferenceDefaults() {
    return {{kCorrectionTypeKey, "0"},
            {kColorBalanceTypeKey, "1"},
            {kPatternSizeKey, "0"},
            {kParameterSizeKey, "1"},
            {kPaperSizeIdKey, ""}};
}

// Selects defaults, not the user's stored values; those come in with loadFromPreferences().
void PatternPrintSettings::initialize() {
    PatternPrintSettingsBase::initialize();
    setColorBalanceTypes({
        makeItem<PatternPrintColorBalanceType>(PatternPrintColorBalanceAll,
                                               "IDS_PATTERNPRINT_COLOR_ALLDIRECTIONS"),
        makeItem<PatternPrintColorBalanceType>(PatternPrintColorBalanceRed,
                                               "IDS_PATTERNPRINT_COLOR_DIRECTIONR"),
        makeItem<PatternPrintColorBalanceType>(PatternPrintColorBalanceYellow,
                                               "IDS_PATTERNPRINT_COLOR_DIRECTIONY"),
        makeItem<PatternPrintColorBalanceType>(PatternPrintColorBalanceGreen,
                                               "IDS_PATTERNPRINT_COLOR_DIRECTIONG"),
        makeItem<PatternPrintColorBalanceType>(PatternPrintColorBalanceCyan,
                                               "IDS_PATTERNPRINT_COLOR_DIRECTIONC"),
        makeItem<PatternPrintColorBalanceType>(PatternPrintColorBalanceBlue,
                                               "IDS_PATTERNPRINT_COLOR_DIRECTIONB"),
        makeItem<PatternPrintColorBalanceType>(PatternPrintColorBalanceMagenta,
                                               "IDS_PATTERNPRINT_COLOR_DIRECTIONM"),
    });
    setPatternSizes({
        makeItem<PatternPrintPatternSize>(PatternPrintPatternLarge,
                                          "IDS_PATTERNPRINT_PATTERNSIZE_LARGE"),
        makeItem<PatternPrintPatternSize>(PatternPrintPatternMedium,
                                          "IDS_PATTERNPRINT_PATTERNSIZE_MEDIUM"),
        makeItem<PatternPrintPatternSize>(PatternPrintPatternSmall,
                                          "IDS_PATTERNPRINT_PATTERNSIZE_SMALL"),
    });
    setParameterSizes({
        makeItem<PatternPrintParameterSize>(PatternPrintParameterLarge,
                                            "IDS_PATTERNPRINT_COLORVARIATION_LARGE"),
        makeItem<PatternPrintParameterSize>(PatternPrintParameterMedium,
                                            "IDS_PATTERNPRINT_COLORVARIATION_MEDIUM"),
        makeItem<PatternPrintParameterSize>(PatternPrintParameterSmall,
                                            "IDS_PATTERNPRINT_COLORVARIATION_SMALL"),
    });
    // Must follow the three lists, since the selections are found by searching them; with empty
    // lists each search would give null.
    loadFromPreferences(true, false);
}

void PatternPrintSettings::loadFromPreferences() {
    loadFromPreferences(false, true);
}

// fromDefaults reads the registered defaults instead of the stored values. withCorrectionType
// false does not keep the current correction type: it sets brightness/contrast.
void PatternPrintSettings::loadFromPreferences(bool fromDefaults, bool withCorrectionType) {
    const common::Preferences* store = standardStore();
    if (store == nullptr) {
        // No store yet (the preferences are set up later): the registered
        // defaults as they will be.
        static const common::Preferences fallback("", preferenceDefaults());
        store = &fallback;
        // The fallback can only supply defaults, so a request for stored values is turned into one
        // for defaults, which also skips the range checks below.
        fromDefaults = true;
    }
    if (!withCorrectionType) {
        setCorrectionType(PatternPrintCorrectionBrightnessContrast);
    } else {
        // The cast to unsigned lets one comparison catch both ends: a stored -1 becomes a very
        // large number and fails the test just as 2 does, leaving 0 and 1 as accepted stored
        // values.
        unsigned type = static_cast<unsigned>(store->getIntValue(kCorrectionTypeKey, fromDefaults));
        if (type >= 2 && !fromDefaults) {
            type = static_cast<unsigned>(store->getIntValue(kCorrectionTypeKey, true));
        }
        setCorrectionType(static_cast<PatternPrintCorrectionTypeID>(type));
    }
    setColorBalanceTypeID(static_cast<PatternPrintColorBalanceTypeID>(
        readChecked(*store, kColorBalanceTypeKey, fromDefaults, 1, 7)));
    setPatternSizeID(static_cast<PatternPrintPatternSizeID>(
        readChecked(*store, kPatternSizeKey, fromDefaults, 0, 2)));
    setParameterSizeID(static_cast<PatternPrintParameterSizeID>(
        readChecked(*store, kParameterSizeKey, fromDefaults, 0, 2)));
    setSavedPaperSizeId(store->getStringValue(kPaperSizeIdKey, fromDefaults));
}

// reset(false) still changes the correction type, to brightness/contrast; reset(true) takes it
// from the defaults.
void PatternPrintSettings::reset(bool withCorrectionType) {
    loadFromPreferences(true, withCorrectionType);
}

// A list with no selected item is skipped, so its key keeps the value stored before. The
// correction type and paper size id are written whenever a store exists.
void PatternPrintSettings::saveToPreferences() const {
    common::Preferences* store = standardStore();
    if (store == nullptr) {
        return;
    }
    store->setValue(kCorrectionTypeKey, static_cast<int>(getCorrectionType()));
    if (const auto item = getColorBalanceType()) {
        store->setValue(kColorBalanceTypeKey, static_cast<int>(item->getId()));
    }
    if (const auto item = getPatternSize()) {
        store->setValue(kPatternSizeKey, static_cast<int>(item->getId()));
    }
    if (const auto item = getParameterSize()) {
        store->setValue(kParameterSizeKey, static_cast<int>(item->getId()));
    }
    store->setValue(kPaperSizeIdKey, getSavedPaperSizeId());
}

std::shared_ptr<PatternPrintSettings> PatternPrintSettings::clone() const {
    auto copy = create();
    copy->copyFrom(this);
    return copy;
}

// A null source leaves the settings as they are. The items themselves are not cloned here; the
// lists and selections are passed on as shared pointers, so each selection keeps matching the list
// it came from.
void PatternPrintSettings::copyFrom(const PatternPrintSettings* source) {
    if (source == nullptr) {
        return;
    }
    setCorrectionType(source->getCorrectionType());
    setColorBalanceTypes(source->getColorBalanceTypes());
    setColorBalanceType(source->getColorBalanceType());
    setPatternSizes(source->getPatternSizes());
    setPatternSize(source->getPatternSize());
    setParameterSizes(source->getParameterSizes());
    setParameterSize(source->getParameterSize());
    setSavedPaperSizeId(source->getSavedPaperSizeId());
}

void PatternPrintSettings::apply(const std::shared_ptr<PatternPrintSettings>& source) {
    copyFrom(source.get());
}

bool PatternPrintSettings::isContrast() const {
    return getCorrectionType() == PatternPrintCorrectionBrightnessContrast;
}

// An id that is not in the list passes null to the setter, which clears the choice instead of
// keeping the former one. The two setters below work the same way.
void PatternPrintSettings::setColorBalanceTypeID(PatternPrintColorBalanceTypeID id) {
    setColorBalanceType(findById(getColorBalanceTypes(), id));
}

void PatternPrintSettings::setPatternSizeID(PatternPrintPatternSizeID id) {
    setPatternSize(findById(getPatternSizes(), id));
}

void PatternPrintSettings::setParameterSizeID(PatternPrintParameterSizeID id) {
    setParameterSize(findById(getParameterSizes(), id));
}

} // namespace qmk::model
