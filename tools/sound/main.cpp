// Synthesises the game's sounds into a folder (content/sound): short effects for a tap on the tree, a
// harvest, a level-up, a synthesis, the welcome-back summary and a button, and a music loop. Everything
// is computed from fixed notes and envelopes, so the same build writes the same bytes every time.
//
// Usage: hollowmere_sound OUT_DIR
//        hollowmere_sound --ogg IN.wav OUT.ogg   (a wave of this tool's as Ogg Vorbis, for the web page)
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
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

// A 16-bit mono wave (as writeWav writes it) as Ogg Vorbis at a fixed quality and stream number, so the
// same wave gives the same bytes. False (and why) when the wave is not one of those.
bool writeOgg(const std::filesystem::path& wav, const std::filesystem::path& path, std::string& why) {
    std::ifstream in(wav, std::ios::binary);
    std::vector<unsigned char> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto le = [&](size_t at, int n) {
        uint32_t v = 0;
        for (int i = n - 1; i >= 0; --i) v = (v << 8) | file[at + size_t(i)];
        return v;
    };
    if (file.size() < 44 || std::string(file.begin(), file.begin() + 4) != "RIFF" ||
        std::string(file.begin() + 8, file.begin() + 16) != "WAVEfmt " || le(20, 2) != 1 || le(22, 2) != 1 ||
        le(34, 2) != 16 || std::string(file.begin() + 36, file.begin() + 40) != "data") {
        why = "not a 16-bit mono PCM wave";
        return false;
    }
    const long rate = long(le(24, 4));
    const size_t frames = std::min<size_t>(le(40, 4), file.size() - 44) / 2;
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 1, rate, 0.3f) != 0) {
        why = "the encoder refused the rate";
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
    ogg_stream_init(&stream, 1);  // a fixed stream number: the same bytes each time
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    ogg_page page;
    ogg_packet packet;
    auto writePage = [&]() {
        out.write(reinterpret_cast<const char*>(page.header), page.header_len);
        out.write(reinterpret_cast<const char*>(page.body), page.body_len);
    };
    {
        ogg_packet header, commentPacket, codebook;
        vorbis_analysis_headerout(&dsp, &comment, &header, &commentPacket, &codebook);
        ogg_stream_packetin(&stream, &header);
        ogg_stream_packetin(&stream, &commentPacket);
        ogg_stream_packetin(&stream, &codebook);
        while (ogg_stream_flush(&stream, &page)) writePage();
    }
    constexpr size_t kChunk = 4096;
    for (size_t at = 0;; at += kChunk) {
        const size_t n = at < frames ? std::min(kChunk, frames - at) : 0;
        if (n == 0) {
            vorbis_analysis_wrote(&dsp, 0);
        } else {
            float** buffer = vorbis_analysis_buffer(&dsp, int(n));
            for (size_t i = 0; i < n; ++i) buffer[0][i] = float(int16_t(le(44 + 2 * (at + i), 2))) / 32768.0f;
            vorbis_analysis_wrote(&dsp, int(n));
        }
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
    if (!out) why = "cannot write it";
    return bool(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--ogg") {
        std::string why;
        if (!writeOgg(argv[2], argv[3], why)) {
            std::fprintf(stderr, "hollowmere_sound: %s to %s: %s\n", argv[2], argv[3], why.c_str());
            return 1;
        }
        return 0;
    }
    if (argc != 2) {
        std::fprintf(stderr, "usage: hollowmere_sound OUT_DIR\n       hollowmere_sound --ogg IN.wav OUT.ogg\n");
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
