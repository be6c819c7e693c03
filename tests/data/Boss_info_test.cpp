#include "data/Boss_info.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(Cast_table, RecordDefaults) {
    auto b = std::make_unique<Boss_rec>();
    EXPECT_EQ(From_utf16(b->display_name), L"__Nameless__");
    EXPECT_EQ(From_utf16(b->key), L"__Nameless__");
    EXPECT_EQ(From_utf16(b->full_name), L"__Nameless__");
    EXPECT_EQ(From_utf16(b->spell_names[5][29]), L"__Nameless__");
    EXPECT_EQ(b->flags, (std::array<std::uint8_t, 3>{1, 1, 1}));
    EXPECT_EQ(b->padding, 0);
    EXPECT_EQ(b->phase_count, 0);
    EXPECT_EQ(b->stage, 0);
    EXPECT_EQ(b->colour, (std::array<std::int32_t, 3>{150, 150, 150}));
    EXPECT_EQ(b->kind_code, 2);
    Jiki_rec j;
    EXPECT_EQ(std::wstring(j.display_name.data()), L"__Nameless__");
    EXPECT_EQ(j.stats, (std::array<std::int32_t, 6>{4, 4, 4, 4, 4, 4}));
}

}  // namespace
