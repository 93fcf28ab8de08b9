// Synthesises the game's sounds into a folder (content/sound): short effects for a tap on the tree, a
// harvest, a level-up, a synthesis, the welcome-back summary and a button, and a music loop. Everything
// is computed from fixed notes and envelopes, so the same build writes the same bytes every time.
//
// Usage: hollowmere_sound OUT_DIR
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = std::numbers::pi;

using Samples = std::vector<double>;

// A note's frequency, from its MIDI number (69 = A4 = 440 Hz).
double midi(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// A bell-like tone: a sine with a softer octave above, an attack of a few milliseconds and an
// exponential fall.
void addTone(Samples& out, double start, double seconds, double freq, double gain, double decay, double octave = 0.3) {
    const size_t from = size_t(start * kRate), n = size_t(seconds * kRate);
    if (out.size() < from + n) out.resize(from + n, 0.0);
    for (size_t i = 0; i < n; ++i) {
        const double t = double(i) / kRate;
        const double attack = std::min(1.0, t / 0.004);
        const double release = std::min(1.0, (seconds - t) / 0.01);
        const double env = attack * release * std::exp(-t * decay);
        const double s = std::sin(2 * kPi * freq * t) + octave * std::sin(4 * kPi * freq * t);
        out[from + i] += gain * env * s;
    }
}

// A tone whose pitch glides from f0 to f1.
void addGlide(Samples& out, double start, double seconds, double f0, double f1, double gain, double decay) {
    const size_t from = size_t(start * kRate), n = size_t(seconds * kRate);
    if (out.size() < from + n) out.resize(from + n, 0.0);
    double phase = 0;
    for (size_t i = 0; i < n; ++i) {
        const double t = double(i) / kRate;
        const double f = f0 + (f1 - f0) * (t / seconds);
        phase += 2 * kPi * f / kRate;
        const double env = std::min(1.0, t / 0.003) * std::min(1.0, (seconds - t) / 0.01) * std::exp(-t * decay);
        out[from + i] += gain * env * std::sin(phase);
    }
}

Samples tap() {
    Samples s;
    addGlide(s, 0, 0.12, 700, 420, 0.7, 25);
    return s;
}

Samples button() {
    Samples s;
    addTone(s, 0, 0.06, 1320, 0.45, 60, 0.1);
    return s;
}

Samples harvest() {
    Samples s;
    const int notes[] = {72, 76, 79};
    for (int i = 0; i < 3; ++i) addTone(s, 0.07 * i, 0.35, midi(notes[i]), 0.35, 9);
    return s;
}

Samples levelUp() {
    Samples s;
    const int notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) addTone(s, 0.11 * i, i == 3 ? 0.7 : 0.3, midi(notes[i]), 0.32, i == 3 ? 4 : 8);
    addTone(s, 0.33, 0.7, midi(76), 0.18, 4);
    return s;
}

Samples synthesis() {
    Samples s;
    const size_t n = size_t(0.6 * kRate);
    s.resize(n, 0.0);
    double phase = 0;
    for (size_t i = 0; i < n; ++i) {
        const double t = double(i) / kRate;
        // A rising shimmer with a quick vibrato.
        const double f = 380 + 500 * t / 0.6 + 25 * std::sin(2 * kPi * 11 * t);
        phase += 2 * kPi * f / kRate;
        const double env = std::min(1.0, t / 0.05) * std::min(1.0, (0.6 - t) / 0.15);
        s[i] = 0.35 * env * (std::sin(phase) + 0.25 * std::sin(3 * phase));
    }
    addTone(s, 0.45, 0.15, midi(84), 0.2, 12);
    return s;
}

Samples welcome() {
    Samples s;
    addTone(s, 0, 0.5, midi(79), 0.3, 5);
    addTone(s, 0.18, 0.55, midi(84), 0.3, 5);
    return s;
}

// Eight bars at 96 beats a minute on a pentatonic scale: a melody, a soft bass, and the loop ends where
// it began, so it joins without a seam.
Samples music() {
    const double beat = 60.0 / 96;
    const double length = 32 * beat;
    Samples s(size_t(length * kRate), 0.0);
    const int melody[] = {69, 72, 74, 76, 74, 72, 69, 67, 69, 72, 76, 79, 76, 74, 72, 74,
                          72, 74, 76, 79, 81, 79, 76, 74, 72, 69, 67, 69, 72, 74, 72, 69};
    for (int i = 0; i < 32; ++i) addTone(s, i * beat, beat * 0.95, midi(melody[i]), 0.16, 3.5, 0.2);
    const int bass[] = {45, 41, 43, 40, 45, 41, 43, 45};
    for (int bar = 0; bar < 8; ++bar) addTone(s, bar * 4 * beat, 4 * beat * 0.98, midi(bass[bar]), 0.14, 0.8, 0.5);
    // The tails that run past the end come back in at the start.
    const size_t n = size_t(length * kRate);
    for (size_t i = n; i < s.size(); ++i) s[i - n] += s[i];
    s.resize(n);
    return s;
}

bool writeWav(const std::filesystem::path& path, const Samples& samples) {
    std::vector<int16_t> pcm(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        const double v = std::max(-1.0, std::min(1.0, samples[i]));
        pcm[i] = int16_t(std::lround(v * 32000));
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) out.put(char((v >> (8 * i)) & 0xff)); };
    auto u16 = [&](uint16_t v) { out.put(char(v & 0xff)); out.put(char(v >> 8)); };
    const uint32_t bytes = uint32_t(pcm.size() * 2);
    out.write("RIFF", 4);
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    for (int16_t v : pcm) u16(uint16_t(v));
    return bool(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: hollowmere_sound OUT_DIR\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    struct Sound {
        const char* name;
        Samples (*make)();
    };
    const Sound sounds[] = {{"tap.wav", tap},          {"button.wav", button},   {"harvest.wav", harvest},
                            {"levelup.wav", levelUp},  {"synthesis.wav", synthesis}, {"welcome.wav", welcome},
                            {"music.wav", music}};
    for (const Sound& s : sounds) {
        if (!writeWav(dir / s.name, s.make())) {
            std::fprintf(stderr, "hollowmere_sound: cannot write %s\n", (dir / s.name).c_str());
            return 1;
        }
        std::printf("%s\n", (dir / s.name).c_str());
    }
    return 0;
}
