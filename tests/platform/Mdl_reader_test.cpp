/*
 * Feeds Metasequoia text to the model parser, first straight from memory and then through the
 * handle functions that load files. One valid document, kCube, is the base of nearly every input:
 * the parser tests read it whole, swap out a piece, cut it short or overwrite single bytes, and
 * expect either a consistent model or null. The fixture tests write such text into a temporary
 * folder set as the game root, then follow a handle from loading through use to deletion.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/Mdl.h"
#include "platform/Sys.h"
#include "platform/Test_control.h"
#include "platform/detail/Model.h"

namespace {

// The raw string needs its own delimiter because the material name "top (flat)" contains a bracket
// followed by a quote, which would end a plain raw string. The text starts right after the opening
// bracket so that the header is the very first line. Other tests search for exact pieces of this
// text, tabs included, so a change here can break their patterns.
const char* const kCube = R"mqo(Metasequoia Document
Format Text Ver 1.0

Scene {
	pos 0.0000 0.0000 1500.0000
	lookat 0.0000 0.0000 0.0000
	amb 0.250 0.250 0.250
}
Material 2 {
	"side" shader(3) col(1.000 0.500 0.250 1.000) dif(0.800) amb(0.600) emi(0.000) spc(0.000) power(5.00) tex("wood.png")
	"top (flat)" col(0.2 0.4 0.6 0.5) dif(0.5) amb(0.5) emi(0.25) tex("sub\tex.png")
}
Object "cube" {
	depth 0
	folding 0
	visible 15
	facet 59.5
	vertex 8 {
		-50.0000 -50.0000 -50.0000
		50.0000 -50.0000 -50.0000
		50.0000 50.0000 -50.0000
		-50.0000 50.0000 -50.0000
		-50.0000 -50.0000 50.0000
		50.0000 -50.0000 50.0000
		50.0000 50.0000 50.0000
		-50.0000 50.0000 50.0000
	}
	vertexattr {
		weit {
			0 1.0
		}
	}
	face 7 {
		4 V(0 1 2 3) M(0) UV(0.00000 1.00000 1.00000 1.00000 1.00000 0.00000 0.00000 0.00000)
		4 V(5 4 7 6) M(0) UV(0 1 1 1 1 0 0 0)
		4 V(4 0 3 7) M(0) UV(0 1 1 1 1 0 0 0)
		4 V(1 5 6 2) M(0) UV(0 1 1 1 1 0 0 0)
		4 V(3 2 6 7) M(1) UV(0 1 1 1 1 0 0 0) COL(4294967295 4294967295 4294967295 4294967295)
		3 V(4 5 1) M(1) UV(0 0 1 0 1 1)
		2 V(0 6)
	}
}
Object "hidden" {
	visible 0
	vertex 3 {
		0 0 0
		1 0 0
		0 1 0
	}
	face 1 {
		3 V(0 1 2)
	}
}
Object "plain" {
	vertex 3 {
		0 0 0
		1 0 0
		0 1 0
	}
	face 1 {
		3 V(0 1 2)
	}
}
Eof
)mqo";

// Passes the length explicitly, so a zero byte inside the text reaches the parser instead of
// ending the input.
std::shared_ptr<plat::Model_data> parse(const std::string& s) {
    return plat::parse_mqo(reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
}

TEST(MqoReader, ReadsObjectsFacesMaterialsAndTextureNames) {
    auto m = parse(kCube);
    ASSERT_NE(m, nullptr);
    // The hidden object adds nothing; "plain" follows the cube's eight vertices.
    ASSERT_EQ(m->vertices.size(), 11u);
    // Five quads as two triangles each, one triangle, the two-cornered line dropped, one plain triangle.
    ASSERT_EQ(m->tris.size(), 12u);
    ASSERT_EQ(m->materials.size(), 2u);
    EXPECT_FLOAT_EQ(m->materials[0].g, 0.5f);
    EXPECT_FLOAT_EQ(m->materials[0].dif, 0.8f);
    EXPECT_FLOAT_EQ(m->materials[1].a, 0.5f);
    EXPECT_FLOAT_EQ(m->materials[1].emi, 0.25f);
    // Materials refer to textures by index into this list, so the second material's tex is 1.
    ASSERT_EQ(m->texture_names.size(), 2u);
    EXPECT_EQ(m->texture_names[0], "wood.png");
    EXPECT_EQ(m->texture_names[1], "sub/tex.png");  // backslashes become folder separators
    EXPECT_EQ(m->materials[1].tex, 1);

    // A quad splits along its first corner: (0 1 2) and (0 2 3), texture coordinates following.
    const plat::Mqo_triangle& a = m->tris[0];
    const plat::Mqo_triangle& b = m->tris[1];
    // The first face lists its corner coordinates as (0,1) (1,1) (1,0) (0,0). Triangle b takes
    // corners 0, 2 and 3, so its last corner has u = 0 and t = 0, while a starts at corner 0 with
    // t = 1.
    EXPECT_EQ(a.v[0], 0u);
    EXPECT_EQ(a.v[2], 2u);
    EXPECT_EQ(b.v[1], 2u);
    EXPECT_EQ(b.v[2], 3u);
    EXPECT_FLOAT_EQ(b.u[2], 0.0f);
    EXPECT_FLOAT_EQ(b.t[2], 0.0f);
    EXPECT_FLOAT_EQ(a.t[0], 1.0f);
    const plat::Mqo_triangle& plain = m->tris.back();
    // Indices count from zero within each object in the text but point into the shared vertex list
    // afterwards: 0 in "plain" becomes 0 + 8.
    EXPECT_EQ(plain.v[0], 8u);
    // A face without an M() entry gets -1, meaning no material.
    EXPECT_EQ(plain.material, -1);
    // Face normal of the quad in the z = -50 plane.
    EXPECT_FLOAT_EQ(a.nx, 0.0f);
    EXPECT_FLOAT_EQ(a.ny, 0.0f);
    // Only the axis is pinned down here; a normal pointing either way along z passes.
    EXPECT_NE(a.nz, 0.0f);
}

// Changes the first match only, so a pattern has to be long enough to hit the intended spot. A
// pattern that is not found fails the test and prints itself; otherwise an unchanged, valid
// document would go on unnoticed.
std::string replace(std::string s, const std::string& from, const std::string& to) {
    std::size_t at = s.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) s.replace(at, from.size(), to);
    return s;
}

TEST(MqoReader, MalformedDocumentsAreRefused) {
    const std::string c = kCube;
    struct Case {
        const char* what;
        std::string text;
    };
    // Limits are probed at their edge: the cube has 8 vertices, so index 8 is the first bad one,
    // and with 2 materials so is M(2). Index 3 in the last object would exist in the merged list
    // of 11 but not among that object's own three. The Eof in that pattern selects the last object
    // rather than the hidden one, which has the same face.
    const Case cases[] = {
        {"empty", ""},
        {"other header", replace(c, "Metasequoia Document", "Metasequoia")},
        {"compressed format", replace(c, "Format Text", "Format Compress")},
        {"vertex index past the object", replace(c, "V(0 1 2 3)", "V(0 1 2 8)")},
        {"negative vertex index", replace(c, "V(5 4 7 6)", "V(5 -4 7 6)")},
        {"index of another object's vertex", replace(c, "\t\t3 V(0 1 2)\n\t}\n}\nEof", "\t\t3 V(0 1 3)\n\t}\n}\nEof")},
        {"material past the list", replace(c, "M(1) UV(0 0 1 0 1 1)", "M(2) UV(0 0 1 0 1 1)")},
        {"material below -1", replace(c, "M(1) UV(0 0 1 0 1 1)", "M(-2) UV(0 0 1 0 1 1)")},
        {"five corners", replace(c, "4 V(0 1 2 3)", "5 V(0 1 2 3 4)")},
        {"fewer indices than corners", replace(c, "4 V(0 1 2 3)", "4 V(0 1 2)")},
        {"short UV list", replace(c, "UV(0 0 1 0 1 1)", "UV(0 0 1 0 1)")},
        {"text for a coordinate", replace(c, "-50.0000 -50.0000 -50.0000", "-50.0000 abc -50.0000")},
        {"infinite coordinate", replace(c, "-50.0000 -50.0000 -50.0000", "-50.0000 inf -50.0000")},
        {"not a number", replace(c, "50.0000 50.0000 50.0000", "nan 50.0000 50.0000")},
        {"huge coordinate", replace(c, "50.0000 50.0000 50.0000", "1e50 50.0000 50.0000")},
        {"unclosed bracket", replace(c, "M(0) UV(0 1 1 1 1 0 0 0)\n\t\t4 V(4", "M(0 UV(0 1 1 1 1 0 0 0)\n\t\t4 V(4")},
        {"unquoted texture", replace(c, "tex(\"wood.png\")", "tex(wood.png)")},
        {"stray brace", replace(c, "Eof", "}\nEof")},
        {"binary vertices", replace(c, "\tvertexattr {", "\tBVertex 1 {")},
        {"cut inside the vertex list", c.substr(0, c.find("50.0000 50.0000 50.0000"))},
        {"cut inside the material list", c.substr(0, c.find("\"top"))},
        {"second material list", replace(c, "Object \"cube\"", "Material 1 {\n\t\"x\" col(1 1 1 1)\n}\nObject \"cube\"")},
    };
    // The unchanged text must parse, or the refusals below would prove nothing about the edits.
    ASSERT_NE(parse(c), nullptr);
    for (const Case& k : cases) EXPECT_EQ(parse(k.text), nullptr) << k.what;
}

TEST(MqoReader, EveryCutOfAValidFileIsHandled) {
    // Cuts of the document at every byte must either parse or be refused, never read out of bounds.
    const std::string c = kCube;
    // A refused document counts as a pass; a model that was accepted must have every triangle
    // corner inside its own vertex list.
    auto indices_inside = [](const std::shared_ptr<plat::Model_data>& m) {
        if (!m) return true;
        for (const plat::Mqo_triangle& t : m->tris)
            for (std::uint32_t v : t.v)
                if (v >= m->vertices.size()) return false;
        return true;
    };
    for (std::size_t n = 0; n < c.size(); ++n) ASSERT_TRUE(indices_inside(parse(c.substr(0, n)))) << n;
    // And single corrupted bytes in every place.
    std::string mutated = c;
    // Walks the text in steps of three bytes and tries seven characters at each stop. The byte is
    // restored before moving on, so each parse sees one changed position at most.
    for (std::size_t i = 0; i < c.size(); i += 3) {
        for (char ch : {'\0', '}', '{', '(', '"', '9', '-'}) {
            mutated[i] = ch;
            ASSERT_TRUE(indices_inside(parse(mutated))) << i;
        }
        mutated[i] = c[i];
    }
}

class MqoFiles : public ::testing::Test {
protected:
    std::string dir;
    void SetUp() override {
        // Has to be a writable array, since mkdtemp replaces the X characters in place.
        char tmpl[] = "/tmp/mdl_reader_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        test_control::Set_game_root(dir);
    }
    void TearDown() override {
        // The root is shared by the whole process, so it is moved off the folder before that
        // folder is deleted.
        test_control::Set_game_root(".");
        std::string cmd = "rm -rf '" + dir + "'";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
    }
    void write(const std::string& name, const std::string& body) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a test loads it.
        std::ofstream(dir + "/" + name, std::ios::binary) << body;
    }
};

TEST_F(MqoFiles, LoadGivesAHandleOrMinusOne) {
    write("cube.mqo", kCube);
    write("bad.mqo", replace(kCube, "V(0 1 2 3)", "V(0 1 2 99)"));
    write("empty.mqo", "");
    int m = Mdl_Load(L"cube.mqo");
    EXPECT_GT(m, 0);
    EXPECT_EQ(Mdl_Get_material_tex(m, 0), 0);
    EXPECT_EQ(Mdl_Get_material_tex(m, 1), 1);
    // There are two materials, so 2 and -1 lie just outside the range on either side.
    EXPECT_EQ(Mdl_Get_material_tex(m, 2), -1);
    EXPECT_EQ(Mdl_Get_material_tex(m, -1), -1);
    for (const wchar_t* bad : {L"bad.mqo", L"empty.mqo", L"missing.mqo", L"../cube.mqo", L""})
        EXPECT_EQ(Mdl_Load(bad), -1) << plat::to_utf8(bad);
    EXPECT_EQ(Mdl_Load(nullptr), -1);
    EXPECT_EQ(Mdl_Delete(m), 0);
    // The first delete ended the handle, so the second finds nothing to delete.
    EXPECT_EQ(Mdl_Delete(m), -1);
}

TEST_F(MqoFiles, BackgroundLoadIsPendingThenReadyAndAMissingFileFailsAtOnce) {
    write("cube.mqo", kCube);
    // The file exists but its object is never closed, so the failure shows up only once the load
    // has run, unlike the missing file below.
    write("bad.mqo", "Metasequoia Document\nFormat Text Ver 1.0\nObject \"x\" {\n");
    // The hold comes before the loads; otherwise they could finish before the pending state is
    // checked.
    test_control::Hold_loads(true);
    Sys_Set_async_load(1);
    int m = Mdl_Load(L"cube.mqo");
    int bad = Mdl_Load(L"bad.mqo");
    EXPECT_EQ(Mdl_Load(L"missing.mqo"), -1);
    // Switching the mode back leaves loads already started pending, as the checks below show.
    Sys_Set_async_load(0);
    EXPECT_GT(m, 0);
    EXPECT_EQ(Sys_Is_loading(m), 1);
    EXPECT_EQ(Mdl_Draw(m), -1);  // pending: draws nothing
    // A position set while the model is pending is refused; the same call returns 0 once it is
    // ready.
    EXPECT_EQ(Mdl_Set_pos(m, {0, 0, 100}), -1);
    test_control::Hold_loads(false);
    test_control::Finish_loads();
    EXPECT_EQ(Sys_Is_loading(m), 0);
    EXPECT_EQ(Mdl_Set_pos(m, {0, 0, 100}), 0);
    EXPECT_EQ(Mdl_Draw(m), 0);
    EXPECT_EQ(Mdl_Draw(bad), -1);  // the broken file became a dead handle
    EXPECT_EQ(Mdl_Delete(m), 0);
    // A model deleted while it loads never appears.
    test_control::Hold_loads(true);
    Sys_Set_async_load(1);
    int gone = Mdl_Load(L"cube.mqo");
    Sys_Set_async_load(0);
    // Deleting a pending handle succeeds, and the load finishing later must not bring it back.
    EXPECT_EQ(Mdl_Delete(gone), 0);
    test_control::Hold_loads(false);
    test_control::Finish_loads();
    EXPECT_EQ(Mdl_Draw(gone), -1);
}

}  // namespace
