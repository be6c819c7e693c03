#pragma once
// Archive settings: made before any file is opened.

void Arc_Set_use(int on);
void Arc_Set_extension(const wchar_t* ext);
void Arc_Set_key(const wchar_t* key);
