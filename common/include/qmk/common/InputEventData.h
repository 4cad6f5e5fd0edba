// The records in which the user-interface layer hands mouse and key events to
// the presentation layer. Plain data, not observable.
#pragma once

#include "qmk/common/PointDouble.h"

#include <cstdint>
#include <memory>

namespace qmk::model {

// The platform's modifier flags, as delivered.
using ModifierKeys = uint32_t;
// The platform's key code.
using Key = int32_t;

class MouseEventData {
public:
    virtual ~MouseEventData() = default;
    // All false, zero or null.
    static std::shared_ptr<MouseEventData> create() { return std::make_shared<MouseEventData>(); }
    void initialize() {}

    bool getIsLeftButtonPressed() const { return leftButton_; }
    void setIsLeftButtonPressed(bool value) { leftButton_ = value; }
    bool getIsMiddleButtonPressed() const { return middleButton_; }
    void setIsMiddleButtonPressed(bool value) { middleButton_ = value; }
    bool getIsRightButtonPressed() const { return rightButton_; }
    void setIsRightButtonPressed(bool value) { rightButton_ = value; }
    // May be null.
    const std::shared_ptr<PointDouble>& getPosition() const { return position_; }
    void setPosition(const std::shared_ptr<PointDouble>& value) { position_ = value; }
    ModifierKeys getModifiers() const { return modifiers_; }
    void setModifiers(ModifierKeys value) { modifiers_ = value; }
    int32_t getClickCount() const { return clickCount_; }
    void setClickCount(int32_t value) { clickCount_ = value; }

private:
    bool leftButton_ = false;
    bool middleButton_ = false;
    bool rightButton_ = false;
    std::shared_ptr<PointDouble> position_;
    ModifierKeys modifiers_ = 0;
    int32_t clickCount_ = 0;
};

class KeyEventData {
public:
    virtual ~KeyEventData() = default;
    // Key and modifiers 0.
    static std::shared_ptr<KeyEventData> create() { return std::make_shared<KeyEventData>(); }
    void initialize() {}

    Key getKey() const { return key_; }
    void setKey(Key value) { key_ = value; }
    ModifierKeys getModifiers() const { return modifiers_; }
    void setModifiers(ModifierKeys value) { modifiers_ = value; }

private:
    Key key_ = 0;
    ModifierKeys modifiers_ = 0;
};

} // namespace qmk::model
