#include "engine/io/BoundedJson.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unordered_map>
#include <unordered_set>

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

// Builds the document from the library's parse events. The library's own builder inserts every member into
// the order-keeping object as it comes, and each time that object's storage grows it copies every member
// deeply (its keys are const, so nothing can move); here an object's members are gathered first and placed
// once. The depth limit is kept on the way, so no second pass over the text is needed.
class DocumentBuilder {
public:
    using Json = OrderedJson;
    explicit DocumentBuilder(int maxDepth) : maxDepth_(maxDepth) {}

    bool null() { return Put(Json(nullptr)); }
    bool boolean(bool v) { return Put(Json(v)); }
    bool number_integer(Json::number_integer_t v) { return Put(Json(v)); }
    bool number_unsigned(Json::number_unsigned_t v) { return Put(Json(v)); }
    bool number_float(Json::number_float_t v, const Json::string_t&) { return Put(Json(v)); }
    bool string(Json::string_t& v) { return Put(Json(std::move(v))); }
    bool binary(Json::binary_t& v) { return Put(Json::binary(v)); }
    bool start_object(std::size_t) { return Open(true); }
    bool start_array(std::size_t) { return Open(false); }
    bool key(Json::string_t& k) {
        levels_[depth_ - 1].key = std::move(k);
        return true;
    }
    bool end_object() {
        Level& l = levels_[--depth_];
        Json obj(nlohmann::json::value_t::object);
        auto& members = obj.get_ref<Json::object_t&>();
        if (Repeats(l.members)) {
            // A key given twice keeps its first place and its last value, as the library's builder does.
            for (auto& [k, v] : l.members) obj[k] = std::move(v);
        } else {
            members.reserve(l.members.size());
            for (auto& [k, v] : l.members) members.emplace_back(std::move(k), std::move(v));
        }
        l.members.clear();
        return Put(std::move(obj));
    }
    bool end_array() {
        Level& l = levels_[--depth_];
        Json arr(nlohmann::json::value_t::array);
        arr.get_ref<Json::array_t&>() = std::move(l.items);
        l.items.clear();
        return Put(std::move(arr));
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& e) {
        error_ = e.what();
        return false;
    }

    bool tooDeep() const { return tooDeep_; }
    const std::string& error() const { return error_; }
    Json& root() { return root_; }

private:
    struct Level {
        bool object = false;
        std::string key;
        std::vector<std::pair<std::string, Json>> members;
        Json::array_t items;
    };

    bool Open(bool object) {
        if (depth_ >= maxDepth_) {
            tooDeep_ = true;
            return false;
        }
        if (static_cast<size_t>(depth_) == levels_.size()) levels_.emplace_back();
        levels_[depth_++].object = object;
        return true;
    }
    bool Put(Json&& v) {
        if (depth_ == 0) {
            root_ = std::move(v);
            return true;
        }
        Level& l = levels_[depth_ - 1];
        if (l.object)
            l.members.emplace_back(std::move(l.key), std::move(v));
        else
            l.items.push_back(std::move(v));
        return true;
    }
    bool Repeats(const std::vector<std::pair<std::string, Json>>& members) {
        if (members.size() < 2) return false;
        if (members.size() <= 16) {
            for (size_t i = 1; i < members.size(); ++i)
                for (size_t j = 0; j < i; ++j)
                    if (members[i].first == members[j].first) return true;
            return false;
        }
        seen_.clear();
        for (const auto& m : members)
            if (!seen_.insert(m.first).second) return true;
        return false;
    }

    int maxDepth_;
    int depth_ = 0;
    std::vector<Level> levels_;  // kept between siblings, so their lists keep their room
    std::unordered_set<std::string_view> seen_;
    Json root_;
    bool tooDeep_ = false;
    std::string error_;
};

// Builds a flat document from the library's parse events: each value is one entry appended in file order and
// each text is appended to one buffer, so a document of any size costs a few growing buffers. A container's
// entry is finished when it closes. A repeated key is found by a mask of its hash per open object, so only a
// likely repeat is searched for among the object's earlier keys.
class FlatBuilder {
public:
    using Json = OrderedJson;
    using Kind = FlatJson::Kind;
    FlatBuilder(FlatJson& doc, std::size_t textBytes, int maxDepth)
        : doc_(doc), entries_(doc.entries()), texts_(doc.texts()), maxDepth_(maxDepth) {
        entries_.clear();
        texts_.clear();
        // Every text in the file is at most as long as it is written; a value takes a dozen bytes or so.
        texts_.reserve(textBytes);
        entries_.reserve(textBytes / 12 + 1);
    }

    bool null() {
        Put(Kind::Null);
        return true;
    }
    bool boolean(bool v) {
        Put(Kind::Boolean).boolean = v;
        return true;
    }
    bool number_integer(Json::number_integer_t v) {
        Put(Kind::Integer).integer = v;
        return true;
    }
    bool number_unsigned(Json::number_unsigned_t v) {
        Put(Kind::Unsigned).unsignedInteger = v;
        return true;
    }
    bool number_float(Json::number_float_t v, const Json::string_t&) {
        Put(Kind::Float).number = v;
        return true;
    }
    bool string(Json::string_t& v) {
        Text(Put(Kind::String), v);
        return true;
    }
    bool binary(Json::binary_t&) { return false; }  // JSON text holds none
    bool start_object(std::size_t) { return Open(Kind::Object); }
    bool start_array(std::size_t) { return Open(Kind::Array); }
    bool key(Json::string_t& k) {
        Level& l = open_.back();
        ++l.count;
        const std::uint32_t h = Hash(k);
        const std::uint64_t bit = std::uint64_t{1} << (h & 63);
        if ((l.keys[(h >> 6) & 3] & bit) && !entries_[l.at].repeatsKey && Given(l.at, k))
            entries_[l.at].repeatsKey = true;
        l.keys[(h >> 6) & 3] |= bit;
        entries_.emplace_back();
        entries_.back().kind = Kind::Key;
        Text(entries_.back(), k);
        return true;
    }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& e) {
        error_ = e.what();
        return false;
    }

    bool tooDeep() const { return tooDeep_; }
    const std::string& error() const { return error_; }

private:
    struct Level {
        std::size_t at;
        std::uint32_t count;
        std::uint64_t keys[4];  // hash bits of the keys seen
    };

    FlatJson::Entry& Put(Kind kind) {
        if (!open_.empty() && entries_[open_.back().at].kind == Kind::Array) ++open_.back().count;
        entries_.emplace_back();
        entries_.back().kind = kind;
        return entries_.back();
    }
    void Text(FlatJson::Entry& e, const std::string& v) {
        e.textAt = texts_.size();
        e.size = static_cast<std::uint32_t>(v.size());
        texts_ += v;
    }
    bool Open(Kind kind) {
        if (static_cast<int>(open_.size()) >= maxDepth_) {
            tooDeep_ = true;
            return false;
        }
        Put(kind);
        open_.push_back({entries_.size() - 1, 0, {0, 0, 0, 0}});
        return true;
    }
    bool Close() {
        const Level& l = open_.back();
        entries_[l.at].size = l.count;
        entries_[l.at].end = entries_.size();
        open_.pop_back();
        return true;
    }
    static std::uint32_t Hash(std::string_view k) {
        std::uint32_t h = 2166136261u;
        for (unsigned char c : k) h = (h ^ c) * 16777619u;
        return h ^ (h >> 16);
    }
    // Whether the object opened at `at` already has the key `k`.
    bool Given(std::size_t at, std::string_view k) const {
        for (std::size_t i = at + 1; i < entries_.size(); i = doc_.After(i + 1))
            if (doc_.TextOf(entries_[i]) == k) return true;
        return false;
    }

    FlatJson& doc_;
    std::vector<FlatJson::Entry>& entries_;
    std::string& texts_;
    int maxDepth_;
    std::vector<Level> open_;
    bool tooDeep_ = false;
    std::string error_;
};

// Runs the library's parser into a builder; a failure is an error naming `file`.
template <class Builder>
IoResult RunParse(std::string_view text, Builder& builder, const std::string& file, int maxDepth) {
    bool parsed = false;
    try {
        parsed = OrderedJson::sax_parse(text, &builder);
    } catch (const std::exception& e) {
        return IoResult::Fail(file, std::string("is not valid JSON: ") + e.what());
    }
    if (builder.tooDeep())
        return IoResult::Fail(file, "is not valid JSON: nested deeper than " + std::to_string(maxDepth) + " levels");
    if (!parsed) return IoResult::Fail(file, "is not valid JSON: " + builder.error());
    return {};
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
    DocumentBuilder builder(maxDepth);
    if (auto parsed = RunParse(text, builder, file, maxDepth); !parsed) return parsed;
    out = std::move(builder.root());
    return {};
}

IoResult BoundedJson::Parse(std::string_view text, FlatJson& out, const std::string& file, int maxDepth) {
    FlatJson doc;
    FlatBuilder builder(doc, text.size(), maxDepth);
    if (auto parsed = RunParse(text, builder, file, maxDepth); !parsed) return parsed;
    out = std::move(doc);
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
