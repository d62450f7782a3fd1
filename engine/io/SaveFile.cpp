#include "engine/io/SaveFile.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// File names come from the game ("SoulData1", "Language"); anything that could leave the folder is refused.
bool IsPlainName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name)
        if (c == '/' || c == '\\' || c == '\0') return false;
    return true;
}

RecordError Error(const std::string& file, const std::string& message, const std::string& field = {}) {
    return RecordError{file, field, message};
}

std::string Errno() { return std::strerror(errno); }


}  // namespace

SaveFile::SaveFile(std::string folder) : folder_(std::move(folder)) {}

std::string SaveFile::PathOf(const std::string& file) const {
    if (!IsPlainName(file)) return {};
    return (std::filesystem::path(folder_) / (file + kExtension)).string();
}

bool SaveFile::FileExists(const std::string& file) const {
    std::string path = PathOf(file);
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

std::optional<RecordError> SaveFile::ReadDocument(const std::string& file, OrderedJson& out) const {
    std::string path = PathOf(file);
    if (path.empty()) return Error(file, "is not a plain file name");
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return Error(path, "is missing");
    std::ifstream in(path, std::ios::binary);
    if (!in) return Error(path, "can't be read: " + Errno());
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return Error(path, "can't be read");
    OrderedJson doc;
    try {
        doc = OrderedJson::parse(text.str());
    } catch (const std::exception& e) {
        return Error(path, std::string("is not JSON: ") + e.what());
    }
    if (!doc.is_object()) return Error(path, "does not hold an object of keys");
    out = std::move(doc);
    return std::nullopt;
}

std::optional<SaveFile::Stamp> SaveFile::StampOf(const std::string& path) const {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return Stamp{static_cast<unsigned long long>(st.st_ino), static_cast<unsigned long long>(st.st_size),
                 static_cast<long long>(st.st_mtim.tv_sec), static_cast<long long>(st.st_mtim.tv_nsec)};
}

const SaveFile::KeyTexts* SaveFile::CachedKeys(const std::string& file) const {
    auto it = cache_.find(file);
    if (it == cache_.end()) return nullptr;
    auto stamp = StampOf(PathOf(file));
    if (!stamp || !(*stamp == it->second.stamp)) {
        cache_.erase(it);  // changed behind our back
        return nullptr;
    }
    return &it->second.keys;
}

std::optional<RecordError> SaveFile::ReadKeys(const std::string& file, KeyTexts& out) const {
    if (const KeyTexts* cached = CachedKeys(file)) {
        out = *cached;
        return std::nullopt;
    }
    OrderedJson doc;
    if (auto err = ReadDocument(file, doc)) return err;
    out.clear();
    for (auto& [key, value] : doc.items()) {
        std::string text = value.dump(1, '\t', false, OrderedJson::error_handler_t::replace);
        std::string indented;
        for (char c : text) {
            indented += c;
            if (c == '\n') indented += '\t';  // a newline is never inside a JSON text
        }
        out.emplace_back(key, std::move(indented));
    }
    return std::nullopt;
}

std::optional<RecordError> SaveFile::WriteKeys(const std::string& file, KeyTexts keys) {
    std::string path = PathOf(file);
    if (path.empty()) return Error(file, "is not a plain file name");
    cache_.erase(file);

    size_t size = 4;
    for (const auto& [k, v] : keys) size += k.size() + v.size() + 8;
    std::string text;
    text.reserve(size);
    text += '{';
    RecordTextWriter keyWriter(text);
    for (size_t i = 0; i < keys.size(); ++i) {
        text += i ? ",\n\t" : "\n\t";
        keyWriter.String(keys[i].first);
        text += ": ";
        text += keys[i].second;
    }
    text += keys.empty() ? "}\n" : "\n}\n";

    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    AtomicFile::Result written = AtomicFile::Replace(path, text, failAt);
    if (written.replaced)
        if (auto stamp = StampOf(path)) cache_[file] = Cached{*stamp, std::move(keys)};
    if (!written.ok()) return Error(path, written.error);
    return std::nullopt;
}

std::optional<RecordError> SaveFile::SaveText(const std::string& key, std::string json, const std::string& file) {
    if (PathOf(file).empty()) return Error(file, "is not a plain file name");
    // Other keys of the file are kept; a file that can't be read is replaced by one holding this key.
    KeyTexts keys;
    if (ReadKeys(file, keys)) keys.clear();
    bool found = false;
    for (auto& [k, v] : keys)
        if (k == key) {
            v = std::move(json);
            found = true;
        }
    if (!found) keys.emplace_back(key, std::move(json));
    return WriteKeys(file, std::move(keys));
}

std::optional<RecordError> SaveFile::SaveJson(const std::string& key, const OrderedJson& value, const std::string& file) {
    return SaveText(key, value.dump(-1, ' ', false, OrderedJson::error_handler_t::replace), file);
}

std::optional<RecordError> SaveFile::LoadJson(const std::string& key, OrderedJson& out, const std::string& file) const {
    OrderedJson doc;
    if (auto err = ReadDocument(file, doc)) return err;
    auto it = doc.find(key);
    if (it == doc.end()) return Error(PathOf(file), "holds no key \"" + key + "\"", key);
    out = std::move(*it);
    return std::nullopt;
}

void SaveFile::PrefixField(RecordError& err, const std::string& key) {
    std::string field = key;
    if (!err.field.empty()) {
        field += '.';
        field += err.field;
    }
    err.field = std::move(field);
}

bool SaveFile::KeyExists(const std::string& key, const std::string& file) const {
    if (const KeyTexts* cached = CachedKeys(file)) {
        for (const auto& kv : *cached)
            if (kv.first == key) return true;
        return false;
    }
    OrderedJson doc;
    if (ReadDocument(file, doc)) return false;
    return doc.contains(key);
}

std::optional<RecordError> SaveFile::DeleteKey(const std::string& key, const std::string& file) {
    if (!FileExists(file)) return std::nullopt;
    KeyTexts keys;
    if (auto err = ReadKeys(file, keys)) return err;
    auto it = std::find_if(keys.begin(), keys.end(), [&](const auto& kv) { return kv.first == key; });
    if (it == keys.end()) return std::nullopt;
    keys.erase(it);
    return WriteKeys(file, std::move(keys));
}
