#include "platform/detail/Core.h"
#include "platform/detail/Format.h"
#include "platform/detail/Raster.h"

#include <algorithm>
#include <condition_variable>
#include <cwchar>
#include <deque>
#include <iterator>
#include <limits>
#include <map>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace plat {

namespace {

enum class State : std::uint8_t { Ready, Pending };

struct Entry {
    Kind kind;
    State state;
    std::shared_ptr<Resource> res;
};

struct Handle_table {
    std::unordered_map<int, Entry> entries;
    int next = 1;
    int pending = 0;
    // Ready resources looked up lately, by the low bits of their numbers: a frame draws the same
    // few dozen pictures thousands of times over. A change to a number's entry forgets it here.
    struct Recent {
        int h = 0;
        Kind kind{};
        Resource* res = nullptr;
    };
    static constexpr int kRecent = 64;
    Recent recent[kRecent];
    Recent& recent_of(int h) { return recent[static_cast<unsigned>(h) % kRecent]; }
    void forget(int h) {
        Recent& r = recent_of(h);
        if (r.h == h) r = Recent{};
    }
};

Handle_table& table() {
    static Handle_table t;
    return t;
}

int new_number() {
    Handle_table& t = table();
    int h = t.next;
    // After two billion loads; never hand out 0 or negatives, and never overflow.
    t.next = (t.next == std::numeric_limits<int>::max()) ? 1 : t.next + 1;
    return h;
}

// A decoder that throws (out of memory on a huge picture a corrupt file claims) is a failed load,
// not the end of the program: on the worker an escaping exception would terminate.
std::shared_ptr<Resource> run_decode(const Decode_fn& decode) {
    if (!decode) return nullptr;
    try {
        return decode();
    } catch (...) {
        return nullptr;
    }
}

// The loading workers. Only decode functions run on them; the table stays on the main thread.
// Several decode side by side (a stage start asks for a few hundred pictures), but what they
// finish is handed over in the order it was asked for, as one worker would.
struct Job {
    int handle;
    Kind kind;
    Decode_fn decode;
    std::uint64_t number;
};
struct Done {
    int handle;
    Kind kind;
    std::shared_ptr<Resource> res;
};

// Decoding threads for a machine of `cpus` usable processors: one is left to the game thread.
int loaders_for_cpus(int cpus) { return std::clamp(cpus - 1, 1, 4); }

struct Worker {
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<Job> jobs;
    std::vector<Done> done;
    // Finished out of turn: held until those asked for before them are done too.
    std::map<std::uint64_t, Done> early;
    std::uint64_t asked = 0, handed = 0;
    int busy = 0;
    bool stop = false;
    std::vector<std::thread> threads;

    void start() {
        if (!threads.empty()) return;
        stop = false;
        const int n = loaders_for_cpus(usable_cpus());
        for (int i = 0; i < n; ++i) threads.emplace_back([this] { run(); });
    }
    void push(int handle, Kind kind, Decode_fn decode) {
        {
            std::lock_guard lock(mutex);
            jobs.push_back({handle, kind, std::move(decode), asked++});
        }
        wake.notify_one();
    }
    void run() {
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [this] { return stop || !jobs.empty(); });
            if (jobs.empty() && stop) return;
            Job job = std::move(jobs.front());
            jobs.pop_front();
            ++busy;
            lock.unlock();
            std::shared_ptr<Resource> res = run_decode(job.decode);
            job.decode = nullptr;  // whatever it captured goes with it, off the lock
            lock.lock();
            early.emplace(job.number, Done{job.handle, job.kind, std::move(res)});
            for (auto it = early.begin(); it != early.end() && it->first == handed; it = early.erase(it), ++handed)
                done.push_back(std::move(it->second));
            --busy;
            if (jobs.empty() && busy == 0) idle.notify_all();
        }
    }
    void wait_idle() {
        std::unique_lock lock(mutex);
        idle.wait(lock, [this] { return jobs.empty() && busy == 0; });
    }
    // At program exit without Sys_End the queued decodes are dropped: what they would use may
    // already be gone.
    ~Worker() {
        {
            std::lock_guard lock(mutex);
            jobs.clear();
        }
        shutdown();
    }
    void shutdown() {
        {
            std::lock_guard lock(mutex);
            stop = true;
        }
        wake.notify_all();
        for (std::thread& t : threads)
            if (t.joinable()) t.join();
        threads.clear();
    }
};

Worker& worker() {
    static Worker w;
    return w;
}

bool g_async = false;
bool g_hold = false;
Ready_fn g_ready_hooks[8] = {};
Release_fn g_release_hooks[8] = {};

void call_ready_hook(Kind kind, int h, bool ready) {
    const auto k = static_cast<std::size_t>(kind);
    if (k < std::size(g_ready_hooks) && g_ready_hooks[k]) g_ready_hooks[k](h, ready);
}

}  // namespace

int handle_create(Kind kind, std::shared_ptr<Resource> res) {
    if (!res) return -1;
    int h = new_number();
    Handle_table& t = table();
    t.forget(h);
    t.entries.emplace(h, Entry{kind, State::Ready, std::move(res)});
    return h;
}

std::shared_ptr<Resource> handle_get(int h, Kind kind) {
    if (h <= 0) return nullptr;
    auto& e = table().entries;
    auto it = e.find(h);
    if (it == e.end() || it->second.kind != kind || it->second.state != State::Ready) return nullptr;
    return it->second.res;
}

Resource* handle_peek(int h, Kind kind) {
    if (h <= 0) return nullptr;
    Handle_table& t = table();
    Handle_table::Recent& recent = t.recent_of(h);
    if (recent.h == h && recent.kind == kind) return recent.res;
    auto it = t.entries.find(h);
    if (it == t.entries.end() || it->second.kind != kind || it->second.state != State::Ready) return nullptr;
    recent = Handle_table::Recent{h, kind, it->second.res.get()};
    return recent.res;
}

bool handle_is_pending(int h) {
    if (h <= 0) return false;
    auto& e = table().entries;
    auto it = e.find(h);
    return it != e.end() && it->second.state == State::Pending;
}

bool handle_release(int h) {
    if (h <= 0) return false;
    Handle_table& t = table();
    auto it = t.entries.find(h);
    if (it == t.entries.end()) return false;
    t.forget(h);
    if (it->second.state == State::Pending) --t.pending;
    std::shared_ptr<Resource> res = std::move(it->second.res);
    const auto k = static_cast<std::size_t>(it->second.kind);
    t.entries.erase(it);
    if (res && k < std::size(g_release_hooks) && g_release_hooks[k]) g_release_hooks[k](std::move(res));
    return true;
}

void set_release_hook(Kind kind, Release_fn fn) {
    const auto k = static_cast<std::size_t>(kind);
    if (k < std::size(g_release_hooks)) g_release_hooks[k] = fn;
}

std::size_t handle_live_count() { return table().entries.size(); }

int load_resource(Kind kind, Decode_fn decode) {
    if (!g_async) {
        return handle_create(kind, run_decode(decode));
    }
    Handle_table& t = table();
    int h = new_number();
    t.forget(h);
    t.entries.emplace(h, Entry{kind, State::Pending, nullptr});
    ++t.pending;
    Worker& w = worker();
    w.start();
    w.push(h, kind, std::move(decode));
    return h;
}

void set_ready_hook(Kind kind, Ready_fn fn) {
    const auto k = static_cast<std::size_t>(kind);
    if (k < std::size(g_ready_hooks)) g_ready_hooks[k] = fn;
}

bool async_enabled() { return g_async; }
void set_async_enabled(bool on) { g_async = on; }
int async_pending_count() { return table().pending; }

void async_collect() {
    if (g_hold) return;
    std::vector<Done> done;
    {
        Worker& w = worker();
        std::lock_guard lock(w.mutex);
        done.swap(w.done);
    }
    Handle_table& t = table();
    for (Done& d : done) {
        t.forget(d.handle);
        auto it = t.entries.find(d.handle);
        if (it == t.entries.end()) {  // released while it was loading
            call_ready_hook(d.kind, d.handle, false);
            continue;
        }
        --t.pending;
        const bool ready = d.res != nullptr;
        if (ready) {
            it->second.state = State::Ready;
            it->second.res = std::move(d.res);
        } else {
            t.entries.erase(it);  // a failed load leaves a dead number that draws nothing
        }
        call_ready_hook(d.kind, d.handle, ready);
    }
}

void async_finish_all() {
    worker().wait_idle();
    bool hold = g_hold;
    g_hold = false;
    async_collect();
    g_hold = hold;
}

void async_hold(bool hold) { g_hold = hold; }

void async_shutdown() { worker().shutdown(); }

// ---- Text conversion.

std::string to_utf8(const std::wstring& s) {
    std::string out;
    for (wchar_t wc : s) {
        auto c = static_cast<std::uint32_t>(wc);
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::wstring from_utf8(const std::string& s) {
    std::wstring out;
    std::size_t i = 0;
    while (i < s.size()) {
        auto b = static_cast<unsigned char>(s[i]);
        std::uint32_t c;
        int extra;
        if (b < 0x80) {
            c = b;
            extra = 0;
        } else if ((b & 0xE0) == 0xC0) {
            c = b & 0x1F;
            extra = 1;
        } else if ((b & 0xF0) == 0xE0) {
            c = b & 0x0F;
            extra = 2;
        } else if ((b & 0xF8) == 0xF0) {
            c = b & 0x07;
            extra = 3;
        } else {
            out += L'\uFFFD';
            ++i;
            continue;
        }
        bool ok = true;
        for (int k = 1; ok && k <= extra; ++k) {
            if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        }
        if (!ok) {
            out += L'\uFFFD';
            ++i;
            continue;
        }
        out += static_cast<wchar_t>(c);
        i += extra + 1;
    }
    return out;
}

std::u16string to_utf16(const std::wstring& s) {
    std::u16string out;
    for (wchar_t wc : s) {
        auto c = static_cast<std::uint32_t>(wc);
        if (c >= 0x10000 && c <= 0x10FFFF) {
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else if (c > 0x10FFFF) {
            out += u'\uFFFD';
        } else {
            out += static_cast<char16_t>(c);
        }
    }
    return out;
}

std::wstring from_utf16(const char16_t* s, std::size_t max_units) {
    std::wstring out;
    for (std::size_t i = 0; i < max_units && s[i] != 0; ++i) {
        std::uint32_t c = s[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < max_units && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        }
        out += static_cast<wchar_t>(c);
    }
    return out;
}

std::wstring from_utf16(const std::u16string& s) { return from_utf16(s.c_str(), s.size()); }

// ---- Formatting.

std::wstring format_wide(const wchar_t* fmt, va_list ap) {
    // One formatter for the log and for text, so both read a format the same way.
    return format_va(fmt, ap);
}

// ---- Debug log: bounded, so a routine that reports every frame cannot grow it without end.
// Decoders on the loading worker may report too (a refused archive), hence the lock.

namespace {
std::deque<std::wstring>& log_lines() {
    static std::deque<std::wstring> l;
    return l;
}
std::mutex& log_mutex() {
    static std::mutex m;
    return m;
}
constexpr std::size_t kMaxLogLines = 256;
}  // namespace

void debug_log_add(const std::wstring& line) {
    std::lock_guard lock(log_mutex());
    auto& l = log_lines();
    std::wstring s = line;
    if (!s.empty() && s.back() == L'\n') s.pop_back();
    l.push_back(std::move(s));
    while (l.size() > kMaxLogLines) l.pop_front();
}

std::vector<std::wstring> debug_log_lines() {
    std::lock_guard lock(log_mutex());
    auto& l = log_lines();
    return {l.begin(), l.end()};
}

void debug_log_clear() {
    std::lock_guard lock(log_mutex());
    log_lines().clear();
}

}  // namespace plat
