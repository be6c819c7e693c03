/*
 * Puts the archive settings in place, then fills the save singleton: key and defaults go in before
 * the loads, sorting and clear flags after them.
 */
#include "app/Start_up.h"

#include "data/Game_constants.h"
#include "data/SAVE_dat.h"
#include "platform/Arc.h"

void Start_up_files() {
    Arc_Set_use(1);
    Arc_Set_extension(game_constants::Archive_extension);
    Arc_Set_key(game_constants::Archive_key);

    SAVE_dat& save = Singleton<SAVE_dat>::Get();
    save.clear_screen_flag = 1;
    save.scramble_key = game_constants::Save_scramble_key;
    save.Set_defaults();
    save.Load();
    save.Load_config();
    save.Sort_scores();
    save.Update_clear_flags();
}
