// Reader of Metasequoia text documents (.mqo): objects, vertices, 3- and 4-cornered faces,
// materials with colour, texture name and per-face texture coordinates. Everything else in the
// format (scene settings, mirrors, vertex attributes, extra maps) is skipped.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/detail/Model.h"

namespace plat {
namespace {

// A cursor over the caller's bytes. p and end point into that buffer without owning it, so it must
// outlive the cursor. Every next() overwrites line, so pointers into it must not be used after
// another call.
struct Lines {
    const char* p;
    const char* end;
    std::string line;  // the current line, trimmed, null-terminated for strtof
    std::size_t number = 0;       // of the current line, from 1
    const char* why = nullptr;    // what refused the document, for the log
    bool next() {
        if (p >= end) return false;
        ++number;
        const char* e = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
        // A last line without a newline runs to the end of the data. p then stops at end, and the
        // following call returns false.
        if (!e) e = end;
        const char* b = p;
        p = e < end ? e + 1 : end;
        while (b < e && (*b == ' ' || *b == '\t' || *b == '\r')) ++b;
        while (e > b && (e[-1] == ' ' || e[-1] == '\t' || e[-1] == '\r')) --e;
        line.assign(b, e);
        return true;
    }
};

// Matches a whole leading word, not just a prefix: "vertex" accepts "vertex 8 {" but not
// "vertexattr {", which therefore falls through to the branch that skips unknown chunks.
bool starts_with(std::string_view s, std::string_view w) {
    return s.size() >= w.size() && s.substr(0, w.size()) == w &&
           (s.size() == w.size() || s[w.size()] == ' ' || s[w.size()] == '\t' || s[w.size()] == '{' ||
            s[w.size()] == '"');
}
// Relies on Lines::next having trimmed the line, since the brace must be its very last character.
bool opens_chunk(std::string_view s) { return !s.empty() && s.back() == '{'; }

// Skips the body of a chunk whose opening line has been read, nested chunks included.
bool skip_chunk(Lines& in) {
    // Starts at 1 for the chunk already opened. With one nested chunk the depth goes 1, 2, 1, 0,
    // and the reader is left just after the brace that matches the opening line.
    int depth = 1;
    while (in.next()) {
        if (in.line == "}") {
            if (--depth == 0) return true;
        } else if (opens_chunk(in.line)) {
            ++depth;
        }
    }
    return false;
}

// Marks why the document is refused; returns false so that a refusal reads `return refuse(in, ...)`.
bool refuse(Lines& in, const char* why) {
    // The first reason wins, so the specific one set deep inside a chunk survives when an outer
    // caller refuses as well.
    if (!in.why) in.why = why;
    return false;
}

// Reads a finite float at s, advancing it. False when there is no number.
bool read_float(const char*& s, float& out) {
    while (*s == ' ' || *s == '\t') ++s;
    char* e = nullptr;
    out = std::strtof(s, &e);
    // strtof also accepts "inf" and "nan" and returns infinity on overflow, as for 1e999, so the
    // finite test is needed besides the test for no digits. On failure s stays before the number.
    if (e == s || !std::isfinite(out)) return false;
    s = e;
    return true;
}

bool read_int(const char*& s, long& out) {
    while (*s == ' ' || *s == '\t') ++s;
    char* e = nullptr;
    // An overflowing number is clamped by strtol to the limits of long and still counts as read,
    // so callers have to check the range of what they get.
    out = std::strtol(s, &e, 10);
    if (e == s) return false;
    s = e;
    return true;
}

// One attribute group "name(args)". args is what lies between the brackets; quoted text may hold
// brackets. False at the end of the line or on a malformed group.
bool read_group(const char*& s, std::string& name, std::string& args) {
    while (*s == ' ' || *s == '\t') ++s;
    if (!*s) return false;
    const char* b = s;
    while ((*s >= 'a' && *s <= 'z') || (*s >= 'A' && *s <= 'Z') || (*s >= '0' && *s <= '9') || *s == '_') ++s;
    if (s == b || *s != '(') return false;
    name.assign(b, s);
    ++s;
    const char* a = s;
    // A closing bracket inside quotes does not end the group: tex("a(1).png") gives the name tex
    // and the args "a(1).png", quotes included.
    bool quoted = false;
    while (*s && (quoted || *s != ')')) {
        if (*s == '"') quoted = !quoted;
        ++s;
    }
    if (*s != ')') return false;
    args.assign(a, s);
    ++s;
    return true;
}

// Reads exactly n floats from args.
bool read_floats(const std::string& args, float* out, int n) {
    const char* s = args.c_str();
    for (int i = 0; i < n; ++i)
        if (!read_float(s, out[i])) return false;
    while (*s == ' ' || *s == '\t') ++s;
    // Text after the last number fails too, so a group with five numbers is refused where four are
    // expected, just like one with three.
    return *s == '\0';
}

bool read_quoted(const std::string& args, std::string& out) {
    std::size_t a = args.find('"');
    // Without a first quote the second search is skipped and b becomes npos as well, so one test
    // covers both missing quotes.
    std::size_t b = a == std::string::npos ? a : args.find('"', a + 1);
    if (b == std::string::npos) return false;
    out = args.substr(a + 1, b - a - 1);
    return true;
}

// Appends one material only after the whole line has been read, so its position in the list is the
// number that faces refer to. Groups that are absent leave the defaults of Mqo_material in place.
bool parse_material(const std::string& line, Model_data& m) {
    const char* s = line.c_str();
    if (*s == '"') {  // the name
        const char* e = std::strchr(s + 1, '"');
        if (!e) return false;
        s = e + 1;
    }
    Mqo_material mat;
    std::string name, args;
    while (read_group(s, name, args)) {
        float f[4];
        if (name == "col") {
            if (!read_floats(args, f, 4)) return false;
            mat.r = f[0], mat.g = f[1], mat.b = f[2], mat.a = f[3];
        } else if (name == "dif" || name == "amb" || name == "emi") {
            if (!read_floats(args, f, 1)) return false;
            (name == "dif" ? mat.dif : name == "amb" ? mat.amb : mat.emi) = f[0];
        } else if (name == "tex") {
            std::string file;
            if (!read_quoted(args, file)) return false;
            // Done before the lookup below, so that "tex\a.png" and "tex/a.png" count as the same
            // texture.
            for (char& c : file)
                if (c == '\\') c = '/';
            // An empty name, tex(""), is accepted and leaves the material's texture index at its
            // default.
            if (file.empty()) continue;
            int idx = -1;
            // Each distinct name is stored once and materials share its index: with names a, b, a
            // on three materials the list holds two entries and the indices are 0, 1, 0.
            for (std::size_t i = 0; i < m.texture_names.size(); ++i)
                if (m.texture_names[i] == file) idx = static_cast<int>(i);
            if (idx < 0) {
                idx = static_cast<int>(m.texture_names.size());
                m.texture_names.push_back(file);
            }
            mat.tex = idx;
        }
        // shader, spc, power, aplane, bump, proj_* and the like do not change the picture here.
    }
    while (*s == ' ' || *s == '\t') ++s;
    if (*s) return false;
    m.materials.push_back(mat);
    return true;
}

// A face as written in the document: v holds vertex numbers local to its object and uv holds a
// pair for each corner. Without a UV group the coordinates stay 0, and without an M group the
// material stays -1, meaning none.
struct Raw_face {
    int n = 0;
    long v[4] = {};
    float uv[8] = {};
    long material = -1;
};

bool parse_face(const std::string& line, Raw_face& f) {
    const char* s = line.c_str();
    long n = 0;
    // The corner count is read first because it decides how many values V and UV must hold. The
    // limit of 4 also keeps the writes below inside v and uv.
    if (!read_int(s, n) || n < 1 || n > 4) return false;
    f.n = static_cast<int>(n);
    bool have_v = false;
    std::string name, args;
    while (read_group(s, name, args)) {
        const char* a = args.c_str();
        if (name == "V") {
            for (int i = 0; i < f.n; ++i)
                if (!read_int(a, f.v[i])) return false;
            have_v = true;
        } else if (name == "M") {
            if (!read_int(a, f.material)) return false;
        } else if (name == "UV") {
            if (!read_floats(args, f.uv, 2 * f.n)) return false;
            // read_floats has already checked that nothing follows the numbers, so the check at
            // the foot of the loop, which looks at a, is bypassed.
            continue;
        } else {
            continue;  // COL, CRS and later additions
        }
        while (*a == ' ' || *a == '\t') ++a;
        if (*a) return false;
    }
    while (*s == ' ' || *s == '\t') ++s;
    // The V group is compulsory, because without it the corners would all silently stay at vertex
    // 0.
    return have_v && *s == '\0';
}

// Adds the triangle formed by corners a, b and c of face f. base is where the object's vertices
// begin in the model and count is how many it has; all of them must be stored already, as the
// normal is computed from them.
bool add_triangle(Model_data& m, std::size_t base, std::size_t count, const Raw_face& f, int a, int b, int c) {
    // Tested before the vertex numbers, which lets the caller tell from the list size alone which
    // of the two refusals happened.
    if (m.tris.size() >= kMqo_max_triangles) return false;
    Mqo_triangle t{};
    const int idx[3] = {a, b, c};
    for (int i = 0; i < 3; ++i) {
        long v = f.v[idx[i]];
        if (v < 0 || static_cast<std::size_t>(v) >= count) return false;
        // Local to model-wide numbering: vertex 3 of an object whose base is 100 becomes 103.
        t.v[i] = static_cast<std::uint32_t>(base + static_cast<std::size_t>(v));
        // Coordinates are looked up by corner, not by vertex, so corner 2 reads uv[4] and uv[5]
        // whichever vertex it names.
        t.u[i] = f.uv[2 * idx[i]];
        t.t[i] = f.uv[2 * idx[i] + 1];
    }
    const Vec3& p0 = m.vertices[t.v[0]];
    const Vec3& p1 = m.vertices[t.v[1]];
    const Vec3& p2 = m.vertices[t.v[2]];
    const float ax = p1.x - p0.x, ay = p1.y - p0.y, az = p1.z - p0.z;
    const float bx = p2.x - p0.x, by = p2.y - p0.y, bz = p2.z - p0.z;
    // The cross product of the two edges from p0, not normalised: its length is twice the
    // triangle's area, and it is zero for a triangle without area. Swapping two corners would flip
    // its direction.
    t.nx = ay * bz - az * by;
    t.ny = az * bx - ax * bz;
    t.nz = ax * by - ay * bx;
    t.material = static_cast<std::int32_t>(f.material);
    m.tris.push_back(t);
    return true;
}

// Stores vertices in the model as they are read but holds faces back until the closing brace. Only
// then are all the vertices and the visible flag known, in whatever order the document gives them.
bool parse_object(Lines& in, Model_data& m) {
    const std::size_t base = m.vertices.size();
    std::size_t count = 0;
    bool visible = true;
    std::vector<Raw_face> faces;
    while (in.next()) {
        // A reference to the reader's buffer, not a copy: the inner loops change it, so each
        // branch has to finish with l before it reads on.
        const std::string& l = in.line;
        if (l == "}") {
            if (!visible) {
                // Drops the vertices of a hidden object so that they affect neither the bounds nor
                // the next object's base. Its faces were never added, nor were their vertex and
                // material numbers checked.
                m.vertices.resize(base);
                return true;
            }
            for (const Raw_face& f : faces) {
                // Compared with the materials read so far, so the material list has to come before
                // the objects that use it. A refusal here reports the line of the object's closing
                // brace, not that of the face.
                if (f.material < -1 || f.material >= static_cast<long>(m.materials.size()))
                    return refuse(in, "a face names a material that does not exist");
                // A four-cornered face is split along the diagonal from corner 0 to corner 2,
                // giving 0,1,2 and 0,2,3 with the same winding.
                const bool ok = f.n == 3 ? add_triangle(m, base, count, f, 0, 1, 2)
                                         : add_triangle(m, base, count, f, 0, 1, 2) &&
                                               add_triangle(m, base, count, f, 0, 2, 3);
                if (!ok)
                    return refuse(in, m.tris.size() >= kMqo_max_triangles ? "more triangles than a model may have"
                                                                          : "a face names a vertex that does not exist");
            }
            return true;
        }
        if (starts_with(l, "visible")) {
            const char* s = l.c_str() + 7;
            long v = 0;
            if (!read_int(s, v)) return refuse(in, "a damaged visible line");
            visible = v != 0;
        } else if (starts_with(l, "vertex") && opens_chunk(l)) {
            // The count the chunk claims is only a claim: the lines are what is read. A claim past
            // the limit is refused at once, before reading millions of lines.
            const char* c = l.c_str() + 6;
            long claimed = 0;
            if (read_int(c, claimed) && claimed > static_cast<long>(kMqo_max_vertices))
                return refuse(in, "it claims more vertices than a model may have");
            while (true) {
                if (!in.next()) return refuse(in, "the file ends inside a vertex list");
                if (in.line == "}") break;
                // Counts the vertices of the whole model, whereas the face limit below applies to
                // one object and add_triangle enforces the total for triangles.
                if (m.vertices.size() >= kMqo_max_vertices) return refuse(in, "more vertices than a model may have");
                const char* s = in.line.c_str();
                Vec3 v{};
                // A blank line fails here as well; unlike the material list, vertex and face lists
                // do not tolerate one.
                if (!read_float(s, v.x) || !read_float(s, v.y) || !read_float(s, v.z))
                    return refuse(in, "a damaged vertex line");
                while (*s == ' ' || *s == '\t') ++s;
                if (*s) return refuse(in, "a damaged vertex line");
                m.vertices.push_back(v);
                // A second vertex list in the same object carries on the numbering, as the
                // object's vertices still lie in one stretch from base.
                ++count;
            }
        } else if (starts_with(l, "face") && opens_chunk(l)) {
            const char* c = l.c_str() + 4;
            long claimed = 0;
            if (read_int(c, claimed) && claimed > static_cast<long>(kMqo_max_triangles))
                return refuse(in, "it claims more faces than a model may have");
            while (true) {
                if (!in.next()) return refuse(in, "the file ends inside a face list");
                if (in.line == "}") break;
                if (faces.size() >= kMqo_max_triangles) return refuse(in, "more faces than a model may have");
                Raw_face f;
                if (!parse_face(in.line, f)) return refuse(in, "a damaged face line");
                if (f.n >= 3) faces.push_back(f);  // points and lines have no surface to draw
            }
        } else if (starts_with(l, "BVertex")) {
            // Tested ahead of the general chunk branch, which would otherwise search the raw bytes
            // for braces.
            return refuse(in, "binary vertex blocks are not read");  // they cannot be read line by line
        } else if (opens_chunk(l)) {
            if (!skip_chunk(in)) return refuse(in, "the file ends inside a chunk");
        }
    }
    return refuse(in, "the file ends inside an object");
}

}  // namespace

// Returns the finished model or null, never a partly read one. why may be null; it is written only
// on failure.
std::shared_ptr<Model_data> parse_mqo(const std::uint8_t* data, std::size_t size, std::string* why) {
    const auto fail = [why](const std::string& reason) -> std::shared_ptr<Model_data> {
        if (why) *why = reason;
        return nullptr;
    };
    if (!data || size == 0) return fail("empty file");
    if (size > kMqo_max_bytes) return fail("larger than a model file may be");
    Lines in{reinterpret_cast<const char*>(data), reinterpret_cast<const char*>(data) + size, {}};
    if (!in.next() || in.line != "Metasequoia Document") return fail("not a Metasequoia text document");
    // rfind with position 0 is a prefix test. The version number after the prefix is not examined.
    if (!in.next() || in.line.rfind("Format Text Ver ", 0) != 0) return fail("not a Metasequoia text document");
    const auto refused = [&](const char* reason = nullptr) {
        if (reason) refuse(in, reason);
        return fail("line " + std::to_string(in.number) + ": " + (in.why ? in.why : "damaged"));
    };
    auto m = std::make_shared<Model_data>();
    std::size_t objects = 0;
    bool had_materials = false;
    while (in.next()) {
        const std::string& l = in.line;
        if (l.empty()) continue;
        // Anything after this marker is ignored, and a document that simply ends without it is
        // accepted too.
        if (l == "Eof") break;
        if (starts_with(l, "Material") && opens_chunk(l)) {
            if (had_materials) return refused("a second material list");
            had_materials = true;
            while (true) {
                if (!in.next()) return refused("the file ends inside the material list");
                if (in.line == "}") break;
                if (in.line.empty()) continue;
                if (m->materials.size() >= kMqo_max_materials) return refused("too many materials");
                if (!parse_material(in.line, *m)) return refused("a damaged material line");
            }
        } else if (starts_with(l, "Object") && opens_chunk(l)) {
            if (++objects > kMqo_max_objects) return refused("too many objects");
            // No reason is passed because parse_object records its own on every failing path.
            if (!parse_object(in, *m)) return refused();
        } else if (opens_chunk(l)) {
            if (!skip_chunk(in)) return refused("the file ends inside a chunk");
        } else if (l == "}") {
            return refused("a closing brace without its chunk");
        }
    }
    // Gives every texture name a slot at the same index, so a material's tex works for both lists.
    m->textures.resize(m->texture_names.size());
    if (!m->vertices.empty()) {
        bool finite = true;
        // Starting from the first vertex rather than from zero keeps the origin out of the box: x
        // values 5 and 9 give 5 to 9, not 0 to 9.
        Vec3 lo = m->vertices[0], hi = m->vertices[0];
        for (const Vec3& v : m->vertices) {
            finite = finite && std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
            lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
            hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
        }
        m->has_bounds = finite;
        m->lo = lo;
        m->hi = hi;
    }
    return m;
}

}  // namespace plat
