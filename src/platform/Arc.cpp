#include "platform/Arc.h"

// Provisional: archives come with the file-layer work; plain files are used meanwhile.
void Arc_Set_use(int) {}
void Arc_Set_extension(const wchar_t*) {}
void Arc_Set_key(const wchar_t*) {}
