// Keeps the monochrome tone and the monochrome point of the corrections in
// step: choosing a preset tone moves the point onto the preset's own point
// object; any other change of the point makes the custom tone current.
// Neither change triggers the other in return, and a copy holds both still.
#pragma once

namespace qmk::model {

class CorrectionSettingsBase;

class MonochromeToneCoupling {
public:
    // Sets one of the coupling's flags while it lives and restores the value
    // it had, also when an exception passes.
    class Hold {
    public:
        explicit Hold(bool& flag)
            : flag_(flag)
            , saved_(flag) {
            flag_ = true;
        }
        ~Hold() { flag_ = saved_; }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        bool& flag_;
        bool saved_;
    };

    explicit MonochromeToneCoupling(CorrectionSettingsBase& settings)
        : settings_(settings) {}
    MonochromeToneCoupling(const MonochromeToneCoupling&) = delete;
    MonochromeToneCoupling& operator=(const MonochromeToneCoupling&) = delete;

    // While the result lives, a new current tone leaves the point alone.
    [[nodiscard]] Hold whileSettingTone() { return Hold(isSettingMonochroTone_); }
    // While the result lives, a new point leaves the current tone alone.
    [[nodiscard]] Hold whileSettingPoint() { return Hold(isSettingMonochromePoint_); }

    // The current tone changed: a preset moves the point onto its own point.
    void currentToneChanged();
    // The point changed: the custom tone becomes current unless it is.
    void pointChanged();

private:
    CorrectionSettingsBase& settings_;
    bool isSettingMonochromePoint_ = false;
    bool isSettingMonochroTone_ = false;
};

} // namespace qmk::model
