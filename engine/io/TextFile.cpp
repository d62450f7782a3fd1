/*
 * Wraps one C file handle with a single owner, which closes it on destruction at the latest. Steps
 * on an open file report failure by returning false and keep the system's reason, prefixed with
 * the path, in error_.
 */
#include "engine/io/TextFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <utility>

TextFile::~TextFile() { Close(); }

// Emptying the source's handle keeps its destructor from closing the file that now belongs here.
TextFile::TextFile(TextFile&& other) noexcept
    : file_(std::exchange(other.file_, nullptr)), path_(std::move(other.path_)), error_(std::move(other.error_)) {}

TextFile& TextFile::operator=(TextFile&& other) noexcept {
    if (this != &other) {
        // The file held so far is closed first, or its handle would leak when overwritten.
        Close();
        file_ = std::exchange(other.file_, nullptr);
        path_ = std::move(other.path_);
        error_ = std::move(other.error_);
    }
    return *this;
}

TextFile TextFile::Open(const std::string& path, const char* mode) {
    TextFile f;
    f.path_ = path;
    f.file_ = std::fopen(path.c_str(), mode);
    if (!f.file_) f.error_ = path + ": " + std::strerror(errno);
    return f;
}

TextFile TextFile::Create(const std::string& path) { return Open(path, "wb"); }
TextFile TextFile::Append(const std::string& path) { return Open(path, "ab"); }

bool TextFile::Write(std::string_view text) {
    if (!file_) return false;
    // The C library buffers this, so success doesn't yet mean the text has reached the file; a
    // full disk may show only in Flush or Close.
    if (std::fwrite(text.data(), 1, text.size(), file_) != text.size()) {
        error_ = path_ + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

bool TextFile::WriteLine(std::string_view text) { return Write(text) && Write("\n"); }

bool TextFile::Flush() {
    if (!file_) return false;
    if (std::fflush(file_) != 0) {
        error_ = path_ + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

bool TextFile::Close() {
    if (!file_) return false;
    bool ok = std::fclose(file_) == 0;
    if (!ok) error_ = path_ + ": " + std::strerror(errno);
    // The handle is invalid after fclose even if that failed, so it is dropped either way and a
    // second Close just returns false.
    file_ = nullptr;
    return ok;
}

bool TextFile::ReadAll(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    if (in.bad()) return false;
    // `out` is assigned only after a good read, so a failure leaves it untouched. An empty file
    // counts as read and gives an empty string.
    out = s.str();
    return true;
}
