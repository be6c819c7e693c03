#include "platform/Fio.h"

// Provisional: text-file reading comes with the file-layer work.
int Fio_Open(const wchar_t*, int) { return 0; }
long Fio_Size(const wchar_t*) { return -1; }
int Fio_Eof(int) { return 1; }
int Fio_Read_line(wchar_t* buf, int max, int) {
    if (buf && max > 0) buf[0] = 0;
    return -1;
}
int Fio_Read_char(int) { return 0xFFFF; }
