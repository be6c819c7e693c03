// Where the pools let an object go: exactly on each edge it stays, half a pixel past it goes. The
// play area is (120, 20)-(520, 460), 400 x 440: bullets keep (-50, -50)-(450, 490) in play-area
// coordinates, lasers (-100, -100)-(500, 540), items fall to 30 px below the bottom (screen y 490).
#include <gtest/gtest.h>

#include "Reset_singletons.h"
#include "field/Item_main.h"
#include "field/Laser_control.h"
#include "field/P_Bullet.h"

namespace {

struct Edge {
    float x, y;
    bool kept;
};

}  // namespace

TEST(Pool_edges, BulletsAndLasersStayOnEachEdgeAndGoJustPast) {
    Area_rect r(120.0f, 20.0f, 520.0f, 460.0f);
    const Edge bullet_edges[] = {
        {-50.0f, 100.0f, true},  {-50.5f, 100.0f, false}, {450.0f, 100.0f, true},  {450.5f, 100.0f, false},
        {100.0f, -50.0f, true},  {100.0f, -50.5f, false}, {100.0f, 490.0f, true},  {100.0f, 490.5f, false},
    };
    B_Bullet bullets(&r);
    for (const Edge& e : bullet_edges) {
        const int i = bullets.Fire_bullet(e.x, e.y, 0);
        bullets.Rec(i).speed = 0.0f;
    }
    bullets.Update();
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(bullets.Rec(i).active > 0, bullet_edges[i].kept)
            << "bullet at (" << bullet_edges[i].x << ", " << bullet_edges[i].y << ")";

    const Edge laser_edges[] = {
        {-100.0f, 50.0f, true},  {-100.5f, 50.0f, false}, {500.0f, 50.0f, true},  {500.5f, 50.0f, false},
        {50.0f, -100.0f, true},  {50.0f, -100.5f, false}, {50.0f, 540.0f, true},  {50.0f, 540.5f, false},
    };
    Laser_control lasers(&r);
    for (const Edge& e : laser_edges) lasers.Spawn_at(e.x, e.y, 0.0, 1, 1);
    lasers.Update();
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(lasers.Get_laser(i).active == 1, laser_edges[i].kept)
            << "laser at (" << laser_edges[i].x << ", " << laser_edges[i].y << ")";
}

// An item is held still for one update (its fall of 0.07 a frame cancelled, no launch) at screen y
// 490, 30 below the bottom of 460: it stays; at 490.5 it goes.
TEST(Pool_edges, AnItemStaysThirtyBelowTheBottomAndGoesPastIt) {
    test_support::Reset_singletons();
    Item_main& items = Singleton<Item_main>::Get();
    items.Set_up();
    Area_rect r(120.0f, 20.0f, 520.0f, 460.0f);
    items.Bind(&r);
    Float_pair ship{200.0f, 0.0f};
    items.ship_pos = &ship;
    const int kinds[1] = {0};
    for (const auto& [y, kept] : {std::pair{490.0f, true}, {490.5f, false}}) {
        items.Spawn(200.0f, 300.0f, kinds, 1);
        Item_rec& it = items.Get_item(items.Get_used_end() - 1);
        it.x = 200.0f;
        it.y = y;
        it.vx = 0.0f;
        it.vy = -0.07f;
        it.launch_speed = 0.0f;
        items.Update();
        EXPECT_FLOAT_EQ(it.y, y);
        EXPECT_EQ(it.active != 0, kept) << "item at y " << y;
        items.Reset();
    }
    items.ship_pos = nullptr;
    items.Bind(nullptr);
    test_support::Reset_singletons();
}
