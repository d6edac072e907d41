/*
 * Synthesizes the game's effects and music loops from code, with no recorded samples. Each recipe
 * builds short layers such as thumps, noise bursts, dings or creaks, mixes them into one buffer at
 * chosen times and gains, and finishes with normalize, so the gains before it set the balance
 * between layers. The Random passed by reference is advanced by every draw, so an added or removed
 * draw changes what follows it. Recipes stay private to this source and reach callers through the
 * table that allSounds returns.
 */
#include "Sounds.h"

#include <cmath>

namespace soundgen {

namespace {

// Phase counts cycles, not radians, and may grow without wrapping because only its distance to the
// nearest whole number is used. A phase of 0.25 gives 0.5, and 0.5 jumps to -1.
float saw(float phase) {
    return 2.0f * (phase - std::floor(phase + 0.5f));
}
float square(float phase) {
    return phase - std::floor(phase) < 0.5f ? 1.0f : -1.0f;
}
// Equal temperament around note 69 at 440 Hz: twelve steps double the frequency, so 81 gives 880
// Hz and 57 gives 220 Hz.
float midi(int note) {
    return 440.0f * std::pow(2.0f, float(note - 69) / 12.0f);
}

// A hinge creak: stick-slip pulses at a wandering rate ringing a wooden resonance.
Buffer creak(Random& random, float seconds, float fromRate, float toRate) {
    Buffer pulses = silence(seconds);
    float phase = 0.0f, wobble = random.between(0.0f, 6.0f);
    for (std::size_t i = 0; i < pulses.size(); ++i) {
        const float t = secondsAt(i), u = t / seconds;
        // The rate slides from fromRate to toRate and wavers by up to 12 pulses a second either
        // way, so both ends should stay above 12 or the phase could run backwards.
        const float rate =
            fromRate + (toRate - fromRate) * u + 12.0f * std::sin(2.0f * kPi * 1.7f * t + wobble);
        phase += rate / kRate;
        if (phase >= 1.0f) {
            // Subtracting one instead of resetting to zero keeps the overshoot, so 1.002 carries
            // on from 0.002 and the average pulse rate is not rounded to whole samples.
            phase -= 1.0f;
            pulses[i] = random.between(0.6f, 1.0f);
        }
    }
    // Both resonances are driven by the same pulses, each from its own copy because filter changes
    // the buffer it is given.
    Buffer body = pulses, shine = pulses;
    filter(body, Biquad::bandPass(620.0f, 6.0f));
    filter(shine, Biquad::bandPass(1450.0f, 8.0f));
    Buffer out = silence(seconds);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float u = secondsAt(i) / seconds;
        // The half sine starts at zero and returns to about zero at the end, so a creak can be
        // laid into a mix without an edge.
        out[i] = (body[i] + 0.5f * shine[i]) * std::sin(kPi * u);
    }
    return out;
}

Buffer doorOpen(Random& random) {
    Buffer out = creak(random, 1.3f, 55.0f, 110.0f);
    normalize(out, 0.8f);
    return out;
}

Buffer doorClose(Random& random) {
    Buffer out = silence(0.8f);
    mixAt(out, creak(random, 0.4f, 120.0f, 70.0f), 0.0f, 0.6f);
    // The slam lands at 0.38 s, just before the 0.4 s creak ends, and its 0.4 s tail finishes at
    // 0.78 s, inside the 0.8 s buffer.
    mixAt(out, thump(0.4f, 110.0f, 55.0f, 0.09f), 0.38f, 1.2f);
    mixAt(out, burst(random, 0.2f, Biquad::lowPass(900.0f), 0.03f), 0.38f, 0.8f);
    normalize(out, 0.85f);
    return out;
}

Buffer doorLocked(Random& random) {
    Buffer out = silence(0.6f);
    float at = 0.0f;
    for (int i = 0; i < 5; ++i) {
        mixAt(out, burst(random, 0.08f, Biquad::bandPass(random.between(1800.0f, 2600.0f), 5.0f), 0.012f), at,
              1.0f);
        mixAt(out, thump(0.1f, 160.0f, 110.0f, 0.02f), at, 0.4f);
        // Even with the longest gaps the fifth rattle starts at 0.44 s and its thump ends at 0.54
        // s, so 0.6 s holds them all. More rattles or wider gaps need a longer buffer.
        at += random.between(0.06f, 0.11f);
    }
    normalize(out, 0.8f);
    return out;
}

Buffer keyPickup(Random& random) {
    Buffer out = silence(0.7f);
    for (int i = 0; i < 4; ++i) {
        const float base = random.between(2100.0f, 2600.0f);
        // Jitter of up to 0.03 s on steps of 0.09 s keeps the dings in order. The last can start
        // at 0.35 s and then fills the buffer exactly to 0.7 s.
        mixAt(out, ding(0.35f, {base, base * 1.58f, base * 2.31f}, 0.09f),
              0.05f + 0.09f * float(i) + random.between(0.0f, 0.03f));
    }
    normalize(out, 0.7f);
    return out;
}

Buffer click(Random& random) {
    Buffer out = burst(random, 0.05f, Biquad::highPass(2500.0f), 0.006f);
    mixAt(out, ding(0.05f, {1900.0f}, 0.01f), 0.0f, 0.5f);
    normalize(out, 0.7f);
    return out;
}

// The generator goes unused, but the parameter stays so that the signature matches the other
// entries in the table.
Buffer buttonPress(Random&) {
    Buffer out = render(0.16f, [](float t) {
        const float hz = t < 0.06f ? 880.0f : 1320.0f;
        // The second tone, a fifth higher, gets its own strike because the time given to hit
        // starts again from zero at 0.06 s.
        return 0.6f * square(hz * t) * hit(t < 0.06f ? t : t - 0.06f, 0.002f, 0.03f);
    });
    filter(out, Biquad::lowPass(3500.0f));
    fadeEdges(out, 0.005f);
    normalize(out, 0.6f);
    return out;
}

Buffer hitThump(Random& random) {
    Buffer out = thump(0.45f, 130.0f, 48.0f, 0.11f);
    mixAt(out, burst(random, 0.1f, Biquad::lowPass(1500.0f), 0.015f), 0.0f, 0.7f);
    normalize(out, 0.9f);
    return out;
}

Buffer glassBreak(Random& random) {
    Buffer out = silence(1.3f);
    mixAt(out, burst(random, 0.4f, Biquad::highPass(3000.0f), 0.06f), 0.0f, 1.0f);
    for (int i = 0; i < 28; ++i) {
        const float base = random.between(2500.0f, 6500.0f);
        // Multiplying two random factors crowds the shards toward the impact: the mean start is
        // 0.2 s, not 0.4 s, and the latest shard still ends by 1.1 s.
        mixAt(out, ding(0.3f, {base, base * 1.41f}, random.between(0.03f, 0.09f)),
              random.between(0.0f, 0.8f) * random.uniform(), random.between(0.2f, 0.6f));
    }
    normalize(out, 0.8f);
    return out;
}

Buffer woodBreak(Random& random) {
    Buffer out = silence(0.9f);
    mixAt(out, thump(0.3f, 160.0f, 70.0f, 0.06f), 0.0f, 0.8f);
    float at = 0.0f;
    for (int i = 0; i < 9; ++i) {
        mixAt(out,
              burst(random, 0.12f, Biquad::bandPass(random.between(350.0f, 1100.0f), 3.0f),
                    random.between(0.01f, 0.04f)),
              at, random.between(0.5f, 1.0f));
        at += random.between(0.01f, 0.08f);
    }
    normalize(out, 0.85f);
    return out;
}

Buffer footstep(Random& random) {
    Buffer out = burst(random, 0.25f, Biquad::lowPass(500.0f), 0.035f);
    mixAt(out, thump(0.15f, 90.0f, 60.0f, 0.03f), 0.0f, 0.4f);
    normalize(out, 0.6f);
    return out;
}

// A voiced, growly source through a mouth-like resonance: barks, growls, groans.
Buffer voiced(Random& random, float seconds, float fromHz, float toHz, float formantHz, float rough,
              float (*shape)(float)) {
    float phase = 0.0f, grit = 0.0f;
    // The lambda carries phase and grit from call to call and advances one sample each time, so it
    // relies on render calling it once per sample, in order.
    Buffer out = render(seconds, [&](float t) {
        const float u = t / seconds;
        // Smooths white noise into a slow drift, typically about 0.06 in size, so a rough of 2.5
        // bends the pitch by some 15 percent.
        grit += (random.noise() - grit) * 0.02f;
        phase += (fromHz + (toHz - fromHz) * u) * (1.0f + rough * grit) / kRate;
        return saw(phase) + 0.15f * random.noise();
    });
    filter(out, Biquad::bandPass(formantHz, 2.0f));
    // The shape receives the elapsed fraction from 0 to 1, not seconds, and is applied after the
    // filter so that the resonance is faded too. It is a plain function pointer, so a lambda
    // passed here cannot capture.
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] *= shape(secondsAt(i) / seconds);
    return out;
}

Buffer dogBark(Random& random) {
    Buffer out = silence(0.6f);
    auto bark = [](float u) { return hit(u, 0.05f, 0.25f); };
    mixAt(out, voiced(random, 0.18f, 420.0f, 260.0f, 1100.0f, 0.3f, bark), 0.0f);
    mixAt(out, voiced(random, 0.2f, 460.0f, 240.0f, 1000.0f, 0.3f, bark), 0.27f, 0.9f);
    normalize(out, 0.85f);
    return out;
}

Buffer dogGrowl(Random& random) {
    Buffer out = voiced(random, 1.5f, 85.0f, 75.0f, 450.0f, 2.5f, [](float u) { return std::sin(kPi * u); });
    filter(out, Biquad::lowPass(1200.0f));
    normalize(out, 0.8f);
    return out;
}

Buffer zombieGroan(Random& random) {
    // An exponent below one broadens the swell: at a tenth of the way the sine's 0.31 becomes
    // 0.44. The base must not be negative, which holds while u stays between 0 and 1.
    Buffer out = voiced(random, 2.0f, 115.0f, 78.0f, 600.0f, 1.2f,
                        [](float u) { return std::pow(std::sin(kPi * u), 0.7f); });
    Buffer breath = noise(random, 2.0f);
    filter(breath, Biquad::bandPass(900.0f, 1.0f));
    mixAt(out, breath, 0.0f, 0.15f);
    fadeEdges(out, 0.05f);
    normalize(out, 0.8f);
    return out;
}

Buffer heartbeat(Random&) {
    Buffer out = silence(1.0f);
    mixAt(out, thump(0.2f, 70.0f, 45.0f, 0.05f), 0.02f, 1.0f);
    // The second, softer beat ends at 0.47 s, and the silence after it makes back-to-back playback
    // run at 60 beats a minute.
    mixAt(out, thump(0.2f, 62.0f, 42.0f, 0.05f), 0.27f, 0.7f);
    normalize(out, 0.9f);
    return out;
}

Buffer scream(Random& random) {
    Buffer out = render(1.2f, [&](float t) {
        float sum = 0.0f;
        // The four pitches are not multiples of one another, which makes the chord harsh. As the
        // rise multiplies t inside the phase, the heard pitch climbs by 1 + 0.7t, taking 520 Hz to
        // about 957 Hz at the end.
        for (float hz : {520.0f, 553.0f, 781.0f, 1105.0f})
            sum += saw(hz * (1.0f + 0.35f * t) * t + 0.01f * std::sin(40.0f * t));
        return sum * hit(t, 0.02f, 0.5f) + 0.3f * random.noise() * hit(t, 0.005f, 0.15f);
    });
    filter(out, Biquad::bandPass(1800.0f, 0.8f));
    fadeEdges(out, 0.01f);
    normalize(out, 0.85f);
    return out;
}

Buffer punch(Random& random) {
    Buffer out = thump(0.3f, 180.0f, 60.0f, 0.06f);
    mixAt(out, burst(random, 0.08f, Biquad::bandPass(1200.0f, 0.7f), 0.012f), 0.0f, 1.2f);
    normalize(out, 0.9f);
    return out;
}

Buffer phoneRing(Random&) {
    Buffer out = render(2.4f, [](float t) {
        // Rings for 0.8 s and rests for 0.4 s, so 2.4 s holds two whole periods and ends in a
        // rest.
        const float inRing = std::fmod(t, 1.2f) < 0.8f ? 1.0f : 0.0f;
        const float trill = std::sin(2.0f * kPi * 20.0f * t) > 0.0f ? 1.0f : 0.3f;
        return inRing * trill * (std::sin(2.0f * kPi * 440.0f * t) + std::sin(2.0f * kPi * 480.0f * t));
    });
    filter(out, Biquad::lowPass(4000.0f));
    fadeEdges(out, 0.005f);
    normalize(out, 0.6f);
    return out;
}

Buffer fireCrackle(Random& random) {
    Buffer out = noise(random, 3.0f);
    filterLoop(out, Biquad::lowPass(350.0f));
    for (float& s : out)
        s *= 0.6f;
    for (int i = 0; i < 60; ++i) {
        // Crackles start by 2.95 s and last 0.03 s, so none reaches the 3 s seam, where only the
        // loop-filtered noise bed has to join up.
        mixAt(out, burst(random, 0.03f, Biquad::bandPass(random.between(1500.0f, 5000.0f), 2.0f), 0.004f),
              random.between(0.0f, 2.95f), random.between(0.5f, 2.5f));
    }
    normalize(out, 0.7f);
    return out;
}

Buffer switchTone(Random& random, float fromHz, float toHz) {
    Buffer out = burst(random, 0.12f, Biquad::bandPass(3000.0f, 2.0f), 0.004f);
    mixAt(out,
          render(0.1f,
                 [&](float t) {
                     return std::sin(2.0f * kPi * (fromHz + (toHz - fromHz) * t * 10.0f) * t) *
                            hit(t, 0.002f, 0.025f);
                 }),
          0.005f, 0.4f);
    normalize(out, 0.7f);
    return out;
}

Buffer switchOn(Random& random) {
    return switchTone(random, 700.0f, 1100.0f);
}
Buffer switchOff(Random& random) {
    return switchTone(random, 1100.0f, 600.0f);
}

Buffer torchClick(Random& random) {
    Buffer out = burst(random, 0.08f, Biquad::highPass(1800.0f), 0.004f);
    mixAt(out, burst(random, 0.05f, Biquad::bandPass(900.0f, 3.0f), 0.006f), 0.035f, 0.7f);
    normalize(out, 0.7f);
    return out;
}

Buffer coins(Random& random) {
    Buffer out = silence(0.6f);
    mixAt(out, ding(0.45f, {1568.0f, 3136.0f, 4700.0f}, 0.12f), 0.0f);
    mixAt(out, ding(0.45f, {2093.0f, 4186.0f, 6270.0f}, 0.14f), 0.09f);
    mixAt(out, burst(random, 0.05f, Biquad::highPass(5000.0f), 0.01f), 0.0f, 0.3f);
    normalize(out, 0.7f);
    return out;
}

// Music loops: every tone a whole number of cycles per loop (or enveloped to silence before the end) and
// the noise filtered round the loop, so the seam cannot be heard.
Buffer ambientDrone(Random& random) {
    constexpr float kLength = 8.0f;
    Buffer wind = noise(random, kLength);
    filterLoop(wind, Biquad::bandPass(400.0f, 1.5f));
    Buffer out = render(kLength, [](float t) {
        const float swell = 0.75f + 0.25f * std::sin(2.0f * kPi * t / kLength);
        // Over 8 s these tones make 440, 444, 659 and 882 whole cycles. A new frequency must be a
        // multiple of 0.125 Hz to keep that. The first two beat against each other every 2 s.
        return swell *
               (std::sin(2.0f * kPi * 55.0f * t) + 0.6f * std::sin(2.0f * kPi * 55.5f * t) +
                0.4f * std::sin(2.0f * kPi * 82.375f * t) + 0.15f * std::sin(2.0f * kPi * 110.25f * t));
    });
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] += wind[i] * (0.5f + 0.4f * std::sin(2.0f * kPi * 2.0f * secondsAt(i) / kLength));
    normalize(out, 0.55f);
    return out;
}

// A plucked, decaying note (bass line, music box).
Buffer note(float seconds, float hz, float decay, int harmonics) {
    // Overtones fall off with the square of their number, so the second has a quarter of the
    // fundamental's strength and the third a ninth.
    Buffer out = render(seconds, [&](float t) {
        float sum = 0.0f;
        for (int k = 1; k <= harmonics; ++k)
            sum += std::sin(2.0f * kPi * hz * float(k) * t) / float(k * k);
        return sum * hit(t, 0.004f, decay);
    });
    fadeEdges(out, 0.004f);
    return out;
}

Buffer chaseMusic(Random& random) {
    constexpr float kBeat = 0.5f; // 120 beats a minute, twelve beats a loop
    Buffer out = silence(12 * kBeat);
    // Eight eighths make one bar, so the 24 steps play the pattern three times and the loop ends
    // on a bar line.
    const int bass[] = {40, 40, 52, 40, 41, 41, 53, 41};
    for (int eighth = 0; eighth < 24; ++eighth)
        mixLooped(out, note(0.24f, midi(bass[eighth % 8]), 0.08f, 5), float(eighth) * kBeat / 2, 0.9f);
    for (int beat = 0; beat < 12; ++beat) {
        mixLooped(out, thump(0.3f, 120.0f, 50.0f, 0.07f), float(beat) * kBeat, 0.9f);
        if (beat % 2)
            mixLooped(out, burst(random, 0.2f, Biquad::highPass(5000.0f), 0.03f), float(beat) * kBeat, 0.3f);
    }
    // Two notes a semitone apart clash on the last beat of each bar. The final pair starts at 5.5
    // s and lasts 0.9 s, past the 6 s buffer, hence mixLooped.
    for (int bar = 0; bar < 3; ++bar)
        for (int n : {64, 65})
            mixLooped(out, note(0.9f, midi(n), 0.35f, 3), float(bar * 4) * kBeat + 1.5f, 0.35f);
    normalize(out, 0.6f);
    return out;
}

Buffer menuMusic(Random& random) {
    constexpr float kBeat = 0.6f; // slow, 16 beats a loop
    Buffer out = silence(16 * kBeat);
    const int melody[] = {69, 72, 76, 74, 72, 71, 72, 69, 68, 71, 74, 72, 71, 69, 68, 64};
    // Notes last 1 s on 0.6 s beats, so neighbours overlap and the last one runs 0.4 s over the
    // 9.6 s loop. Adding 12 raises the melody an octave.
    for (int i = 0; i < 16; ++i)
        mixLooped(out, note(1.0f, midi(melody[i] + 12), 0.35f, 2), float(i) * kBeat,
                  random.between(0.4f, 0.5f));
    // A pad of whole-number cycles per loop under the melody.
    const float loop = 16 * kBeat;
    // Rounding to whole cycles per loop barely moves the pitch: 130.8 Hz makes 1255.68 cycles,
    // becomes 1256, and sounds at about 130.83 Hz.
    Buffer pad = render(loop, [&](float t) {
        float sum = 0.0f;
        for (float hz : {110.0f, 164.9f, 130.8f})
            sum += std::sin(2.0f * kPi * std::round(hz * loop) / loop * t);
        return sum * (0.8f + 0.2f * std::sin(2.0f * kPi * t / loop));
    });
    mixLooped(out, pad, 0.0f, 0.12f);
    normalize(out, 0.55f);
    return out;
}

} // namespace

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference. A new sound needs a recipe with the same signature and an entry here.
const std::vector<SoundRecipe>& allSounds() {
    static const std::vector<SoundRecipe> sounds = {
        {"door_open", doorOpen},
        {"door_close", doorClose},
        {"door_locked", doorLocked},
        {"key_pickup", keyPickup},
        {"click", click},
        {"button_press", buttonPress},
        {"hit", hitThump},
        {"glass_break", glassBreak},
        {"wood_break", woodBreak},
        {"footstep", footstep},
        {"dog_bark", dogBark},
        {"dog_growl", dogGrowl},
        {"zombie_groan", zombieGroan},
        {"heartbeat", heartbeat},
        {"scream", scream},
        {"punch", punch},
        {"phone_ring", phoneRing},
        {"fire_crackle", fireCrackle},
        {"switch_on", switchOn},
        {"switch_off", switchOff},
        {"torch_click", torchClick},
        {"coins", coins},
        {"ambient_drone", ambientDrone},
        {"chase_music", chaseMusic},
        {"menu_music", menuMusic},
    };
    return sounds;
}

} // namespace soundgen
