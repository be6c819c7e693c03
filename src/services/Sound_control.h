#pragma once
#include <array>
#include <cstdint>

#include "core/Singleton.h"

// All music and sound effects. Effects are requested during the frame and played together at its
// end; one music track loops at a time.
class Sound_control : public Singleton<Sound_control> {
public:
    static constexpr int se_count = 88;
    static constexpr int bgm_count = 54;
    // The effect file of a slot is dat/se/<name>.wav; null for a slot without one.
    static const wchar_t* Se_name(int slot);

    struct Se_slot {
        std::uint8_t request = 0;
        int handle = -1;
        std::int32_t volume = 155;
        std::int32_t request_volume = 255;
    };
    struct Bgm_slot {
        std::uint8_t playing = 0;
        int handle = 0;  // 0: not loaded
        std::int32_t volume = 230;
        std::int32_t loop_start_ms = 0;
        std::int32_t start_requested = 0;
        std::int32_t start_delay = 0;
        std::int32_t track = 0;
        std::array<wchar_t, 64> path{};
        std::array<wchar_t, 64> name{};
    };

    // The sound calls this service makes, so that tests can watch them.
    struct Backend {
        int (*load)(const wchar_t* path, int buffers, int a3);
        int (*play)(int h, int mode, int from_start);
        int (*set_loop_start)(int ms, int h);
        int (*set_volume)(int volume, int h);
        int (*stop)(int h);
        int (*is_playing)(int h);
    };
    static const Backend& Library_backend();
    // nullptr puts the library's calls back.
    static void Set_backend(const Backend* backend);

    std::array<Se_slot, se_count> se;
    std::array<Bgm_slot, bgm_count> bgm;
    std::int32_t bgm_number[3][38] = {};
    std::int32_t music_volume = 255;
    std::int32_t fade = 255;
    std::int32_t effect_volume = 255;
    std::int32_t effect_master = 255;
    std::int32_t music_master = 255;
    std::int32_t effect_trim = 230;
    std::int32_t current_track = -1;

    Sound_control();

    void Play_se(int slot, int volume);
    void Update_se();
    void Load_se();
    void Load_bgm(int track);
    void Play_bgm(int track);
    void Update_bgm();
    // Asks for a track to start after d frames, at the next Update_bgm when d is 0.
    void Request_bgm(int track, int delay);
    void Stop_bgm();
    void Unload_bgm();
    void Pause_bgm();
    void Resume_bgm();
    bool Is_bgm_playing() const;
    void Fade_bgm(int level);
    void Set_track_volume(int track);
    // The track for a situation; -1 when the row or code has none.
    int Bgm_number(int row, int code) const;

    // The volume a track plays at before any fade, on the library's 0-255 scale.
    int Track_volume(int track) const;
    // The volume an effect slot plays at for its last request.
    int Effect_volume(int slot) const;

private:
    void start_track(int track);
};
