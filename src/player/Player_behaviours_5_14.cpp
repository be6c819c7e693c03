// Per-frame behaviours of the shots and lasers of ship types 5-14 and of the volleys of second picks
// 5-11, run between the two halves of Update_shots. f is always an object's age before this frame's
// pool step; each section only looks at the tags its own ship type or pick gives.
#include <cmath>

#include "effects/FLASH_SCREEN.h"
#include "effects/SCREEN_IMPACT.h"
#include "player/Player_control.h"
#include "player/Player_weapons.h"
#include "player/Player_weapons2.h"
#include "core/Random.h"

using weapons::pi;
using weapons::two_pi;
using weapons2::effect;
using weapons2::se;

namespace {

// Calls fn for each active shot. The end is read again on every pass, so the walk follows the
// pool's current end even when fn removes or adds shots.
template <class Fn>
void each_shot(Player_control& pc, Fn&& fn) {
    for (int i = 0; i < pc.shots->Get_used_end(); ++i) {
        Bullet_rec& b = pc.shots->Rec(i);
        if (b.active > 0) fn(i, b);
    }
}

// Here the last index is included, unlike the shot pool's end, and only an active value of exactly
// 1 counts.
template <class Fn>
void each_laser(Player_control& pc, Fn&& fn) {
    for (int i = 0; i <= pc.lasers->Get_top_index(); ++i) {
        Laser_rec& l = pc.lasers->Get_laser(i);
        if (l.active == 1) fn(i, l);
    }
}

void shake(float strength, int frames) { Singleton<SCREEN_IMPACT>::Get().Start(strength, frames); }

// Called every frame for beams that hang from the ship, because the anchor is a copy of the ship's
// position and would stay behind when it moves.
void anchor_to_ship(const Player_control& pc, Laser_rec& l) {
    l.anchor_x = pc.ship->pos->x;
    l.anchor_y = pc.ship->pos->y;
}

// Ship type 5: shots that speed up and bounce off the play area's edges for their first 100 frames.
void ship5(Player_control& pc) {
    const float w = pc.play_w, h = pc.play_h;
    each_shot(pc, [&](int, Bullet_rec& b) {
        // From age 100 on, a shot is left alone here: it gains no more speed and is no longer
        // turned back at the edges.
        if (b.state != 1 || b.frame >= 100) return;
        b.speed += 0.1f;
        Float_pair& p = *b.pos;
        // A side wall mirrors the heading with pi - angle, so pi/4 becomes 3pi/4; the top and
        // bottom negate it. The shot is also put one pixel inside, since one still beyond the edge
        // would be turned around again on the next frame. In a corner both turns apply.
        if (p.x >= w) {
            b.angle = pi - b.angle;
            p.x = w - 1.0f;
        }
        if (p.x < 0.0f) {
            b.angle = pi - b.angle;
            p.x = 1.0f;
        }
        if (p.y >= h) {
            p.y = h - 1.0f;
            b.angle = -b.angle;
        }
        if (p.y < 0.0f) {
            p.y = 1.0f;
            b.angle = -b.angle;
        }
    });
}

void pick5(Player_control& pc) {
    each_shot(pc, [&](int i, Bullet_rec& b) {
        if (b.state == -10) b.vel->y += 0.1f;
        if (b.state != -100) return;
        // Each explosion of the special waits for its own start frame.
        const float s = b.work1;
        const float f = static_cast<float>(b.frame);
        if (s <= f && f < s + 5.0f) b.scale += 4.0;
        if (f == s) se(26);
        if (f >= s + 30.0f) pc.shots->Remove(i);
    });
}

// Ship type 6: missiles that spin and steer their velocity toward the aim point; option lasers that
// last one frame.
void ship6(Player_control& pc) {
    const Float_pair* aim = pc.aim;
    each_shot(pc, [&](int i, Bullet_rec& b) {
        if (b.state != 1) return;
        if (b.frame >= 120) {
            pc.shots->Remove(i);
            return;
        }
        // This only picks the sense of the spin; the flight is steered through vel below.
        b.angle += b.work1 == 1.0f ? pi / 10 : -pi / 10;
        b.alpha += 0.2f;
        Float_pair& v = *b.vel;
        // Without a target the missile keeps its sideways speed and is only pushed upward.
        if (aim == nullptr) {
            if (v.y >= -10.0f) v.y -= 1.0f + Rand_sym_float(0.5f);
            return;
        }
        // Each axis is pushed separately toward the target. The limits, 15 sideways and 10
        // vertically, are tested before the push, so a speed can end up one push beyond them. A
        // missile that has passed its target is pushed back and swings around it.
        if (aim->x < b.pos->x) {
            if (v.x >= -15.0f) v.x -= 1.5f + Rand_sym_float(0.75f);
        } else if (v.x < 15.0f) {
            v.x += 1.5f + Rand_sym_float(0.75f);
        }
        if (aim->y < b.pos->y) {
            if (v.y >= -10.0f) v.y -= 1.0f + Rand_sym_float(0.5f);
        } else if (v.y < 10.0f) {
            v.y += 1.0f + Rand_sym_float(0.5f);
        }
    });
    each_laser(pc, [&](int i, Laser_rec& l) {
        if (l.state == 1 && l.frame == 1) pc.lasers->Remove(i);
    });
}

void pick6(Player_control& pc) {
    each_laser(pc, [&](int i, Laser_rec& l) {
        const int f = l.frame;
        switch (l.state) {
        case -2:
            // Growth and shrinking take equal steps over equal numbers of frames, so the laser is
            // back at its starting length when it is removed: aux1 of 100 adds 20 on ages 0 to 4
            // and takes 20 off on ages 5 to 9. State -3 does the same in ten steps, with a pause
            // on ages 10 to 29.
            if (f < 5) l.length += l.aux1 / 5.0f;
            if (f == 5) se(26, 190);
            if (f >= 5 && f < 10) l.length -= l.aux1 / 5.0f;
            if (f == 10) pc.lasers->Remove(i);
            break;
        case -3:
            if (f < 10) l.length += l.aux1 / 10.0f;
            if (f == 10) se(26, 190);
            if (f >= 30 && f < 40) l.length -= l.aux1 / 10.0f;
            if (f == 40) pc.lasers->Remove(i);
            break;
        case -100: {
            // The pair rises, turning in opposite senses, then stretches and fades.
            const double turn = (1.0 - 2.0 * l.aux1) * l.aux3;
            if (f < 50) {
                l.pos->y -= 4.0f;
                l.angle += turn * pi / 240;
            } else {
                l.pos->y -= 2.0f;
                l.angle += turn * pi / 80;
            }
            // Over these 30 frames the length gains aux1 * 100 + aux2 in total and the width gains
            // aux2 / 5.
            if (f >= 50 && f < 80) {
                l.length += l.aux1 * 100.0f / 30.0f + l.aux2 / 30.0f;
                l.width += l.aux2 / 5.0f / 30.0f;
            }
            if (f > 439) {
                l.length -= l.aux2 / 10.0f;
                l.width -= l.aux2 / 10.0f;
            }
            if (f == 450) pc.lasers->Remove(i);
            break;
        }
        default:
            break;
        }
    });
}

void pick7(Player_control& pc) {
    each_shot(pc, [&](int i, Bullet_rec& b) {
        const int f = b.frame;
        if (b.state == -2) {
            if (f < 100) {
                // The scale is set afresh each frame, so the swelling from age 90 does not pile
                // up: it adds 0 at age 90 and 9.9 at age 99, and is gone at age 100 when the other
                // branch sets the scale.
                b.scale = 1.0 + 0.3 * std::sin(f * pi / 8);
                if (f >= 90) b.scale += (f - 90) * 1.1;
                b.angle = Rand_sym_double(two_pi);
                b.move_angle += pi / 70;
                b.speed -= 0.1f;
                // The clamp keeps a slowed shot at rest; a negative speed would send it backwards.
                if (b.speed < 0.0f) b.speed = 0.0f;
            } else {
                b.speed = 0.0f;
                b.draw_mode = 3.0f;
                b.graphic = 50;
                b.angle = f * pi / 60;
                b.scale = 1.1 + 0.05 * std::sin((f - 6) * pi / 30);
            }
            if (f == 100) se(11);
            if (f == 250) pc.shots->Remove(i);
            return;
        }
        if (b.state != -100 && b.state != -101) return;
        b.colour = weapons2::cycle(f, 4, 4);
        if (b.state == -100) {
            b.speed += 0.5f;
        } else {
            b.pos->x += static_cast<float>(Rand_sym_int(10));
            b.pos->y += static_cast<float>(Rand_sym_int(10));
            b.speed = 0.0f;
        }
        // A shot of either state ends by age or once work2 has reached 120, whichever comes first.
        if (f >= 240 || b.work2 >= 120.0f) pc.shots->Remove(i);
        // The trail is left on the last frame too.
        const int r = Rand_sym_int(10);
        effect(99, b.pos->x + static_cast<float>(r), b.pos->y + 30.0f);
    });
}

// Ship type 8: the beam and the short beam hang from the ship and pulse; sparks spin and fall, the
// focused ones rise; darts speed up.
void ship8(Player_control& pc) {
    each_laser(pc, [&](int i, Laser_rec& l) {
        const int f = l.frame;
        switch (l.state) {
        case 1:
            anchor_to_ship(pc, l);
            // Five steps of 80 add 400 to the length, and the steps after that take it off again.
            // orbit_radius moves by half as much each time, so it keeps pace with the middle of
            // the beam while the near end stays put. State 5 uses the same scheme with smaller,
            // shorter steps.
            if (f < 5) {
                l.length += 80.0f;
                l.orbit_radius += 40.0f;
            } else {
                l.length -= 80.0f;
                l.orbit_radius -= 40.0f;
            }
            if (f > 9) pc.lasers->Remove(i);
            break;
        case 2:
            // aux1 carries the sense and strength of the spin. States 2 and 4 differ in the pull
            // on vel: 0.1 downward against 0.05 upward.
            l.angle += l.aux1 * pi / 7;
            l.vel->y += 0.1f;
            break;
        case 3:
            l.speed += 0.5f;
            break;
        case 4:
            l.angle += l.aux1 * pi / 7;
            l.vel->y -= 0.05f;
            break;
        case 5:
            anchor_to_ship(pc, l);
            if (f < 4) {
                l.length += 50.0f;
                l.orbit_radius += 25.0f;
            } else {
                l.length -= 50.0f;
                l.orbit_radius -= 25.0f;
            }
            if (f > 5) pc.lasers->Remove(i);
            break;
        default:
            break;
        }
    });
}

void pick8(Player_control& pc) {
    const Float_pair& ship = *pc.ship->pos;
    each_laser(pc, [&](int i, Laser_rec& l) {
        const int f = l.frame;
        const int tag = l.state;
        if (tag <= -200 && tag >= -205) {
            // Six beams from the ship, each held on its own target point.
            anchor_to_ship(pc, l);
            // aux1 and aux2 hold the target point. The direction is worked out again each frame
            // because the ship moves under the beam, and both angles take it so that the beam lies
            // along the line it is placed on.
            const double a = std::atan2(static_cast<double>(l.aux2 - ship.y), static_cast<double>(l.aux1 - ship.x));
            l.orbit_angle = a;
            l.angle = a;
            if (f == 0) se(82);
            if (f < 20) {
                l.length += 25.0f;
                l.orbit_radius = l.length / 2.0f;
            }
            if (f == 290) se(82);
            // Ten steps of 50 undo the twenty steps of 25 from the start, so the beam has lost its
            // whole gain of 500 when it is removed at age 300.
            if (f >= 290 && f < 300) {
                l.length -= 50.0f;
                l.orbit_radius = l.length / 2.0f;
            }
            if (f >= 300) pc.lasers->Remove(i);
        } else if (tag <= -210 && tag >= -214) {
            // The charged column: a long rumble, then the blast with its flash.
            anchor_to_ship(pc, l);
            if (f == 50) shake(1.0f, 100);
            if (f == 100) se(55);
            if (f == 150) {
                shake(15.0f, 30);
                Singleton<FLASH_SCREEN>::Get().Start(40);
                se(10);
            }
            // The column hurts only from age 150 to 209. In its first ten frames it gains 520 in
            // width and 600 in length; the forty steps of 13 from age 210 take the same 520 off
            // again, while the growing orbit_radius carries it 200 further out.
            if (f >= 150 && f < 160) {
                l.hits_on = 1;
                l.width += 52.0f;
                l.length += 60.0f;
                l.orbit_radius = l.length / 2.0f + 5.0f;
            }
            if (f == 180) shake(5.0f, 30);
            if (f == 210) shake(1.0f, 60);
            if (f >= 210 && f < 250) {
                l.hits_on = 0;
                l.width -= 13.0f;
                l.orbit_radius += 5.0f;
            }
            if (f >= 250) pc.lasers->Remove(i);
        } else if (tag == -220) {
            // The width swells by aux1 over ten frames and loses it over the next ten.
            if (f < 10) l.width += l.aux1 / 10.0f;
            if (f >= 10 && f < 20) l.width -= l.aux1 / 10.0f;
            if (f == 20) pc.lasers->Remove(i);
        } else if (tag == -100) {
            if (f == 0) se(82);
            // Ten steps add 2000 to the length, which is held until age 29 and drawn in again on
            // ages 30 to 39.
            if (f < 10) {
                l.length += 200.0f;
                l.hits_on = 1;
            }
            if (f >= 30 && f < 40) l.length -= 200.0f;
            if (f >= 40) pc.lasers->Remove(i);
        } else if (tag == -101) {
            // The width gains 40 in five steps and loses it in the five steps from age 20, with
            // hits on throughout.
            if (f < 5) l.width += 8.0f;
            if (f >= 20 && f < 25) l.width -= 8.0f;
            l.hits_on = 1;
            if (f > 24) pc.lasers->Remove(i);
        }
    });
}

void ship9(Player_control& pc) {
    each_laser(pc, [&](int i, Laser_rec& l) {
        // The laser is removed as soon as this step sees it at age 1, so it stays on screen only
        // briefly and has to be fired anew to look continuous.
        if (l.state == 1 && l.frame == 1) pc.lasers->Remove(i);
    });
}

void pick9(Player_control& pc) {
    each_laser(pc, [&](int i, Laser_rec& l) {
        if (l.state != -2 && l.state != -3) return;
        // The two states turn in opposite senses, one full turn in 40 frames, while length and
        // width grow at the same rate until age 270.
        l.angle += l.state == -2 ? pi / 20 : -pi / 20;
        l.length += 1.2f;
        l.width += 1.2f;
        if (l.frame == 270) pc.lasers->Remove(i);
    });
}

// Ship type 10: a missile bursts on its first hit into a drifting cloud; the ring lasers speed up.
void ship10(Player_control& pc) {
    each_shot(pc, [&](int i, Bullet_rec& b) {
        if (b.state == 1) {
            // Missiles start at ages -2 to 2; the colour cycle must stay within the picture's colours.
            b.colour = weapons2::cycle(b.frame, 2, 4);
            // The burst moves the shot to state 2, so a mark that stays set cannot burst it twice.
            // frame goes back to 0 because the cloud's life is counted from the hit and not from
            // the launch.
            if (b.hit_mark) {
                b.graphic = 71;
                b.colour = 0;
                b.speed = 0.0f;
                b.frame = 0;
                b.state = 2;
                effect(15, b.pos->x, b.pos->y);
                effect(15, b.pos->x, b.pos->y);
                effect(99, b.pos->x, b.pos->y);
            }
        }
        // This is a separate test and not an else, so a missile that has just burst takes its
        // first cloud step in the same frame. At age 0 that step turns the picture and adds one
        // more effect; the next such step comes at age 35.
        if (b.state == 2) {
            const int f = b.frame;
            if (f % 35 == 0) {
                b.angle = Rand_sym_double(two_pi);
                effect(99, b.pos->x, b.pos->y);
            }
            // Ten steps of 0.1 on ages 50 to 59 take 1.0 off the scale before the cloud is removed
            // at age 60.
            if (f > 49) b.scale -= 0.1;
            if (f > 59) pc.shots->Remove(i);
        }
    });
    each_laser(pc, [&](int, Laser_rec& l) {
        if (l.state != 1) return;
        if (l.frame > 14 && l.frame % 5 == 0) effect(64, l.pos->x, l.pos->y);
        l.speed += 0.25f;
    });
}

// The bomb's value without the bomb power factor: (integer(B x 2.5)) / 2.
std::int32_t pick10_shot_value(const Player_control& pc) {
    const float b = (static_cast<float>(pc.ship->power) / 3.0f + 10000.0f);
    const float d = pc.Difficulty_factor();
    // The cast drops the fraction before the halving, and the halving drops an odd remainder.
    // Power 30000 with factor 1 gives 20000, then 50000, and a result of 25000.
    return static_cast<std::int32_t>(d * b * 2.5f) / 2;
}

void pick10(Player_control& pc) {
    each_laser(pc, [&](int i, Laser_rec& l) {
        const int f = l.frame;
        if (l.state == -200) {
            // The steps make the laser swell, settle and then turn into a thin, long streak. The
            // width changes by +60, -40, +10, +50 and -70, a net gain of 10; the length by +40,
            // -20, +10, -20 and +1000.
            if (f < 5) {
                l.width += 12.0f;
                l.length += 8.0f;
            }
            if (f >= 5 && f < 10) {
                l.width -= 8.0f;
                l.length -= 4.0f;
            }
            if (f >= 10 && f < 15) {
                l.width += 2.0f;
                l.length += 2.0f;
            }
            if (f >= 20 && f < 60) {
                l.width += 1.25f;
                l.length -= 0.5f;
            }
            if (f >= 105 && f < 110) {
                l.width -= 14.0f;
                l.length += 200.0f;
            }
            if (f >= 105 && f < 130) {
                // Sparks climbing 40 pixels a frame from the height the bomb started at.
                const int rx = Rand_sym_int(20);
                const int ry = Rand_sym_int(40);
                effect(99, l.pos->x + static_cast<float>(rx),
                       l.aux1 - 40.0f * static_cast<float>(f - 105) + static_cast<float>(ry));
            }
            if (f >= 110) l.speed += 1.0f;
            // At age 180 the laser is replaced by a pair of shots at the same x, 300 pixels above
            // the top edge. They differ in work1, +1 and -1, which makes them spin in opposite
            // senses; both carry the same value, worked out once.
            if (f == 180) {
                const float x = l.pos->x;
                const std::int32_t value = pick10_shot_value(pc);
                for (int k = 0; k < 2; ++k) {
                    Bullet_rec& b = weapons2::new_shot(pc);
                    b.graphic = 54;
                    b.colour = 0;
                    b.draw_mode = 3.0f;
                    b.alpha = 100.0f;
                    b.pos->x = x;
                    b.pos->y = -300.0f;
                    b.angle = Rand_sym_double(two_pi);
                    b.speed = 0.0f;
                    b.state = -201;
                    b.scale = 1.0;
                    b.frame = 0;
                    b.is_protected = 1;
                    b.grace = 999;
                    b.work1 = static_cast<float>(1 - 2 * k);
                    b.value = value;
                }
                pc.lasers->Remove(i);
            }
        } else if (l.state == -100) {
            anchor_to_ship(pc, l);
            if (f < 10) {
                l.length += 100.0f;
                l.orbit_radius = l.length / 2.0f;
                l.hits_on = 1;
            }
            if (f < 20) l.width += 4.0f;
            // Ten steps of pi/20 swing the beam through a quarter turn, with aux1 choosing the
            // side. It shortens by 100 a frame during the swing, so the 1000 gained on the first
            // ten frames is gone by age 19.
            if (f >= 10 && f < 20) l.orbit_angle += l.aux1 == 0.0f ? pi / 20 : -pi / 20;
            if (f >= 10) {
                l.length -= 100.0f;
                l.orbit_radius = l.length / 2.0f;
            }
            if (f > 19) pc.lasers->Remove(i);
        }
    });
    each_shot(pc, [&](int i, Bullet_rec& b) {
        if (b.state != -201) return;
        const int f = b.frame;
        b.angle += b.work1 * pi / 10;
        b.scale += Rand_sym_double(0.01);
        // Until age 190 alpha is set anew each frame, which makes the shot flicker and overrides
        // the alpha it was created with. Only after that can the steps of 12 add up to a fade.
        if (f < 190) {
            b.alpha = 200.0f + Rand_sym_float(50.0f);
            if (f >= 20) {
                // Sparks drawn in from a ring of radius about 450.
                for (int k = 0; k < 5; ++k) {
                    // Ten sparks a frame, two for each of five directions. The x and y of a spark
                    // use separate random radii and angles, so the sparks scatter around the ring
                    // instead of lying exactly on it.
                    for (int n = 0; n < 2; ++n) {
                        const int r1 = Rand_sym_int(50);
                        const double a1 = Rand_sym_double(pi / 5);
                        const int r2 = Rand_sym_int(50);
                        const double a2 = Rand_sym_double(pi / 5);
                        const float x = static_cast<float>(b.pos->x + (450 + r1) * std::cos(k * pi / 5 + a1));
                        const float y = static_cast<float>(b.pos->y + (450 + r2) * std::sin(k * pi / 5 + a2));
                        effect(99, x, y);
                    }
                }
            }
        }
        if (f < 20) b.scale += 0.1;
        if (f >= 10) b.scale += 0.005 * std::sin(f * pi / 100);
        if (f >= 190) {
            b.draw_mode = 2.0f;
            b.alpha -= 12.0f;
        }
        if (f > 219) pc.shots->Remove(i);
    });
}

// Ship type 11: blooms that drift and pulse; wave shots that weave in mirror image.
void ship11(Player_control& pc) {
    each_shot(pc, [&](int, Bullet_rec& b) {
        const int f = b.frame;
        switch (b.state) {
        case 1:
            b.speed += 0.1f;
            b.angle += Rand_sym_double(pi / 100);
            b.scale += Rand_sym_double(0.1);
            // The random steps could carry the scale to zero or below, or let it grow without end;
            // the two limits hold it between 0.01 and 0.75.
            if (b.scale < 0.01) b.scale = 0.01;
            if (b.scale > 0.75) b.scale = 0.75;
            break;
        case 2:
            // The turn runs through a full sine wave every 20 frames, so the turns cancel out and
            // the shot returns to its mean heading. State 3 has the opposite sign. The 20 added to
            // f is one whole wave and does not change the value.
            b.angle -= std::sin((f + 20) * pi / 10) * pi / 15;
            break;
        case 3:
            b.angle += std::sin((f + 20) * pi / 10) * pi / 15;
            break;
        default:
            break;
        }
    });
}

void pick11(Player_control& pc) {
    const float w = pc.play_w, h = pc.play_h;
    each_shot(pc, [&](int i, Bullet_rec& b) {
        const int f = b.frame;
        if (b.state == -200) {
            // A shrinking elliptic spiral about the middle of the play area.
            const double p = f * pi / 21 - b.work1 * pi / 10;
            const double rx = w / 2 + 50.0, ry = h / 2 + 50.0;
            b.pos->x = static_cast<float>(w / 2 + std::cos(p) * (rx - rx / 100 * f));
            b.pos->y = static_cast<float>(h / 2 + std::sin(p) * (ry - ry / 100 * f));
            if (f > 99) pc.shots->Remove(i);
        } else if (b.state == -100) {
            // The shot circles a centre at work1, work2 with radius 50, one turn in 60 frames. The
            // centre climbs 4 pixels a frame, which draws the circle out into a rising coil; work3
            // sets the starting phase in half turns.
            const double p = b.work3 * pi + f * pi / 30;
            b.pos->x = static_cast<float>(b.work1 - 50 * std::cos(p));
            b.pos->y = static_cast<float>(b.work2 + 50 * std::sin(p));
            b.work2 -= 4.0f;
        }
    });
}

// Ship types 12-14: the rings circle the ship while the button is held and leave when it is let go,
// all at once, or one after another by their place in the ring when focused.
struct Orbit_row {
    // Matched against a shot's state. 2 and 4 are absent because they mark shots already let go,
    // which no longer circle.
    int tag;
    double rx, ry;
    int angle_rule;  // 0: a; 1: -f x 2pi/50 - pi/2; 2: pi/2 - f x 2pi/50; 3, 4: by the ship's frame
    bool mirrored;   // x goes the other way round
};

constexpr Orbit_row orbit_rows[] = {
    {1, 30, 30, 0, false}, {3, 45, 45, 1, true},  {5, 60, 60, 1, false},
    {6, 120, 70, 2, true}, {7, 130, 130, 3, false}, {8, 140, 250, 4, true},
};

// The focused launch: the frame counter that delays the shot by its place in the ring.
std::int32_t focused_delay(int tag, float q1) {
    switch (tag) {
    case 1:
        return static_cast<std::int32_t>(q1 / -5.0f);
    case 3:
        return static_cast<std::int32_t>((q1 - 50.0f) * -0.25f);
    case 5:
        return static_cast<std::int32_t>((q1 - 100.0f) / -3.0f);
    case 6:
        return static_cast<std::int32_t>((q1 - 150.0f) * -0.5f);
    case 7:
        return -static_cast<std::int32_t>(q1 - 200.0f);
    default:
        return -static_cast<std::int32_t>(q1 - 250.0f);
    }
}

void ship12_14(Player_control& pc) {
    const Ship_rec& s = *pc.ship;
    const bool held = s.shot_held != 0;
    each_shot(pc, [&](int, Bullet_rec& b) {
        const int tag = b.state;
        const int f = b.frame;
        if (tag == 2 || tag == 4) {
            // The launch waits for age 1, so a shot given a negative frame hangs still until its
            // count gets there. The value must be multiplied just once; the single matching age
            // sees to that, and tag 4 also moves on to state 0.
            if (f == 1) {
                se(5, tag == 2 ? 230 : 210);
                b.speed = tag == 2 ? 20.0f : 40.0f;
                b.value *= tag == 2 ? 60 : 40;
                if (tag == 4) b.state = 0;
            }
            return;
        }
        const Orbit_row* row = nullptr;
        for (const Orbit_row& r : orbit_rows)
            if (r.tag == tag) row = &r;
        if (row == nullptr) return;
        if (held) {
            // Age 0 is straight above the ship, and one turn takes 50 frames. The place is worked
            // out from the ship's present position, so the ring follows every move.
            const double a = f * two_pi / 50 - pi / 2;
            const double dx = row->rx * std::cos(a);
            b.pos->x = static_cast<float>(row->mirrored ? s.pos->x - dx : s.pos->x + dx);
            b.pos->y = static_cast<float>(s.pos->y + row->ry * std::sin(a));
            switch (row->angle_rule) {
            case 0:
                b.angle = a;
                break;
            case 1:
                b.angle = -f * two_pi / 50 - pi / 2;
                break;
            case 2:
                b.angle = pi / 2 - f * two_pi / 50;
                break;
            case 3:
                // Here the picture's angle depends on the difference between the shot's age and
                // the ship's frame counter, so it stays fixed as long as both advance together.
                b.angle = (f - s.frame) * -two_pi / 17;
                break;
            default:
                b.angle = (f - s.frame) * -two_pi / 50;
                break;
            }
            return;
        }
        // Letting go changes the state, so the next frame takes the launch branch above instead of
        // the ring. Unfocused shots fly on along the angle they had and all reach age 1 together;
        // focused ones are turned straight up and leave one by one.
        if (pc.focus == 0) {
            b.state = 2;
            b.speed = 20.0f;
            b.frame = 0;
            b.grace = 30;
        } else {
            b.state = 4;
            b.angle = -pi / 2;
            b.frame = focused_delay(tag, b.work1);
            b.grace = 30;
        }
    });
}

}  // namespace

// Ship type and second pick are tested separately, so a section of each can run in the same frame.
// They do not disturb each other because the ship sections act on positive states and the pick
// sections on negative ones.
void Player_control::Update_shots_5_14() {
    if (ship_type == 5) ship5(*this);
    if (pick2 == 5) pick5(*this);
    if (ship_type == 6) ship6(*this);
    if (pick2 == 6) pick6(*this);
    if (pick2 == 7) pick7(*this);
    if (ship_type == 8) ship8(*this);
    if (pick2 == 8) pick8(*this);
    if (ship_type == 9) ship9(*this);
    if (pick2 == 9) pick9(*this);
    if (ship_type == 10) ship10(*this);
    if (pick2 == 10) pick10(*this);
    if (ship_type == 11) ship11(*this);
    if (pick2 == 11) pick11(*this);
    if (ship_type >= 12 && ship_type <= 14) ship12_14(*this);
}
