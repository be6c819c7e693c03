// The glyph engine: face lookup, face and strike caches, glyph rendering and text layout.
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_SIZES_H

#include <algorithm>
#include <map>
#include <mutex>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/detail/Font.h"

namespace plat {

namespace {

// Windows face names mean nothing to fontconfig, which answers them with some Latin-only face. These
// rules send the gothic and mincho families to Japanese faces. Later rules win (prepend_first), so the
// proportional gothics come after the general gothic rule. "contains" ignores ASCII case, not blanks.
constexpr const char* kRules = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <match target="pattern">
    <test qual="any" name="family" compare="contains"><string>gothic</string></test>
    <edit name="family" mode="prepend_first" binding="strong"><string>VL Gothic</string></edit>
  </match>
  <match target="pattern">
    <test qual="any" name="family" compare="contains"><string>ゴシック</string></test>
    <edit name="family" mode="prepend_first" binding="strong"><string>VL Gothic</string></edit>
  </match>
  <match target="pattern">
    <test qual="any" name="family" compare="contains"><string>ｺﾞｼｯｸ</string></test>
    <edit name="family" mode="prepend_first" binding="strong"><string>VL Gothic</string></edit>
  </match>
  <match target="pattern">
    <test qual="any" name="family" compare="contains"><string>pgothic</string></test>
    <edit name="family" mode="prepend_first" binding="strong"><string>VL PGothic</string></edit>
  </match>
  <match target="pattern">
    <test qual="any" name="family" compare="contains"><string>p gothic</string></test>
    <edit name="family" mode="prepend_first" binding="strong"><string>VL PGothic</string></edit>
  </match>
  <match target="pattern">
    <test qual="any" name="family" compare="contains"><string>ui gothic</string></test>
    <edit name="family" mode="prepend_first" binding="strong"><string>VL PGothic</string></edit>
  </match>
  <match target="pattern">
    <test qual="any" name="family" compare="contains"><string>uigothic</string></test>
    <edit name="family" mode="prepend_first" binding="strong"><string>VL PGothic</string></edit>
  </match>
  <match target="pattern">
    <test qual="any" name="family" compare="contains"><string>Ｐゴシック</string></test>
    <edit name="family" mode="prepend_first" binding="strong"><string>VL PGothic</string></edit>
  </match>
  <match target="pattern">
    <test qual="any" name="family" compare="contains"><string>Pｺﾞｼｯｸ</string></test>
    <edit name="family" mode="prepend_first" binding="strong"><string>VL PGothic</string></edit>
  </match>
  <match target="pattern">
    <test qual="any" name="family" compare="contains"><string>mincho</string></test>
    <edit name="family" mode="prepend_first" binding="strong">
      <string>IPAMincho</string><string>IPAexMincho</string><string>Noto Serif CJK JP</string>
      <string>Noto Serif JP</string><string>TakaoMincho</string><string>VL Gothic</string>
    </edit>
  </match>
  <match target="pattern">
    <test qual="any" name="family" compare="contains"><string>明朝</string></test>
    <edit name="family" mode="prepend_first" binding="strong">
      <string>IPAMincho</string><string>IPAexMincho</string><string>Noto Serif CJK JP</string>
      <string>Noto Serif JP</string><string>TakaoMincho</string><string>VL Gothic</string>
    </edit>
  </match>
</fontconfig>
)";

constexpr const char* kDefaultFamily = "VL Gothic";
constexpr int kDefaultSize = 16;
// Upper bound that clamp_size puts on a requested pixel size.
constexpr int kMaxSize = 512;
// Unreferenced strikes are dropped once the cached glyphs hold more than this.
constexpr std::size_t kCacheBudget = 48u << 20;

// One opened font face. Engine::faces owns it and nothing removes it from there, so the raw Face
// pointers in by_name, in the strike keys and in the strikes stay valid.
struct Face {
    std::string file;
    std::string family;
    FT_Face ft = nullptr;
    // Font units, used only as a ratio. These defaults stand when the font reports no usable
    // ascender and descender.
    int ascent_units = 860, descent_units = 140;  // above and below the baseline
};

// A rendered character, one byte of coverage per pixel. An empty cov with a non-zero adv is normal
// for blanks, which only move the pen.
struct Glyph {
    int left = 0, top = 0, w = 0, h = 0, adv = 0;  // bitmap offset from the pen, top above the baseline
    std::vector<std::uint8_t> cov;                 // w x h
    std::vector<std::uint8_t> edge;                // (w + 2) x (h + 2) when the strike has an edge
};

// State shared by all fonts, guarded by mutex. The mutex is recursive because erasing a strike
// under the lock runs ~Strike, which takes it again.
struct Engine {
    std::recursive_mutex mutex;
    FT_Library ft = nullptr;
    FcConfig* fc = nullptr;
    // Keyed by file and index within the file, so several names that resolve to one face share a
    // single FT_Face.
    std::map<std::pair<std::string, int>, std::unique_ptr<Face>> faces;
    // Requested name to face, spelled exactly as asked. Only successes are stored.
    std::unordered_map<std::wstring, Face*> by_name;
    std::map<std::tuple<Face*, int, int, int>, std::shared_ptr<Strike>> strikes;
    // Sum of the bytes of cached glyphs over the strikes, compared with kCacheBudget.
    std::size_t bytes = 0;
    Face* default_face = nullptr;
    bool default_tried = false;
};

// Never destroyed: font handles in the handle table may outlive every other static at exit.
Engine& engine() {
    // The static initializer runs once, even if several threads arrive together. A library that
    // fails to start is left as a null pointer, which open_face and query check for.
    static Engine* e = [] {
        auto* en = new Engine;
        if (FT_Init_FreeType(&en->ft) != 0) en->ft = nullptr;
        // Our rules go first: the system's later add generic families (some of them "...PGothic") that
        // our tests would otherwise see.
        en->fc = FcConfigCreate();
        if (en->fc) {
            FcConfigParseAndLoadFromMemory(en->fc, reinterpret_cast<const FcChar8*>(kRules), FcTrue);
            FcConfigParseAndLoad(en->fc, nullptr, FcTrue);
            FcFontSet* set = FcConfigBuildFonts(en->fc) ? FcConfigGetFonts(en->fc, FcSetSystem) : nullptr;
            // A configuration that loads but lists no fonts is as useless as none, so it is
            // destroyed and the second way is tried.
            if (!set || set->nfont == 0) {
                FcConfigDestroy(en->fc);
                en->fc = nullptr;
            }
        }
        if (!en->fc) {  // the system configuration would not load that way: take fontconfig's own, rules last
            en->fc = FcInitLoadConfigAndFonts();
            if (en->fc)
                FcConfigParseAndLoadFromMemory(en->fc, reinterpret_cast<const FcChar8*>(kRules), FcTrue);
        }
        return en;
    }();
    return *e;
}

// Samples one hiragana, one katakana and one kanji character; a face must have all three to count
// as Japanese.
bool charset_has_kana(FcCharSet* cs) {
    return cs && FcCharSetHasChar(cs, 0x3042) && FcCharSetHasChar(cs, 0x30A2) && FcCharSetHasChar(cs, 0x65E5);
}

// Result of a font search. An empty file means that nothing was found; index picks the face inside
// a collection file.
struct Match {
    std::string file, family;
    int index = 0;
    bool kana = false;
};

// One fontconfig query with lang=ja through our rules.
Match query(Engine& e, const std::string& family_utf8) {
    Match m;
    if (!e.fc) return m;
    FcPattern* pat = FcPatternCreate();
    if (!family_utf8.empty())
        FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family_utf8.c_str()));
    FcPatternAddString(pat, FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
    // Order matters: the configured rules edit the pattern first, then defaults fill what is still
    // unset, and only then can the match be made.
    FcConfigSubstitute(e.fc, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult res = FcResultNoMatch;
    FcPattern* found = FcFontMatch(e.fc, pat, &res);
    if (found) {
        // The strings and the charset belong to the found pattern, so they are copied or tested
        // before it is destroyed.
        FcChar8* s = nullptr;
        if (FcPatternGetString(found, FC_FILE, 0, &s) == FcResultMatch && s)
            m.file = reinterpret_cast<char*>(s);
        if (FcPatternGetString(found, FC_FAMILY, 0, &s) == FcResultMatch && s)
            m.family = reinterpret_cast<char*>(s);
        FcPatternGetInteger(found, FC_INDEX, 0, &m.index);
        FcCharSet* cs = nullptr;
        if (FcPatternGetCharSet(found, FC_CHARSET, 0, &cs) == FcResultMatch) m.kana = charset_has_kana(cs);
        FcPatternDestroy(found);
    }
    FcPatternDestroy(pat);
    return m;
}

// Any installed face with kana, for a machine without the gothic we ask for.
Match any_kana_face(Engine& e) {
    Match m;
    if (!e.fc) return m;
    FcPattern* pat = FcPatternCreate();
    FcPatternAddString(pat, FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
    FcConfigSubstitute(e.fc, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult res = FcResultNoMatch;
    // Returns the installed fonts ordered by closeness to the pattern. The loop takes the first
    // that has both the sample characters and a file name.
    FcFontSet* set = FcFontSort(e.fc, pat, FcFalse, nullptr, &res);
    if (set) {
        for (int i = 0; i < set->nfont; ++i) {
            FcCharSet* cs = nullptr;
            FcChar8* s = nullptr;
            if (FcPatternGetCharSet(set->fonts[i], FC_CHARSET, 0, &cs) != FcResultMatch ||
                !charset_has_kana(cs))
                continue;
            if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &s) != FcResultMatch || !s) continue;
            m.file = reinterpret_cast<char*>(s);
            if (FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &s) == FcResultMatch && s)
                m.family = reinterpret_cast<char*>(s);
            FcPatternGetInteger(set->fonts[i], FC_INDEX, 0, &m.index);
            m.kana = true;
            break;
        }
        FcFontSetDestroy(set);
    }
    FcPatternDestroy(pat);
    return m;
}

// Proportional Windows gothics (MS PGothic, MS UI Gothic, HGP...) have a proportional stand-in.
bool proportional_name(const std::wstring& name) {
    std::wstring n;
    for (wchar_t c : name) {
        // The full-width forms lie 0xFEE0 above their ASCII twins: 0xFF30 becomes 0x50, 'P', which
        // the next step lowers to 'p'.
        if (c >= 0xFF01 && c <= 0xFF5E) c = static_cast<wchar_t>(c - 0xFEE0);  // full-width ASCII
        if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c - L'A' + L'a');
        if (c != L' ' && c != 0x3000) n += c;
    }
    for (const wchar_t* key : {L"pgothic", L"uigothic", L"pゴシック", L"pｺﾞｼｯｸ"})
        if (n.find(key) != std::wstring::npos) return true;
    return false;
}

Match resolve(Engine& e, const std::wstring& name) {
    Match m = name.empty() ? Match{} : query(e, to_utf8(name));
    if (!m.kana) m = query(e, proportional_name(name) ? "VL PGothic" : kDefaultFamily);
    if (!m.kana) m = any_kana_face(e);
    if (m.file.empty()) m = query(e, kDefaultFamily);  // nothing Japanese installed: Latin text still draws
    return m;
}

// Returns the cached face for this file and index or opens it. Null means no file, no FreeType
// library or a file FreeType cannot open.
Face* open_face(Engine& e, const Match& m) {
    if (m.file.empty() || !e.ft) return nullptr;
    auto key = std::make_pair(m.file, m.index);
    auto it = e.faces.find(key);
    if (it != e.faces.end()) return it->second.get();
    FT_Face ft = nullptr;
    if (FT_New_Face(e.ft, m.file.c_str(), m.index, &ft) != 0) return nullptr;
    FT_Select_Charmap(ft, FT_ENCODING_UNICODE);
    auto f = std::make_unique<Face>();
    f->file = m.file;
    f->family = m.family;
    f->ft = ft;
    // FreeType gives the descender as a negative number below the baseline, so it is negated: 880
    // and -120 become 880 and 120. The check also keeps the divisor in strike_for above zero.
    if (ft->ascender > 0 && ft->ascender - ft->descender > 0) {
        f->ascent_units = ft->ascender;
        f->descent_units = -ft->descender;
    }
    // The plain pointer is taken before the owner moves into the map; the Face itself does not
    // move.
    Face* raw = f.get();
    e.faces.emplace(key, std::move(f));
    return raw;
}

Face* face_for(Engine& e, const std::wstring& name) {
    auto it = e.by_name.find(name);
    if (it != e.by_name.end()) return it->second;
    Face* f = open_face(e, resolve(e, name));
    // Second chance when the resolved file could not be opened.
    if (!f) f = open_face(e, query(e, kDefaultFamily));
    // A failure is not remembered, so a later request for the same name searches again.
    if (!f) return nullptr;
    e.by_name.emplace(name, f);
    return f;
}

// Looks for the default face once. A failed search is remembered too, so glyph, which calls this
// for each new character, does not repeat it.
Face* default_face(Engine& e) {
    if (!e.default_tried) {
        e.default_tried = true;
        e.default_face = face_for(e, L"");
    }
    return e.default_face;
}

}  // namespace

// One face at one size and style, with the glyphs rendered so far. Glyphs are added on first use,
// and callers share the object through the cache in Engine::strikes.
struct Strike {
    Face* face = nullptr;
    int size = kDefaultSize;
    int bold = 0;  // 0-3
    bool aa = true;
    int edge = 0;  // pixels
    // Owned by the strike. Strikes of one face share its FT_Face, so each keeps its own size
    // object and activates it before using the face.
    FT_Size ft_size = nullptr;
    int ascent = 0;  // baseline below the top of the cell
    // Adding entries does not move existing ones, so the Glyph references that a layout holds
    // survive later insertions.
    std::unordered_map<char32_t, Glyph> glyphs;
    // Holding this pointer also keeps the fallback out of eviction, since its use count stays
    // above one.
    std::shared_ptr<Strike> fallback;  // the default face in the same style, for characters this one lacks
    std::size_t bytes = 0;

    ~Strike() {
        Engine& e = engine();
        std::lock_guard lock(e.mutex);
        if (ft_size) FT_Done_Size(ft_size);
    }
};

namespace {

// Returns the cached strike for this exact face, size, boldness and style, or builds one. Equal
// requests thus share their rendered glyphs.
std::shared_ptr<Strike> strike_for(Engine& e, Face* face, int size, int bold, int type) {
    bool aa = (type & 2) != 0;
    int edge = (type & 1) ? 1 : 0;
    auto key = std::make_tuple(face, size, bold, (aa ? 2 : 0) | edge);
    auto it = e.strikes.find(key);
    if (it != e.strikes.end()) return it->second;
    auto s = std::make_shared<Strike>();
    s->face = face;
    s->size = size;
    s->bold = bold;
    s->aa = aa;
    s->edge = edge;
    // On either failure below, s goes out of scope and its destructor releases the size object if
    // one was made.
    if (FT_New_Size(face->ft, &s->ft_size) != 0) return nullptr;
    // FT_Set_Pixel_Sizes changes the face's active size, so the new one must be activated first or
    // another strike's size would be altered.
    FT_Activate_Size(s->ft_size);
    if (FT_Set_Pixel_Sizes(face->ft, 0, static_cast<FT_UInt>(size)) != 0) return nullptr;
    // Splits the cell height in the face's ratio, rounded to nearest: size 16 with 860 and 140
    // gives (13760 + 500) / 1000 = 14 pixels above the baseline.
    s->ascent = (size * face->ascent_units + (face->ascent_units + face->descent_units) / 2) /
                (face->ascent_units + face->descent_units);
    e.strikes.emplace(key, s);
    return s;
}

// Drops strikes that nobody but the cache holds. A fallback visited before its owner is erased
// still counts as used and waits for a later call. Strikes in use stay, so the total may remain
// above the budget.
void evict_if_needed(Engine& e) {
    if (e.bytes <= kCacheBudget) return;
    for (auto it = e.strikes.begin(); it != e.strikes.end();) {
        if (it->second.use_count() == 1) {
            // The subtraction is capped so that the unsigned total cannot wrap below zero.
            e.bytes -= std::min(e.bytes, it->second->bytes);
            it = e.strikes.erase(it);
        } else {
            ++it;
        }
    }
}

// Fills g from the glyph at index. If loading fails g stays empty with no advance; if only the
// rendering fails the advance is kept, so the character leaves a gap.
void render(Strike& s, FT_UInt index, Glyph& g) {
    FT_Face ft = s.face->ft;
    // Another strike of the same face may have been active last; without this the glyph could come
    // out in that one's size.
    FT_Activate_Size(s.ft_size);
    FT_Int32 flags = FT_LOAD_NO_BITMAP | (s.aa ? FT_LOAD_TARGET_NORMAL : FT_LOAD_TARGET_MONO);
    if (FT_Load_Glyph(ft, index, flags) != 0) return;
    FT_GlyphSlot slot = ft->glyph;
    FT_Pos grow = 0;
    // Units are 1/64 pixel. Size 16 at bold 3 grows by 16 * 64 * 3 / 72 = 42, about two thirds of
    // a pixel.
    if (s.bold > 0 && slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        // Synthetic bold: wider strokes, and the advance grows by as much so neighbours keep their gap.
        grow = static_cast<FT_Pos>(s.size) * 64 * s.bold / 72;
        FT_Outline_EmboldenXY(&slot->outline, grow, grow / 2);
        FT_Outline_Translate(&slot->outline, grow / 2, 0);
    }
    // Adding 32 before the shift rounds to whole pixels: an advance of 512 with a growth of 42
    // gives 586 >> 6 = 9 instead of 8.
    g.adv = static_cast<int>((slot->advance.x + grow + 32) >> 6);
    if (FT_Render_Glyph(slot, s.aa ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_MONO) != 0) return;
    const FT_Bitmap& bm = slot->bitmap;
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    g.w = static_cast<int>(bm.width);
    g.h = static_cast<int>(bm.rows);
    g.cov.assign(static_cast<std::size_t>(g.w) * g.h, 0);
    for (int y = 0; y < g.h; ++y) {
        // Rows lie pitch bytes apart, which may be more than the width, so the bitmap is copied
        // row by row into the tightly packed cov.
        const unsigned char* src = bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch;
        std::uint8_t* dst = &g.cov[static_cast<std::size_t>(y) * g.w];
        if (bm.pixel_mode == FT_PIXEL_MODE_MONO) {
            // One bit per pixel, highest bit first: x = 10 tests 0x20 in the second byte.
            for (int x = 0; x < g.w; ++x) dst[x] = (src[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
        } else if (bm.pixel_mode == FT_PIXEL_MODE_GRAY && bm.num_grays == 256) {
            std::copy(src, src + g.w, dst);
        } else if (bm.pixel_mode == FT_PIXEL_MODE_GRAY) {
            // Stretches fewer grey levels to 0-255: with 16 levels, 5 becomes 5 * 255 / 15 = 85.
            const int top = std::max(1, bm.num_grays - 1);
            for (int x = 0; x < g.w; ++x)
                dst[x] = static_cast<std::uint8_t>(std::min(255, src[x] * 255 / top));
        }
    }
    if (s.edge > 0 && g.w > 0 && g.h > 0) {
        // The edge is the glyph grown by one pixel in every direction: the maximum over 3 x 3, as a
        // pass along the rows (into a padded copy) and one down the columns.
        const int ew = g.w + 2, eh = g.h + 2;
        // Two zero columns on each side keep the three-wide window inside the row. A glyph 5 wide
        // has ew = 7 and rows of 9, and the last window reads columns 6 to 8.
        std::vector<std::uint8_t> padded(static_cast<std::size_t>(ew + 2) * g.h, 0);
        for (int y = 0; y < g.h; ++y)
            std::copy_n(&g.cov[static_cast<std::size_t>(y) * g.w], g.w,
                        &padded[static_cast<std::size_t>(y) * (ew + 2) + 2]);
        std::vector<std::uint8_t> rows(static_cast<std::size_t>(ew) * eh, 0);  // first and last rows stay 0
        for (int y = 0; y < g.h; ++y) {
            const std::uint8_t* src = &padded[static_cast<std::size_t>(y) * (ew + 2)];
            // Glyph row y lands in row y + 1, which leaves the empty row above that the edge grows
            // into.
            std::uint8_t* dst = &rows[static_cast<std::size_t>(y + 1) * ew];
            for (int x = 0; x < ew; ++x) dst[x] = std::max(std::max(src[x], src[x + 1]), src[x + 2]);
        }
        g.edge.assign(static_cast<std::size_t>(ew) * eh, 0);
        for (int y = 0; y < eh; ++y) {
            // At the top and bottom the neighbour index is clamped to the row itself, which leaves
            // the maximum unchanged.
            const std::uint8_t* up = &rows[static_cast<std::size_t>(std::max(0, y - 1)) * ew];
            const std::uint8_t* mid = &rows[static_cast<std::size_t>(y) * ew];
            const std::uint8_t* down = &rows[static_cast<std::size_t>(std::min(eh - 1, y + 1)) * ew];
            std::uint8_t* dst = &g.edge[static_cast<std::size_t>(y) * ew];
            for (int x = 0; x < ew; ++x) dst[x] = std::max(std::max(up[x], mid[x]), down[x]);
        }
    }
}

// Returns the cached glyph or renders it now. A failed render is cached as well, so it is not
// tried again for this strike. The caller must hold the engine lock.
const Glyph& glyph(Engine& e, Strike& s, char32_t c) {
    auto it = s.glyphs.find(c);
    if (it != s.glyphs.end()) return it->second;
    Glyph g;
    FT_UInt index = FT_Get_Char_Index(s.face->ft, c);
    Face* def = default_face(e);
    // Index 0 means that the face lacks the character. The default face is then asked, unless this
    // strike already uses it, which is also what ends the recursion below.
    if (index == 0 && def && def != s.face) {
        if (!s.fallback) s.fallback = strike_for(e, def, s.size, s.bold, (s.aa ? 2 : 0) | s.edge);
        // The glyph is copied out of the fallback, so later lookups stay in this strike. When the
        // default face lacks it too, this face's own missing-character glyph is drawn.
        if (s.fallback && FT_Get_Char_Index(def->ft, c) != 0)
            g = glyph(e, *s.fallback, c);
        else
            render(s, 0, g);
    } else {
        render(s, index, g);
    }
    // A copied glyph is counted here as well as in the fallback, since both hold its pixels. The
    // strike's own sum is what eviction later subtracts.
    std::size_t b = g.cov.size() + g.edge.size() + sizeof(Glyph);
    s.bytes += b;
    e.bytes += b;
    return s.glyphs.emplace(c, std::move(g)).first->second;
}

// Points into a strike's glyph cache, so it is only good while that strike lives.
struct Placed {
    const Glyph* g;
    int x, y;  // pen position (x) and baseline (y) from the text's origin
};

struct Layout {
    std::vector<Placed> items;
    int width = 0;
    int shift = 0;  // moves every glyph right so that none starts left of the origin
};

// Places the glyphs with a pen that starts at 0 on each line. Measuring and drawing both go
// through here, so a measured width agrees with the layout that is drawn.
Layout lay_out(Engine& e, Strike& s, std::wstring_view text) {
    Layout l;
    int pen = 0, line = 0, min_left = 0, right = 0;
    for (wchar_t wc : text) {
        auto c = static_cast<char32_t>(wc);
        if (c == U'\n') {
            pen = 0;
            ++line;
            continue;
        }
        // Other control characters draw nothing and do not move the pen.
        if (c < 0x20 || c == 0x7F) continue;
        const Glyph& g = glyph(e, s, c);
        // Lines are one cell apart: with size 16 and ascent 14 the baselines are at 14, 30, 46.
        l.items.push_back({&g, pen, line * s.size + s.ascent});
        if (g.w > 0) {
            min_left = std::min(min_left, pen + g.left);
            right = std::max(right, pen + g.left + g.w);
        }
        // The right end follows the pen as well as the ink, so trailing blanks count towards the
        // width.
        pen += g.adv;
        right = std::max(right, pen);
    }
    if (l.items.empty()) return l;
    // Since min_left starts at 0 the shift is never negative. A lone glyph with left -2, width 10
    // and advance 9 gives shift 2 and right 9, so the width is 11, or 13 with a one-pixel edge.
    l.shift = -min_left;
    l.width = right + l.shift + 2 * s.edge;
    return l;
}

// The corner is wide: text may be placed anywhere an int reaches, and its glyphs lie beyond that.
// Past the rejection the corner is within a glyph of the clip, so it fits an int again.
void blit(const std::uint8_t* cov, int w, int h, long long x_wide, long long y_wide, std::uint32_t rgb,
          const Clip_rect& clip, Row_fn row_fn, void* ctx) {
    if (x_wide >= clip.x2 || y_wide >= clip.y2 || x_wide + w <= clip.x1 || y_wide + h <= clip.y1) return;
    const int x0 = static_cast<int>(x_wide), y0 = static_cast<int>(y_wide);
    // Limits the loops to the part inside the clip: with y0 = -3 and clip.y1 = 0 the first three
    // rows are skipped.
    const int ya = std::max(0, clip.y1 - y0), yb = std::min(h, clip.y2 - y0);
    const int xa = std::max(0, clip.x1 - x0), xb = std::min(w, clip.x2 - x0);
    for (int y = ya; y < yb; ++y) {
        const std::uint8_t* row = cov + static_cast<std::ptrdiff_t>(y) * w;
        int a = xa, b = xb;
        while (a < b && row[a] == 0) ++a;
        while (b > a && row[b - 1] == 0) --b;
        // Only the blank ends of a row are trimmed, so the callback can still meet zero coverage
        // inside a run. Entirely blank rows are not passed on.
        if (a < b) row_fn(ctx, x0 + a, y0 + y, b - a, rgb, row + a);
    }
}

int clamp_size(int size) { return size <= 0 ? kDefaultSize : std::min(size, kMaxSize); }

}  // namespace

// Reports which face a name leads to, by the same lookup that make_strike uses. The kana test asks
// the opened font itself, and without any face the default-constructed result is returned.
Face_choice choose_face(const wchar_t* name) {
    Engine& e = engine();
    std::lock_guard lock(e.mutex);
    Face_choice c;
    Face* f = face_for(e, name ? std::wstring(name) : std::wstring());
    if (!f) return c;
    c.family = f->family;
    c.file = f->file;
    c.has_kana = FT_Get_Char_Index(f->ft, 0x3042) != 0 && FT_Get_Char_Index(f->ft, 0x30A2) != 0 &&
                 FT_Get_Char_Index(f->ft, 0x65E5) != 0;
    return c;
}

std::shared_ptr<Strike> make_strike(const wchar_t* face, int size, int thickness, int type) {
    Engine& e = engine();
    std::lock_guard lock(e.mutex);
    std::wstring name;
    // Reads at most 256 characters, so a longer name is cut there.
    if (face)
        for (std::size_t i = 0; i < 256 && face[i]; ++i) name += face[i];
    Face* f = face_for(e, name);
    if (!f) return nullptr;
    // Thickness 7, 8 and 9 give bold 1, 2 and 3; larger values count as 9 and smaller ones give no
    // emboldening.
    int bold = thickness >= 7 ? std::min(thickness, 9) - 6 : 0;
    if (type < 0) type = 2;
    // Eviction runs here and not while glyphs are added, so a layout in progress, which holds the
    // lock, cannot lose its glyphs. A strike that nobody holds may be dropped and then rebuilt by
    // the next call.
    evict_if_needed(e);
    return strike_for(e, f, clamp_size(size), bold, type & 3);
}

// Made on the first call and then held, so eviction passes it over. A null result is kept too.
std::shared_ptr<Strike> default_strike() {
    static std::shared_ptr<Strike> s = make_strike(nullptr, kDefaultSize, 6, 2);
    return s;
}

int text_width(Strike& s, std::wstring_view text) {
    Engine& e = engine();
    std::lock_guard lock(e.mutex);
    return lay_out(e, s, text).width;
}

// Lays the text out and hands its clipped rows to the callback. The engine lock is held
// throughout, callbacks included, because the layout points into the glyph cache.
void draw_text(Strike& s, int x, int y, std::uint32_t rgb, std::wstring_view text, const Clip_rect& clip,
               Row_fn row, void* ctx) {
    Engine& e = engine();
    std::lock_guard lock(e.mutex);
    Layout l = lay_out(e, s, text);
    // Widened before adding, since x or y near the limits of int would overflow.
    const long long ox = static_cast<long long>(x) + l.shift + s.edge, oy = static_cast<long long>(y) + s.edge;
    // The edges of the whole text go down before any glyph face, or a glyph's black edge would
    // cover part of its neighbour.
    if (s.edge > 0) {
        for (const Placed& p : l.items) {
            const Glyph& g = *p.g;
            if (g.edge.empty()) continue;
            // The edge bitmap is one pixel larger on each side, hence the extra -1. Top counts
            // upwards from the baseline while y grows downwards, so it is subtracted.
            blit(g.edge.data(), g.w + 2, g.h + 2, ox + p.x + g.left - 1, oy + p.y - g.top - 1, 0x000000, clip,
                 row, ctx);
        }
    }
    for (const Placed& p : l.items) {
        const Glyph& g = *p.g;
        blit(g.cov.data(), g.w, g.h, ox + p.x + g.left, oy + p.y - g.top, rgb, clip, row, ctx);
    }
}

std::size_t font_cache_strikes() {
    Engine& e = engine();
    std::lock_guard lock(e.mutex);
    return e.strikes.size();
}

std::size_t font_cache_bytes() {
    Engine& e = engine();
    std::lock_guard lock(e.mutex);
    return e.bytes;
}

}  // namespace plat
