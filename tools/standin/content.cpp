#include "content.h"

#include "help_keys.h"

#include <cmath>
#include <cstdio>

namespace standin {

// Lines written in UTF-8 (ASCII, or a few signs such as an arrow) as UTF-16LE text with its mark.
std::string Utf16_lines(const std::vector<std::string>& lines) {
    std::string out = "\xFF\xFE";
    for (const std::string& l : lines) {
        for (std::size_t i = 0; i < l.size();) {
            const auto b = static_cast<unsigned char>(l[i]);
            unsigned unit = b;
            std::size_t len = 1;
            // Three-byte forms give one 16-bit unit: an arrow stored as E2 86 92 becomes 0x2192,
            // written below as 92 21. The index checks keep the continuation reads inside the
            // line.
            if (b >= 0xE0 && i + 2 < l.size()) {
                unit = ((b & 0x0Fu) << 12) | ((static_cast<unsigned char>(l[i + 1]) & 0x3Fu) << 6) |
                       (static_cast<unsigned char>(l[i + 2]) & 0x3Fu);
                len = 3;
            } else if (b >= 0xC0 && i + 1 < l.size()) {
                unit = ((b & 0x1Fu) << 6) | (static_cast<unsigned char>(l[i + 1]) & 0x3Fu);
                len = 2;
            }
            out.push_back(static_cast<char>(unit & 0xFF));
            out.push_back(static_cast<char>(unit >> 8));
            i += len;
        }
        // The explicit length 2 matters: built from a plain C string, the text would stop at the
        // zero byte and every later unit would shift by one byte.
        out += std::string("\n\0", 2);
    }
    return out;
}

std::string Talk_file(const std::string& title, int lines) {
    std::vector<std::string> out;
    // Paired by index with the names below; slot 3 is the boss, which the portrait choice also
    // tests for.
    static constexpr int speakers[4] = {-1, -2, -3, 1};
    static constexpr const char* names[4] = {"Player A", "Player B", "Player C", "Boss"};
    for (int i = 0; i < lines; ++i) {
        // Line index 5 gives speaker slot 1, Player B, with portrait 5; index 31 gives the boss
        // with portrait 31 % 30 = 1.
        const int s = i % 4;
        // Portraits: the player side has 40, the boss side 30.
        const int portrait = s == 3 ? i % 30 : i % 40;
        // Title, counters and key hint share this room: snprintf keeps at most 159 characters and
        // the terminator.
        char text[160];
        // The hint is the last comma-separated field, taken from the help table so that the talk
        // text and the table agree. The shown line number is one-based, the loop's is not.
        std::snprintf(text, sizeof text, "%d,%s,%d,%s line %d of %d,%s", speakers[s], names[s], portrait,
                      title.c_str(), i + 1, lines, help::Talk_hint().c_str());
        out.emplace_back(text);
    }
    // With a count of zero or less this is just the two-byte mark.
    return Utf16_lines(out);
}

namespace {

// One enemy: the 21 columns of a table row.
struct Row {
    // Wave fills these by position in braces, so moving a field here silently shifts values in its
    // rows. The struct holds 19 of the 21 columns; the other two are constants in Line's format.
    int appear, move, sprite;
    int x, y;
    int hp;
    int speed, param;
    int shot, level, start, graphic, colour;
    // Wave fills the slots after a wave's drops with -1, so a row still has all six columns.
    int drops[6];
};

std::string Line(const Row& r) {
    // Large enough for the worst case: 19 integers of 11 characters, 20 commas, the two constants
    // and the line end come to 236.
    char b[256];
    // The order must match the column names in Table_text. FALSE lands under "guarded" and the
    // literal 0 under "spare".
    std::snprintf(b, sizeof b, "%d,%d,%d,%d,%d,%d,%d,%d,FALSE,%d,%d,%d,%d,%d,0,%d,%d,%d,%d,%d,%d\n", r.appear,
                  r.move, r.sprite, r.x, r.y, r.hp, r.speed, r.param, r.shot, r.level, r.start, r.graphic,
                  r.colour, r.drops[0], r.drops[1], r.drops[2], r.drops[3], r.drops[4], r.drops[5]);
    return b;
}

constexpr int Graphics[7] = {3, 8, 12, 13, 17, 21, 33};  // rows with eight colour tiles

// The waves: A drop line, B swoop pairs, C side dash, D hover, E sine sweep, F loop, G diagonal
// exit, H large. Every movement used leaves the screen by itself, so a section always ends.
void Wave(std::vector<Row>& rows, char kind, int at, int gate, int faction, int salt) {
    // Sprite numbers by size. Faction 0 draws small from 0-2, medium from 3-4 and large as 10; the
    // other faction uses 7-9, 9-10 and 6. Salt 5 for faction 0 gives small 2, medium 4, graphic 21
    // and colour 5.
    const int small = faction == 0 ? salt % 3 : 7 + salt % 3;
    const int medium = faction == 0 ? 3 + salt % 2 : 9 + salt % 2;
    const int large = faction == 0 ? 10 : 6;
    // Salt must not be negative: the remainder would be negative too and index before the array.
    const int g = Graphics[salt % 7];
    const int col = salt % 8;
    // Reflects x about 200 for faction 1, so 60 becomes 340. Waves that are already symmetric, or
    // that choose their side themselves, do not call it.
    auto mirror = [faction](int x) { return faction == 1 ? 400 - x : x; };
    switch (kind) {
        case 'A':
            for (int i = 0; i < 6; ++i)
                rows.push_back({at + 20 * i,
                                27,
                                small,
                                mirror(60 + 56 * i),
                                -20,
                                4,
                                0,
                                0,
                                1,
                                0,
                                20,
                                g,
                                col,
                                {0, -1, -1, -1, -1, -1}});
            break;
        case 'B':
            // Both halves of a pair appear on the same frame at x 360 and 40, which are mirror
            // images, so faction needs no handling here. The second half takes the next colour,
            // wrapping from 7 to 0.
            for (int i = 0; i < 5; ++i) {
                rows.push_back(
                    {at + 25 * i, 1, small, 360, -20, 4, 0, 0, 1, 0, 30, g, col, {0, -1, -1, -1, -1, -1}});
                rows.push_back({at + 25 * i,
                                2,
                                small,
                                40,
                                -20,
                                4,
                                0,
                                0,
                                1,
                                0,
                                30,
                                g,
                                (col + 1) % 8,
                                {2, -1, -1, -1, -1, -1}});
            }
            break;
        case 'C':
            for (int i = 0; i < 4; ++i) {
                // Movement and starting side go together: 7 starts at -20 and 8 at 420, each 20
                // outside the 0-400 span. Changing one without the other would break the pairing.
                const bool left = i % 2 == 0;
                rows.push_back({at + 30 * i,
                                left ? 7 : 8,
                                small,
                                left ? -20 : 420,
                                60 + 30 * i,
                                4,
                                0,
                                0,
                                9,
                                0,
                                20,
                                g,
                                col,
                                {2, -1, -1, -1, -1, -1}});
            }
            break;
        case 'D':
            // A gate wave: the caller's gate goes in the shot column, where the small waves put a
            // fixed 1 or 9. These rows also carry 30 hp instead of 4 or 6.
            for (int i = 0; i < 4; ++i)
                rows.push_back({at + 40 * i,
                                i % 2 == 0 ? 3 : 4,
                                medium,
                                mirror(80 + 80 * i),
                                -30,
                                30,
                                0,
                                240,
                                gate,
                                1,
                                60,
                                g,
                                col,
                                {0, 0, 2, 2, -1, -1}});
            break;
        case 'E':
            // The whole wave comes from one side, chosen by faction together with its movement: 14
            // from the left, 15 from the right. Each enemy starts 12 lower than the last, from y
            // 60 to 144.
            for (int i = 0; i < 8; ++i)
                rows.push_back({at + 15 * i,
                                faction == 0 ? 14 : 15,
                                small,
                                faction == 0 ? -20 : 420,
                                60 + 12 * i,
                                4,
                                0,
                                0,
                                1,
                                0,
                                40,
                                g,
                                col,
                                {2, -1, -1, -1, -1, -1}});
            break;
        case 'F':
            for (int i = 0; i < 4; ++i)
                rows.push_back({at + 30 * i,
                                i % 2 == 0 ? 28 : 29,
                                small,
                                i % 2 == 0 ? 100 : 300,
                                -20,
                                6,
                                0,
                                0,
                                1,
                                0,
                                30,
                                g,
                                col,
                                {2, -1, -1, -1, -1, -1}});
            break;
        case 'G':
            // Three enemies at x 100, 200 and 300; mirroring swaps the outer two, so faction 1
            // sees them arrive from the other end.
            for (int i = 0; i < 3; ++i)
                rows.push_back({at + 50 * i,
                                i % 2 == 0 ? 22 : 23,
                                medium,
                                mirror(100 + 100 * i),
                                -30,
                                30,
                                0,
                                180,
                                gate,
                                1,
                                45,
                                g,
                                col,
                                {0, 2, -1, -1, -1, -1}});
            break;
        case 'H':
            // A single row at x 200, the point that mirroring leaves unchanged, so it needs no
            // faction case.
            rows.push_back({at, 38, large, 200, -40, 200, 0, 500, gate, 2, 90, g, col, {1, 2, 2, 2, 3, -1}});
            break;
        // An unknown letter adds no rows, yet Enemy_table still moves its clock on.
        default:
            break;
    }
}

struct Table_plan {
    const char* waves;
    // Used up in the order the gate-taking waves come, not by position in the string: "CGH" with
    // 11, 12 gives G gate 11 and H gate 12, since C takes none.
    int gates[4];  // the gate of each wave that takes one (D, G, H); others fire gate 1 or 9
};

// Between them the fifteen tables use all fourteen gates.
constexpr Table_plan Plans[16] = {
    {"ABE", {1, 1, 1, 1}},     {"ABE", {1, 1, 1, 1}},     {"BCA", {1, 1, 1, 1}},     {"ADE", {2, 2, 2, 2}},
    {"EFH", {7, 7, 7, 7}},     {"FDB", {9, 9, 9, 9}},     {"GAC", {4, 4, 4, 4}},     {"ADF", {3, 3, 3, 3}},
    {"CEH", {13, 13, 13, 13}}, {"BGA", {5, 5, 5, 5}},     {"EDC", {8, 8, 8, 8}},     {"AGF", {6, 6, 6, 6}},
    {"FBH", {14, 14, 14, 14}}, {"DEA", {10, 10, 10, 10}}, {"CGH", {11, 12, 12, 12}}, {"ABDH", {2, 2, 2, 13}},
};

// Takes finished rows and keeps their order; it neither sorts nor checks them.
std::string Table_text(const std::vector<Row>& rows, const std::string& title) {
    std::vector<std::string> lines{title,
                                   "appear,move,sprite,x,y,hp,speed,param,guarded,shot,level,start,graphic,"
                                   "colour,spare,drop0,drop1,drop2,drop3,drop4,drop5"};
    std::string body;
    for (const Row& r : rows) body += Line(r);
    // Two header lines, then the rows, then the end mark.
    std::string text;
    for (const std::string& l : lines) text += l + "\n";
    text += body + "@\n";
    std::string out = "\xFF\xFE";
    // Widens byte by byte with a zero high byte, which is right for ASCII only; a title with other
    // characters would need the decoding in Utf16_lines.
    for (char c : text) {
        out.push_back(c);
        out.push_back('\0');
    }
    return out;
}

}  // namespace

std::string Enemy_table(int faction, int n) {
    // The mask keeps the index inside the 16 plans, so 16 reads plan 0 again, though the salt and
    // the title still use n as given.
    const Table_plan& p = Plans[n & 15];
    std::vector<Row> rows;
    int at = 0, gate_i = 0;
    // Each wave 300-400 frames after the last, so a table runs 25-35 s.
    for (const char* w = p.waves; *w; ++w) {
        const bool takes_gate = *w == 'D' || *w == 'G' || *w == 'H';
        // The salt is n plus the wave's position, so neighbouring waves differ in colour and
        // graphic. Table 14, "CGH", calls C at frame 0 with salt 14, G at 330 with salt 15 and
        // gate 11, then H at 660 with salt 16 and gate 12.
        Wave(rows, *w, at, takes_gate ? p.gates[gate_i++] : 1, faction, n + static_cast<int>(w - p.waves));
        // The step exceeds the longest spread inside a wave, D's 3 * 40 = 120 frames, so rows come
        // out in order of appearance.
        at += *w == 'H' ? 450 : 330;
    }
    return Table_text(rows, "stand-in enemy table " + std::to_string(faction) + "-" + std::to_string(n));
}

std::string Tutorial_table(int n) {
    static constexpr char waves[4] = {'A', 'B', 'D', 'E'};
    std::vector<Row> rows;
    // The wave starts at frame 0 for faction 0; gate 2 matters only when n & 3 picks D.
    Wave(rows, waves[n & 3], 0, 2, 0, n);
    return Table_text(rows, "stand-in tutorial table " + std::to_string(n));
}

namespace {

// Faces refer to vertices by index, so vertices may only be appended: removing or reordering one
// would bend faces already written.
struct Mesh {
    std::vector<std::string> verts, faces;
    void Box(float x, float y, float z, float w, float h, float d, int material) {
        // Taken before the corners are added, so it is the index of this box's first corner; a
        // second box starts at 8.
        const int b = static_cast<int>(verts.size());
        for (int i = 0; i < 8; ++i) {
            char v[96];
            // The bits of i pick the corner: bit 0 the far x, bit 1 the far y, bit 2 the far z.
            // Corner 5 is thus (x + w, y, z + d), and the quads below rely on this numbering.
            std::snprintf(v, sizeof v, "%.1f %.1f %.1f", x + (i & 1 ? w : 0), y + (i & 2 ? h : 0),
                          z + (i & 4 ? d : 0));
            verts.emplace_back(v);
        }
        // Each quad holds the four corners that share one bit value, and all six wind the same
        // way: by the right-hand rule their normals point outwards. Reordering indices would flip
        // a side.
        static constexpr int quads[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                            {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
        for (const auto& q : quads) {
            char f[96];
            std::snprintf(f, sizeof f, "4 V(%d %d %d %d) M(%d)", b + q[0], b + q[1], b + q[2], b + q[3],
                          material);
            faces.emplace_back(f);
        }
    }
};

// A material's place in the list is the number that faces name in M(), so callers must pass
// materials in the order their boxes used.
std::string Document(const std::vector<std::string>& materials, const Mesh& m) {
    std::string s =
        "Metasequoia Document\nFormat Text Ver 1.0\n\nMaterial " + std::to_string(materials.size()) + " {\n";
    for (const std::string& mat : materials) s += "\t" + mat + "\n";
    s += "}\nObject \"standin\" {\n\tvertex " + std::to_string(m.verts.size()) + " {\n";
    for (const std::string& v : m.verts) s += "\t\t" + v + "\n";
    s += "\t}\n\tface " + std::to_string(m.faces.size()) + " {\n";
    for (const std::string& f : m.faces) s += "\t\t" + f + "\n";
    s += "\t}\n}\nEof\n";
    return s;
}

}  // namespace

std::string Scenery_model(int seed) {
    Mesh m;
    // A ground of tiles in two tones, with a few pillars along the sides.
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j)
            m.Box(-400.0f + 100 * i, -10, -400.0f + 100 * j, 100, 10, 100, (i + j) % 2);
    for (int k = 0; k < 6; ++k) {
        // Even pillars go left, odd ones right, each shifted by 0-39. Seed 1 with k 2 gives (37 +
        // 22) % 40 = 19, so x is -281, and the height is 80 + 3 * 30 = 170.
        const float x = (k % 2 == 0 ? -300.0f : 250.0f) + static_cast<float>((seed * 37 + k * 11) % 40);
        m.Box(x, 0, -350.0f + 130 * k, 40, 80.0f + static_cast<float>((seed + k) % 5) * 30, 40, 2);
    }
    // Runs from 0 to 6/7 and repeats every seven seeds; it tints the red of the ground and the
    // blue of the pillars.
    const float hue = static_cast<float>(seed % 7) / 7.0f;
    char a[128], b[128], c[128];
    std::snprintf(a, sizeof a, "\"ground_a\" col(%.2f %.2f %.2f 1.000) dif(0.800) amb(0.600) emi(0.200)",
                  0.2 + hue * 0.3, 0.35, 0.3);
    std::snprintf(b, sizeof b, "\"ground_b\" col(%.2f %.2f %.2f 1.000) dif(0.800) amb(0.600) emi(0.200)",
                  0.15 + hue * 0.3, 0.25, 0.22);
    std::snprintf(c, sizeof c, "\"pillar\" col(0.700 0.700 %.2f 1.000) dif(0.800) amb(0.600) emi(0.100)",
                  0.5 + hue * 0.4);
    // This order fixes the numbers used above: tiles alternate between 0 and 1, pillars use 2.
    return Document({a, b, c}, m);
}

std::string Figure_model() {
    Mesh m;
    // The boxes touch without overlapping: the head starts at y 60 where the body ends, and the
    // arms meet its sides at x -20 and 20.
    m.Box(-20, 0, -15, 40, 60, 30, 0);   // body
    m.Box(-15, 60, -15, 30, 30, 30, 1);  // head
    m.Box(-35, 25, -8, 15, 30, 16, 0);   // arms
    m.Box(20, 25, -8, 15, 30, 16, 0);
    return Document({"\"clay\" col(0.780 0.520 0.350 1.000) dif(0.800) amb(0.600) emi(0.200)",
                     "\"face\" col(0.850 0.650 0.450 1.000) dif(0.800) amb(0.600) emi(0.200)"},
                    m);
}

std::string Coin_model() {
    Mesh m;
    // A sixteen-sided disc: a centre on each face and a ring of points.
    constexpr int sides = 16;
    // Each pass adds a centre and then its ring, so the first face owns vertices 0-16 and the
    // second 17-33.
    for (int face = 0; face < 2; ++face) {
        char v[96];
        std::snprintf(v, sizeof v, "0.0 0.0 %.1f", face == 0 ? -4.0 : 4.0);
        m.verts.emplace_back(v);
        for (int i = 0; i < sides; ++i) {
            const double a = 2 * 3.14159265358979 * i / sides;
            std::snprintf(v, sizeof v, "%.3f %.3f %.1f", 50 * std::cos(a), 50 * std::sin(a),
                          face == 0 ? -4.0 : 4.0);
            m.verts.emplace_back(v);
        }
    }
    for (int i = 0; i < sides; ++i) {
        // The remainder closes the ring: at i = 15, a is 16 and b returns to 1. The added 1 skips
        // the centre.
        const int a = 1 + i, b = 1 + (i + 1) % sides;
        char f[96];
        // The first face lists b before a and the second a before b, so that both face outwards,
        // as the sides of Box do.
        std::snprintf(f, sizeof f, "3 V(0 %d %d) M(0)", b, a);
        m.faces.emplace_back(f);
        std::snprintf(f, sizeof f, "3 V(%d %d %d) M(0)", sides + 1, sides + 1 + a, sides + 1 + b);
        m.faces.emplace_back(f);
        // The rim quad joins the same two ring points on both faces; adding sides + 1 = 17 moves
        // an index from the first face to the second, so 1 becomes 18.
        std::snprintf(f, sizeof f, "4 V(%d %d %d %d) M(1)", a, b, sides + 1 + b, sides + 1 + a);
        m.faces.emplace_back(f);
    }
    return Document({"\"gold\" col(0.950 0.800 0.250 1.000) dif(0.800) amb(0.600) emi(0.300)",
                     "\"rim\" col(0.800 0.600 0.150 1.000) dif(0.800) amb(0.600) emi(0.300)"},
                    m);
}

}  // namespace standin
