#pragma once
// UTF-16LE text files read through the archive-aware file layer.

int Fio_Open(const wchar_t* path, int flags);  // non-zero handle, 0 on failure
long Fio_Size(const wchar_t* path);            // -1 when missing
int Fio_Eof(int h);
int Fio_Read_line(wchar_t* buf, int max, int h);  // -1 when nothing could be read
int Fio_Read_char(int h);                         // one UTF-16 unit, 0xFFFF at end
// The file's first max bytes as they are stored (no text decoding): the count read, -1 when missing.
long Fio_Read_bytes(const wchar_t* path, unsigned char* buf, long max);
