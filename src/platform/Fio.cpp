/*
 * Decodes UTF-16LE text from bytes held in memory and serves it through integer handles. Opening a
 * path loads the whole file, wraps the bytes in a reader and registers it; later calls look the
 * handle up and advance that reader's single position, so line and character reads on one handle
 * continue from each other. The size and raw byte calls take a path and need no handle.
 */
#include "platform/Fio.h"

#include <algorithm>

#include "platform/detail/Archive.h"
#include "platform/detail/Core.h"
#include "platform/detail/Text_file.h"

namespace plat {

int Text_reader::next_unit() {
    if (eof()) {
        pos_ = bytes_.size();  // an odd last byte is dropped with the end
        return -1;
    }
    int u = bytes_[pos_] | (bytes_[pos_ + 1] << 8);
    pos_ += 2;
    return u;
}

int Text_reader::peek_unit() const {
    if (eof()) return -1;
    return bytes_[pos_] | (bytes_[pos_ + 1] << 8);
}

int Text_reader::read_line(wchar_t* buf, int max) {
    const bool store = buf != nullptr && max > 0;
    if (store) buf[0] = 0;
    if (eof()) {
        pos_ = bytes_.size();
        return -1;
    }
    int n = 0;
    for (;;) {
        int u = next_unit();
        if (u < 0 || u == 0x0A) break;
        // A CR ends the line only when LF follows, and the pair is consumed together; a lone CR
        // stays in the text.
        if (u == 0x0D && peek_unit() == 0x0A) {
            next_unit();
            break;
        }
        auto c = static_cast<std::uint32_t>(u);
        if (c >= 0xD800 && c <= 0xDBFF) {
            int lo = peek_unit();
            if (lo >= 0xDC00 && lo <= 0xDFFF) {
                next_unit();
                // Joins a surrogate pair: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. An
                // unpaired half becomes U+FFFD.
                c = 0x10000 + ((c - 0xD800) << 10) + static_cast<std::uint32_t>(lo - 0xDC00);
            } else {
                c = 0xFFFD;
            }
        } else if (c >= 0xDC00 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        // Text past max - 1 characters is dropped, but reading goes on to the line's end, so the
        // next call starts on a fresh line.
        if (store && n < max - 1) buf[n++] = static_cast<wchar_t>(c);
    }
    // Without a usable buffer the line is still consumed, though the result is -1.
    if (!store) return -1;
    buf[n] = 0;
    return n;
}

int Text_reader::read_char() {
    int u = next_unit();
    return u < 0 ? 0xFFFF : u;
}

namespace {

struct Text_file : Resource {
    explicit Text_file(std::vector<std::uint8_t> bytes) : reader(std::move(bytes)) {}
    Text_reader reader;
};

std::shared_ptr<Text_file> file_of(int h) { return handle_get_as<Text_file>(h, Kind::File); }

}  // namespace

}  // namespace plat

// Text files are read whole and at once, whatever the loading flag: readers run while stage
// set-up has background loading on and use the lines straight away.
int Fio_Open(const wchar_t* path, int) {
    if (!path) return 0;
    std::vector<std::uint8_t> bytes;
    if (!plat::read_data_file(path, bytes)) return 0;
    int h = plat::handle_create(plat::Kind::File, std::make_shared<plat::Text_file>(std::move(bytes)));
    return h > 0 ? h : 0;
}

long Fio_Size(const wchar_t* path) {
    if (!path) return -1;
    return static_cast<long>(plat::data_file_size(path));
}

int Fio_Eof(int h) {
    auto f = plat::file_of(h);
    // An unknown handle counts as ended, so a loop that reads until the end stops.
    return (!f || f->reader.eof()) ? 1 : 0;
}

int Fio_Read_line(wchar_t* buf, int max, int h) {
    auto f = plat::file_of(h);
    if (!f) {
        if (buf && max > 0) buf[0] = 0;
        return -1;
    }
    return f->reader.read_line(buf, max);
}

int Fio_Read_char(int h) {
    auto f = plat::file_of(h);
    return f ? f->reader.read_char() : 0xFFFF;
}

long Fio_Read_bytes(const wchar_t* path, unsigned char* buf, long max) {
    if (!path || (!buf && max > 0) || max < 0) return -1;
    std::vector<std::uint8_t> bytes;
    if (!plat::read_data_file(path, bytes)) return -1;
    const long n = static_cast<long>(std::min<std::size_t>(bytes.size(), static_cast<std::size_t>(max)));
    std::copy(bytes.begin(), bytes.begin() + n, buf);
    return n;
}
