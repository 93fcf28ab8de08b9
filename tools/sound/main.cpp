// Synthesises the game's sounds into a folder (content/sound): short effects (a tap on the tree, a
// harvest, a rare harvest, a level-up, a synthesis, the welcome-back summary, a spirit's arrival, a trade,
// a button and an error) as small mono waves, and three pieces of music (the main screen, the story, the
// ending) of two minutes and more, in stereo at 44.1 kHz, as Ogg Vorbis. Everything is computed from
// fixed notes, envelopes and seeds, and the encoder runs at a fixed quality and stream number, so the same
// build writes the same bytes every time.
//
// Usage: hollowmere_sound OUT_DIR
//        hollowmere_sound --info FILE.ogg...   (each file's length, channels, rate and its loop's join)
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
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

// A rare harvest: the harvest's chord, then a bright run up and a long shimmer.
Samples rareHarvest() {
    Samples s;
    const int notes[] = {72, 76, 79, 84, 88, 91};
    for (int i = 0; i < 6; ++i) addTone(s, 0.06 * i, i == 5 ? 1.1 : 0.4, midi(notes[i]), 0.3, i == 5 ? 3 : 8);
    for (int i = 0; i < 5; ++i) addTone(s, 0.4 + 0.09 * i, 0.3, midi(96 - 2 * i), 0.08, 10, 0.1);
    return s;
}

// A trade: two coin-like clinks.
Samples trade() {
    Samples s;
    addTone(s, 0, 0.18, 2093, 0.3, 22, 0.6);
    addTone(s, 0.09, 0.25, 2637, 0.28, 18, 0.6);
    return s;
}

// Something refused: a low, short double buzz falling a step.
Samples error() {
    Samples s;
    addGlide(s, 0, 0.1, 220, 196, 0.45, 12);
    addGlide(s, 0.12, 0.14, 196, 165, 0.45, 12);
    return s;
}

// A spirit arrives: a soft rising arpeggio over a held fifth.
Samples spirit() {
    Samples s;
    addTone(s, 0, 1.6, midi(60), 0.16, 1.5, 0.5);
    addTone(s, 0, 1.6, midi(67), 0.12, 1.5, 0.5);
    const int notes[] = {72, 74, 79, 81, 84};
    for (int i = 0; i < 5; ++i) addTone(s, 0.12 * i, 1.0, midi(notes[i]), 0.22, 3.5);
    return s;
}

Samples welcome() {
    Samples s;
    addTone(s, 0, 0.5, midi(79), 0.3, 5);
    addTone(s, 0.18, 0.55, midi(84), 0.3, 5);
    return s;
}

// ---- Music: stereo at 44.1 kHz, computed as a loop (every tail that runs past the end comes back in at
// the start, and the echo runs round the loop twice), so the last sample leads into the first.

constexpr int kMusicRate = 44100;

struct Stereo {
    std::vector<float> left, right;
    explicit Stereo(size_t n) : left(n, 0.0f), right(n, 0.0f) {}
    size_t size() const { return left.size(); }
};

// splitmix64: the same seed gives the same tune on every machine.
class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    uint64_t next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int range(int lo, int hiExclusive) { return lo + int(next() % uint64_t(hiExclusive - lo)); }

private:
    uint64_t state_;
};

// The sound of one voice: its partials, attack and fall, and where it stands between the speakers.
struct Timbre {
    double octave = 0.3;  // the second partial
    double fifth = 0.0;   // the third
    double attack = 0.01;
    double decay = 2.0;   // per second
    double pan = 0.0;     // -1 left .. 1 right
    double vibrato = 0.0; // cents
};

// Adds one note to the loop, wrapping round its end.
void addNote(Stereo& out, double start, double seconds, double freq, double gain, const Timbre& tb) {
    const size_t loop = out.size();
    const size_t from = size_t(start * kMusicRate), n = size_t(seconds * kMusicRate);
    const double l = gain * std::sqrt(0.5 * (1 - tb.pan)), r = gain * std::sqrt(0.5 * (1 + tb.pan));
    double phase = 0;
    for (size_t i = 0; i < n; ++i) {
        const double t = double(i) / kMusicRate;
        const double env = std::min(1.0, t / tb.attack) * std::min(1.0, (seconds - t) / 0.05) * std::exp(-t * tb.decay);
        const double f = tb.vibrato > 0 ? freq * std::pow(2.0, tb.vibrato / 1200 * std::sin(2 * kPi * 5 * t)) : freq;
        phase += 2 * kPi * f / kMusicRate;
        const double v = env * (std::sin(phase) + tb.octave * std::sin(2 * phase) + tb.fifth * std::sin(3 * phase));
        const size_t at = (from + i) % loop;
        out.left[at] += float(l * v);
        out.right[at] += float(r * v);
    }
}

// A piece: its pace, its chords (a root per bar, with a minor or major third), and its voices.
struct Piece {
    const char* name;
    double bpm;
    int bars;                     // of four beats
    int key;                      // the tonic's MIDI number
    std::vector<int> chords;      // per bar, in semitones above the key (cycled)
    std::vector<int> minor;       // 1 where that chord is minor
    uint64_t seed;
    Timbre lead, pad, bass, bell;
    double leadGain, padGain, bassGain, bellGain;
    int notesPerBar;              // the melody's pace: 2, 3 or 4
};

// The melody walks a pentatonic scale near the chord's tones; phrases of four bars come back (A A B A),
// so two minutes hold a tune and not a drift.
Stereo compose(const Piece& p) {
    const double beat = 60.0 / p.bpm, bar = 4 * beat;
    Stereo out(size_t(std::lround(p.bars * bar * kMusicRate)));
    static constexpr int kPenta[] = {0, 2, 4, 7, 9};
    auto scaleNote = [&](int step) {
        const int octave = step >= 0 ? step / 5 : -((-step + 4) / 5);
        const int degree = step - octave * 5;
        return p.key + 12 * octave + kPenta[degree];
    };
    auto chordAt = [&](int b) { return p.chords[size_t(b) % p.chords.size()]; };
    auto minorAt = [&](int b) { return p.minor[size_t(b) % p.minor.size()] != 0; };
    // Four phrases of four bars, drawn once and reused.
    Rng rng(p.seed);
    std::vector<std::vector<int>> phrases(4);
    for (auto& phrase : phrases) {
        int step = 5 + rng.range(0, 4);
        for (int k = 0; k < 4 * p.notesPerBar; ++k) {
            step = std::clamp(step + rng.range(-2, 3), 3, 11);
            phrase.push_back(rng.range(0, 7) == 0 ? -1 : step);  // now and then a rest
        }
        phrase.back() = 5;  // a phrase comes home
    }
    static constexpr int kForm[] = {0, 0, 1, 0, 2, 2, 3, 0};
    for (int b = 0; b < p.bars; ++b) {
        const double t0 = b * bar;
        const int root = p.key + chordAt(b);
        const int third = minorAt(b) ? 3 : 4;
        // The pad: the chord held for the bar, an octave below the tune.
        for (int iv : {0, third, 7})
            addNote(out, t0, bar * 1.05, midi(root - 12 + iv), p.padGain, p.pad);
        // The bass: the root on the first beat, the fifth on the third.
        addNote(out, t0, beat * 2, midi(root - 24), p.bassGain, p.bass);
        addNote(out, t0 + 2 * beat, beat * 2, midi(root - 24 + 7), p.bassGain * 0.8, p.bass);
        // The tune, with its phrase by the form; the last phrase of every 32 bars is left to the bells.
        const auto& phrase = phrases[size_t(kForm[(b / 4) % 8])];
        const double step = bar / p.notesPerBar;
        for (int k = 0; k < p.notesPerBar; ++k) {
            const int s = phrase[size_t((b % 4) * p.notesPerBar + k)];
            if (s < 0) continue;
            addNote(out, t0 + k * step, step * 1.6, midi(scaleNote(s)), p.leadGain, p.lead);
        }
        // Bells: the chord's tones broken upwards, one bar in two.
        if (b % 2 == 1)
            for (int k = 0; k < 3; ++k)
                addNote(out, t0 + (1 + k) * beat, beat * 2.5, midi(root + 12 + (k == 0 ? 0 : k == 1 ? third : 7)),
                        p.bellGain, p.bell);
    }
    // A soft stereo echo (left and right at different delays), run round the loop twice so the echo of the
    // end is heard at the start.
    const size_t dl = size_t(beat * 0.75 * kMusicRate), dr = size_t(beat * 1.0 * kMusicRate), n = out.size();
    std::vector<float> el(n, 0.0f), er(n, 0.0f);
    for (int pass = 0; pass < 2; ++pass)
        for (size_t i = 0; i < n; ++i) {
            el[i] = out.left[i] * 0.35f + er[(i + n - dl) % n] * 0.45f;
            er[i] = out.right[i] * 0.35f + el[(i + n - dr) % n] * 0.45f;
        }
    for (size_t i = 0; i < n; ++i) {
        out.left[i] += el[(i + n - dl) % n];
        out.right[i] += er[(i + n - dr) % n];
    }
    // To a peak of a little under full scale.
    float peak = 0;
    for (size_t i = 0; i < n; ++i) peak = std::max({peak, std::abs(out.left[i]), std::abs(out.right[i])});
    const float scale = peak > 0 ? 0.85f / peak : 1.0f;
    for (size_t i = 0; i < n; ++i) out.left[i] *= scale, out.right[i] *= scale;
    return out;
}

std::vector<Piece> pieces() {
    Timbre lead{0.25, 0.05, 0.015, 1.6, -0.25, 6};
    Timbre pad{0.5, 0.2, 0.6, 0.3, 0.3, 0};
    Timbre bass{0.6, 0.0, 0.01, 0.8, 0.0, 0};
    Timbre bell{0.15, 0.0, 0.003, 3.0, 0.55, 0};
    // The main screen: a gentle walk by the water, in D, 72 beats a minute, 38 bars (2 min 6 s).
    Piece mere{"music", 72, 38, 62, {0, 5, 9, 7, 0, 5, 7, 7}, {0, 0, 1, 0, 0, 0, 0, 0}, 11,
               lead, pad, bass, bell, 0.16, 0.05, 0.14, 0.06, 2};
    // The story: slower and in a minor key, the tune on a softer voice, 66 beats a minute, 36 bars (2 min 11 s).
    Timbre storyLead = lead;
    storyLead.attack = 0.06, storyLead.decay = 0.9, storyLead.octave = 0.1;
    Piece story{"story", 66, 36, 57, {0, 8, 3, 10, 0, 5, 7, 7}, {1, 0, 0, 0, 1, 1, 0, 0}, 23,
                storyLead, pad, bass, bell, 0.15, 0.06, 0.12, 0.05, 2};
    // The ending: broad and bright, 60 beats a minute, 32 bars (2 min 8 s), the bells most of all.
    Timbre endBell = bell;
    endBell.decay = 1.5;
    Piece ending{"ending", 60, 32, 60, {0, 7, 9, 5, 0, 4, 5, 7}, {0, 0, 1, 0, 0, 1, 0, 0}, 37,
                 lead, pad, bass, endBell, 0.14, 0.07, 0.12, 0.09, 3};
    return {mere, story, ending};
}

// Ogg Vorbis at a fixed quality and stream number, so the same samples give the same bytes.
bool writeOgg(const std::filesystem::path& path, const Stereo& music) {
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 2, kMusicRate, 0.0f) != 0) {
        vorbis_info_clear(&info);
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    ogg_page page;
    ogg_packet packet;
    auto writePage = [&] {
        out.write(reinterpret_cast<const char*>(page.header), page.header_len);
        out.write(reinterpret_cast<const char*>(page.body), page.body_len);
    };
    ogg_packet header, commentPacket, codebook;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentPacket, &codebook);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentPacket);
    ogg_stream_packetin(&stream, &codebook);
    while (ogg_stream_flush(&stream, &page)) writePage();
    constexpr size_t kChunk = 4096;
    for (size_t at = 0;; at += kChunk) {
        const size_t n = at < music.size() ? std::min(kChunk, music.size() - at) : 0;
        if (n > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, int(n));
            std::copy_n(music.left.begin() + long(at), n, buffer[0]);
            std::copy_n(music.right.begin() + long(at), n, buffer[1]);
        }
        vorbis_analysis_wrote(&dsp, int(n));
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page)) writePage();
            }
        }
        if (n == 0) break;
    }
    while (ogg_stream_flush(&stream, &page)) writePage();
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    out.flush();
    return bool(out);
}

// Decodes an Ogg Vorbis file and prints "NAME seconds channels rate join", the join being the largest
// step, as a share of full scale, from the last sample of a channel to its first (the loop's seam), beside
// the largest step anywhere in the piece, so the two can be compared. False when it does not decode.
bool info(const char* path) {
    OggVorbis_File vf;
    if (ov_fopen(path, &vf) != 0) {
        std::fprintf(stderr, "hollowmere_sound: %s is not Ogg Vorbis\n", path);
        return false;
    }
    const vorbis_info* vi = ov_info(&vf, -1);
    const int channels = vi->channels;
    const long rate = vi->rate;
    std::vector<float> first(static_cast<size_t>(channels)), last(first), prev(first);
    double largest = 0;
    long frames = 0;
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        const long n = ov_read_float(&vf, &pcm, 4096, &section);
        if (n < 0) {
            std::fprintf(stderr, "hollowmere_sound: %s: a damaged stretch at frame %ld\n", path, frames);
            ov_clear(&vf);
            return false;
        }
        if (n == 0) break;
        for (long i = 0; i < n; ++i) {
            for (int c = 0; c < channels; ++c) {
                const float v = pcm[c][i];
                if (frames + i == 0) first[size_t(c)] = v;
                else largest = std::max(largest, double(std::abs(v - prev[size_t(c)])));
                prev[size_t(c)] = v;
                last[size_t(c)] = v;
            }
        }
        frames += n;
    }
    ov_clear(&vf);
    double join = 0;
    for (int c = 0; c < channels; ++c) join = std::max(join, double(std::abs(first[size_t(c)] - last[size_t(c)])));
    std::printf("%s %.3f %d %ld %.4f %.4f\n", std::filesystem::path(path).filename().c_str(), double(frames) / double(rate),
                channels, rate, join / 2, largest / 2);
    return true;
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
    if (argc >= 3 && std::string(argv[1]) == "--info") {
        bool ok = true;
        for (int i = 2; i < argc; ++i) ok = info(argv[i]) && ok;
        return ok ? 0 : 1;
    }
    if (argc != 2 || argv[1][0] == '-') {
        std::fprintf(stderr, "usage: hollowmere_sound OUT_DIR\n       hollowmere_sound --info FILE.ogg...\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    struct Sound {
        const char* name;
        Samples (*make)();
    };
    const Sound sounds[] = {{"tap.wav", tap},         {"button.wav", button},       {"harvest.wav", harvest},
                            {"rare.wav", rareHarvest}, {"levelup.wav", levelUp},     {"synthesis.wav", synthesis},
                            {"welcome.wav", welcome},  {"spirit.wav", spirit},       {"trade.wav", trade},
                            {"error.wav", error}};
    for (const Sound& s : sounds) {
        if (!writeWav(dir / s.name, s.make())) {
            std::fprintf(stderr, "hollowmere_sound: cannot write %s\n", (dir / s.name).c_str());
            return 1;
        }
        std::printf("%s\n", (dir / s.name).c_str());
    }
    for (const Piece& p : pieces()) {
        const auto path = dir / (std::string(p.name) + ".ogg");
        if (!writeOgg(path, compose(p))) {
            std::fprintf(stderr, "hollowmere_sound: cannot write %s\n", path.c_str());
            return 1;
        }
        std::printf("%s\n", path.c_str());
    }
    return 0;
}
