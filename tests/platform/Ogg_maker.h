#pragma once
// Ogg Vorbis files made on the spot with the reference encoder, for tests and benchmarks.
#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace ogg_maker {

// Interleaved 16-bit samples, `channels` per frame, encoded at the given quality (-0.1 .. 1).
inline std::vector<std::uint8_t> encode(const std::vector<std::int16_t>& samples, int channels, long rate,
                                        float quality = 0.3f) {
    std::vector<std::uint8_t> out;
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, channels, rate, quality) != 0) {
        vorbis_info_clear(&vi);
        return out;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block vb;
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 12345);
    ogg_page og;
    ogg_packet op;
    auto put_page = [&] {
        out.insert(out.end(), og.header, og.header + og.header_len);
        out.insert(out.end(), og.body, og.body + og.body_len);
    };
    ogg_packet head, comment, code;
    vorbis_analysis_headerout(&vd, &vc, &head, &comment, &code);
    ogg_stream_packetin(&os, &head);
    ogg_stream_packetin(&os, &comment);
    ogg_stream_packetin(&os, &code);
    while (ogg_stream_flush(&os, &og) != 0) put_page();
    auto drain = [&] {
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            while (vorbis_bitrate_flushpacket(&vd, &op) != 0) {
                ogg_stream_packetin(&os, &op);
                while (ogg_stream_pageout(&os, &og) != 0) put_page();
            }
        }
    };
    const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
    for (std::size_t at = 0; at < frames; at += 1024) {
        const std::size_t n = std::min<std::size_t>(1024, frames - at);
        float** buf = vorbis_analysis_buffer(&vd, static_cast<int>(n));
        for (std::size_t i = 0; i < n; ++i)
            for (int c = 0; c < channels; ++c)
                buf[c][i] =
                    samples[(at + i) * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] /
                    32768.0f;
        vorbis_analysis_wrote(&vd, static_cast<int>(n));
        drain();
    }
    vorbis_analysis_wrote(&vd, 0);
    drain();
    while (ogg_stream_flush(&os, &og) != 0) put_page();
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

// `seconds` of two tones and a slow sweep, different on each side, at about a third of full scale;
// with `noise` (0..1 of full scale) a hiss over it, which the encoder needs many more bits for,
// as it does for real music.
inline std::vector<std::int16_t> music(double seconds, int channels, long rate, double noise = 0.0) {
    std::uint32_t seed = 12345;
    const auto frames = static_cast<std::size_t>(seconds * static_cast<double>(rate));
    std::vector<std::int16_t> s(frames * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / static_cast<double>(rate);
        for (int c = 0; c < channels; ++c) {
            const double f = c == 0 ? 220.0 : 330.0;
            seed = seed * 1664525u + 1013904223u;
            const double hiss = noise * (static_cast<double>(seed >> 8) / 8388608.0 - 1.0);
            const double v =
                0.2 * std::sin(2 * M_PI * f * t) + 0.1 * std::sin(2 * M_PI * (500.0 + 40.0 * t) * t) + hiss;
            s[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] =
                static_cast<std::int16_t>(std::lround(v * 32767.0));
        }
    }
    return s;
}

// The byte offsets where the file's pages begin.
inline std::vector<std::size_t> page_offsets(const std::vector<std::uint8_t>& b) {
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i + 4 <= b.size(); ++i)
        if (b[i] == 'O' && b[i + 1] == 'g' && b[i + 2] == 'g' && b[i + 3] == 'S') at.push_back(i);
    return at;
}

}  // namespace ogg_maker
