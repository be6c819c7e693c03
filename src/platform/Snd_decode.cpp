#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <numeric>
#include <string>

#include "platform/detail/Mixer.h"

namespace plat::snd {

namespace {

std::atomic<std::int64_t> g_decoded_bytes{0};

// SDL picks its converters lazily and without a lock; decoding may run on the main thread and
// on the loading worker, so conversions take turns. The streaming worker only builds its
// converters under the lock: a long sound converted whole must not hold up the music.
std::mutex& convert_mutex() {
    static std::mutex m;
    return m;
}

// Appends `len` bytes of audio in the given format to out, converted to the mixer's format.
// The whole sound is converted in one piece: the resampler then sees every frame and the
// result has exactly len x (kRate / rate) frames.
bool convert_append(std::vector<std::int16_t>& out, SDL_AudioFormat fmt, int channels, int rate,
                    const std::uint8_t* data, std::size_t len) {
    if (channels <= 0 || channels > 8 || rate <= 0) return false;
    const std::size_t frame_bytes = static_cast<std::size_t>(SDL_AUDIO_BITSIZE(fmt) / 8) * channels;
    if (frame_bytes == 0) return false;
    len -= len % frame_bytes;  // a partial last frame is dropped
    if (len == 0) return true;
    std::lock_guard lock(convert_mutex());
    SDL_AudioCVT cvt;
    const int needed =
        SDL_BuildAudioCVT(&cvt, fmt, static_cast<Uint8>(channels), rate, AUDIO_S16SYS, kChannels, kRate);
    if (needed < 0) return false;
    const std::size_t at = out.size();
    if (needed == 0) {  // already in the mixer's format
        out.resize(at + len / sizeof(std::int16_t));
        std::memcpy(out.data() + at, data, len);
        return true;
    }
    const std::size_t work = len * static_cast<std::size_t>(std::max(cvt.len_mult, 1));
    if (work > static_cast<std::size_t>(SDL_MAX_SINT32)) return false;  // over 2 GB: not a game sound
    std::vector<std::uint8_t> buf(work);
    std::memcpy(buf.data(), data, len);
    cvt.buf = buf.data();
    cvt.len = static_cast<int>(len);
    if (SDL_ConvertAudio(&cvt) != 0 || cvt.len_cvt < 0) return false;
    const std::size_t got =
        static_cast<std::size_t>(cvt.len_cvt) / (sizeof(std::int16_t) * kChannels) * kChannels;
    // A conversion can leave nothing (a sound shorter than one output frame): nothing to copy then.
    out.resize(at + got);
    if (got > 0) std::memcpy(out.data() + at, buf.data(), got * sizeof(std::int16_t));
    return true;
}

// SDL allocates what a chunk declares before it reads it, so a few bytes declaring gigabytes would
// cost gigabytes. A data chunk cut short keeps what is there (players play a cut file as far as it
// goes): its declared length becomes what the file holds. Any other chunk past the end refuses the
// file. Returns false to refuse; `fitted` then holds the bytes to decode.
bool fit_wav_chunks(const std::vector<std::uint8_t>& b, std::vector<std::uint8_t>& fitted) {
    fitted = b;
    std::size_t pos = 12;
    while (pos + 8 <= fitted.size()) {
        std::uint8_t* c = fitted.data() + pos;
        std::size_t len = c[4] | (c[5] << 8) | (c[6] << 16) | (static_cast<std::size_t>(c[7]) << 24);
        const std::size_t left = fitted.size() - pos - 8;
        if (len > left) {
            if (std::memcmp(c, "data", 4) != 0) return false;
            len = left;
            for (int i = 0; i < 4; ++i) c[4 + i] = static_cast<std::uint8_t>(len >> (8 * i));
        }
        pos += 8 + len + (len & 1);
    }
    return true;
}

bool decode_wav(const std::vector<std::uint8_t>& file, Pcm& pcm) {
    std::vector<std::uint8_t> bytes;
    if (!fit_wav_chunks(file, bytes)) return false;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return false;
    SDL_AudioSpec spec{};
    Uint8* buf = nullptr;
    Uint32 len = 0;
    if (!SDL_LoadWAV_RW(rw, 1, &spec, &buf, &len)) return false;
    bool ok = convert_append(pcm.samples, spec.format, spec.channels, spec.freq, buf, len);
    SDL_FreeWAV(buf);
    return ok;
}

struct Memory_reader {
    const std::vector<std::uint8_t>* bytes;
    std::size_t at = 0;
};

std::size_t mem_read(void* ptr, std::size_t size, std::size_t nmemb, void* source) {
    auto* r = static_cast<Memory_reader*>(source);
    if (size == 0) return 0;
    const std::size_t left = r->bytes->size() - r->at;
    const std::size_t n = std::min(nmemb, left / size);
    std::memcpy(ptr, r->bytes->data() + r->at, n * size);
    r->at += n * size;
    return n;
}

int mem_seek(void* source, ogg_int64_t offset, int whence) {
    auto* r = static_cast<Memory_reader*>(source);
    const auto size = static_cast<ogg_int64_t>(r->bytes->size());
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR)
        base = static_cast<ogg_int64_t>(r->at);
    else if (whence == SEEK_END)
        base = size;
    else if (whence != SEEK_SET)
        return -1;
    const ogg_int64_t to = base + offset;
    if (to < 0 || to > size) return -1;
    r->at = static_cast<std::size_t>(to);
    return 0;
}

long mem_tell(void* source) { return static_cast<long>(static_cast<Memory_reader*>(source)->at); }

bool decode_ogg(const std::vector<std::uint8_t>& bytes, Pcm& pcm) {
    Memory_reader reader{&bytes};
    ov_callbacks cb{mem_read, mem_seek, nullptr, mem_tell};
    OggVorbis_File vf;
    if (ov_open_callbacks(&reader, &vf, nullptr, 0, cb) != 0) return false;
    // A chained file may change rate or channels between its parts: each run of one format
    // is converted on its own.
    std::vector<std::uint8_t> run;
    int run_channels = 0;
    long run_rate = 0;
    bool ok = true;
    auto flush = [&] {
        if (!run.empty())
            ok = ok && convert_append(pcm.samples, AUDIO_S16SYS, run_channels, static_cast<int>(run_rate),
                                      run.data(), run.size());
        run.clear();
    };
    char buf[8192];
    const int big_endian = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;
    for (;;) {
        int section = 0;
        long n = ov_read(&vf, buf, sizeof buf, big_endian, 2, 1, &section);
        if (n == OV_HOLE) continue;  // a gap in the data: skip it, as players do
        if (n <= 0) break;           // end, or damage past which nothing can be read
        vorbis_info* info = ov_info(&vf, section);
        if (!info) break;
        if (info->channels != run_channels || info->rate != run_rate) {
            flush();
            run_channels = info->channels;
            run_rate = info->rate;
        }
        run.insert(run.end(), buf, buf + n);
    }
    flush();
    ov_clear(&vf);
    return ok;
}

bool starts_with(const std::vector<std::uint8_t>& b, std::size_t at, const char* tag) {
    const std::size_t n = std::strlen(tag);
    return b.size() >= at + n && std::memcmp(b.data() + at, tag, n) == 0;
}

// Opens the file and tells whether it can be streamed: seekable, with audio, and one format in
// every part of a chained file (a change of rate part-way would move the frame numbering).
bool stream_info(const std::vector<std::uint8_t>& bytes, Stream_source& info) {
    Memory_reader reader{&bytes};
    ov_callbacks cb{mem_read, mem_seek, nullptr, mem_tell};
    OggVorbis_File vf;
    if (ov_open_callbacks(&reader, &vf, nullptr, 0, cb) != 0) return false;
    bool ok = ov_seekable(&vf) != 0;
    const vorbis_info* first = ov_info(&vf, 0);
    // Rates outside what any recording uses would make the conversion units absurdly large.
    ok = ok && first && first->channels > 0 && first->channels <= 8 && first->rate >= 1000 &&
         first->rate <= 384000;
    for (long i = 1; ok && i < ov_streams(&vf); ++i) {
        const vorbis_info* part = ov_info(&vf, static_cast<int>(i));
        ok = part && part->channels == first->channels && part->rate == first->rate;
    }
    const ogg_int64_t total = ok ? ov_pcm_total(&vf, -1) : -1;
    // The length comes from the last page's position, which a broken file may set to anything:
    // over a day of audio is not a game's track.
    if (ok && total > 0 && total <= static_cast<ogg_int64_t>(first->rate) * 86400) {
        info.channels = first->channels;
        info.rate = first->rate;
        info.source_frames = static_cast<std::size_t>(total);
        info.frames = static_cast<std::size_t>(static_cast<unsigned long long>(total) * kRate /
                                               static_cast<unsigned long long>(first->rate));
    } else {
        ok = false;
    }
    ov_clear(&vf);
    return ok;
}

// A WAV file long enough to stream: its samples, still in the file's format; null otherwise.
std::shared_ptr<Stream_source> wav_stream(const std::vector<std::uint8_t>& bytes, std::size_t stream_from) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return nullptr;
    SDL_AudioSpec spec{};
    Uint8* buf = nullptr;
    Uint32 len = 0;
    if (!SDL_LoadWAV_RW(rw, 1, &spec, &buf, &len)) return nullptr;
    std::shared_ptr<Stream_source> src;
    const std::size_t frame_bytes =
        static_cast<std::size_t>(SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
    if (frame_bytes > 0 && spec.channels <= 8 && spec.freq >= 1000 && spec.freq <= 384000) {
        const std::size_t frames = len / frame_bytes;
        const auto at_rate = static_cast<std::size_t>(static_cast<unsigned long long>(frames) * kRate /
                                                      static_cast<unsigned long long>(spec.freq));
        if (frames > 0 && at_rate >= std::max<std::size_t>(stream_from, 1)) {
            src = std::make_shared<Stream_source>();
            src->wav = true;
            src->format = spec.format;
            src->frame_bytes = frame_bytes;
            src->channels = spec.channels;
            src->rate = spec.freq;
            src->source_frames = frames;
            src->frames = at_rate;
            src->bytes.assign(buf, buf + frames * frame_bytes);
            src->counted = static_cast<std::int64_t>(src->bytes.size());
            count_decoded_bytes(src->counted);
        }
    }
    SDL_FreeWAV(buf);
    return src;
}

}  // namespace

std::int64_t decoded_bytes_held() { return g_decoded_bytes.load(); }
void count_decoded_bytes(std::int64_t delta) { g_decoded_bytes += delta; }

namespace {

// Why a file that opened as nothing was refused; only asked after the refusal, so it may read the
// file again.
std::string refusal_reason(const std::vector<std::uint8_t>& bytes) {
    if (bytes.empty()) return "empty file";
    if (starts_with(bytes, 0, "OggS")) {
        Memory_reader reader{&bytes};
        ov_callbacks cb{mem_read, mem_seek, nullptr, mem_tell};
        OggVorbis_File vf;
        if (ov_open_callbacks(&reader, &vf, nullptr, 0, cb) != 0) return "not Ogg Vorbis audio, or damaged";
        ov_clear(&vf);
        return "Ogg Vorbis without playable audio";
    }
    if (!(starts_with(bytes, 0, "RIFF") && starts_with(bytes, 8, "WAVE"))) return "not a WAV or Ogg Vorbis file";
    std::vector<std::uint8_t> fitted;
    if (!fit_wav_chunks(bytes, fitted)) return "WAV: a chunk runs past the end of the file";
    SDL_RWops* rw = SDL_RWFromConstMem(fitted.data(), static_cast<int>(fitted.size()));
    if (!rw) return "WAV: cannot be read";
    SDL_AudioSpec spec{};
    Uint8* buf = nullptr;
    Uint32 len = 0;
    if (!SDL_LoadWAV_RW(rw, 1, &spec, &buf, &len)) return std::string("WAV: ") + SDL_GetError();
    SDL_FreeWAV(buf);
    return "WAV without playable samples";
}

}  // namespace

Sound_data open_sound(std::vector<std::uint8_t> bytes, std::size_t stream_from, std::string* why) {
    if (bytes.size() > static_cast<std::size_t>(SDL_MAX_SINT32)) {
        if (why) *why = "larger than 2 GB";
        return {};
    }
    if (starts_with(bytes, 0, "OggS")) {
        auto src = std::make_shared<Stream_source>();
        if (stream_info(bytes, *src) && src->frames >= std::max<std::size_t>(stream_from, 1)) {
            src->bytes = std::move(bytes);
            src->bytes.shrink_to_fit();
            return {nullptr, std::move(src)};
        }
    }
    if (starts_with(bytes, 0, "RIFF") && starts_with(bytes, 8, "WAVE")) {
        auto src = wav_stream(bytes, stream_from);
        if (src) return {nullptr, std::move(src)};
    }
    Sound_data data{decode_sound(bytes), nullptr};
    if (!data.pcm && why) *why = refusal_reason(bytes);
    return data;
}

// ---- Streaming.

struct Stream_decoder::Impl {
    std::shared_ptr<const Stream_source> src;
    Memory_reader reader;
    OggVorbis_File vf{};
    bool open = false;
    std::size_t wav_at = 0;            // next byte of the WAV samples
    std::vector<std::int16_t> staged;  // samples in the mixer's format not yet read
    std::size_t staged_at = 0;
    std::size_t pos = 0;
    bool source_done = false;
    bool damaged = false;

    // Other formats are converted in runs of whole units: in_unit frames of the file give
    // exactly out_unit frames at kRate, so every run starts where the whole conversion has a
    // frame of its own and the resampler lines up with it. Each run is converted with `margin`
    // frames of the file on either side, thrown away afterwards, so that the filter sees what
    // it sees in one long conversion: the frames agree with the whole decode's but for rounding.
    bool convert = false;
    SDL_AudioCVT cvt{};
    std::size_t frame_bytes = 0;  // of the file's frames
    std::size_t in_unit = 1, out_unit = 1, margin = 0, chunk = 0;
    std::vector<std::uint8_t> src_buf;  // the file's frames from src_first on
    std::size_t src_first = 0;
    std::size_t conv_at = 0;  // the file's frame the next run starts at (whole units)
    std::size_t skip = 0;     // frames of the next run before the position (a seek inside a unit)
    bool source_eof = false;
    std::vector<std::uint8_t> work;

    explicit Impl(std::shared_ptr<const Stream_source> s) : src(std::move(s)), reader{&src->bytes} {
        if (src->wav) {
            open = src->frame_bytes > 0;
        } else {
            ov_callbacks cb{mem_read, mem_seek, nullptr, mem_tell};
            open = ov_open_callbacks(&reader, &vf, nullptr, 0, cb) == 0;
        }
        if (!open) {
            damage("cannot open");
            return;
        }
        const SDL_AudioFormat format = src->wav ? src->format : AUDIO_S16SYS;
        frame_bytes =
            src->wav ? src->frame_bytes : static_cast<std::size_t>(src->channels) * sizeof(std::int16_t);
        convert = src->rate != kRate || src->channels != kChannels || format != AUDIO_S16SYS;
        if (!convert) return;
        const auto rate = static_cast<std::size_t>(src->rate);
        const std::size_t g = std::gcd(rate, static_cast<std::size_t>(kRate));
        in_unit = rate / g;
        out_unit = static_cast<std::size_t>(kRate) / g;
        // The resampler looks a few frames either way (more when it shrinks the rate).
        margin = rate == static_cast<std::size_t>(kRate)
                     ? 0
                     : (128 + 16 * rate / kRate + in_unit - 1) / in_unit * in_unit;
        chunk = std::max<std::size_t>(1, 8192 / in_unit) * in_unit;
        int built = -1;
        {
            std::lock_guard lock(convert_mutex());
            built = SDL_BuildAudioCVT(&cvt, format, static_cast<Uint8>(src->channels),
                                      static_cast<int>(src->rate), AUDIO_S16SYS, kChannels, kRate);
        }
        if (built <= 0) damage("cannot convert");
    }
    ~Impl() {
        if (open && !src->wav) ov_clear(&vf);
    }

    // From here to the next seek the pass is silence; one line in the log for the whole sound,
    // however often the loop comes back to the damage.
    void damage(const char* what) {
        damaged = true;
        if (!src->damage_reported.exchange(true))
            debug_log_add(L"Snd: damaged sound data (" + from_utf8(what) +
                          L"); the rest of the pass is silent");
    }

    // Appends the next piece of the file's frames; false at its end or on damage.
    bool read_file(std::vector<std::uint8_t>& into) {
        if (src->wav) {
            const std::size_t n = std::min(8192 / frame_bytes * frame_bytes, src->bytes.size() - wav_at);
            if (n == 0) return false;
            into.insert(into.end(), src->bytes.begin() + static_cast<std::ptrdiff_t>(wav_at),
                        src->bytes.begin() + static_cast<std::ptrdiff_t>(wav_at + n));
            wav_at += n;
            return true;
        }
        char buf[8192];
        int section = 0;
        const int big_endian = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;
        const long n = ov_read(&vf, buf, sizeof buf, big_endian, 2, 1, &section);
        if (n < 0) {
            // A hole (a lost page) would shift everything after it in time; a worse error stops
            // the decoder. Either way the pass cannot go on sounding right.
            damage(n == OV_HOLE ? "a page is missing" : "unreadable data");
            return false;
        }
        if (n == 0) return false;
        into.insert(into.end(), buf, buf + n);
        return true;
    }

    void refill() {
        staged.clear();
        staged_at = 0;
        if (!convert) {
            work.clear();
            if (!read_file(work) && !damaged) source_done = true;
            staged.resize(work.size() / frame_bytes * kChannels);
            std::memcpy(staged.data(), work.data(), staged.size() * sizeof(std::int16_t));
            return;
        }
        const std::size_t want_end = conv_at + chunk + margin;
        while (!source_eof && src_first + src_buf.size() / frame_bytes < want_end)
            if (!read_file(src_buf)) {
                if (damaged) return;
                source_eof = true;
            }
        const std::size_t have_end = src_first + src_buf.size() / frame_bytes;
        if (conv_at >= have_end) {
            source_done = true;
            return;
        }
        const std::size_t run_end = std::min(conv_at + chunk, have_end);
        const std::size_t from = std::max(conv_at >= margin ? conv_at - margin : 0, src_first);
        const std::size_t to = std::min(run_end + margin, have_end);
        const std::size_t len = (to - from) * frame_bytes;
        work.resize(len * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
        std::memcpy(work.data(), src_buf.data() + (from - src_first) * frame_bytes, len);
        cvt.buf = work.data();
        cvt.len = static_cast<int>(len);
        if (SDL_ConvertAudio(&cvt) != 0 || cvt.len_cvt < 0) {
            damage("cannot convert");
            return;
        }
        const std::size_t got = static_cast<std::size_t>(cvt.len_cvt) / (sizeof(std::int16_t) * kChannels);
        const std::size_t lead = (conv_at - from) / in_unit * out_unit;
        const std::size_t run = run_end - conv_at == chunk ? chunk / in_unit * out_unit : got;
        const std::size_t first = std::min(lead + skip, got);
        const std::size_t last = std::min(lead + run, got);
        if (last > first) {
            staged.resize((last - first) * kChannels);
            std::memcpy(staged.data(), reinterpret_cast<const std::int16_t*>(work.data()) + first * kChannels,
                        staged.size() * sizeof(std::int16_t));
        }
        skip = 0;
        conv_at = run_end;
        // Keep only the margin before the next run.
        const std::size_t keep_from = std::max(conv_at >= margin ? conv_at - margin : 0, src_first);
        src_buf.erase(src_buf.begin(),
                      src_buf.begin() + static_cast<std::ptrdiff_t>((keep_from - src_first) * frame_bytes));
        src_first = keep_from;
    }

    void seek(std::size_t frame) {
        pos = std::min(frame, src->frames);
        staged.clear();
        staged_at = 0;
        source_done = false;
        damaged = false;
        if (!open) {
            damaged = true;
            return;
        }
        std::size_t at = pos;
        if (convert) {
            const std::size_t unit = pos / out_unit;
            skip = pos - unit * out_unit;
            conv_at = unit * in_unit;
            at = conv_at >= margin ? conv_at - margin : 0;
            src_buf.clear();
            src_first = at;
            source_eof = false;
        }
        if (src->wav)
            wav_at = std::min(at, src->source_frames) * frame_bytes;
        else if (ov_pcm_seek(&vf, static_cast<ogg_int64_t>(at)) != 0)
            damage("cannot seek");
    }

    std::size_t read(std::int16_t* out, std::size_t n) {
        n = std::min(n, src->frames - pos);
        std::size_t done = 0;
        while (done < n) {
            if (staged_at < staged.size()) {
                const std::size_t k = std::min(n - done, (staged.size() - staged_at) / kChannels);
                std::memcpy(out + done * kChannels, staged.data() + staged_at,
                            k * kChannels * sizeof(std::int16_t));
                staged_at += k * kChannels;
                done += k;
            } else if (damaged || source_done || !open) {
                // After damage, or where the resampler gave a few frames fewer than the length.
                std::fill(out + done * kChannels, out + n * kChannels, std::int16_t{0});
                done = n;
            } else {
                refill();
            }
        }
        pos += done;
        return done;
    }
};

Stream_decoder::Stream_decoder(std::shared_ptr<const Stream_source> src)
    : impl_(std::make_unique<Impl>(std::move(src))) {}
Stream_decoder::~Stream_decoder() = default;
// Out of memory part-way (a huge conversion unit) is damage like any other, not the end of the
// streaming worker.
void Stream_decoder::seek(std::size_t frame) {
    try {
        impl_->seek(frame);
    } catch (...) {
        impl_->damage("out of memory");
    }
}
std::size_t Stream_decoder::read(std::int16_t* out, std::size_t n) {
    try {
        return impl_->read(out, n);
    } catch (...) {
        impl_->damage("out of memory");
        n = std::min(n, impl_->src->frames - impl_->pos);
        std::fill(out, out + n * kChannels, std::int16_t{0});
        impl_->pos += n;
        return n;
    }
}
std::size_t Stream_decoder::position() const { return impl_->pos; }
bool Stream_decoder::damaged() const { return impl_->damaged; }

std::shared_ptr<const Pcm> decode_sound(const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() > static_cast<std::size_t>(SDL_MAX_SINT32)) return nullptr;
    auto pcm = std::make_shared<Pcm>();
    bool ok = false;
    if (starts_with(bytes, 0, "OggS"))
        ok = decode_ogg(bytes, *pcm);
    else if (starts_with(bytes, 0, "RIFF") && starts_with(bytes, 8, "WAVE"))
        ok = decode_wav(bytes, *pcm);
    // A file that decodes to nothing cannot be played and counts as a failed load.
    if (!ok || pcm->frames() == 0) return nullptr;
    pcm->samples.shrink_to_fit();
    pcm->counted = static_cast<std::int64_t>(pcm->samples.size() * sizeof(std::int16_t));
    count_decoded_bytes(pcm->counted);
    return pcm;
}

}  // namespace plat::snd
