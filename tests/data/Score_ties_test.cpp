// Equal scores in the score tables: a table saved with its ties in any order is taken as it stands,
// and an entry ranked between or below them never turns them round.
#include <gtest/gtest.h>

#include <memory>

#include "Reset_singletons.h"
#include "data/SAVE_dat.h"

namespace {

TEST(Score_ties, TiesKeepTheOrderTheTableWasSavedIn) {
    auto s = std::make_unique<SAVE_dat>();
    s->Set_defaults();
    const int t = SAVE_dat::Score_table_index(2, 0, 1, 3);
    auto& e = s->save_rec.score_tables[static_cast<std::size_t>(t)].entries;
    // As an exchange sort leaves it after 9 passed 8a and 8b: 10, 9, 8b, 8a, 6, ...
    const int scores[10] = {10, 9, 8, 8, 6, 5, 4, 3, 2, 1};
    const int names[10] = {0, 9, 2, 1, 4, 5, 6, 7, 8, 3};
    for (std::size_t i = 0; i < 10; ++i) {
        e[i].score = scores[i];
        e[i].name[0] = names[i];
    }
    s->Sort_scores();
    EXPECT_EQ(e[2].name[0], 2);
    EXPECT_EQ(e[3].name[0], 1);
    // A 7 goes in below both 8s, and one more 8 directly below them.
    s->Insert_score(2, 0, 1, 3, Score_entry{{70, 0, 0, 0, 0, 0, 0, 0}, 7, 1, 0});
    s->Insert_score(2, 0, 1, 3, Score_entry{{80, 0, 0, 0, 0, 0, 0, 0}, 8, 1, 0});
    const int order[10] = {0, 9, 2, 1, 80, 70, 4, 5, 6, 7};
    for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(e[i].name[0], order[i]) << i;
}

}  // namespace
