/*
 * Synthesises sounds sample by sample and returns each one as the bytes of a complete file in a
 * string. An effect takes its waveform and length from substrings of its name, fills a mono PCM
 * buffer and is wrapped in a hand-written WAV header. Music is computed into two float channels
 * first, then pushed through libvorbis in chunks, and the resulting packets are gathered into Ogg
 * pages. Calls share no state; the noise depends on the seed alone, so equal arguments give the
 * same samples.
 */
#include "audio.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace standin {

namespace {

constexpr int Rate = 44100;
constexpr float Pi = 3.14159265f;

// A small deterministic noise source (xorshift), seeded from the file's path.
struct Noise {
    // Must not be zero: xorshift maps zero to zero and the noise would fall to a constant. Both
    // users set the lowest bit of the seed for this reason.
    std::uint32_t s;
    float Next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        // Maps the low 16 bits to a float from -1 up to just below 1; 0x8000 gives exactly 0.
        return static_cast<float>(s & 0xFFFF) / 32768.0f - 1.0f;
    }
};

// Writes the low bytes of v, least significant first, as RIFF fields require: 44100 in 4 bytes
// becomes 44 AC 00 00.
void Put_le(std::string& s, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

bool Has(const std::string& name, const char* part) { return name.find(part) != std::string::npos; }

}  // namespace

std::string Effect_wav(const std::string& name, std::uint32_t seed) {
    Noise noise{seed | 1u};
    float seconds = 0.2f;
    enum class Family { blip, tick, sweep, burst, rise, thump, alarm, click } f = Family::blip;
    // The first matching branch wins and a part may match anywhere in the name, so the order of
    // the tests matters: "laser_shot" becomes a tick because "shot" is tested before "laser". A
    // name that matches nothing stays a 0.2 s blip.
    if (Has(name, "cursor") || Has(name, "cell_move") || Has(name, "stop")) {
        f = Family::blip, seconds = 0.04f;
    } else if (Has(name, "shot") || Has(name, "hit") || Has(name, "gun")) {
        f = Family::tick, seconds = 0.02f;
    } else if (Has(name, "laser") || Has(name, "charge") || Has(name, "drain") || Has(name, "freeze")) {
        f = Family::sweep, seconds = 0.3f;
    } else if (Has(name, "bom") || Has(name, "burst") || Has(name, "death") || Has(name, "end") ||
               Has(name, "boss_d") || Has(name, "break") || Has(name, "noise")) {
        f = Family::burst, seconds = Has(name, "bom") ? 1.2f : 0.5f;
    } else if (Has(name, "item") || Has(name, "1up") || Has(name, "power") || Has(name, "get") ||
               Has(name, "coin") || Has(name, "upgrade") || Has(name, "heart") || Has(name, "slot")) {
        f = Family::rise, seconds = 0.25f;
    } else if (Has(name, "damage") || Has(name, "critical") || Has(name, "barrier")) {
        f = Family::thump, seconds = 0.12f;
    } else if (Has(name, "warning") || Has(name, "endtime")) {
        f = Family::alarm, seconds = 1.0f;
    } else if (Has(name, "talk")) {
        f = Family::click, seconds = 0.03f;
    }
    const int n = static_cast<int>(seconds * Rate);
    std::vector<std::int16_t> pcm(static_cast<std::size_t>(n));
    float phase = 0, low = 0;
    for (int i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / Rate;
        const float left = 1.0f - static_cast<float>(i) / n;
        float v = 0, hz = 440;
        switch (f) {
            case Family::blip:
                hz = i < n / 2 ? 880.0f : 1320.0f;
                v = std::sin(phase);
                break;
            case Family::tick:
                // One-pole low-pass: low keeps its value between samples and moves 30% of the way
                // to each new noise value. The burst below uses 15%, which sounds duller.
                low += (noise.Next() - low) * 0.3f;
                v = low * left;
                break;
            case Family::sweep:
                hz = 1800.0f - 1500.0f * t / seconds;
                v = std::sin(phase) * left;
                break;
            case Family::burst:
                low += (noise.Next() - low) * 0.15f;
                v = low * std::exp(-4.0f * t / seconds) * 2.0f;
                break;
            case Family::rise:
                // The cast cuts the sound into four equal steps, each 4 semitones higher, so the
                // pitch climbs from 523 Hz to 1046 Hz, one octave.
                hz = 523.25f *
                     std::pow(2.0f, static_cast<float>(static_cast<int>(t / seconds * 4)) * 4.0f / 12.0f);
                v = std::sin(phase) * left;
                break;
            case Family::thump:
                hz = 110.0f;
                v = (std::sin(phase) >= 0 ? 1.0f : -1.0f) * std::exp(-8.0f * t / seconds);
                break;
            case Family::alarm:
                hz = static_cast<int>(t * 4) % 2 == 0 ? 660.0f : 880.0f;
                v = std::sin(phase);
                break;
            case Family::click:
                hz = 2000.0f;
                v = std::sin(phase) * left;
                break;
        }
        // Adding up the phase, instead of computing it from t, keeps the wave continuous when hz
        // changes. One subtraction is enough to wrap it, since each step is far below a full turn.
        phase += 2 * Pi * hz / Rate;
        if (phase > 2 * Pi) phase -= 2 * Pi;
        // 5 ms fades so no effect clicks; peak -6 dBFS.
        const float fade = std::min({1.0f, t / 0.005f, (seconds - t) / 0.005f});
        // The clamp is needed because a burst is doubled and can pass 1.
        pcm[static_cast<std::size_t>(i)] =
            static_cast<std::int16_t>(std::lround(std::clamp(v * fade, -1.0f, 1.0f) * 16384.0f));
    }
    std::string out = "RIFF";
    // The RIFF size leaves out its own 8 leading bytes: 1764 samples give 3528 data bytes, 3564
    // here and a 3572-byte file.
    Put_le(out, static_cast<std::uint32_t>(36 + 2 * n), 4);
    out += "WAVEfmt ";
    Put_le(out, 16, 4);
    Put_le(out, 1, 2);  // PCM
    Put_le(out, 1, 2);  // mono
    Put_le(out, Rate, 4);
    Put_le(out, Rate * 2, 4);
    Put_le(out, 2, 2);
    Put_le(out, 16, 2);
    out += "data";
    Put_le(out, static_cast<std::uint32_t>(2 * n), 4);
    for (std::int16_t s : pcm) Put_le(out, static_cast<std::uint16_t>(s), 2);
    return out;
}

std::string Music_ogg(int track, std::uint32_t seed) {
    Noise noise{seed | 1u};
    const int n = 8 * Rate;
    std::vector<float> l(static_cast<std::size_t>(n)), r(static_cast<std::size_t>(n));
    // Tracks 12 apart share a root: 3 and 15 both start from about 130.8 Hz.
    const float root = 110.0f * std::pow(2.0f, static_cast<float>(track % 12) / 12.0f);
    // Third by mode; the progression I - VI - IV - V (in semitones from the root).
    const int third = track <= 12 ? 4 : track <= 50 ? 3 : 5;
    static constexpr int steps[4] = {0, 8, 5, 7};
    float hat = 0;
    for (int i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / Rate;
        // Each chord lasts 2 s; the min keeps the index inside steps.
        const int bar = std::min(3, static_cast<int>(t / 2.0f));
        const float base = root * std::pow(2.0f, steps[bar] / 12.0f);
        // Three sines an octave above the bass: the chord root, its third, and the fifth as the
        // plain ratio 3:2. Dividing by 3 holds the sum within -1 to 1.
        const float pad = (std::sin(2 * Pi * base * 2 * t) +
                           std::sin(2 * Pi * base * 2 * std::pow(2.0f, third / 12.0f) * t) +
                           std::sin(2 * Pi * base * 3 * t)) /
                          3.0f;
        const float beat = std::fmod(t, 0.5f);
        const float bass = std::sin(2 * Pi * base * t) * std::exp(-3.0f * beat);
        hat += (noise.Next() - hat) * 0.9f;
        // The quarter-second shift puts the hat between the bass beats: at t = 0.25 off is 0 and
        // the hat is loudest, at t = 0 it has decayed to almost nothing.
        const float off = std::fmod(t + 0.25f, 0.5f);
        const float hats = hat * std::exp(-60.0f * off) * 0.3f;
        const float fade = std::min({1.0f, t / 0.005f, (8.0f - t) / 0.005f});
        // The weights add up to at most 0.74, so no clamp is needed. The channels differ in hat
        // level alone.
        l[static_cast<std::size_t>(i)] = (pad * 0.25f + bass * 0.25f + hats * 0.8f) * fade;
        r[static_cast<std::size_t>(i)] = (pad * 0.25f + bass * 0.25f + hats * 0.4f) * fade;
    }

    vorbis_info vi;
    vorbis_info_init(&vi);
    std::string out;
    // A refused setup yields an empty string, which callers can test for.
    if (vorbis_encode_init_vbr(&vi, 2, Rate, 0.1f) != 0) {
        vorbis_info_clear(&vi);
        return out;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 0x5354 + track);  // a fixed serial: the same bytes every run
    ogg_packet header, comments, codebooks;
    // Vorbis requires these three packets first and in this order. The flush that follows closes
    // their last page, so audio starts on a new one.
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    ogg_page og;
    auto put_page = [&]() {
        out.append(reinterpret_cast<const char*>(og.header), static_cast<std::size_t>(og.header_len));
        out.append(reinterpret_cast<const char*>(og.body), static_cast<std::size_t>(og.body_len));
    };
    while (ogg_stream_flush(&os, &og) != 0) put_page();
    // Moves whatever the encoder has ready into out. It has to run after each write, including the
    // final empty one, and a page is emitted once the stream considers it full.
    auto drain = [&]() {
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet op;
            while (vorbis_bitrate_flushpacket(&vd, &op) == 1) {
                ogg_stream_packetin(&os, &op);
                while (ogg_stream_pageout(&os, &og) != 0) put_page();
            }
        }
    };
    const int chunk = 4096;
    for (int at = 0; at < n; at += chunk) {
        const int count = std::min(chunk, n - at);
        float** buf = vorbis_analysis_buffer(&vd, count);
        std::copy(l.begin() + at, l.begin() + at + count, buf[0]);
        std::copy(r.begin() + at, r.begin() + at + count, buf[1]);
        vorbis_analysis_wrote(&vd, count);
        drain();
    }
    // Writing zero samples marks the end, which lets the encoder release its last blocks; the
    // flush after the drain then writes any partly filled page.
    vorbis_analysis_wrote(&vd, 0);  // the end of the stream
    drain();
    while (ogg_stream_flush(&os, &og) != 0) put_page();
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    // Cleared last because the encoder state set up above refers to vi.
    vorbis_info_clear(&vi);
    return out;
}

}  // namespace standin
