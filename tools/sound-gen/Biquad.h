#pragma once

namespace soundgen {

// A second-order filter section (the usual audio cookbook shapes), for shaping noise and resonances.
class Biquad {
public:
    static Biquad lowPass(float frequency, float q = 0.707f);
    static Biquad highPass(float frequency, float q = 0.707f);
    static Biquad bandPass(float frequency, float q);

    float process(float in) {
        const float out = b0_ * in + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = in;
        y2_ = y1_;
        y1_ = out;
        return out;
    }

private:
    Biquad(float b0, float b1, float b2, float a0, float a1, float a2)
        : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}

    float b0_, b1_, b2_, a1_, a2_;
    float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

} // namespace soundgen
