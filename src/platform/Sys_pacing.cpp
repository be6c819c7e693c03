// The clock and the 60-frames-a-second schedule.
//
// The game counts frames and assumes a 60 Hz display, so the retrace wait is our own timer
// whatever the monitor's refresh: frame k of a schedule ends at start + k / 60 s. Deadlines are
// computed from the start, never by adding a rounded period, so the rate does not drift. A frame
// that ends a little late is made up by the next ones; after a stall of more than a few frames
// (a window drag, a pause, a slow load) the schedule starts afresh instead of running a burst of
// unpaced frames to catch up.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "platform/Sys.h"
#include "platform/detail/Core.h"

namespace plat {

namespace {

constexpr std::int64_t kSecondUs = 1000000;
constexpr std::int64_t kFramesPerSecond = 60;
// Later than this behind the schedule, the schedule is reset.
constexpr std::int64_t kMaxLagFrames = 3;
// The last stretch before a deadline is spun, because a sleep may overshoot. How far it overshoots
// depends on the machine: the stretch starts at 1.5 ms and follows what the sleeps show, twice their
// usual overshoot and a margin, between 0.25 and 1.5 ms (on a machine with precise timers about
// 0.35 ms: the spin no longer keeps a core busy for a tenth of every frame).
constexpr std::int64_t kSpinMaxUs = 1500;
constexpr std::int64_t kSpinMinUs = 250;
constexpr std::int64_t kSpinMarginUs = 150;

struct Spin {
    // Usual overshoot of a sleep, in 1/16 microseconds (a running average over about 16 sleeps).
    std::int64_t overshoot16 = (kSpinMaxUs - kSpinMarginUs) / 2 * 16;
    std::int64_t us() const {
        return std::clamp(2 * (overshoot16 / 16) + kSpinMarginUs, kSpinMinUs, kSpinMaxUs);
    }
    void note(std::int64_t over_us) {
        const std::int64_t s = std::clamp<std::int64_t>(over_us, 0, 2 * kSpinMaxUs) * 16;
        overshoot16 += (s - overshoot16) / 16;
    }
};

Spin& spin() {
    static Spin s;
    return s;
}

struct Clock {
    bool manual = false;
    std::atomic<std::int64_t> manual_us{0};
    std::chrono::steady_clock::time_point epoch = std::chrono::steady_clock::now();
};

Clock& the_clock() {
    static Clock c;
    return c;
}

struct Schedule {
    bool started = false;
    std::int64_t start_us = 0;
    std::int64_t frame = 0;  // frames completed since start_us
};

Schedule& schedule() {
    static Schedule s;
    return s;
}

std::int64_t real_us() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now() - the_clock().epoch).count();
}

std::int64_t frame_end(const Schedule& s, std::int64_t k) {
    return s.start_us + k * kSecondUs / kFramesPerSecond;
}

void wait_until(std::int64_t deadline) {
    Clock& c = the_clock();
    if (c.manual) {
        if (c.manual_us.load() < deadline) c.manual_us.store(deadline);
        return;
    }
    for (;;) {
        const std::int64_t now = real_us();
        const std::int64_t left = deadline - now;
        if (left <= 0) return;
        const std::int64_t margin = spin().us();
        if (left > margin) {
            const std::int64_t asked = left - margin;
            std::this_thread::sleep_for(std::chrono::microseconds(asked));
            spin().note(real_us() - now - asked);
        } else {
            std::this_thread::yield();
        }
    }
}

void wait_one_frame() {
    Schedule& s = schedule();
    std::int64_t now = clock_us();
    if (!s.started) {
        s.started = true;
        s.start_us = now;
        s.frame = 0;
    }
    std::int64_t deadline = frame_end(s, s.frame + 1);
    if (now - deadline > kMaxLagFrames * kSecondUs / kFramesPerSecond) {
        // Stalled: this frame is already late, so it ends now and the next one is paced again.
        s.start_us = now;
        s.frame = 0;
        return;
    }
    ++s.frame;
    wait_until(deadline);
    // Keep the numbers small over a long session without moving any deadline.
    if (s.frame >= kFramesPerSecond * 3600) {
        s.start_us = frame_end(s, s.frame);
        s.frame = 0;
    }
}

}  // namespace

std::int64_t clock_us() {
    Clock& c = the_clock();
    return c.manual ? c.manual_us.load() : real_us();
}

void clock_use_manual(bool on) {
    Clock& c = the_clock();
    if (on == c.manual) return;
    // The simulated clock starts where the real one stands, so differences stay meaningful.
    if (on) c.manual_us.store(real_us());
    c.manual = on;
    pacing_reset();
}

bool clock_is_manual() { return the_clock().manual; }

void clock_advance_us(std::int64_t us) {
    Clock& c = the_clock();
    if (c.manual && us > 0) c.manual_us.fetch_add(us);
}

void pacing_reset() { schedule().started = false; }

std::int64_t pacing_spin_us() { return spin().us(); }
void pacing_note_sleep_overshoot(std::int64_t us) { spin().note(us); }
void pacing_reset_spin() { spin() = Spin{}; }

}  // namespace plat

int Sys_Wait_vsync(int n) {
    for (int i = 0; i < n; ++i) plat::wait_one_frame();
    return 0;
}

int Sys_Get_ms() {
    // Only differences are used; the count wraps like a 32-bit tick counter.
    return static_cast<int>(static_cast<std::uint32_t>(plat::clock_us() / 1000));
}
