#pragma once
// The pages of the menu whose screens are not built yet: an empty page that cancel leaves.
#include "menus/Menu_common.h"

class Stand_in_page : public Sub_screen {
public:
    enum class Role { Plain, Start, Result };

    // name is shown on the page; a Start page starts a run with the present run settings on
    // decide, a Result page ends with its done flag in place of the back flag.
    Stand_in_page(const float* strip_x, const float* strip_y, const wchar_t* name, Role role);
    ~Stand_in_page() override;

    void Enter(int mode) override;
    void Update() override;
    void Draw() override;

    int Mode() const { return mode_; }

private:
    const wchar_t* name_;
    Role role_;
    int mode_ = 0;
};
