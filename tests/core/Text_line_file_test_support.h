#pragma once
// In-memory text files that read the way the file layer reads them: UTF-16LE, lines end at LF
// (a CR before it is dropped), a BOM is passed through, -1 once the end is reached.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Text_line_file.h"

namespace text_test {

inline std::string Utf16le(const std::u16string& s) {
    std::string out;
    for (char16_t c : s) {
        out.push_back(static_cast<char>(c & 0xFF));
        out.push_back(static_cast<char>(c >> 8));
    }
    return out;
}

class Memory_source : public Line_source {
public:
    explicit Memory_source(const std::string& bytes) {
        for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
            units_.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                                   (static_cast<unsigned char>(bytes[i + 1]) << 8)));
    }
    bool At_end() override { return pos_ >= units_.size(); }
    int Read_line(wchar_t* buf, int max) override {
        if (pos_ >= units_.size()) {
            if (max > 0) buf[0] = 0;
            return -1;
        }
        std::u16string line;
        while (pos_ < units_.size() && units_[pos_] != u'\n') line.push_back(units_[pos_++]);
        if (pos_ < units_.size()) ++pos_;
        if (!line.empty() && line.back() == u'\r') line.pop_back();
        int n = 0;
        for (; n < max - 1 && n < static_cast<int>(line.size()); ++n) buf[n] = line[static_cast<std::size_t>(n)];
        buf[n] = 0;
        return 0;
    }

private:
    std::vector<char16_t> units_;
    std::size_t pos_ = 0;
};

// A set of files by path; remembers which paths were opened, in order.
struct Memory_files {
    std::map<std::wstring, std::string> files;
    std::vector<std::wstring> opened;

    void Add(const std::wstring& path, const std::u16string& text) { files[path] = Utf16le(text); }
    Line_opener Opener() {
        return [this](const wchar_t* path) -> std::unique_ptr<Line_source> {
            opened.emplace_back(path);
            auto it = files.find(path);
            if (it == files.end()) return nullptr;
            return std::make_unique<Memory_source>(it->second);
        };
    }
};

}  // namespace text_test
