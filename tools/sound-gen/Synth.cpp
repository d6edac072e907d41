/*
 * Builds and shapes mono float buffers sampled at kRate. The generators at the end start from
 * noise or from render, shape it with hit or a filter, and return a new buffer, while the mixing,
 * filtering and levelling functions change the caller's buffer in place. Times become frame counts
 * through frameAt, so rounding agrees everywhere.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

Biquad Biquad::lowPass(float frequency, float q) {
    const float w = 2.0f * kPi * frequency / kRate, alpha = std::sin(w) / (2.0f * q), c = std::cos(w);
    // The fourth value, 1 + alpha, is passed on undivided, as in the other two shapes.
    return {(1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha};
}

Biquad Biquad::highPass(float frequency, float q) {
    const float w = 2.0f * kPi * frequency / kRate, alpha = std::sin(w) / (2.0f * q), c = std::cos(w);
    return {(1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha};
}

Biquad Biquad::bandPass(float frequency, float q) {
    const float w = 2.0f * kPi * frequency / kRate, alpha = std::sin(w) / (2.0f * q), c = std::cos(w);
    return {alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha};
}

Buffer silence(float seconds) {
    return Buffer(frameAt(seconds), 0.0f);
}
std::size_t frameAt(float seconds) {
    // Negative times clamp to frame 0, so a voice mixed at -0.1 s starts at once.
    return std::size_t(std::lround(std::max(0.0f, seconds) * kRate));
}
float secondsAt(std::size_t frame) {
    return float(frame) / kRate;
}

void mixAt(Buffer& out, const Buffer& voice, float startSeconds, float gain) {
    const std::size_t start = frameAt(startSeconds);
    for (std::size_t i = 0; i < voice.size() && start + i < out.size(); ++i)
        out[start + i] += voice[i] * gain;
}

void mixLooped(Buffer& out, const Buffer& voice, float startSeconds, float gain) {
    const std::size_t start = frameAt(startSeconds);
    // With 100 frames in out, a 20-frame voice starting at 90 fills 90 to 99, then 0 to 9. A
    // non-empty voice needs a non-empty out.
    for (std::size_t i = 0; i < voice.size(); ++i)
        out[(start + i) % out.size()] += voice[i] * gain;
}

Buffer render(float seconds, const std::function<float(float)>& sample) {
    Buffer out = silence(seconds);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = sample(secondsAt(i));
    return out;
}

void filter(Buffer& buffer, Biquad shape) {
    for (float& s : buffer)
        s = shape.process(s);
}

void filterLoop(Buffer& buffer, Biquad shape) {
    // This pass drops its output and only warms up the filter's state, which the copy passed to
    // filter carries on.
    for (float s : buffer)
        shape.process(s);
    filter(buffer, shape);
}

void normalize(Buffer& buffer, float peak) {
    float loudest = 0.0f;
    for (float s : buffer)
        loudest = std::max(loudest, std::abs(s));
    // A silent buffer is left alone, which avoids dividing by zero.
    if (loudest > 0.0f)
        for (float& s : buffer)
            s *= peak / loudest;
}

void fadeEdges(Buffer& buffer, float seconds) {
    // Capped at half the buffer so the two fades never overlap: 10 frames allow at most 5 each.
    const std::size_t frames = std::min(frameAt(seconds), buffer.size() / 2);
    for (std::size_t i = 0; i < frames; ++i) {
        const float gain = float(i) / float(frames);
        buffer[i] *= gain;
        buffer[buffer.size() - 1 - i] *= gain;
    }
}

float hit(float t, float attack, float decay) {
    if (t < 0.0f) return 0.0f;
    // With a zero attack this line is never taken, so nothing divides by zero.
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

Buffer noise(Random& random, float seconds) {
    Buffer out = silence(seconds);
    for (float& s : out)
        s = random.noise();
    return out;
}

Buffer burst(Random& random, float seconds, Biquad shape, float decay) {
    Buffer out = noise(random, seconds);
    filter(out, shape);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] *= hit(secondsAt(i), 0.001f, decay);
    return out;
}

Buffer thump(float seconds, float fromHz, float toHz, float decay) {
    float phase = 0.0f;
    return render(seconds, [&](float t) {
        const float hz = toHz + (fromHz - toHz) * std::exp(-t / (decay * 0.5f));
        // Phase is summed step by step because the pitch keeps moving; this relies on render
        // calling the lambda once per frame, in order.
        phase += 2.0f * kPi * hz / kRate;
        return std::sin(phase) * hit(t, 0.003f, decay);
    });
}

Buffer ding(float seconds, const std::vector<float>& partialsHz, float decay) {
    return render(seconds, [&](float t) {
        float sum = 0.0f;
        // Later partials are weaker and die sooner: the third has a third of the level and of the
        // decay time, so list order matters.
        for (std::size_t k = 0; k < partialsHz.size(); ++k)
            sum += std::sin(2.0f * kPi * partialsHz[k] * t) * hit(t, 0.002f, decay / float(1 + k)) /
                   float(1 + k);
        return sum;
    });
}

} // namespace soundgen
