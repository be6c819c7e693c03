#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <mutex>

#include "platform/detail/Mixer.h"

namespace plat::snd {

namespace {

// SDL picks its converters lazily and without a lock; decoding may run on the main thread and
// on the loading worker, so conversions take turns.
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
    const int needed = SDL_BuildAudioCVT(&cvt, fmt, static_cast<Uint8>(channels), rate, AUDIO_S16SYS,
                                         kChannels, kRate);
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
    const std::size_t got = static_cast<std::size_t>(cvt.len_cvt) / (sizeof(std::int16_t) * kChannels) * kChannels;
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
    if (whence == SEEK_CUR) base = static_cast<ogg_int64_t>(r->at);
    else if (whence == SEEK_END) base = size;
    else if (whence != SEEK_SET) return -1;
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

}  // namespace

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
    return pcm;
}

}  // namespace plat::snd
