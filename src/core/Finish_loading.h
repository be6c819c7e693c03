#pragma once
#include "platform/Sys.h"

// A picture loaded in the background and not yet in is loaded again at once with the caller's own
// load call, so that what is drawn next shows it as a picture loaded now would. A handle that is in,
// or -1, is left alone.
template <class Reload>
void Finish_loading(int& h, Reload reload) {
    if (h == -1 || Sys_Is_loading(h) == 0) return;
    Sys_Delete_handle(h);
    h = reload();
}
