#pragma once
// The staff roll: a 3D tunnel under a turning camera, thirteen credit pictures on a timetable and
// fireflies drifting in from the corners. The player steers a glowing point inside a moving frame;
// untouched by any firefly and without decide, the roll reaches its last two credits and the
// reward at roll frame 5,600. Decide held runs the roll 30 times faster. Then the secret scene.
#include <array>
#include <cstdint>
#include <memory>

#include "core/Task.h"
#include "scenery/Back_3d.h"

class STAFF_main : public BaseScene {
public:
    static constexpr int Firefly_count = 1500;
    static constexpr int Spark_count = 50;
    static constexpr int Credit_count = 13;
    static constexpr int Reward_frame = 5600;
    static constexpr int End_frame = 6500;
    static constexpr int Staff_track = 53;

    struct Firefly {
        float x = 0, y = 0, speed = 0;
        int age = 0;
        std::uint8_t active = 0;
        float scale = 0;
        double angle = 0;
        float glow = 0, glow_base = 0;
    };
    struct Credit {
        float x = 0, y = 0;
        std::uint8_t active = 0;
        int age = 0, duration = 0, picture = 0;
    };
    struct Spark {
        float x = 0, y = 0, speed = 0;
        int age = 0;
        std::uint8_t active = 0;
        float scale = 0;
        double angle = 0;
        int kind = 0;
        float alpha = 0;
    };
    struct Timetable_row {
        int start, duration;
        float x, y;
    };
    static const std::array<Timetable_row, Credit_count> Timetable;

    explicit STAFF_main(ISceneChanger* changer);
    ~STAFF_main() override;

    void Initialize() override;
    void Finalize() override;
    void Update() override;
    void Draw() override;

    // Starts five fireflies at one point, or at the four corners when from_corners is set.
    void Start_fireflies(bool from_corners);
    // Twenty sparks outward from the point.
    void Burst();
    void Move_fireflies();
    void Advance_credits(bool held);
    void Move_sparks();
    void Move_frame(bool held);
    int Active_fireflies() const;

    std::unique_ptr<Back_3d> back;
    std::array<Firefly, Firefly_count> fireflies{};
    std::array<Credit, Credit_count> credits{};
    std::array<Spark, Spark_count> sparks{};
    int shown_lines = 0;
    int t = 0;
    int frames = 0;
    std::uint8_t play = 0;
    float point_x = 640.0f, point_y = 480.0f, point_r = 5.0f;
    float frame_x = 640.0f, frame_y = 480.0f, frame_h = 0.0f, frame_w = 0.0f;

    int firefly_picture = -1;
    std::array<int, 5> spark_pictures{};
    std::array<int, Credit_count> credit_pictures{};
    std::array<int, 3> models{};

private:
    static bool Held(int logical);
    Spark* Free_spark();
};
