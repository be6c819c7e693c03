/*
 * Expands a printf-style wide format string into a std::wstring that stops growing at kMaxOutput.
 * The parser, run, gathers the flags, width, precision and length of a directive in a Spec, asks a
 * Source for the value, and hands both to a put function, which builds a prefix and a body for
 * emit to lay out. One Source reads a va_list and trusts the format for the types; the other walks
 * a counted, typed array and can refuse. Values are used up strictly in the order of the text:
 * star width, star precision, then the value itself.
 */
#include "platform/detail/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "platform/detail/Core.h"

namespace plat {

namespace {

// Applied after every digit parsed, so the running width never passes 1024 * 10 + 9 and cannot
// overflow an int.
constexpr int kMaxWidth = 1024;
// Also sizes the buffer in put_float, so the two must change together.
constexpr int kMaxPrecision = 300;

// None reads as int for integers. For them w and L behave like None; w matters for text and
// characters, L for floating point.
enum class Len : std::uint8_t { None, hh, h, l, ll, j, z, t, L, w };

// Where the values of the directives come from. Each getter returns false when there is no value
// of that kind; the directive then writes nothing.
struct Source {
    virtual ~Source() = default;
    virtual bool get_int(int& v) = 0;  // a '*' width or precision
    virtual bool get_signed(Len len, long long& v) = 0;
    virtual bool get_unsigned(Len len, unsigned long long& v) = 0;
    virtual bool get_double(Len len, double& v) = 0;
    // Both text getters offer two pointers, and a source fills the one that matches the text it
    // really has. The caller sets both to null first; true with both still null means a null text
    // was given.
    virtual bool get_wide_text(const wchar_t*& s, const char*& narrow) = 0;
    virtual bool get_narrow_text(const char*& s, const wchar_t*& wide) = 0;
    virtual bool get_char(bool wide, wchar_t& c) = 0;
    virtual bool get_pointer(std::uintptr_t& v) = 0;
};

// Reads a private copy of the caller's list, ended in the destructor. Copying is deleted because
// two objects would otherwise end the same list. A va_list carries no types or count, so these
// getters cannot detect a mismatch and report success every time.
struct Va_source final : Source {
    va_list ap;
    explicit Va_source(va_list src) { va_copy(ap, src); }
    ~Va_source() override { va_end(ap); }
    Va_source(const Va_source&) = delete;
    Va_source& operator=(const Va_source&) = delete;

    bool get_int(int& v) override {
        v = va_arg(ap, int);
        return true;
    }
    bool get_signed(Len len, long long& v) override {
        switch (len) {
            case Len::hh:
                // Types narrower than int arrive promoted, so an int is read and then cut down:
                // 300 with hh gives 44.
                v = static_cast<signed char>(va_arg(ap, int));
                break;
            case Len::h:
                v = static_cast<short>(va_arg(ap, int));
                break;
            case Len::l:
                v = va_arg(ap, long);
                break;
            case Len::ll:
                v = va_arg(ap, long long);
                break;
            case Len::j:
                v = va_arg(ap, std::intmax_t);
                break;
            case Len::z:
            case Len::t:
                v = va_arg(ap, std::ptrdiff_t);
                break;
            default:
                v = va_arg(ap, int);
                break;
        }
        return true;
    }
    bool get_unsigned(Len len, unsigned long long& v) override {
        switch (len) {
            case Len::hh:
                v = static_cast<unsigned char>(va_arg(ap, unsigned));
                break;
            case Len::h:
                v = static_cast<unsigned short>(va_arg(ap, unsigned));
                break;
            case Len::l:
                v = va_arg(ap, unsigned long);
                break;
            case Len::ll:
                v = va_arg(ap, unsigned long long);
                break;
            case Len::j:
                v = va_arg(ap, std::uintmax_t);
                break;
            case Len::z:
            case Len::t:
                v = va_arg(ap, std::size_t);
                break;
            default:
                v = va_arg(ap, unsigned);
                break;
        }
        return true;
    }
    bool get_double(Len len, double& v) override {
        // A float arrives as a double. A long double must be read at its own size to keep the list
        // in step, then loses its extra precision.
        v = len == Len::L ? static_cast<double>(va_arg(ap, long double)) : va_arg(ap, double);
        return true;
    }
    bool get_wide_text(const wchar_t*& s, const char*&) override {
        s = va_arg(ap, const wchar_t*);
        return true;
    }
    bool get_narrow_text(const char*& s, const wchar_t*&) override {
        s = va_arg(ap, const char*);
        return true;
    }
    bool get_char(bool wide, wchar_t& c) override {
        int v = va_arg(ap, int);  // wint_t and char both arrive promoted
        // Going through unsigned char keeps a negative char from being sign-extended: -23 becomes
        // 233.
        c = wide ? static_cast<wchar_t>(v) : static_cast<wchar_t>(static_cast<unsigned char>(v));
        return true;
    }
    bool get_pointer(std::uintptr_t& v) override {
        v = reinterpret_cast<std::uintptr_t>(va_arg(ap, const void*));
        return true;
    }
};

// Borrows the array, which must outlive this object. A missing argument or one of the wrong kind
// makes the getter return false instead of being misread.
struct Counted_source final : Source {
    const Fnt_arg* args;
    std::size_t count;
    std::size_t next = 0;
    Counted_source(const Fnt_arg* a, std::size_t n) : args(a), count(a ? n : 0) {}

    // Uses up one argument per call, even if the getter then rejects its type, so later directives
    // still meet their own arguments.
    const Fnt_arg* take() { return next < count ? &args[next++] : nullptr; }
    static bool integral(const Fnt_arg& a) {
        return a.type == Fnt_arg::Type::Int || a.type == Fnt_arg::Type::Uint || a.type == Fnt_arg::Type::Char;
    }
    static long long from_double(double d) {
        // Casting NaN or an out-of-range double to an integer is undefined, so those cases are
        // settled first. The limits sit just inside the range of long long, about 9.223e18, and
        // values beyond them saturate.
        if (std::isnan(d)) return 0;
        if (d >= 9.2e18) return std::numeric_limits<long long>::max();
        if (d <= -9.2e18) return std::numeric_limits<long long>::min();
        return static_cast<long long>(d);
    }
    // Integer directives accept doubles too, cut toward zero: 3.9 with %d writes 3. On failure v
    // is left unchanged, which run relies on for its star defaults.
    bool number(long long& v) {
        const Fnt_arg* a = take();
        if (!a) return false;
        if (integral(*a)) {
            v = a->i;
            return true;
        }
        if (a->type == Fnt_arg::Type::Double) {
            v = from_double(a->d);
            return true;
        }
        return false;
    }
    bool get_int(int& v) override {
        long long x;
        if (!number(x)) return false;
        // Clamps rather than wraps, so a width of 5000000000 stays large and positive and run then
        // caps it at kMaxWidth.
        v = static_cast<int>(
            std::clamp<long long>(x, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
        return true;
    }
    bool get_signed(Len len, long long& v) override {
        if (!number(v)) return false;
        // Cuts the stored value to the size the directive names, so 4294967295 with a plain %d
        // writes -1. Lengths not listed, l among them, keep all 64 bits.
        if (len == Len::hh)
            v = static_cast<signed char>(v);
        else if (len == Len::h)
            v = static_cast<short>(v);
        else if (len == Len::None)
            v = static_cast<int>(v);
        return true;
    }
    bool get_unsigned(Len len, unsigned long long& v) override {
        long long x;
        if (!number(x)) return false;
        // A negative value wraps before it is cut: -1 with a plain %x becomes ffffffff.
        v = static_cast<unsigned long long>(x);
        if (len == Len::hh)
            v = static_cast<unsigned char>(v);
        else if (len == Len::h)
            v = static_cast<unsigned short>(v);
        else if (len == Len::None)
            v = static_cast<unsigned>(v);
        return true;
    }
    bool get_double(Len, double& v) override {
        const Fnt_arg* a = take();
        if (!a) return false;
        // A Uint shares the signed field i, so it is turned back to unsigned first; otherwise
        // values with the top bit set would come out negative.
        if (a->type == Fnt_arg::Type::Double)
            v = a->d;
        else if (a->type == Fnt_arg::Type::Uint)
            v = static_cast<double>(static_cast<unsigned long long>(a->i));
        else if (integral(*a))
            v = static_cast<double>(a->i);
        else
            return false;
        return true;
    }
    bool get_wide_text(const wchar_t*& s, const char*&) override {
        const Fnt_arg* a = take();
        if (!a || a->type != Fnt_arg::Type::Text) return false;
        s = a->s;
        return true;
    }
    bool get_narrow_text(const char*& s, const wchar_t*& wide) override {
        s = nullptr;  // only wide texts can be given here
        // The two pointers are passed crossed over: the text lands in wide while s stays null, and
        // run then takes the wide one.
        return get_wide_text(wide, s);
    }
    bool get_char(bool, wchar_t& c) override {
        const Fnt_arg* a = take();
        if (!a || !integral(*a)) return false;
        // The width flag is ignored here: the stored number is taken as a wchar_t whatever the
        // length prefix says.
        c = static_cast<wchar_t>(a->i);
        return true;
    }
    bool get_pointer(std::uintptr_t& v) override {
        long long x;
        if (!number(x)) return false;
        v = static_cast<std::uintptr_t>(x);
        return true;
    }
};

struct Spec {
    bool minus = false, plus = false, space = false, hash = false, zero = false;
    int width = 0;
    int precision = -1;  // -1: none
    Len len = Len::None;
};

struct Out {
    std::wstring s;
    void add(wchar_t c) {
        // Zero characters are dropped, so the result never holds an embedded terminator. Past the
        // limit, characters are silently discarded.
        if (s.size() < kMaxOutput && c != 0) s += c;
    }
    void add(const wchar_t* p, std::size_t n) {
        for (std::size_t i = 0; i < n && s.size() < kMaxOutput; ++i) add(p[i]);
    }
    void add(const std::wstring& t) { add(t.data(), t.size()); }
    void pad(int n, wchar_t c) {
        for (int i = 0; i < n && s.size() < kMaxOutput; ++i) s += c;
    }
};

// Lays out prefix (sign, 0x), zero padding and body within the width.
void emit(Out& out, const Spec& sp, const std::wstring& prefix, const std::wstring& body, bool zero_pad) {
    int len = static_cast<int>(prefix.size() + body.size());
    int fill = sp.width > len ? sp.width - len : 0;
    // Left alignment wins over zero padding, since zeros after the digits would change the number.
    if (sp.minus) {
        out.add(prefix);
        out.add(body);
        out.pad(fill, L' ');
    } else if (zero_pad) {
        // The zeros go between prefix and body: -42 with %06d has the prefix "-", the body "42"
        // and a fill of 3, giving -00042.
        out.add(prefix);
        out.pad(fill, L'0');
        out.add(body);
    } else {
        out.pad(fill, L' ');
        out.add(prefix);
        out.add(body);
    }
}

std::wstring widen_ascii(const char* b, const char* e) {
    std::wstring w;
    for (const char* p = b; p < e; ++p) w += static_cast<wchar_t>(static_cast<unsigned char>(*p));
    return w;
}

// Takes the sign and the magnitude apart, so the most negative value needs no special case here.
void put_integer(Out& out, const Spec& sp, wchar_t conv, bool negative, unsigned long long mag) {
    int base = 10;
    if (conv == L'o') base = 8;
    if (conv == L'x' || conv == L'X' || conv == L'p') base = 16;
    // The longest result is a 64-bit value in octal, 22 digits, so the conversion cannot run out
    // of room. No terminator is written; r.ptr marks the end.
    char buf[72];
    auto r = std::to_chars(buf, buf + sizeof buf, mag, base);
    std::wstring digits = widen_ascii(buf, r.ptr);
    if (conv == L'X' || conv == L'p') {
        for (wchar_t& c : digits)
            if (c >= L'a' && c <= L'f') c = static_cast<wchar_t>(c - L'a' + L'A');
    }
    // An explicit precision of 0 writes no digits for the value 0, though sign and width still
    // apply.
    if (sp.precision == 0 && mag == 0) digits.clear();
    // For integers the precision is a minimum digit count: 42 with %.5d gives 00042.
    if (sp.precision > static_cast<int>(digits.size()))
        digits.insert(0, static_cast<std::size_t>(sp.precision) - digits.size(), L'0');
    std::wstring prefix;
    if (conv == L'd' || conv == L'i') {
        if (negative)
            prefix = L"-";
        else if (sp.plus)
            prefix = L"+";
        else if (sp.space)
            prefix = L" ";
    } else if (sp.hash && mag != 0 && conv == L'x') {
        // Kept as prefix so that zero padding follows it: 255 with %#06x gives 0x00ff.
        prefix = L"0x";
    } else if (sp.hash && mag != 0 && conv == L'X') {
        prefix = L"0X";
    } else if (sp.hash && conv == L'o' && (digits.empty() || digits[0] != L'0')) {
        // Runs after the precision step, so a zero already put in front counts: 8 with %#.3o stays
        // 010. With %#.0o the value 0, left without digits above, gets its single 0 back.
        digits.insert(0, 1, L'0');
    }
    // An explicit precision turns zero padding off: 5 with %08.3d gives five spaces and 005.
    emit(out, sp, prefix, digits, sp.zero && !sp.minus && sp.precision < 0);
}

void put_float(Out& out, const Spec& sp, wchar_t conv, double v) {
    bool upper = conv == L'F' || conv == L'E' || conv == L'G';
    std::wstring prefix;
    // signbit rather than a comparison with zero, so that -0.0 keeps its minus sign.
    if (std::signbit(v))
        prefix = L"-";
    else if (sp.plus)
        prefix = L"+";
    else if (sp.space)
        prefix = L" ";
    if (!std::isfinite(v)) {
        std::wstring body = std::isnan(v) ? L"nan" : L"inf";
        if (upper)
            for (wchar_t& c : body) c = static_cast<wchar_t>(c - L'a' + L'A');
        // Zeros in front of inf or nan would make no sense, so these are padded with spaces.
        emit(out, sp, prefix, body, false);
        return;
    }
    int prec = sp.precision < 0 ? 6 : sp.precision;
    std::chars_format f = std::chars_format::fixed;
    if (conv == L'e' || conv == L'E') f = std::chars_format::scientific;
    if (conv == L'g' || conv == L'G') f = std::chars_format::general;
    // The largest double has 309 digits before the point; with the point and 300 decimals that
    // makes 610 characters, which fit in these 700.
    char buf[kMaxPrecision + 400];
    auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), f, prec);
    if (r.ec != std::errc()) return;
    std::wstring body = widen_ascii(buf, r.ptr);
    // The # flag demands a decimal point even with no decimals. It goes before any exponent: 100
    // with %#.0e turns from 1e+02 into 1.e+02.
    if (sp.hash && body.find(L'.') == std::wstring::npos) {
        std::size_t e = body.find(L'e');
        body.insert(e == std::wstring::npos ? body.size() : e, 1, L'.');
    }
    if (upper)
        for (wchar_t& c : body)
            if (c == L'e') c = L'E';
    // Unlike for integers, a precision does not turn zero padding off: 3.14159 with %08.2f gives
    // 00003.14.
    emit(out, sp, prefix, body, sp.zero && !sp.minus);
}

void put_text(Out& out, const Spec& sp, const std::wstring& text) {
    std::wstring t = text;
    // For text the precision is a maximum length, counted in wchar_t units: "hello" with %.3s
    // gives hel.
    if (sp.precision >= 0 && static_cast<std::size_t>(sp.precision) < t.size()) t.resize(sp.precision);
    emit(out, sp, L"", t, false);
}

// The scan ends at the terminator or at kMaxOutput, as more could not be written anyway. The
// pointer must not be null; run checks that first.
std::wstring bounded(const wchar_t* s) {
    std::size_t n = 0;
    while (n < kMaxOutput && s[n]) ++n;
    return std::wstring(s, n);
}

// Here the limit counts UTF-8 bytes, before conversion.
std::wstring bounded(const char* s) {
    std::size_t n = 0;
    while (n < kMaxOutput && s[n]) ++n;
    return from_utf8(std::string(s, n));
}

std::wstring run(const wchar_t* fmt, Source& src) {
    Out out;
    if (!fmt) return {};
    const wchar_t* p = fmt;
    // Once the output is full, parsing stops and the remaining directives take no arguments.
    while (*p && out.s.size() < kMaxOutput) {
        if (*p != L'%') {
            out.add(*p++);
            continue;
        }
        // Remembered so that an unknown or incomplete directive can be copied out as written.
        const wchar_t* start = p++;
        if (*p == L'%') {
            out.add(L'%');
            ++p;
            continue;
        }
        Spec sp;
        bool have = true;  // false once a '*' found no value: the directive then writes nothing
        // Flags may come in any order and repeat. A leading 0 is taken here, so in %05d the 0 is a
        // flag and the 5 is the width.
        for (;; ++p) {
            if (*p == L'-')
                sp.minus = true;
            else if (*p == L'+')
                sp.plus = true;
            else if (*p == L' ')
                sp.space = true;
            else if (*p == L'#')
                sp.hash = true;
            else if (*p == L'0')
                sp.zero = true;
            else
                break;
        }
        if (*p == L'*') {
            ++p;
            int w = 0;
            // After a failure w stays 0 and parsing goes on, so the rest of the directive is still
            // consumed and not printed as text.
            if (!src.get_int(w)) have = false;
            if (w < 0) {
                sp.minus = true;
                // A negative star width means left-aligned: -8 acts as the - flag with width 8.
                // The smallest int has no positive counterpart, so it goes straight to the cap.
                w = w == std::numeric_limits<int>::min() ? kMaxWidth : -w;
            }
            sp.width = std::min(w, kMaxWidth);
        } else {
            while (*p >= L'0' && *p <= L'9') {
                sp.width = std::min(sp.width * 10 + (*p - L'0'), kMaxWidth);
                ++p;
            }
        }
        if (*p == L'.') {
            ++p;
            // A point with no digits after it means precision 0, not the default.
            sp.precision = 0;
            if (*p == L'*') {
                ++p;
                int v = 0;
                if (!src.get_int(v)) have = false;
                // A negative star precision counts as none given.
                sp.precision = v < 0 ? -1 : std::min(v, kMaxPrecision);
            } else {
                while (*p >= L'0' && *p <= L'9') {
                    sp.precision = std::min(sp.precision * 10 + (*p - L'0'), kMaxPrecision);
                    ++p;
                }
            }
        }
        switch (*p) {
            case L'h':
                ++p;
                sp.len = Len::h;
                if (*p == L'h') ++p, sp.len = Len::hh;
                break;
            case L'l':
                ++p;
                sp.len = Len::l;
                if (*p == L'l') ++p, sp.len = Len::ll;
                break;
            case L'I':
                if (p[1] == L'6' && p[2] == L'4')
                    p += 3, sp.len = Len::ll;
                else if (p[1] == L'3' && p[2] == L'2')
                    p += 3;
                break;
            case L'j':
                ++p, sp.len = Len::j;
                break;
            case L'z':
                ++p, sp.len = Len::z;
                break;
            case L't':
                ++p, sp.len = Len::t;
                break;
            case L'L':
                ++p, sp.len = Len::L;
                break;
            case L'w':
                ++p, sp.len = Len::w;
                break;
            default:
                break;
        }
        const wchar_t conv = *p;
        if (conv == 0) {  // incomplete at the end: shown as it stands
            out.add(start, static_cast<std::size_t>(p - start));
            break;
        }
        // Stepping past the conversion letter now lets the default case copy it out with the rest.
        ++p;
        switch (conv) {
            case L'd':
            case L'i': {
                long long v = 0;
                // The getter comes before have, so the value is used up even when a star found
                // none and later directives stay aligned.
                if (src.get_signed(sp.len, v) && have) {
                    bool neg = v < 0;
                    // Negating in unsigned arithmetic is defined for the smallest long long too,
                    // giving 9223372036854775808.
                    auto mag =
                        neg ? 0ull - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
                    put_integer(out, sp, conv, neg, mag);
                }
                break;
            }
            case L'u':
            case L'o':
            case L'x':
            case L'X': {
                unsigned long long v = 0;
                if (src.get_unsigned(sp.len, v) && have) put_integer(out, sp, conv, false, v);
                break;
            }
            case L'p': {
                std::uintptr_t v = 0;
                if (src.get_pointer(v) && have) {
                    Spec ps = sp;
                    // Forces full-width hexadecimal, 16 digits with 8-byte pointers, and so
                    // overrides any precision in the format and switches zero padding off.
                    ps.precision = static_cast<int>(sizeof(void*) * 2);
                    put_integer(out, ps, L'p', false, v);
                }
                break;
            }
            case L'f':
            case L'F':
            case L'e':
            case L'E':
            case L'g':
            case L'G': {
                double v = 0;
                if (src.get_double(sp.len, v) && have) put_float(out, sp, conv, v);
                break;
            }
            case L'c':
            case L'C': {
                // In this wide format %c and %s mean wide unless h is given, while %C and %S mean
                // narrow unless l or w is given.
                bool wide = conv == L'c' ? sp.len != Len::h : (sp.len == Len::l || sp.len == Len::w);
                wchar_t c = 0;
                if (src.get_char(wide, c) && have) {
                    Spec cs = sp;
                    // A precision such as %.0c would otherwise cut the character away.
                    cs.precision = -1;
                    // A zero character becomes an empty text. Out would drop it anyway, but
                    // counting it in the layout would leave the field one short: %3c with 0 writes
                    // three spaces.
                    put_text(out, cs, std::wstring(c ? 1 : 0, c));
                }
                break;
            }
            case L's':
            case L'S': {
                bool wide = conv == L's' ? sp.len != Len::h : (sp.len == Len::l || sp.len == Len::w);
                const wchar_t* ws = nullptr;
                const char* ns = nullptr;
                bool ok = wide ? src.get_wide_text(ws, ns) : src.get_narrow_text(ns, ws);
                if (ok && have) {
                    if (ws)
                        put_text(out, sp, bounded(ws));
                    else if (ns)
                        put_text(out, sp, bounded(ns));
                    else
                        put_text(out, sp, L"(null)");
                }
                break;
            }
            default:  // unknown (and %n): shown as it stands, takes no argument
                out.add(start, static_cast<std::size_t>(p - start));
                break;
        }
    }
    // The string is a member of out, so without the move it would be copied.
    return std::move(out.s);
}

}  // namespace

// The caller's list is not advanced and remains the caller's to end. The format must match the
// types actually passed.
std::wstring format_va(const wchar_t* fmt, va_list ap) {
    Va_source src(ap);
    return run(fmt, src);
}

// A null array counts as empty. Directives left without a value vanish: "a%db" with no arguments
// gives "ab".
std::wstring format_args(const wchar_t* fmt, const Fnt_arg* args, std::size_t count) {
    Counted_source src(args, count);
    return run(fmt, src);
}

}  // namespace plat
