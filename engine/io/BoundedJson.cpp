#include "engine/io/BoundedJson.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unordered_map>

namespace {
std::string Errno() { return std::strerror(errno); }

size_t SkipSpace(std::string_view t, size_t i) {
    while (i < t.size() && (t[i] == ' ' || t[i] == '\t' || t[i] == '\n' || t[i] == '\r')) ++i;
    return i;
}

// The index just past the string starting at t[i] (a quote).
size_t SkipString(std::string_view t, size_t i) {
    for (++i; i < t.size(); ++i) {
        if (t[i] == '\\')
            ++i;
        else if (t[i] == '"')
            return i + 1;
    }
    return t.size();
}

// The index just past the value starting at t[i], for a text already checked.
size_t SkipValue(std::string_view t, size_t i) {
    if (i >= t.size()) return i;
    if (t[i] == '"') return SkipString(t, i);
    if (t[i] == '[' || t[i] == '{') {
        int depth = 0;
        while (i < t.size()) {
            char c = t[i];
            if (c == '"') {
                i = SkipString(t, i);
                continue;
            }
            if (c == '[' || c == '{') ++depth;
            if (c == ']' || c == '}') {
                if (--depth == 0) return i + 1;
            }
            ++i;
        }
        return i;
    }
    while (i < t.size() && t[i] != ',' && t[i] != '}' && t[i] != ']' && t[i] != ' ' && t[i] != '\t' && t[i] != '\n' &&
           t[i] != '\r')
        ++i;
    return i;
}
}  // namespace

IoResult BoundedJson::ReadFile(const std::string& path, std::string& out, std::size_t maxBytes) {
    // Non-blocking, so that opening a FIFO returns at once; the file type is checked on the open descriptor.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return IoResult::Fail(path, errno == ENOENT ? "is missing" : "can't be read: " + Errno());
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) return IoResult::Fail(path, "can't be read: " + Errno());
    if (!S_ISREG(st.st_mode)) return IoResult::Fail(path, "is not a regular file");
    if (static_cast<unsigned long long>(st.st_size) > maxBytes)
        return IoResult::Fail(
            path, "is " + std::to_string(st.st_size) + " bytes, over the limit of " + std::to_string(maxBytes));
    // Reads to the cap and one byte more, in case the file grows while it is read.
    std::string text;
    text.resize(static_cast<size_t>(st.st_size) + 1);
    size_t got = 0;
    for (;;) {
        if (got == text.size()) {
            if (text.size() > maxBytes)
                return IoResult::Fail(path, "grew over the limit of " + std::to_string(maxBytes) + " bytes");
            text.resize(std::min(text.size() * 2, maxBytes + 1));
        }
        ssize_t n = ::read(fd, text.data() + got, text.size() - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            return IoResult::Fail(path, "can't be read: " + Errno());
        }
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    text.resize(got);
    out = std::move(text);
    return {};
}

bool BoundedJson::WithinDepth(std::string_view text, int maxDepth) {
    int depth = 0;
    for (size_t i = 0; i < text.size();) {
        char c = text[i];
        if (c == '"') {
            i = SkipString(text, i);
            continue;
        }
        if (c == '[' || c == '{') {
            if (++depth > maxDepth) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
        ++i;
    }
    return true;
}

IoResult BoundedJson::Check(std::string_view text, const std::string& file, int maxDepth) {
    if (!WithinDepth(text, maxDepth))
        return IoResult::Fail(file, "is not valid JSON: nested deeper than " + std::to_string(maxDepth) + " levels");
    try {
        // accept() throws nothing for bad syntax, but a number the parser can't hold still fails it.
        if (!OrderedJson::accept(text)) return IoResult::Fail(file, "is not valid JSON");
    } catch (const std::exception& e) {
        return IoResult::Fail(file, std::string("is not valid JSON: ") + e.what());
    }
    return {};
}

IoResult BoundedJson::Parse(std::string_view text, OrderedJson& out, const std::string& file, int maxDepth) {
    if (!WithinDepth(text, maxDepth))
        return IoResult::Fail(file, "is not valid JSON: nested deeper than " + std::to_string(maxDepth) + " levels");
    try {
        out = OrderedJson::parse(text);
    } catch (const std::exception& e) {
        return IoResult::Fail(file, std::string("is not valid JSON: ") + e.what());
    }
    return {};
}

IoResult BoundedJson::Load(const std::string& path, OrderedJson& out, std::size_t maxBytes) {
    std::string text;
    if (auto read = ReadFile(path, text, maxBytes); !read) return read;
    return Parse(text, out, path);
}

IoResult BoundedJson::SplitObject(std::string_view text, Members& out, const std::string& file) {
    out.clear();
    std::unordered_map<std::string, size_t> at;  // key -> index in out
    size_t i = SkipSpace(text, 0);
    if (i >= text.size() || text[i] != '{') return IoResult::Fail(file, "does not hold an object of keys");
    i = SkipSpace(text, i + 1);
    if (i < text.size() && text[i] == '}') return {};
    while (i < text.size() && text[i] == '"') {
        size_t keyEnd = SkipString(text, i);
        std::string key;
        try {
            key = OrderedJson::parse(text.substr(i, keyEnd - i)).get<std::string>();
        } catch (const std::exception& e) {
            return IoResult::Fail(file, std::string("is not valid JSON: ") + e.what());
        }
        i = SkipSpace(text, keyEnd);
        if (i >= text.size() || text[i] != ':') break;
        i = SkipSpace(text, i + 1);
        size_t valueEnd = SkipValue(text, i);
        std::string_view value = text.substr(i, valueEnd - i);
        if (auto it = at.find(key); it != at.end()) {
            out[it->second].second = value;
        } else {
            at.emplace(key, out.size());
            out.emplace_back(std::move(key), value);
        }
        i = SkipSpace(text, valueEnd);
        if (i < text.size() && text[i] == ',') {
            i = SkipSpace(text, i + 1);
            continue;
        }
        if (i < text.size() && text[i] == '}') return {};
        break;
    }
    return IoResult::Fail(file, "is not valid JSON");
}
