// Synthesises the 22 wave files of the desk, the signal boxes and the track: bells, inductors,
// block handles, relays, locks, block drives and a buffer stop. Every sound is built from
// struck modes (damped sines with inharmonic ratios, as metal rings), shaped noise and
// envelopes; each is normalised below full scale, so nothing clips. Output: 16-bit PCM mono,
// 22050 Hz. Deterministic: the same program writes the same bytes.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr int rate = 22050;
constexpr double pi = 3.14159265358979323846;

using Buffer = std::vector<double>;

int samples(double seconds) { return int(seconds * rate + 0.5); }

// A deterministic white noise in [-1, 1].
struct Noise {
    uint32_t state;
    explicit Noise(uint32_t seed) : state(seed * 2654435761u + 12345u) {}
    double operator()() {
        state = state * 1664525u + 1013904223u;
        return double(state >> 8) / double(1u << 23) - 1.0;
    }
};

// A two-pole resonator (band-pass) for colouring noise.
struct BandPass {
    double a1, a2, gain, y1 = 0, y2 = 0;
    BandPass(double freq, double q) {
        const double r = std::exp(-pi * freq / (q * rate));
        a1 = 2 * r * std::cos(2 * pi * freq / rate);
        a2 = -r * r;
        gain = 1 - r;
    }
    double operator()(double x) {
        const double y = gain * x + a1 * y1 + a2 * y2;
        y2 = y1;
        y1 = y;
        return y;
    }
};

struct LowPass {
    double k, y = 0;
    explicit LowPass(double freq) : k(1 - std::exp(-2 * pi * freq / rate)) {}
    double operator()(double x) { return y += k * (x - y); }
};

// One struck mode: a sine at `freq` decaying with time constant `decay` seconds.
struct Mode {
    double ratio, amp, decay;
};

// Strikes a body with the given modes at time `at`: inharmonic partials make it sound metallic.
void strike(Buffer& out, double at, double freq, const std::vector<Mode>& modes, double gain,
            double phaseSeed = 0) {
    const int start = samples(at);
    for (size_t m = 0; m < modes.size(); ++m) {
        const Mode& mode = modes[m];
        const double f = freq * mode.ratio;
        if (f >= rate / 2.0) continue;
        const int len = std::min<int>(int(out.size()) - start, samples(mode.decay * 7));
        const double phase = phaseSeed * (m + 1);
        for (int i = 0; i < len; ++i) {
            const double t = double(i) / rate;
            const double attack = std::min(1.0, t * 4000);   // no step at the onset
            out[start + i] += gain * mode.amp * attack * std::exp(-t / mode.decay) *
                              std::sin(2 * pi * f * t + phase);
        }
    }
}

// A burst of band-passed noise: the contact of two hard parts.
void click(Buffer& out, double at, double freq, double q, double decay, double gain, uint32_t seed) {
    Noise noise(seed);
    BandPass bp(freq, q);
    const int start = samples(at);
    const int len = std::min<int>(int(out.size()) - start, samples(decay * 8));
    for (int i = 0; i < len; ++i) {
        const double t = double(i) / rate;
        out[start + i] += gain * 8 * std::exp(-t / decay) * bp(noise());
    }
}

// A low thump whose pitch falls as the impact dies: a heavy part hitting a stop.
void thump(Buffer& out, double at, double freqFrom, double freqTo, double decay, double gain) {
    const int start = samples(at);
    const int len = std::min<int>(int(out.size()) - start, samples(decay * 7));
    double phase = 0;
    for (int i = 0; i < len; ++i) {
        const double t = double(i) / rate;
        const double f = freqTo + (freqFrom - freqTo) * std::exp(-t / (decay * 0.5));
        phase += 2 * pi * f / rate;
        out[start + i] += gain * std::min(1.0, t * 2000) * std::exp(-t / decay) * std::sin(phase);
    }
}

// Hand-cranked inductor: the crank drives the armature through a step-up gear. What the ear
// takes for the inductor is the whirr of that gear train: the mesh of the teeth sings at a pitch
// that follows the crank speed (a few hundred hertz), the armature's brushes hiss in a rhythm of
// its turns, and the magneto's alternating current hums underneath. The gear's own ticks ride on
// top. speed(t) in crank turns per second.
void inductor(Buffer& out, const std::function<double(double)>& speed,
              const std::function<double(double)>& level, uint32_t seed) {
    Noise noise(seed);
    BandPass hiss(2400, 1.5);
    LowPass body(1800);
    double turn = 0;            // crank turns so far
    double lastTick = 0;
    const double poles = 16;    // hum cycles per crank turn
    const double mesh = 84;     // gear teeth meshing per crank turn: the pitch of the whirr
    const double armature = 5;  // armature turns per crank turn
    const double teeth = 10;    // ratchet ticks per crank turn
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / rate;
        const double s = speed(t);
        turn += s / rate;
        const double ph = 2 * pi * poles * turn;
        // A buzzing, harmonic-rich hum: a soft-clipped sine with odd harmonics.
        double hum = std::tanh(2.5 * std::sin(ph)) * 0.6 + 0.25 * std::sin(2 * ph + 0.7) +
                     0.12 * std::sin(3 * ph);
        hum = body(hum);
        // The gear whine, fluttering once per armature turn.
        const double mp = 2 * pi * mesh * turn;
        const double flutter = 0.75 + 0.25 * std::sin(2 * pi * armature * turn);
        const double whine = (std::sin(mp) + 0.55 * std::sin(2 * mp + 0.3) + 0.3 * std::sin(3 * mp + 1.1) +
                              0.12 * std::sin(5 * mp + 0.4)) * flutter;
        // The brushes: noise swelling twice per armature turn.
        const double sweep = 0.5 + 0.5 * std::sin(4 * pi * armature * turn);
        const double brushes = hiss(noise()) * (0.25 + sweep * sweep);
        const double drive = std::min(1.0, s / 3.0);   // a slow crank barely sings
        out[i] += level(t) * (0.3 * hum + 0.32 * drive * whine + 0.9 * brushes * (0.3 + s / 5));
        if (std::floor(turn * teeth) > lastTick) {   // a gear tooth passes
            lastTick = std::floor(turn * teeth);
            click(out, t, 2600 + 300 * std::sin(lastTick), 6, 0.004, 0.25 * level(t), seed + uint32_t(lastTick));
        }
    }
}

// Small bell alloys ring with these ratios (partials of a bell-metal gong, deliberately
// not harmonic).
const std::vector<Mode> bellModes = {{1.0, 1.0, 0.45}, {2.32, 0.55, 0.25}, {3.86, 0.35, 0.14},
                                     {5.13, 0.2, 0.09}, {6.9, 0.1, 0.05}};
const std::vector<Mode> plateModes = {{1.0, 1.0, 0.035}, {1.73, 0.7, 0.025}, {2.91, 0.5, 0.018},
                                      {4.2, 0.3, 0.01}};
const std::vector<Mode> latchModes = {{1.0, 1.0, 0.012}, {1.59, 0.6, 0.009}, {2.48, 0.4, 0.006}};

Buffer telephone() {
    Buffer b(samples(2.8));
    // The hammer swings between two bells 20 times a second: 40 alternate strikes, with a little
    // rattle of the clapper on every stroke. After the ring, silence until the next ring.
    const double ringEnd = 1.6;
    int n = 0;
    for (double t = 0.0; t < ringEnd; t += 1.0 / 40, ++n) {
        const double swell = std::min(1.0, 0.55 + t * 4);   // the armature gets going
        const bool left = n % 2 == 0;
        strike(b, t, left ? 1180 : 1410, bellModes, 0.45 * swell, left ? 0.3 : 1.1);
        click(b, t, 3600, 4, 0.003, 0.35 * swell, 100 + n);
    }
    return b;
}

Buffer inductorStart() {
    Buffer b(samples(1.2));
    inductor(b, [](double t) { return 1.0 + 4.0 * std::min(1.0, t / 0.9); },
             [](double t) { return std::min(1.0, t / 0.25) * (t > 1.1 ? (1.2 - t) / 0.1 : 1.0); }, 11);
    // The hand takes the crank: its pawl drops into the ratchet before the gear gets going.
    click(b, 0.0, 2200, 4, 0.004, 0.5, 19);
    strike(b, 0.002, 2500, latchModes, 0.2);
    return b;
}

Buffer inductorStop() {
    Buffer b(samples(1.0));
    inductor(b, [](double t) { return 5.0 * std::exp(-t / 0.35) + 0.3; },
             [](double t) { return std::min(1.0, t / 0.01) * std::exp(-t / 0.4); }, 12);
    return b;
}

Buffer inductorCrank() {
    // Loopable: one second holds exactly 4 crank turns with a speed wobble of one cycle, so the
    // hum's phase and the ticks meet themselves at the seam.
    // The second of two seconds is kept, so the filters are already settled at the seam.
    Buffer b(samples(2.0));
    inductor(b, [](double t) { return 4.0 + 0.8 * std::sin(2 * pi * t); },
             [](double) { return 0.9; }, 13);
    return Buffer(b.begin() + samples(1.0), b.end());
}

Buffer handle(bool press) {
    Buffer b(samples(0.35));
    if (press) {
        // The handle is pushed down: the rod knocks on its stop, then the latch drops in.
        thump(b, 0.0, 300, 160, 0.035, 0.8);
        click(b, 0.0, 1500, 3, 0.006, 0.8, 21);
        strike(b, 0.004, 1850, latchModes, 0.35);
        click(b, 0.065, 2700, 5, 0.004, 0.6, 22);
        strike(b, 0.066, 3100, latchModes, 0.25);
    } else {
        // Released: the latch lifts first, then the spring throws the handle back up.
        click(b, 0.0, 2900, 5, 0.004, 0.55, 23);
        strike(b, 0.001, 3300, latchModes, 0.22);
        thump(b, 0.05, 340, 180, 0.03, 0.6);
        click(b, 0.05, 1700, 3, 0.005, 0.6, 24);
        strike(b, 0.054, 2050, latchModes, 0.3);
    }
    return b;
}

Buffer bellButton(bool press) {
    Buffer b(samples(press ? 1.2 : 0.8));
    if (press) {
        // The button closes the circuit: the single-stroke bell's hammer hits once, hard.
        click(b, 0.0, 2200, 4, 0.004, 0.4, 31);
        strike(b, 0.02, 960, bellModes, 0.9, 0.4);
        click(b, 0.02, 4000, 3, 0.002, 0.5, 32);
    } else {
        // Released: the hammer falls back and touches the bell lightly.
        click(b, 0.0, 2600, 4, 0.004, 0.35, 33);
        strike(b, 0.035, 960, bellModes, 0.3, 1.7);
        click(b, 0.035, 4000, 3, 0.002, 0.2, 34);
    }
    return b;
}

// A bell plate (indicator flap) falling on its stop and bouncing; `k` varies the plates a
// little, as real ones differ.
Buffer plate(int k, bool fall) {
    Buffer b(samples(0.45));
    const double f = 1450 + 90 * k;
    if (fall) {
        click(b, 0.0, 1900 + 100 * k, 3, 0.003, 0.35, 40 + k);   // the latch lets go
        double t = 0.045 + 0.004 * k, gap = 0.05, g = 1.0;
        for (int bounce = 0; bounce < 3; ++bounce) {
            click(b, t, 2400 + 150 * k, 3, 0.004, 0.9 * g, 50 + k * 5 + bounce);
            strike(b, t, f, plateModes, 0.6 * g, 0.2 * bounce);
            t += gap;
            gap *= 0.55;
            g *= 0.4;
        }
    } else {
        // Put back up by hand: a softer click-click of the latch catching it.
        click(b, 0.0, 2100 + 100 * k, 3, 0.004, 0.6, 60 + k);
        strike(b, 0.0, f * 1.1, plateModes, 0.3);
        click(b, 0.07, 3000, 5, 0.003, 0.5, 70 + k);
        strike(b, 0.07, f * 1.6, latchModes, 0.25);
    }
    return b;
}

Buffer relayRelease() {
    Buffer b(samples(0.15));
    // The armature drops onto its back stop and rebounds once.
    click(b, 0.0, 3400, 4, 0.0025, 0.9, 81);
    strike(b, 0.0, 2700, latchModes, 0.35);
    click(b, 0.011, 3800, 4, 0.002, 0.45, 82);
    strike(b, 0.011, 2900, latchModes, 0.15);
    return b;
}

Buffer shortBell() {
    Buffer b(samples(0.6));
    // An electric bell rung for a moment: the hammer buzzes against the gong a few times.
    for (int n = 0; n < 7; ++n) {
        const double t = n / 28.0;
        strike(b, t, 1320, bellModes, 0.35, 0.5 * n);
        click(b, t, 3800, 4, 0.002, 0.2, 90 + n);
    }
    return b;
}

Buffer keyInLock() {
    Buffer b(samples(0.5));
    Noise noise(101);
    BandPass scrape(2300, 3);
    // The key turns: a scrape of the wards, a first click of the tumbler, then the bolt.
    const int from = samples(0.03), to = samples(0.22);
    for (int i = from; i < to; ++i) {
        const double x = double(i - from) / (to - from);
        b[i] += 0.5 * std::sin(pi * x) * scrape(noise());
    }
    for (int k = 0; k < 3; ++k) {   // the wards pass the tumbler's detents
        click(b, 0.08 + 0.05 * k, 2700 + 200 * k, 5, 0.003, 0.35, 110 + k);
        strike(b, 0.08 + 0.05 * k, 2900, latchModes, 0.12);
    }
    click(b, 0.02, 3000, 5, 0.003, 0.6, 102);
    strike(b, 0.02, 2450, latchModes, 0.3);
    click(b, 0.24, 2200, 4, 0.004, 0.9, 103);
    strike(b, 0.24, 1900, plateModes, 0.35);
    thump(b, 0.24, 300, 180, 0.02, 0.3);
    return b;
}

// The block drive's ratchet: a toothed wheel under a pawl, turning for about a second.
Buffer ratchet(int k) {
    Buffer b(samples(1.0));
    const double rateHz = 13 + 1.3 * k;
    Noise noise(200 + k);
    LowPass rumble(180);
    for (size_t i = 0; i < b.size(); ++i) {   // the gear train's rumble under the clicks
        const double t = double(i) / rate;
        const double env = std::min(1.0, t / 0.05) * std::min(1.0, (1.0 - t) / 0.08);
        b[i] += 0.9 * env * rumble(noise());
    }
    int n = 0;
    for (double t = 0.01; t < 0.93; t += 1.0 / rateHz, ++n) {
        const double accent = n % 2 == 0 ? 1.0 : 0.65;   // pawl and counter-pawl
        click(b, t, 2600 + 250 * k, 4, 0.003, 0.7 * accent, 210 + 10 * k + n);
        strike(b, t, 1700 + 120 * k, latchModes, 0.25 * accent, 0.3 * n);
        click(b, t + 0.012, 1300, 3, 0.004, 0.25 * accent, 400 + n);   // the tooth settling
    }
    thump(b, 0.93, 200, 120, 0.03, 0.5);   // the drive comes to rest
    return b;
}

Buffer bufferStop() {
    Buffer b(samples(0.9));
    // The buffers meet the stop: a heavy low impact and a burst of noise, the buffer heads
    // clanking on the stop's plates, and then the shock running back along the train, each
    // coupling clanking in turn, weaker and weaker.
    thump(b, 0.0, 120, 55, 0.12, 1.0);
    Noise noise(300);
    LowPass lp(900);
    for (int i = 0; i < samples(0.12); ++i) {
        const double t = double(i) / rate;
        b[i] += 1.2 * std::exp(-t / 0.03) * lp(noise());
    }
    const std::vector<Mode> frame = {{1.0, 1.0, 0.18}, {1.47, 0.7, 0.12}, {2.13, 0.5, 0.08},
                                     {3.05, 0.3, 0.05}};
    const std::vector<Mode> buffers = {{1.0, 1.0, 0.06}, {1.52, 0.8, 0.045}, {2.27, 0.6, 0.03},
                                       {3.4, 0.4, 0.02}};
    strike(b, 0.005, 310, frame, 0.35);
    strike(b, 0.002, 640, buffers, 0.55, 0.4);
    click(b, 0.0, 1300, 2, 0.01, 0.7, 302);
    double t = 0.13, g = 0.65;
    for (int k = 0; k < 5; ++k) {
        click(b, t, 950 + 90 * k, 2.5, 0.008, g, 310 + k);
        strike(b, t, 540 + 45 * k, buffers, 0.5 * g, 0.7 * k);
        thump(b, t, 160, 95, 0.03, 0.45 * g);
        t += 0.085 + 0.02 * k;
        g *= 0.68;
    }
    return b;
}

// Normalise to a peak below full scale, fade the edges (except for a loop) and write.
bool writeWav(const std::string& path, Buffer b, bool loop = false) {
    if (!loop) {   // no step at either end: a short fade in keeps the onset's click
        const size_t in = size_t(samples(0.001)), out = size_t(samples(0.004));
        for (size_t i = 0; i < b.size() && i < in; ++i) b[i] *= double(i) / in;
        for (size_t i = 0; i < b.size() && i < out; ++i) b[b.size() - 1 - i] *= double(i) / out;
    }
    double peak = 0;
    for (double v : b) peak = std::max(peak, std::abs(v));
    const double gain = peak > 0 ? 0.85 / peak : 0;
    std::vector<int16_t> pcm(b.size());
    for (size_t i = 0; i < b.size(); ++i)
        pcm[i] = int16_t(std::lround(std::clamp(b[i] * gain, -1.0, 1.0) * 32767));
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) out.put(char(v >> (8 * i))); };
    auto u16 = [&](uint16_t v) { out.put(char(v)); out.put(char(v >> 8)); };
    const uint32_t dataBytes = uint32_t(pcm.size() * 2);
    out.write("RIFF", 4);
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);              // PCM
    u16(1);              // mono
    u32(rate);
    u32(rate * 2);       // bytes per second
    u16(2);              // bytes per frame
    u16(16);             // bits per sample
    out.write("data", 4);
    u32(dataBytes);
    for (int16_t s : pcm) u16(uint16_t(s));
    return bool(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: gen_sounds <output directory, e.g. data/Data/Snd>\n";
        return 2;
    }
    const std::string dir = argv[1];
    struct Item {
        const char* file;
        std::function<Buffer()> make;
        bool loop;
    };
    const std::vector<Item> items = {
        {"Telefon.wav", telephone, false},
        {"Induktor1.wav", inductorStart, false},
        {"Induktor2.wav", inductorStop, false},
        {"Induktor3.wav", inductorCrank, true},
        {"Hrtl1.wav", [] { return handle(true); }, false},
        {"Hrtl2.wav", [] { return handle(false); }, false},
        {"Zvonek1.wav", [] { return bellButton(true); }, false},
        {"Zvonek2.wav", [] { return bellButton(false); }, false},
        {"Desticka1.wav", [] { return plate(0, true); }, false},
        {"Desticka2.wav", [] { return plate(1, true); }, false},
        {"Desticka3.wav", [] { return plate(2, true); }, false},
        {"Desticka4.wav", [] { return plate(3, true); }, false},
        {"Desticka5.wav", [] { return plate(4, true); }, false},
        {"Desticka6.wav", [] { return plate(4, false); }, false},
        {"IK.wav", relayRelease, false},
        {"ID.wav", shortBell, false},
        {"Zavernik.wav", keyInLock, false},
        {"Zaver1.wav", [] { return ratchet(0); }, false},
        {"Zaver2.wav", [] { return ratchet(1); }, false},
        {"Zaver3.wav", [] { return ratchet(2); }, false},
        {"Zaver4.wav", [] { return ratchet(3); }, false},
        {"Zarazka.wav", bufferStop, false},
    };
    int failed = 0;
    for (const Item& item : items) {
        const std::string path = dir + "/" + item.file;
        if (!writeWav(path, item.make(), item.loop)) {
            std::cerr << "cannot write " << path << "\n";
            ++failed;
        }
    }
    return failed ? 1 : 0;
}
